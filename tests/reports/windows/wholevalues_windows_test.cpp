// The default reports of a fresh start printed to PDF through the print-report dialog, on Letter
// and on A4 portrait, for a design whose values are long: every value in the text pdftotext
// reads back whole and inside its column, every longer text either whole or ending with the
// mark where the next text of its line begins, every word inside the printable area of the page;
// the pages and the preview pictured.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/reportrun.h"
#include "reports/reports_testing.h"
#include "reports/schedulecells.h"
#include "storage/libraryfile.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/reportcanvas_qt.h"

namespace {

const std::string kMark = "\xE2\x80\xA6";  // "…"

// A word of a PDF page as pdftotext -bbox places it, in points from the page's top left.
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0;
    int page = 0;
};

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

std::vector<PdfWord> PdfWords(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, "-"});
    if (!process.waitForFinished(60000)) return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({Unescaped(m.captured(4).toStdString()), m.captured(1).toDouble(),
                         m.captured(2).toDouble(), m.captured(3).toDouble(), page});
    }
    return words;
}

// The words on the line of `word`, left to right.
std::vector<PdfWord> LineOf(const std::vector<PdfWord>& words, const PdfWord& word) {
    std::vector<PdfWord> line;
    for (const PdfWord& w : words)
        if (w.page == word.page && std::abs(w.top - word.top) < 1.0) line.push_back(w);
    std::sort(line.begin(), line.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    return line;
}

bool EndsWithMark(const std::string& word) {
    return word.size() >= kMark.size() &&
           word.compare(word.size() - kMark.size(), kMark.size(), kMark) == 0;
}

// How a text of several words printed where its first word stands: whole, cut with the mark
// after a beginning of it, or cut without one (a word missing or short, no mark).
enum class Shown { Whole, Marked, Cut };
Shown HowShown(const std::vector<PdfWord>& line, size_t first,
               const std::vector<std::string>& words) {
    for (size_t k = 0; k < words.size(); ++k) {
        if (first + k >= line.size()) return Shown::Cut;
        const std::string& printed = line[first + k].text;
        if (printed == words[k]) continue;
        if (!EndsWithMark(printed)) return Shown::Cut;
        const std::string kept = printed.substr(0, printed.size() - kMark.size());
        return words[k].rfind(kept, 0) == 0 ? Shown::Marked : Shown::Cut;
    }
    return Shown::Whole;
}

// Every place where a text of several words begins (its first word, or a beginning of it with
// the mark), and how it is shown there.
std::vector<Shown> EveryShowing(const std::vector<PdfWord>& words,
                                const std::vector<std::string>& text) {
    std::vector<Shown> found;
    for (const PdfWord& word : words) {
        const bool begins =
            word.text == text[0] ||
            (EndsWithMark(word.text) &&
             text[0].rfind(word.text.substr(0, word.text.size() - kMark.size()), 0) == 0 &&
             word.text.size() > kMark.size());
        if (!begins) continue;
        const std::vector<PdfWord> line = LineOf(words, word);
        const auto at = std::find_if(line.begin(), line.end(), [&](const PdfWord& w) {
            return w.left == word.left && w.text == word.text;
        });
        found.push_back(HowShown(line, static_cast<size_t>(at - line.begin()), text));
    }
    return found;
}

// The left edges of the band's captions on the line of `caption` (the words of one caption
// joined: a gap narrower than a column's between them).
std::vector<double> ColumnLefts(const std::vector<PdfWord>& words, const PdfWord& caption) {
    std::vector<double> lefts;
    double lastRight = -100;
    for (const PdfWord& w : LineOf(words, caption)) {
        if (w.left - lastRight > 3.2) lefts.push_back(w.left);
        lastRight = w.right;
    }
    return lefts;
}

// The program's print device while it lives: PDF files named after `pdf`, on the paper (its
// Windows number) and orientation given, the printer dialog answered OK.
class PdfPrinting {
  public:
    PdfPrinting(const std::filesystem::path& pdf, int16_t paper, int16_t orientation) {
        device.SetPdfOutput(QString::fromStdString(pdf.string()));
        device.SetPaperSize(paper);
        device.SetOrientation(orientation);
        device.SetDialogHandler([](QPrinter&, int16_t) { return true; });
        previous_ = SetPrintDevice(&device);
    }
    ~PdfPrinting() { SetPrintDevice(previous_); }
    PdfPrinting(const PdfPrinting&) = delete;
    PdfPrinting& operator=(const PdfPrinting&) = delete;
    QtPrintDevice device;

  private:
    PrintDevice* previous_ = nullptr;
};

// The reports ticked in the print-report dialog a fresh start opens and printed, which says
// once where they went.
void PrintTicked(const std::vector<int>& reports) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    PrintReport dialog;
    for (int report : reports) dialog.TickBox(report)->setChecked(true);
    dialog.PrintStart->click();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
}

class WholeValuesWindows : public ReportsTest {
  protected:
    void SetUp() override {
        EnsureApplication();
        ReportsTest::SetUp();
        BuildDesign();
    }

    // One position, a conventional unit with a long circuit and a long type, two moving lights
    // whose DMX ranges are 101-124 on universe 1 and 17-32 on universe 2.
    static void BuildDesign() {
        FixtureTypes.ReDim(3);
        FixtureType& ellipsoidal = FixtureTypes(1);
        ellipsoidal.Manuf = "Generic";
        ellipsoidal.TypeMod = "Ellipsoidal";
        ellipsoidal.Model = "750W 26deg";
        ellipsoidal.Lamp = "HPL750";
        ellipsoidal.NumLamps = 1;
        ellipsoidal.NumCircuits = 1;
        ellipsoidal.WtI = 17;
        ellipsoidal.GelWidI = 6.25f;
        ellipsoidal.GelHgtI = 6.25f;
        for (int t = 2; t <= 3; ++t) {
            FixtureType& mover = FixtureTypes(t);
            mover.Manuf = "Acme";
            mover.TypeMod = "Moving";
            mover.Model = t == 2 ? "Spot" : "Wash";
            mover.NumLamps = 1;
            mover.NumCircuits = 1;
            mover.NumDMXCh = t == 2 ? 24 : 16;
            mover.FxWattage = 700;
        }
        Lamps.ReDim(1);
        Lamps(1).Code = "HPL750";
        Lamps(1).Wattage = 750;
        Gels.ReDim(1);
        Gels(1).Alias = "R02";
        Gels(1).Manuf = "Rosco";
        Gels(1).ColorNumber = 2;
        Gels(1).ColorName = "Bastard Amber from the long roll of the old stock";
        LightingPositions.ReDim(1);
        LightingPositions(1).Number = 1;
        LightingPositions(1).Name = "1ST ELECTRIC";
        LightingPositions(1).Type = 1;
        Instruments.ReDim(3);
        Instrument& spot = Instruments(1);
        spot.Number = "1";
        spot.Type = 1;
        spot.HolderNumber = 1;
        spot.CircuitNumber(1) = "13629-13630";
        spot.DimmerNumber(1) = 1001;
        spot.ChannelNumber(1) = "1001";
        spot.DMXUniverse(1) = "1";
        spot.GelNumber(1) = "R02";
        spot.Purpose(1) = "Down stage centre special, the long way round";
        for (int i = 2; i <= 3; ++i) {
            Instrument& mover = Instruments(i);
            mover.Number = std::to_string(i);
            mover.Type = i;
            mover.HolderNumber = 1;
            mover.Automated = -1;
            mover.DMXAssign = static_cast<int16_t>(i == 2 ? 101 : 17);
            mover.DMXUniverse(1) = i == 2 ? "1" : "2";
            mover.ChannelNumber(1) = std::to_string(2000 + i);
        }
        NumDMXBus = 2;
    }
};

TEST_F(WholeValuesWindows, TheDefaultSchedulesPrintEveryValueWholeInsideTheirColumnsAndThePage) {
    const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
    std::filesystem::create_directories(images);
    const struct {
        const char* paper;
        int16_t windowsId;
    } papers[] = {{"letter", 1}, {"a4", 9}};
    const struct {
        int report;
        const char* file;
        std::vector<std::string> values;              // printed whole, inside their columns
        std::vector<std::vector<std::string>> texts;  // whole, or ending with the mark
        std::vector<std::string> marked;              // the first word of a text that must be cut
        std::vector<std::string> whole;               // the first word of a text that runs on whole
    } reports[] = {
        {1,
         "Instrument Schedule",
         {"101-124", "2.17-32", "13629-13630", "1.1001", "1001", "2002", "2003"},
         {{"Generic", "Ellipsoidal", "750W", "26deg"},
          {"Down", "stage", "centre", "special,", "the", "long", "way", "round"}},
         {"Generic"},
         {}},
        {3,
         "Channel Schedule",
         {"1.101-124", "2.17-32", "13629-13630", "1.1001", "1001", "2002", "2003"},
         {{"1ST", "ELECTRIC"},
          {"Down", "stage", "centre", "special,", "the", "long", "way", "round"}},
         {},
         {}},
        {4,
         "Dimmer Loading Report",
         {"1001", "13629-13630"},
         {{"1ST", "ELECTRIC"},
          {"Down", "stage", "centre", "special,", "the", "long", "way", "round"}},
         {},
         {}},
        {5,
         "GEL Cut List",
         {"R02", "6.25"},
         {{"Bastard", "Amber", "from", "the", "long", "roll", "of", "the", "old", "stock"}},
         {},
         {"Bastard"}},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.paper);
        const std::filesystem::path pdf = folder_ / (std::string(paper.paper) + ".pdf");
        PdfPrinting printing(pdf, paper.windowsId, vbPRORPortrait);
        QtPrintDevice& device = printing.device;
        {
            // The dialog a fresh start opens: the default reports, as it loads them.
            std::vector<int> ticked;
            for (const auto& r : reports) ticked.push_back(r.report);
            ASSERT_NO_FATAL_FAILURE(PrintTicked(ticked));
            // The preview of the same reports on this paper, pictured.
            ReportChoices choices;
            for (const auto& r : reports) choices.ticked[static_cast<size_t>(r.report)] = true;
            PrintPreviewReport preview(choices);
            preview.resize(900, 1000);
            preview.show();
            QApplication::processEvents();
            const std::string picture =
                (images / ("report_whole_values_preview_" + std::string(paper.paper) + ".png"))
                    .string();
            EXPECT_TRUE(preview.Picture().save(QString::fromStdString(picture)));
            // The preview lays the columns out on this paper's printable width, as the printer
            // does: on the black of the band and the rules, which run to the picture's right
            // edge, no caption or text stands right of the page's margin (96 dots an inch).
            const QImage& shown = preview.Picture();
            const double pageInches =
                QtReportCanvas::PrintableTwips(device.Printer()).width() / 1440.0;
            const int limit = static_cast<int>((pageInches - 300.0 / 1440.0) * 96.0) + 2;
            ASSERT_GT(shown.width(), limit + 20);
            int darkRows = 0, lightDots = 0;
            for (int y = 0; y < shown.height(); ++y) {
                if (qGray(shown.pixel(shown.width() - 3, y)) > 64) continue;
                ++darkRows;
                for (int x = limit; x < shown.width() - 3; ++x)
                    lightDots += qGray(shown.pixel(x, y)) > 160 ? 1 : 0;
            }
            EXPECT_GT(darkRows, 10) << "the band and the rules";
            EXPECT_EQ(lightDots, 0) << "a text right of the page's margin";
        }
        const QRectF printable = device.Printer().pageLayout().paintRect(QPageLayout::Point);
        for (const auto& r : reports) {
            SCOPED_TRACE(r.file);
            const QString file = QString::fromStdString(
                (folder_ / (std::string(paper.paper) + " - " + r.file + ".pdf")).string());
            ASSERT_TRUE(QFileInfo::exists(file));
            const std::vector<PdfWord> words = PdfWords(file);
            ASSERT_FALSE(words.empty());
            // Every word lies inside the printable area of its page.
            for (const PdfWord& w : words) {
                EXPECT_GE(w.left, printable.left() - 0.5) << w.text;
                EXPECT_LE(w.right, printable.right() + 0.5) << w.text;
            }
            // Every value whole, ending before the next column begins.
            for (const std::string& value : r.values) {
                const auto found = std::find_if(words.begin(), words.end(),
                                                [&](const PdfWord& w) { return w.text == value; });
                ASSERT_NE(found, words.end()) << value << " is not printed whole";
                // The band above it: the last line of captions before its line on its page.
                const PdfWord* caption = nullptr;
                for (const PdfWord& w : words)
                    if (w.page == found->page && w.top < found->top - 1 &&
                        (w.text == "Inst" || w.text == "Channel" || w.text == "Dimmer" ||
                         w.text == "Qty" || w.text == "Color"))
                        caption = &w;
                ASSERT_NE(caption, nullptr) << value;
                const std::vector<double> lefts = ColumnLefts(words, *caption);
                const auto next = std::upper_bound(lefts.begin(), lefts.end(), found->left + 1.0);
                const double end = next == lefts.end() ? printable.right() : *next;
                EXPECT_LE(found->right, end + 0.3) << value << " runs past its column";
            }
            // Longer texts whole or with the mark, never cut without it.
            for (const std::vector<std::string>& text : r.texts) {
                const std::vector<Shown> shown = EveryShowing(words, text);
                EXPECT_FALSE(shown.empty()) << text[0];
                for (Shown s : shown) EXPECT_NE(s, Shown::Cut) << text[0] << " cut without a mark";
            }
            for (const std::string& first : r.marked) {
                const auto text = std::find_if(r.texts.begin(), r.texts.end(),
                                               [&](const auto& t) { return t[0] == first; });
                ASSERT_NE(text, r.texts.end());
                const std::vector<Shown> shown = EveryShowing(words, *text);
                EXPECT_NE(std::find(shown.begin(), shown.end(), Shown::Marked), shown.end())
                    << first << " is cut with its mark";
            }
            // The last column's name runs on over the empty page to its right.
            for (const std::string& first : r.whole) {
                const auto text = std::find_if(r.texts.begin(), r.texts.end(),
                                               [&](const auto& t) { return t[0] == first; });
                ASSERT_NE(text, r.texts.end());
                const std::vector<Shown> shown = EveryShowing(words, *text);
                EXPECT_NE(std::find(shown.begin(), shown.end(), Shown::Whole), shown.end())
                    << first << " runs on whole";
            }
            const std::string picture =
                (images / ("report_whole_values_" + std::string(paper.paper) + "_" +
                           std::to_string(r.report)))
                    .string();
            EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                        {"-png", "-r", "100", "-singlefile", file,
                                         QString::fromStdString(picture)}),
                      0);
            // The rows close up, to see the narrowed values.
            EXPECT_EQ(QProcess::execute(
                          QStringLiteral("pdftoppm"),
                          {"-png", "-r", "200", "-singlefile", "-x", "0", "-y", "380", "-W", "1700",
                           "-H", "220", file, QString::fromStdString(picture + "_rows")}),
                      0);
        }
    }
}

}  // namespace

namespace {

// A word as typed: the ligatures the PDF's font sets (ff, fi, fl, ffi, ffl) spelt out.
std::string Spelled(std::string word) {
    const std::pair<const char*, const char*> ligatures[] = {{"\xEF\xAC\x80", "ff"},
                                                             {"\xEF\xAC\x81", "fi"},
                                                             {"\xEF\xAC\x82", "fl"},
                                                             {"\xEF\xAC\x83", "ffi"},
                                                             {"\xEF\xAC\x84", "ffl"}};
    for (const auto& [ligature, letters] : ligatures)
        for (size_t at = word.find(ligature); at != std::string::npos; at = word.find(ligature))
            word.replace(at, std::string(ligature).size(), letters);
    return word;
}

// The fonts a PDF file sets its texts in, by their PostScript names (a subset's tag left out).
std::vector<std::string> PdfFontNames(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {file});
    if (!process.waitForFinished(60000)) return {};
    std::vector<std::string> names;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {  // under the heading and its rule
        QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty()) continue;
        if (name.size() > 7 && name[6] == QLatin1Char('+')) name = name.mid(7);
        names.push_back(name.toStdString());
    }
    return names;
}

// The Instrument Schedule of a fresh start printed to PDF on Letter, portrait and landscape, its
// body text at 14 points: its accessory legend, on a page of its own, is then longer than a
// Letter page, a line of 16 points in the report font for each of its 48 codes. The legend goes
// on over the next page line by line, each code with its name on one line at their columns,
// and nothing of the report, "End of Report" neither, stands left of the report's margin after
// a page break. The report is set in Arial (drawn with Liberation Sans) as the templates name
// it, and so it is for a design that names no report font, which keeps its empty name.
TEST_F(WholeValuesWindows, TheAccessoryLegendRunsOnOverItsPagesLineByLineAtItsColumns) {
    REPORTFONTSIZEBODY = 14;
    using Case = std::pair<const char*, int16_t>;  // the report font, the orientation
    for (const auto& [reportFont, orientation] :
         {Case{"Arial", vbPRORPortrait}, Case{"Arial", vbPRORLandscape}, Case{"", vbPRORPortrait},
          Case{"", vbPRORLandscape}}) {
        SCOPED_TRACE(std::string(orientation == vbPRORPortrait ? "portrait" : "landscape") +
                     ", report font \"" + reportFont + "\"");
        FONTREPORT = reportFont;
        const std::filesystem::path pdf =
            folder_ / (orientation == vbPRORPortrait ? "portrait.pdf" : "landscape.pdf");
        PdfPrinting printing(pdf, 1, orientation);  // Letter
        ASSERT_NO_FATAL_FAILURE(PrintTicked({1}));
        const QString file = QString::fromStdString(
            (pdf.parent_path() / (pdf.stem().string() + " - Instrument Schedule.pdf")).string());
        const std::vector<PdfWord> words = PdfWords(file);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(FONTREPORT, reportFont) << "printing changes no font of the design";
        const std::vector<std::string> fonts = PdfFontNames(file);
        EXPECT_FALSE(fonts.empty());
        for (const std::string& font : fonts)
            EXPECT_EQ(font.substr(0, font.find('-')), "LiberationSans") << font;
        const double margin =
            printing.device.Printer().pageLayout().paintRect(QPageLayout::Point).left() + 15.0;
        for (const PdfWord& w : words)
            EXPECT_GE(w.left, margin - 0.5) << w.text << " on page " << w.page;
        // The legend's lines from its caption "Code" on, page by page, top to bottom.
        const auto caption = std::find_if(words.begin(), words.end(),
                                          [](const PdfWord& w) { return w.text == "Code"; });
        ASSERT_NE(caption, words.end());
        std::vector<PdfWord> below;
        for (const PdfWord& w : words)
            if (w.page > caption->page || (w.page == caption->page && w.top > caption->top - 1))
                below.push_back(w);
        std::sort(below.begin(), below.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.page != b.page ? a.page < b.page : a.top < b.top;
        });
        std::vector<std::vector<PdfWord>> lines;
        for (const PdfWord& w : below)
            if (lines.empty() || lines.back()[0].page != w.page ||
                std::abs(lines.back()[0].top - w.top) >= 1.0)
                lines.push_back(LineOf(words, w));
        ASSERT_EQ(lines.size(), static_cast<size_t>(kLastAccessoryKind + 1));
        EXPECT_GT(lines.back()[0].page, caption->page) << "the legend goes on to another page";
        for (int k = 1; k <= kLastAccessoryKind; ++k) {
            const std::vector<PdfWord>& line = lines[static_cast<size_t>(k)];
            const AccessoryKind& kind = AccessoryKinds(k);
            std::string name;
            for (size_t i = 1; i < line.size(); ++i)
                name += (i == 1 ? "" : " ") + Spelled(line[i].text);
            EXPECT_EQ(line[0].text + " | " + name, kind.Code + " | " + kind.Name);
            EXPECT_NEAR(line[0].left, lines[1][0].left, 4.0) << kind.Code;
            if (line.size() > 1) {
                EXPECT_NEAR(line[1].left, lines[1][1].left, 0.5) << kind.Name;
            }
        }
        // The legend's pages, of the design that names no report font, pictured.
        if (*reportFont == '\0') {
            const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
            std::filesystem::create_directories(images);
            const std::string picture =
                (images / ("report_accessory_legend_" + pdf.stem().string())).string();
            for (const int page : {caption->page, lines.back()[0].page})
                EXPECT_EQ(QProcess::execute(
                              QStringLiteral("pdftoppm"),
                              {"-png", "-r", "60", "-f", QString::number(page), "-l",
                               QString::number(page), "-singlefile", file,
                               QString::fromStdString(picture + "_page" + std::to_string(page))}),
                          0);
        }
    }
}

}  // namespace

namespace {

// A text as its words print, blanks between them.
std::string Words(const std::string& text) {
    std::string words;
    for (size_t at = 0; at < text.size();) {
        const size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string::npos) break;
        const size_t end = std::min(text.find(' ', begin), text.size());
        words += (words.empty() ? "" : " ") + text.substr(begin, end - begin);
        at = end;
    }
    return words;
}

class ShippedTypesWindows : public ReportsTest {
  protected:
    void SetUp() override {
        EnsureApplication();
        ReportsTest::SetUp();
    }
};

// A unit of every fixture type of the shipped library on one pipe, its Instrument Schedule
// printed to PDF on Letter through the print-report dialog with the default report settings, in
// the report font of the shipped templates (the toolkit's own) and in the two faces the program
// installs: the Type column tells every type apart, each text whole or a beginning of it that
// ends with the mark where the next text of its line begins, narrowed as far as three quarters
// to show more of itself (the zooms, "Generic ZOOM 15-30 ...", show their ranges).
TEST_F(ShippedTypesWindows, TheDefaultInstrumentScheduleTellsEveryShippedTypeApart) {
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenLibraryFile(0, 0, std::string(DARVELLO_STARTER_DIR) + "/Library/default.flb"),
                  0)
            << ui.PromptLog();
    }
    const int32_t types = FixtureTypes.UBound();
    ASSERT_GE(types, 40) << "the shipped library";
    LightingPositions.ReDim(1);
    LightingPositions(1).Number = 1;
    LightingPositions(1).Name = "1ST ELECTRIC";
    LightingPositions(1).Type = 1;
    Instruments.ReDim(types);
    for (int32_t t = 1; t <= types; ++t) {
        Instrument& unit = Instruments(t);
        unit.Number = std::to_string(t);
        unit.Type = t;
        unit.HolderNumber = 1;
    }
    const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
    std::filesystem::create_directories(images);
    const struct {
        const char* font;
        const char* file;
    } fonts[] = {{"", "template"}, {"DejaVu Sans", "dejavu"}, {"Liberation Sans", "liberation"}};
    // The shipped zooms: the maker, their modifier and their range, in every face.
    const std::pair<std::string, std::string> zoomTypes[] = {
        {"Zoom Ellipsoidal 15-30", "Generic ZOOM 15-3"},
        {"Zoom Ellipsoidal 25-50", "Generic ZOOM 25-5"}};
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.file);
        FONTREPORT = font.font;
        const std::filesystem::path pdf = folder_ / (std::string(font.file) + ".pdf");
        PdfPrinting printing(pdf, 1, vbPRORPortrait);  // Letter
        ASSERT_NO_FATAL_FAILURE(PrintTicked({1}));
        const QString file = QString::fromStdString(
            (folder_ / (std::string(font.file) + " - Instrument Schedule.pdf")).string());
        const std::vector<PdfWord> words = PdfWords(file);
        ASSERT_FALSE(words.empty());
        const auto inst = std::find_if(words.begin(), words.end(),
                                       [](const PdfWord& w) { return w.text == "Inst"; });
        ASSERT_NE(inst, words.end());
        const std::vector<double> lefts = ColumnLefts(words, *inst);
        ASSERT_GE(lefts.size(), 3u);
        // Each unit's line from the Type column's left edge on: the words of its type text as
        // far as they are printed, the last one whole or a beginning of it with the mark.
        std::set<std::string> shown;
        std::map<std::string, std::string> printed;  // by the type's alias
        for (int32_t t = 1; t <= types; ++t) {
            const std::string whole = Words(FixtureTypeText(&FixtureTypes(t)));
            const auto unit = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                return w.text == std::to_string(t) && std::abs(w.left - lefts[0]) < 1.0;
            });
            ASSERT_NE(unit, words.end()) << whole;
            std::vector<std::string> expected;
            for (size_t at = 0, end = 0; at < whole.size(); at = end + 1) {
                end = std::min(whole.find(' ', at), whole.size());
                expected.push_back(whole.substr(at, end - at));
            }
            std::string type;
            size_t k = 0;
            for (const PdfWord& w : LineOf(words, *unit)) {
                if (w.left < lefts[1] - 1.0) continue;
                if (k == expected.size() || EndsWithMark(type)) break;
                const std::string printed = Spelled(w.text);
                const std::string kept =
                    EndsWithMark(printed) ? printed.substr(0, printed.size() - kMark.size()) : "";
                if (printed != expected[k] && (kept.empty() || expected[k].rfind(kept, 0) != 0))
                    break;
                type += (type.empty() ? "" : " ") + printed;
                ++k;
            }
            if (EndsWithMark(type)) {
                EXPECT_EQ(whole.rfind(type.substr(0, type.size() - kMark.size()), 0), 0u)
                    << type << " is a beginning of " << whole;
            } else {
                EXPECT_EQ(type, whole);
            }
            EXPECT_TRUE(shown.insert(type).second) << type << " (" << whole << ") prints twice";
            printed[FixtureTypes(t).Alias] = type;
        }
        // The zooms name themselves so after the maker, and show their ranges.
        for (const auto& [alias, beginning] : zoomTypes) {
            SCOPED_TRACE(alias);
            ASSERT_EQ(printed.count(alias), 1u) << "a shipped type";
            EXPECT_EQ(printed[alias].rfind(beginning, 0), 0u) << printed[alias];
        }
        EXPECT_EQ(
            QProcess::execute(
                QStringLiteral("pdftoppm"),
                {"-png", "-r", "100", "-f", "1", "-l", "2", file,
                 QString::fromStdString(
                     (images / ("report_shipped_types_" + std::string(font.file))).string())}),
            0);
    }
}

}  // namespace
