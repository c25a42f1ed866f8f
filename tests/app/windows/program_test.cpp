// The whole program as a user meets it: started under a virtual display with
// a design on its command line, or for the first time with an empty home
// folder; and a first start in this process, whose Instruments menu lists
// every fixture type of the shipped equipment library.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSize>
#include <QTabBar>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"
#include "shell/shell_testing.h"
#include "shell/startup.h"
#include "storage/designcommands.h"
#include "storage/libraryfile.h"
#include "storage/plotfile.h"
#include "testing/modal_dialogs.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"
#include "testing/test_images.h"
#include "testing/xvfb_session.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/application.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/startupwindows.h"
#include "ui/storage/frmFileSaveAs.h"

namespace {

namespace fs = std::filesystem;
using xvfbtest::PixelShare;
using xvfbtest::XvfbSession;

const fs::path kStarter = DARVELLO_STARTER_DIR;
// The program is built beside its starter folder.
const QString kProgram = QString::fromStdString((kStarter.parent_path() / "darvello").string());

void EnsureQtApplication() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_app_ui";
        static char* argv[] = {name, nullptr};
        new DarvelloApplication(argc, argv);
    }
}

// The folders the whole-program tests of this run made.
std::vector<fs::path>& TestFoldersMade() {
    static std::vector<fs::path> made;
    return made;
}

// A folder of the test's own, with an empty home folder in it. The test holds it before its
// virtual display, so that it goes after the program, the window manager and the display have
// ended, and nothing they write as they close stays behind.
void MakeTestFolder(TempFolder& folder) {
    ASSERT_TRUE(folder.Make("darvello-program-" +
                            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    TestFoldersMade().push_back(folder.Path());
    fs::create_directories(folder.Path() / "home");
}

// At the end of the run, every test has removed the folder it made.
class TestFoldersRemoved : public ::testing::Environment {
  public:
    void TearDown() override {
        for (const fs::path& folder : TestFoldersMade())
            EXPECT_FALSE(fs::exists(folder)) << "a whole-program test left its folder " << folder;
    }
};
[[maybe_unused]] ::testing::Environment* const kTestFoldersRemoved =
    ::testing::AddGlobalTestEnvironment(new TestFoldersRemoved);

bool IsRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
// The sheet outline, title block and origin.
bool IsMagenta(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) > 200;
}
constexpr double kScreenPixels = XvfbSession::kWidth * XvfbSession::kHeight;
// The bare screen, where no window covers it.
bool IsBlack(QRgb c) {
    return (c & 0xFFFFFF) == 0;
}

// A design of two drawings whose first holds a red stage deck of 20 x 10 ft
// in the middle of its sheet, written as a user's design file.
void WriteStageDesign(const fs::path& path) {
    ResetProgramState();
    DrawingCount = "2";
    const char* names[] = {"Stage Plot", "Section"};
    for (int i = 1; i <= 2; ++i) {
        DrawingSheet& sheet = DrawingSheets(i);
        sheet.Name = names[i - 1];
        sheet.PageSize = 1;  // 17 x 11 in.
        sheet.PageScale = 0.25F;
        sheet.GridSpacing = 48;
        sheet.ZoomLevel = 5;
        sheet.ZoomScale = 0.5F;
        sheet.TBVisible = -1;
        sheet.PageCenterX = 408;
        sheet.PageCenterY = 264;
    }
    Layers(1).Display = -1;
    Layers(1).Color = 0x0000FF;  // red, red in the low byte
    LineItems.ReDim(0, 1);
    LineItem& deck = LineItems(1);
    deck.Number = 1;
    deck.Page = 1;
    deck.Layer = 1;
    deck.Type = kShapeRectangle;
    deck.Thickness = 2;
    deck.FillStyle = 0;
    deck.ObjectColor = 0x0000FF;
    deck.FillColor = 0x0000FF;
    deck.FontStyle = "Arial";
    deck.FontSize = 10;
    deck.X1 = 408 - 120;
    deck.Y1 = 264 - 60;
    deck.X2 = 408 + 120;
    deck.Y2 = 264 + 60;
    ASSERT_EQ(OpenPlotFile(path.string(), 1, 2), 0);
    ResetProgramState();
}

// Readies the application and checks that the whole program can be started under a virtual
// display with a window manager: skips the test where Xvfb is missing and fails it where openbox
// is (users run the program under a window manager: it maximises the frame, and puts its title
// bar and borders around it). The caller returns when the test was skipped or failed.
void RequireDisplayWithWindowManager() {
    EnsureQtApplication();
    if (XvfbSession::XvfbPath().isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it), so the "
                        "whole program cannot be started under a virtual display";
    ASSERT_FALSE(XvfbSession::WindowManagerPath().isEmpty())
        << "openbox is not installed (scripts/install-deps.sh installs it)";
}

class ProgramUnderXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        RequireDisplayWithWindowManager();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(MakeTestFolder(testFolder_));
        folder_ = testFolder_.Path();
        QString error;
        ASSERT_TRUE(xvfb_.Start(&error)) << error.toStdString();
        ASSERT_TRUE(
            xvfb_.StartWindowManager(QString::fromStdString((folder_ / "wm").string()), &error))
            << error.toStdString();
    }
    // The folder goes after the session (the program writes its settings as it closes).
    TempFolder testFolder_;
    fs::path folder_;
    XvfbSession xvfb_;
};

TEST_F(ProgramUnderXvfb, ShowsThePlotOfTheDesignOnItsCommandLine) {
    const fs::path design = folder_ / "stage plot.ovd";
    WriteStageDesign(design);
    // The frame where the user left it last time, the drawing window maximised in it.
    const fs::path settings = folder_ / "home/.config/Darvello10/Darvello10.ini";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << "[Darvello10]\nMainSetting=0\nMainTop=0\nMainLeft=0\n"
                               "MainHeight=11700\nMainWidth=18900\nCADSetting=2\n";
    QString error;
    ASSERT_TRUE(xvfb_.StartProgram(kProgram, {QString::fromStdString(design.string())},
                                   QString::fromStdString((folder_ / "home").string()), &error))
        << error.toStdString();
    // The deck, 20 x 10 ft at a 1/4" scale: some 5000 pixels once the plot is drawn.
    const auto deckShown = [](const QImage& image) {
        return PixelShare(image, IsRed) * kScreenPixels > 3000;
    };
    const QImage shot = xvfb_.WaitForScreen(deckShown, 60000);
    SaveTestImage(shot, "program_design_on_command_line");
    EXPECT_TRUE(xvfb_.ProgramRunning()) << xvfb_.ProgramOutput().toStdString();
    EXPECT_TRUE(deckShown(shot)) << "the design's red deck is not on the screen: "
                                 << PixelShare(shot, IsRed) * kScreenPixels << " red pixels; "
                                 << xvfb_.DescribeWindows().toStdString()
                                 << "; program output: " << xvfb_.ProgramOutput().toStdString();
    EXPECT_GT(PixelShare(shot, IsMagenta) * kScreenPixels, 50) << "no title block on the screen";
}

TEST_F(ProgramUnderXvfb, AFirstStartShowsTheShippedTemplate) {
    QString error;
    const fs::path home = folder_ / "home";
    ASSERT_TRUE(xvfb_.StartProgram(kProgram, {}, QString::fromStdString(home.string()), &error))
        << error.toStdString();
    // The template's sheet outline and title block.
    const auto sheetShown = [](const QImage& image) {
        return PixelShare(image, IsMagenta) * kScreenPixels > 200;
    };
    const QImage shot = xvfb_.WaitForScreen(sheetShown, 60000);
    SaveTestImage(shot, "program_first_start");
    EXPECT_TRUE(xvfb_.ProgramRunning()) << xvfb_.ProgramOutput().toStdString();
    EXPECT_TRUE(sheetShown(shot)) << "the template's sheet is not on the screen: "
                                  << PixelShare(shot, IsMagenta) * kScreenPixels
                                  << " pixels of its outline; "
                                  << xvfb_.DescribeWindows().toStdString()
                                  << "; program output: " << xvfb_.ProgramOutput().toStdString();
    // Without saved window places the frame opens maximised (not a small window in a corner of a
    // black screen).
    EXPECT_LT(PixelShare(shot, IsBlack), 0.02) << xvfb_.DescribeWindows().toStdString();
    EXPECT_TRUE(fs::exists(home / "Documents/Darvello10/Files/Templates/default.ovd"));
    EXPECT_TRUE(fs::exists(home / "Documents/Darvello10/Library/default.flb"));
    // The frame is the only window shown: no window of the drawing (an attribute window, a tool
    // window) opens by itself at a fresh start.
    const QString windows = xvfb_.DescribeWindows();
    const QStringList parts = windows.split(QStringLiteral(" [\""));
    ASSERT_GT(parts.size(), 1) << windows.toStdString();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString caption = parts[i].section(QLatin1Char('"'), 0, 0);
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Darvello 10")) ||
                    caption == QStringLiteral("darvello"))
            << "a window opened by itself: " << caption.toStdString() << " in "
            << windows.toStdString();
    }
}

// --- the frame's place under a window manager, on the screens designers use --------------

// The settings file's keys of the frame's place ("MainSetting" to "MainWidth").
std::map<std::string, std::string> FramePlaceKeys(const fs::path& settings) {
    std::map<std::string, std::string> keys;
    std::ifstream in(settings);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        if (line.rfind("Main", 0) == 0 && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

std::string Describe(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
}

// Every user's start: the cloud window is offered (for the administrator only with the web
// engine's sandbox switched off, so that here it is offered whoever runs the test) and, with the
// default design, takes the focus at a first start. The frame opens maximised into the work area
// at the first start and, its state kept at the close, at the second; a place of its own the
// frame had shown normal comes back where it was, its title bar and borders on the screen.
TEST(ProgramUnderAWindowManager, TheFrameOpensInsideTheWorkAreaAtTheFirstAndSecondStart) {
    RequireDisplayWithWindowManager();
    if (IsSkipped() || HasFatalFailure()) return;
    QProcessEnvironment cloud;
    cloud.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    cloud.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                 QStringLiteral("--no-sandbox --disable-gpu"));
    const QString caption = QStringLiteral("Darvello 10");
    TempFolder testFolder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder(testFolder));
    for (const QSize screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        const std::string size =
            std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        SCOPED_TRACE(size);
        const fs::path folder = testFolder.Path() / size;
        const fs::path home = folder / "home";
        fs::create_directories(home);
        const fs::path settings = home / ".config/Darvello10/Darvello10.ini";
        XvfbSession xvfb(screen.width(), screen.height());
        QString error;
        ASSERT_TRUE(xvfb.Start(&error)) << error.toStdString();
        ASSERT_TRUE(
            xvfb.StartWindowManager(QString::fromStdString((folder / "wm").string()), &error))
            << error.toStdString();
        const QRect area(QPoint(0, 0), screen);  // the window manager keeps no panel
        // Starts the program, gives back its frame as shown and closes it with its close box.
        const auto run = [&](const char* start) {
            SCOPED_TRACE(start);
            EXPECT_TRUE(xvfb.StartProgram(kProgram, {}, QString::fromStdString(home.string()),
                                          &error, cloud))
                << error.toStdString();
            // The cloud window's caption in the frame's shows that it opened.
            xvfb.SettledWindow(caption + QStringLiteral(" - [Cloud"));
            const XvfbSession::ShownWindow frame = xvfb.SettledWindow(caption);
            SaveTestImage(xvfb.Grab(), "program_frame_" + size + "_" + start);
            EXPECT_TRUE(frame.found) << xvfb.DescribeWindows().toStdString() << "; "
                                     << xvfb.ProgramOutput().toStdString();
            EXPECT_TRUE(xvfb.Window(caption + QStringLiteral(" - [Cloud")).found)
                << "the cloud window is not the active one: "
                << xvfb.DescribeWindows().toStdString();
            EXPECT_TRUE(area.contains(frame.Outer()))
                << "the frame with its decorations is " << Describe(frame.Outer());
            // The cloud window keeps the frame open while it waits for the service: the close
            // box is pressed again until the program ends, for half a minute at most.
            bool ended = false;
            for (int tries = 0; tries < 30 && !ended && xvfb.CloseWindow(caption); ++tries)
                ended = xvfb.WaitForProgramEnd(1000);
            EXPECT_TRUE(ended || xvfb.WaitForProgramEnd(1000))
                << "the program did not end at its close: " << xvfb.DescribeWindows().toStdString()
                << "; " << xvfb.ProgramOutput().toStdString();
            return frame;
        };
        for (const char* start : {"first", "second"}) {
            const XvfbSession::ShownWindow frame = run(start);
            EXPECT_TRUE(frame.maximised) << start << " start";
            EXPECT_EQ(Describe(frame.Outer()), Describe(area)) << start << " start";
            EXPECT_EQ(FramePlaceKeys(settings)["MainSetting"], "2") << start << " start";
        }
        // A place of the frame's own, shown normal and as large as the screen: it comes back
        // whole at the next start, and the close keeps it as it was.
        const QRect place(0, 0, screen.width(), screen.height());
        std::ofstream(settings, std::ios::trunc)
            << "[Darvello10]\nMainSetting=0\nMainTop=0\nMainLeft=0\nMainHeight="
            << place.height() * 15 << "\nMainWidth=" << place.width() * 15 << "\n";
        const std::map<std::string, std::string> kept = FramePlaceKeys(settings);
        const XvfbSession::ShownWindow frame = run("own place");
        EXPECT_FALSE(frame.maximised);
        EXPECT_EQ(Describe(frame.Outer()), Describe(place));
        EXPECT_GT(frame.inside.top(), 0) << "the title bar is above the screen";
        EXPECT_EQ(FramePlaceKeys(settings), kept);
    }
}

// A message of the start, shown while the splash screen is up (here: the settings file is beyond
// its bounds), opens over the splash, where the user sees it and can answer it.
TEST(ProgramUnderAWindowManager, AStartUpMessageShowsOverTheSplash) {
    RequireDisplayWithWindowManager();
    if (IsSkipped() || HasFatalFailure()) return;
    TempFolder testFolder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder(testFolder));
    const fs::path folder = testFolder.Path();
    const fs::path home = folder / "home";
    const fs::path settings = home / ".config/Darvello10/Darvello10.ini";
    fs::create_directories(settings.parent_path());
    {
        std::ofstream out(settings);
        out << "[Darvello10]\n";
        for (int k = 0; k < 70000; ++k) out << "Key" << k << "=1\n";
    }
    XvfbSession xvfb(1920, 1080);
    QString error;
    ASSERT_TRUE(xvfb.Start(&error)) << error.toStdString();
    ASSERT_TRUE(xvfb.StartWindowManager(QString::fromStdString((folder / "wm").string()), &error))
        << error.toStdString();
    ASSERT_TRUE(xvfb.StartProgram(kProgram, {}, QString::fromStdString(home.string()), &error))
        << error.toStdString();
    const XvfbSession::ShownWindow box = xvfb.SettledWindow(QStringLiteral("Darvello"));
    ASSERT_TRUE(box.found) << xvfb.DescribeWindows().toStdString();
    const QImage shot = xvfb.Grab();
    SaveTestImage(shot, "program_start_up_message_over_the_splash");
    // The box's face is light grey; the splash under it is dark.
    const QImage face = shot.copy(box.inside);
    EXPECT_GT(
        PixelShare(face, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }),
        0.6)
        << "the box is hidden: " << xvfb.DescribeWindows().toStdString();
    EXPECT_TRUE(xvfb.CloseWindow(QStringLiteral("Darvello")));
}

// --- a first start in this process --------------------------------------------------

struct ShippedType {
    int32_t index;
    std::string model;
};

// The live fixture types of the shipped equipment library, read by the program's reader.
std::vector<ShippedType> ShippedFixtureTypes() {
    ResetProgramState();
    std::vector<ShippedType> types;
    {
        ScriptedUi ui;
        EXPECT_EQ(OpenLibraryFile(0, 0, (kStarter / "Library/default.flb").string()), 0)
            << ui.PromptLog();
    }
    for (int32_t i = 1; FixtureTypes.IsCreated() && i <= FixtureTypes.UBound(); ++i)
        if (FixtureTypes(i).Flag == 0) types.push_back({i, FixtureTypes(i).Model});
    ResetProgramState();
    return types;
}

TEST(FirstStart, TheInstrumentsMenuListsEveryShippedFixtureType) {
    EnsureQtApplication();
    const std::vector<ShippedType> shipped = ShippedFixtureTypes();
    ASSERT_GT(shipped.size(), 20U);

    ScriptedUi ui;
    StartUpHooks hooks = QtStartUpHooks();
    hooks.programFolder = kStarter.parent_path().string();
    const auto create = hooks.CreateMainFrame;
    hooks.CreateMainFrame = [create] {
        create();
        if (frmMain* frame = StartUpMainFrame()) RegisterCadWindows(*frame);
    };
    Main("", hooks);
    frmMain* frame = StartUpMainFrame();
    ASSERT_NE(frame, nullptr);
    auto* cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr) << "a first start shows the drawing window";
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(fs::path(CurrentFileName).filename(), "unnamed.ovd");
    EXPECT_GE(cad->DrawingTabStrip->count(), 1);

    // Every item of every kind, by its fixture type's index.
    std::map<int, std::pair<std::string, std::string>> listed;  // index: kind, caption
    for (QAction* kind : cad->Menu("mnuInstruments")->actions()) {
        if (!kind->menu()) continue;
        for (QAction* item : kind->menu()->actions()) {
            const int index = item->property("index").toInt();
            if (!item->isVisible() || index == 0) continue;
            EXPECT_EQ(listed.count(index), 0U) << "type " << index << " listed twice";
            listed[index] = {kind->text().toStdString(), item->text().toStdString()};
        }
    }
    EXPECT_EQ(listed.size(), shipped.size());
    for (const ShippedType& type : shipped) {
        auto it = listed.find(type.index);
        ASSERT_NE(it, listed.end()) << type.model << " is not in the Instruments menu";
        EXPECT_NE(it->second.second.find(type.model), std::string::npos)
            << it->second.second << " should name " << type.model;
    }
    // Some kinds a designer looks for first.
    std::map<std::string, std::vector<std::string>> byKind;
    for (const auto& [index, entry] : listed) byKind[entry.first].push_back(entry.second);
    const auto holds = [&byKind](const std::string& kind, const std::string& words) {
        for (const std::string& caption : byKind[kind])
            if (caption.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(holds("&Ellipsoidal Spots", "26deg Ellipsoidal"));
    EXPECT_TRUE(holds("&Fresnels", "6in 500W Fresnel"));
    EXPECT_TRUE(holds("&PAR Fixtures", "PAR 64"));
    EXPECT_TRUE(holds("&Strip Lights", "6ft Strip Light"));
    EXPECT_TRUE(holds("&Cyc Lights", "3 Cell Cyc Light"));

    // Choosing one makes it the type the Instrument tool places.
    const int some = shipped[shipped.size() / 2].index;
    for (QAction* kind : cad->Menu("mnuInstruments")->actions())
        if (kind->menu())
            for (QAction* item : kind->menu()->actions())
                if (item->isVisible() && item->property("index").toInt() == some) item->trigger();
    EXPECT_EQ(CurrentFixtureType, some);

    QApplication::processEvents();
    SaveTestImage(frame->grab().toImage(), "first_start_in_process");
    DesignModified = 0;
    delete frame;
}

// --- a design on the command line that cannot be read ---------------------------------

// What a start shows of the design in hand: its drawings, the first one's title block, its
// fixture types and drawn lines, and the drawing window's tabs and caption.
struct StartedDesign {
    std::string drawingCount;
    std::string firstDrawing;
    int16_t titleBlock = 0;
    int32_t fixtureTypes = 0;
    int32_t lines = 0;
    int tabs = 0;
    bool operator==(const StartedDesign&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StartedDesign& d) {
    return out << d.drawingCount << " drawings, the first \"" << d.firstDrawing
               << "\" with title block " << d.titleBlock << ", " << d.fixtureTypes
               << " fixture types, " << d.lines << " lines, " << d.tabs << " tabs";
}

class StartWithADesign : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        EnsureQtApplication();
        ShellTest::SetUp();
    }
    void TearDown() override {
        delete frame_;
        frame_ = nullptr;
        DesignModified = 0;
        ShellTest::TearDown();
    }
    // Starts the program with the shipped starter files and the command line, and gives back
    // its drawing window (null when there is none).
    frmCAD* Start(const std::string& commandLine) {
        delete frame_;
        ResetProgramState();
        // The program's own hooks, with the windows it makes on demand.
        StartUpHooks hooks = ProgramStartUpHooks();
        hooks.programFolder = kStarter.parent_path().string();
        hooks.Pause = [] {};
        Main(commandLine, hooks);
        frame_ = StartUpMainFrame();
        return frame_ ? qobject_cast<frmCAD*>(frame_->FindChildWindow("frmCAD")) : nullptr;
    }
    static StartedDesign InHand(frmCAD& cad) {
        StartedDesign d;
        d.drawingCount = DrawingCount;
        d.firstDrawing = DrawingSheets(1).Name;
        d.titleBlock = DrawingSheets(1).TBVisible;
        d.fixtureTypes = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : -1;
        d.lines = LineItems.IsCreated() ? LineItems.UBound() : -1;
        d.tabs = cad.DrawingTabStrip->count();
        return d;
    }
    frmMain* frame_ = nullptr;
};

// A file named on the command line as the desktop's double-click names it, that is no design
// the program can read: a design file cut short (also opened in the viewer), an older plot that
// is no plot, a file that is not there and one that is no design. The reader says why a design
// was not read, and the program starts as it does without a name, from the shipped template and
// unnamed. File > Save then leaves the named file, which may still hold most of the user's work,
// as it was.
TEST_F(StartWithADesign, AFileThatCannotBeReadIsLeftAsItIsAndTheTemplateOpensUnnamed) {
    StartedDesign fromTemplate;
    {
        ScriptedUi ui;
        frmCAD* cad = Start("");
        ASSERT_NE(cad, nullptr);
        fromTemplate = InHand(*cad);
    }
    ASSERT_NE(fromTemplate.drawingCount, "");
    ASSERT_GT(fromTemplate.fixtureTypes, 0);

    const std::string whole = shelltest::ReadFile(kStarter / "Files/Templates/default.ovd");
    ASSERT_GT(whole.size(), 6000U);
    struct Case {
        std::string name;
        std::string bytes;  // "": no such file
        bool viewer;
        std::string title;  // of the reader's message; "": none
        std::string words;  // that message says
    };
    const Case cases[] = {
        {"broken.ovd", whole.substr(0, 3000), false, "Damaged File", "nothing was changed"},
        {"broken.ovd", whole.substr(0, 3000), true, "Damaged File", "nothing was changed"},
        {"old plot.ovp", "no plot at all", false, "Darvello", "the file was not loaded"},
        {"missing.ovd", "", false, "", ""},
        {"notes.txt", whole, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.viewer ? " in the viewer" : ""));
        const fs::path named = root_ / "shows" / c.name;
        std::error_code ec;
        fs::remove(named, ec);
        if (!c.bytes.empty()) shelltest::WriteFile(named, c.bytes);
        fs::remove(UnnamedDesignPath(), ec);
        {
            ScriptedUi ui;
            if (!c.title.empty()) ui.AnswerMessageBox(vbOK);
            frmCAD* cad = Start((c.viewer ? "-v \"" : "\"") + named.string() + "\"");
            ASSERT_NE(cad, nullptr) << ui.PromptLog();
            ASSERT_EQ(ui.Prompts().size(), c.title.empty() ? 0U : 1U) << ui.PromptLog();
            if (!c.title.empty()) {
                EXPECT_EQ(ui.Prompts()[0].title, c.title);
                EXPECT_NE(ui.Prompts()[0].text.find(c.words), std::string::npos)
                    << ui.Prompts()[0].text;
            }
            EXPECT_EQ(InHand(*cad), fromTemplate);
            EXPECT_EQ(CurrentFileName, UnnamedDesignPath());
            EXPECT_EQ(cad->windowTitle().toStdString().find(named.string()), std::string::npos)
                << cad->windowTitle().toStdString();
            if (c.viewer) continue;  // the viewer saves nothing

            // File > Save shows the save window, which saves under the design's name.
            WhenModalShows<frmFileSaveAs>("frmFileSaveAs",
                                          [](frmFileSaveAs& w) { w.OKDisplay->click(); });
            cad->Item("mnuFileSave")->trigger();
            EXPECT_TRUE(fs::exists(UnnamedDesignPath())) << ui.PromptLog();
        }
        EXPECT_TRUE(c.bytes.empty() ? !fs::exists(named) : shelltest::ReadFile(named) == c.bytes)
            << "the save wrote over " << named;
        if (c.name == "broken.ovd" && !c.viewer) {
            QApplication::processEvents();
            SaveTestImage(frame_->grab().toImage(), "start_with_a_damaged_design");
        }
    }
}

}  // namespace
