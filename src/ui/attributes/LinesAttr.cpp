/*
 * Edits one line item in a modal, tabbed window with a live preview beside the tabs. The shared
 * state is form_: Values mirrors the controls, Layout says which rows show, and Working is the
 * line the preview draws. LoadLine must fill the lists and form_ before the window is shown;
 * showEvent then activates the form and draws the first preview. After that a handled control runs
 * Changed, which reads the controls into form_, applies one rule and writes the result back, with
 * filling_ keeping that write-back from starting another round. OK reads the controls once more
 * and applies form_; Cancel closes without applying it.
 */
#include "attributes/linesattr.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/drawtools.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/elevation/lineelevation.h"
#include "render/linepreview.h"
#include "render/redraw/polylinepreview.h"
#include "render/redrawhooks.h"
#include "shell/helptopics.h"
#include "ui/attributes/LinesAttr.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qtext.h"
#include "ui/shell/localizeform.h"

namespace {

using qtext::Q;

// Signals are blocked while the list is rebuilt, because clearing it and adding the first entry
// both move the current index and would run the handler tied to that list. The block ends with the
// scope. The former selection is lost, so the caller has to select again.
void Fill(QComboBox* list, const std::vector<std::string>& entries) {
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& e : entries) list->addItem(Q(e));
}

// Gives three outcomes: On is visible and usable, Hidden is invisible and disabled, and any other
// state is visible but greyed.
void Apply(QWidget* w, RowState state) {
    w->setVisible(state != RowState::Hidden);
    w->setEnabled(state == RowState::On);
}

// Which keys a field lets through.
enum class Keys { Any, Angle, Position, Signed, Unsigned };

// The match is on the object name given when the control was built, so renaming a control silently
// turns its F1 text off. Names not listed give null, which eventFilter takes as having no help. A
// control also needs the event filter installed before its F1 press arrives here.
const char* HelpText(const QObject* field) {
    const QString name = field->objectName();
    if (name == "LineAttr")
        return "Select the purpose of this line.\nie. Selecting Wall causes the line item to be "
               "drawn on the "
               "Cross Section View.";
    if (name == "LineWidth") return "Select the width the line is to be drawn with.";
    if (name == "LineStyle") return "Select the style of the line.";
    if (name == "LineFillStyle")
        return "Select the fill pattern the closed line is to be drawn with.";
    if (name == "LineAngle")
        return "Select or enter the angle at which the Line item is to be placed.";
    if (name == "PosX")
        return "Enter the distance in the X direction of the Line item origin from the Ruler "
               "Origin.";
    if (name == "PosY")
        return "Enter the distance in the Y direction of the Line item origin from the Ruler "
               "Origin.";
    if (name == "LineTrim")
        return "Select the trim height of the line.\nie. the height of a Set or Prop piece in the "
               "Cross Section View.";
    if (name == "LabelText") return "Enter the label to appear on the drawing";
    return nullptr;
}

}  // namespace

// A box losing the focus as the window goes ends its edit: its handler is let go first.
LinesAttr::~LinesAttr() {
    LetHandlersGo(this);
}

LinesAttr::LinesAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinesAttr"));
    setProperty("tag", 2868);
    setModal(true);
    resize(Twips(0, 0, 9300, 6300).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (int id : {2750, 2465, 2872}) {
        const int i = TabStrip1->addTab(ResourceText(id));
        // The tab keeps the resource number its text was read from, as the window and the buttons
        // do in their "tag" property.
        TabStrip1->setTabData(i, QVariantMap{{"tag", id}});
    }
    TabStrip1->setGeometry(Twips(120, 120, 4800, 360));
    // This order matters: BuildSettings sizes LineLabel, which the next two builders write into,
    // and the order of the calls fixes the frame indexes as 0 settings, 1 location, 2 label and 3
    // preview.
    BuildSettings();
    BuildLocation();
    BuildLabel();
    BuildPreview();

    auto button = [this](const char* name, int tag, int left) {
        auto* b = new QPushButton(ResourceText(tag), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("tag", tag);
        b->setGeometry(Twips(left, 5700, 1500, 420));
        return b;
    };
    cmdConvert2Pipe = new QPushButton(QStringLiteral("Convert To Pipe"), this);
    cmdConvert2Pipe->setObjectName(QStringLiteral("cmdConvert2Pipe"));
    cmdConvert2Pipe->setGeometry(Twips(120, 5700, 1800, 420));
    // Stays off until ShowLayout applies the Convert state of the loaded line.
    cmdConvert2Pipe->setEnabled(false);
    LineAttrHelp = button("LineAttrHelp", 2293, 3000);
    CancelLinesAttr = button("CancelLinesAttr", 2483, 6000);
    OKLineAttr = button("OKLineAttr", 2482, 7620);
    OKLineAttr->setDefault(true);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) { ShowTab(tab); });
    connect(OKLineAttr, &QPushButton::clicked, this, [this] { OKLineAttr_Click(); });
    connect(CancelLinesAttr, &QPushButton::clicked, this, [this] { CancelLinesAttr_Click(); });
    connect(cmdConvert2Pipe, &QPushButton::clicked, this, [this] { cmdConvert2Pipe_Click(); });
    connect(LineAttrHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(form_.Layout.HelpTopic); });

    // Both window openers are held as replaceable callables, so the handlers call through them and
    // test for an empty one first.
    ChooseColour = [this](const std::string& title, uint32_t start) -> std::optional<uint32_t> {
        return AskColour(this, Q(title), start);
    };
    OpenPositionWindow = [](int32_t position) { OpenPipeAttributes(position); };

    LocalizeForm(this);
    // The location and label frames get no geometry of their own when built; they take that of the
    // settings frame so that the three tab pages lie exactly on top of each other. The preview
    // frame, index 3, keeps its own place.
    for (int i = 0; i < 3; ++i) Frames[i]->setGeometry(Frames[0]->geometry());
    // The tab bar made its first tab current before currentChanged was connected, so the first
    // page has to be chosen by hand; otherwise all three pages would show at once.
    ShowTab(0);
}

void LinesAttr::BuildSettings() {
    auto* frame = new QGroupBox(QStringLiteral("Settings"), this);
    frame->setObjectName(QStringLiteral("SettingsFrame"));
    frame->setGeometry(Twips(120, 480, 4800, 5100));
    Frames.push_back(frame);
    // Indexes 0 to 20 are shared by all tabs and are filled by the three builders between them.
    // ShowLayout uses them without a null check, so a caption that is dropped here must be dropped
    // there too.
    LineLabel.assign(21, nullptr);
    int row = 0;
    // Places a caption on the current row without moving on; the control that follows moves to the
    // next row. A caption therefore has to come before its control. Purpose, for instance, is on
    // row 3: its caption sits at 300 + 420 * 3 = 1560 and its list at 1530.
    auto caption = [&](const QString& text, int index) {
        auto* label = new QLabel(text, frame);
        label->setGeometry(Twips(120, 300 + 420 * row, 1400, 300));
        if (index >= 0) LineLabel[index] = label;
        return label;
    };
    auto list = [&](const char* name) {
        auto* box = new QComboBox(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(Twips(1560, 270 + 420 * row, 3000, 330));
        // The filter gives the list its F1 help. Without a "keys" property its key presses are
        // otherwise let through untouched.
        box->installEventFilter(this);
        ++row;
        return box;
    };
    caption(QStringLiteral("Drawing:"), 0);
    LinePage = list("LinePage");
    caption(QStringLiteral("Layer:"), 1);
    LineLayer = list("LineLayer");
    caption(QStringLiteral("Color"), 2);
    ColorBox = new QPushButton(frame);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    // The row moves on inside the argument, after its value was used, so the swatch still shares
    // the row of the caption just placed.
    ColorBox->setGeometry(Twips(1560, 270 + 420 * row++, 600, 330));
    caption(QStringLiteral("Purpose:"), 5);
    LineAttr = list("LineAttr");
    caption(QStringLiteral("Type:"), 6);
    LineType = list("LineType");
    caption(QStringLiteral("Line Width:"), 7);
    LineWidth = list("LineWidth");
    caption(QStringLiteral("Line Style:"), 8);
    LineStyle = list("LineStyle");
    caption(QStringLiteral("Fill Style:"), 9);
    LineFillStyle = list("LineFillStyle");
    caption(QStringLiteral("Color:"), 20);
    FillColorBox = new QPushButton(frame);
    FillColorBox->setObjectName(QStringLiteral("FillColorBox"));
    FillColorBox->setGeometry(Twips(1560, 270 + 420 * row++, 600, 330));
    caption(QStringLiteral("File Name:"), 10);
    picFileName = new QLineEdit(frame);
    picFileName->setObjectName(QStringLiteral("picFileName"));
    picFileName->setGeometry(Twips(1560, 270 + 420 * row++, 3000, 330));
    BrowseCommand = new QPushButton(QStringLiteral("&Browse"), frame);
    BrowseCommand->setObjectName(QStringLiteral("BrowseCommand"));
    BrowseCommand->setGeometry(Twips(1560, 270 + 420 * row++, 1200, 360));

    // These three lists are fixed for the life of the window. Purpose and type depend on the line
    // and are filled in ShowValues instead.
    Fill(LineWidth, LineWidthEntries());
    Fill(LineStyle, LineStyleEntries());
    Fill(LineFillStyle, LineFillEntries());

    connect(ColorBox, &QPushButton::clicked, this,
            [this] { PickColour(ColorBox, "Color Selection"); });
    connect(FillColorBox, &QPushButton::clicked, this,
            [this] { PickColour(FillColorBox, "Fill Color Selection"); });
    // The tint of the list is brought up to date first; the layer itself needs no rule, as Changed
    // reads the new index into form_ anyway.
    connect(LineLayer, &QComboBox::currentIndexChanged, this, [this] {
        LayerColour();
        Changed(nullptr, false);
    });
    connect(LineAttr, &QComboBox::currentIndexChanged, this,
            [this] { Changed([this] { LinesAttrPurposeChosen(form_); }, false); });
    connect(LineType, &QComboBox::currentIndexChanged, this,
            [this] { Changed([this] { LinesAttrTypeChosen(form_); }, false); });
    connect(LineWidth, &QComboBox::currentIndexChanged, this,
            [this] { Changed([this] { LinesAttrWidthChosen(form_); }, false); });
    connect(LineStyle, &QComboBox::currentIndexChanged, this,
            [this] { Changed([this] { LinesAttrStyleChosen(form_); }, false); });
    connect(LineFillStyle, &QComboBox::currentIndexChanged, this, [this] {
        Changed([this] { form_.Working.FillStyle = form_.Values.LineFillStyle; }, false);
    });
    connect(picFileName, &QLineEdit::textChanged, this, [this] {
        // Only the working copy gets the trimmed name. The box keeps the text as typed, so a space
        // entered in the middle of typing a name isn't taken away under the cursor.
        Changed([this] { form_.Working.FileName = vb::Trim(form_.Values.picFileName); }, false);
    });
    connect(BrowseCommand, &QPushButton::clicked, this, [this] {
        // The image chooser comes from a registered hook and may be absent, in which case the user
        // is told so. An empty path leaves the name alone. Setting the text fires textChanged, and
        // that handler carries the new name into the working line.
        const auto& select = RegisteredDrawToolWindowHooks().SelectImage;
        if (!select) return WindowNotAvailableYet("Select Image");
        const std::string path = select();
        if (!path.empty() && Q(path) != picFileName->text()) picFileName->setText(Q(path));
    });
}

void LinesAttr::BuildLocation() {
    auto* frame = new QGroupBox(QStringLiteral("Location"), this);
    frame->setObjectName(QStringLiteral("LocationFrame"));
    Frames.push_back(frame);
    // One unit label for each of the seven measured fields, indexed 0 to 6 by the unit argument
    // below and not by row.
    TenLabel.assign(7, nullptr);
    int row = 0;
    auto field = [&](const QString& caption, int labelIndex, const char* name, int unit,
                     Keys keys) {
        auto* label = new QLabel(caption, frame);
        label->setGeometry(Twips(120, 300 + 420 * row, 1560, 300));
        if (labelIndex >= 0) LineLabel[labelIndex] = label;
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(Twips(1700, 270 + 420 * row, 1500, 330));
        // The permitted keys travel with the box as a dynamic property, so eventFilter can look
        // them up on whichever object it is watching.
        box->setProperty("keys", static_cast<int>(keys));
        box->installEventFilter(this);
        if (unit >= 0) {
            // The text set here stays for the two position fields; ShowLayout replaces it for the
            // other five, whose unit depends on the line.
            TenLabel[unit] = new QLabel(Q(LengthUnitText()), frame);
            TenLabel[unit]->setGeometry(Twips(3260, 300 + 420 * row, 600, 300));
        }
        ++row;
        return box;
    };
    LineLabel[11] = new QLabel(QStringLiteral("Angle:"), frame);
    LineLabel[11]->setGeometry(Twips(120, 300, 1560, 300));
    LineAngle = new QComboBox(frame);
    LineAngle->setObjectName(QStringLiteral("LineAngle"));
    LineAngle->setEditable(true);
    LineAngle->setGeometry(Twips(1700, 270, 1500, 330));
    LineAngle->setProperty("keys", static_cast<int>(Keys::Angle));
    // Key presses and focus go to the edit inside the combo box, not to the combo box itself. The
    // inner edit therefore needs the filter, the key rule and the same object name, by which
    // HelpText finds its text.
    LineAngle->lineEdit()->setObjectName(QStringLiteral("LineAngle"));
    LineAngle->lineEdit()->setProperty("keys", static_cast<int>(Keys::Angle));
    LineAngle->lineEdit()->installEventFilter(this);
    Fill(LineAngle, LineAngleEntries());
    // The angle row is built by hand because it is a combo box, so the row has to be moved on here
    // before the plain fields follow.
    ++row;
    PosX = field(QStringLiteral("Location X:"), 12, "PosX", 3, Keys::Position);
    PosY = field(QStringLiteral("Location Y:"), 13, "PosY", 2, Keys::Position);
    LineRadius = field(QStringLiteral("Radius:"), 14, "LineRadius", 4, Keys::Signed);
    LineRadiusTop = field(QStringLiteral("Top Radius:"), 15, "LineRadiusTop", 6, Keys::Signed);
    LineHeight = field(QStringLiteral("Height:"), 3, "LineHeight", 1, Keys::Unsigned);
    LineHeight2 = field(QStringLiteral("Height:"), 17, "LineHeight2", 5, Keys::Unsigned);
    LineTrim = field(QStringLiteral("Trim:"), 4, "LineTrim", 0, Keys::Signed);
    // Puts two boxes on a row: column 0 stays on the row and column 1 moves on, so the calls must
    // come in pairs, left one first. The arrows land on row 8, at 300 + 420 * 8 = 3660, with the
    // right one at 120 + 2300 = 2420 across. Entries in a braced list are evaluated from left to
    // right, which keeps the pairs in order.
    auto check = [&](const QString& caption, const char* name, int col) {
        auto* box = new QCheckBox(caption, frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(Twips(120 + 2300 * col, 300 + 420 * row, 2250, 300));
        if (col == 1) ++row;
        return box;
    };
    Arrows = {check(QStringLiteral("Start Arrow"), "Arrows", 0),
              check(QStringLiteral("End Arrow"), "Arrows", 1)};
    closedPolyline = check(QStringLiteral("Closed Polyline"), "closedPolyline", 0);
    isSimplified = check(QStringLiteral("Simplified View"), "isSimplified", 1);
    isSimplified->setToolTip(
        QStringLiteral("This Line Item is displayed when viewing Simplfied Symbols"));
    Cap3D = {check(QStringLiteral("3D Top of Polyline"), "Cap3D", 0),
             check(QStringLiteral("3D Bottom of Polyline"), "Cap3D", 1)};

    for (QLineEdit* box : {LineRadius, LineRadiusTop, LineHeight, LineHeight2, LineTrim})
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            // Text changes are ignored from LoadLine until showEvent has activated the form, as
            // the working line isn't ready for a rule before then.
            if (loading_) return;
            Changed(
                [this, box] {
                    // The top radius box has a rule of its own; the other four only need the
                    // working line rebuilt from the values.
                    if (box == LineRadiusTop)
                        LinesAttrPictureWidthChanged(form_);
                    else
                        RefreshWorkingLine(form_);
                },
                false);
        });
    connect(LineAngle, &QComboBox::currentTextChanged, this,
            [this] { Changed([this] { LinesAttrAngleChanged(form_); }, false); });
    // Leaving the field may rewrite the angle text. The block keeps that rewrite from running the
    // handler above, and the explicit Changed then runs the angle rule once, whether or not the
    // text was altered.
    OnEditLeft(LineAngle->lineEdit(), this, [this] {
        const QSignalBlocker block(LineAngle);
        LineAngle->setEditText(Q(LineAngleOnLeave(LineAngle->currentText().toStdString())));
        Changed([this] { LinesAttrAngleChanged(form_); }, false);
    });
    // Uses clicked, which a program's setChecked doesn't emit, so only the user's own clicks get
    // here. The simplified and 3D boxes have no handler: their state is picked up by the next
    // ReadValues, at the latest on OK.
    for (QCheckBox* box : {Arrows[0], Arrows[1], closedPolyline})
        connect(box, &QCheckBox::clicked, this,
                [this] { Changed([this] { RefreshWorkingLine(form_); }, false); });
}

void LinesAttr::BuildLabel() {
    auto* frame = new QGroupBox(QStringLiteral("Label:"), this);
    frame->setObjectName(QStringLiteral("LabelFrame"));
    Frames.push_back(frame);
    LineLabel[18] = new QLabel(ResourceText(2872), frame);
    LineLabel[18]->setGeometry(Twips(120, 300, 1000, 300));
    LabelText = new QLineEdit(frame);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setGeometry(Twips(1200, 270, 3400, 330));
    LabelText->installEventFilter(this);
    auto* font = new QGroupBox(QStringLiteral("Font"), frame);
    font->setObjectName(QStringLiteral("AttrFrame"));
    font->setGeometry(Twips(120, 720, 4500, 1900));
    TextItemFontStyle = new QLineEdit(font);
    TextItemFontStyle->setObjectName(QStringLiteral("TextItemFontStyle"));
    TextItemFontStyle->setGeometry(Twips(120, 300, 2600, 330));
    TextItemFontSize = new QComboBox(font);
    TextItemFontSize->setObjectName(QStringLiteral("TextItemFontSize"));
    TextItemFontSize->setEditable(true);
    TextItemFontSize->setGeometry(Twips(2850, 300, 1000, 330));
    Fill(TextItemFontSize, LineFontSizeEntries());
    TypeBold = new QCheckBox(QStringLiteral("Bold"), font);
    TypeBold->setObjectName(QStringLiteral("TypeBold"));
    TypeBold->setGeometry(Twips(120, 760, 1300, 300));
    TypeItalic = new QCheckBox(QStringLiteral("Italic"), font);
    TypeItalic->setObjectName(QStringLiteral("TypeItalic"));
    TypeItalic->setGeometry(Twips(1450, 760, 1300, 300));
    TypeUnderline = new QCheckBox(QStringLiteral("Underline"), font);
    TypeUnderline->setObjectName(QStringLiteral("TypeUnderline"));
    TypeUnderline->setGeometry(Twips(2800, 760, 1500, 300));
    ChangeFont = new QPushButton(QStringLiteral("Change &Font"), font);
    ChangeFont->setObjectName(QStringLiteral("ChangeFont"));
    ChangeFont->setGeometry(Twips(120, 1200, 1800, 400));
    LineLabel[19] = new QLabel(QStringLiteral("HTML Label"), frame);
    LineLabel[19]->setGeometry(Twips(120, 2800, 1500, 300));
    HTMLLabelText = new QLineEdit(frame);
    HTMLLabelText->setObjectName(QStringLiteral("HTMLLabelText"));
    HTMLLabelText->setGeometry(Twips(1700, 2770, 2900, 330));
    LineLabel[16] = new QLabel(QStringLiteral("HTML Command"), frame);
    LineLabel[16]->setGeometry(Twips(120, 3220, 1500, 300));
    HTMLcmd = new QComboBox(frame);
    HTMLcmd->setObjectName(QStringLiteral("HTMLcmd"));
    HTMLcmd->setEditable(true);
    HTMLcmd->setGeometry(Twips(1700, 3190, 2900, 330));
    Fill(HTMLcmd, ConsoleCommandLinks());

    connect(ChangeFont, &QPushButton::clicked, this, [this] {
        TextStyleChoice style;
        style.name = TextItemFontStyle->text().toStdString();
        // Val reads the leading number and gives 0 for text without one, so "12" becomes 12 and
        // "abc" becomes 0.
        style.size = static_cast<float>(vb::Val(TextItemFontSize->currentText().toStdString()));
        style.bold = TypeBold->isChecked();
        style.italic = TypeItalic->isChecked();
        style.underline = TypeUnderline->isChecked();
        if (!CurrentFontServices().ChooseTextStyle(style, 4, 24))
            return;  // cancelled: nothing changes
        TextItemFontStyle->setText(Q(style.name));
        TextItemFontSize->setEditText(Q(vb::CStr(style.size)));
        TypeBold->setChecked(style.bold);
        TypeItalic->setChecked(style.italic);
        TypeUnderline->setChecked(style.underline);
        // None of the setters above starts a handler: the font name box has none, setEditText
        // doesn't emit activated and setChecked doesn't emit clicked. The new style therefore has
        // to be pushed into form_ here, after all five controls hold it, as Changed begins by
        // reading them.
        Changed(
            [this, style] {
                form_.Working.FontStyle = style.name;
                RefreshWorkingLine(form_);
            },
            false);
        TextItemFontStyle->setFocus();
    });
    connect(LabelText, &QLineEdit::textChanged, this,
            [this] { Changed([this] { RefreshWorkingLine(form_); }, false); });
    connect(TextItemFontSize, &QComboBox::activated, this, [this] {
        Changed(
            [this] {
                const float size = static_cast<float>(vb::Val(form_.Values.TextItemFontSize));
                // A size that reads as 0 falls back to 10, so an entry without a number never puts
                // a zero size into the working line.
                form_.Working.FontSize = size != 0 ? size : 10.0f;
            },
            false);
    });
    for (QCheckBox* box : {TypeBold, TypeItalic, TypeUnderline})
        connect(box, &QCheckBox::clicked, this, [this] {
            // The three flags are copied together whichever box was clicked; Changed has just read
            // all of them, so the other two are rewritten with their current state.
            Changed(
                [this] {
                    form_.Working.FontBold = form_.Values.TypeBold;
                    form_.Working.FontItalic = form_.Values.TypeItalic;
                    form_.Working.FontUnderline = form_.Values.TypeUnderline;
                },
                false);
        });
}

void LinesAttr::BuildPreview() {
    auto* frame = new QGroupBox(QStringLiteral("Preview"), this);
    frame->setObjectName(QStringLiteral("PreviewFrame"));
    frame->setGeometry(Twips(5040, 480, 4140, 5100));
    Frames.push_back(frame);
    gphDisplay = new PictureBox(frame);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setGeometry(Twips(120, 300, 3900, 3900));
    viewOption = {new QRadioButton(QStringLiteral("Pl&an View"), frame),
                  new QRadioButton(QStringLiteral("&Cross Section View"), frame)};
    viewOption[0]->setGeometry(Twips(120, 4320, 1900, 300));
    viewOption[1]->setGeometry(Twips(2000, 4320, 2100, 300));
    // Checked in code, which emits no clicked, so nothing is drawn before a line has been loaded.
    viewOption[0]->setChecked(true);
    for (auto* option : viewOption) {
        option->setObjectName(QStringLiteral("viewOption"));
        connect(option, &QRadioButton::clicked, this, [this] { DrawLinePreview(); });
    }
}

// Call this before the window is shown, as showEvent does nothing useful for a line that isn't in
// range. loading_ stays set when this returns and is cleared by showEvent; filling_ is cleared
// here. The preview isn't drawn yet, because DrawLinePreview needs a visible window.
void LinesAttr::LoadLine(int32_t line) {
    loading_ = true;
    filling_ = true;
    {
        const QSignalBlocker b1(LinePage), b2(LineLayer);
        FillDrawingList(LinePage);
        LineLayer->clear();
        // Drawing 0 uses the symbol layers, of which at most 7 are listed; other drawings use the
        // general layers, at most 250. Listing stops at the first number outside the array, so
        // list line n is always layer n + 1, and LayerColour relies on that.
        const VbArray<Layer>& layers = CurrentDrawing == 0 ? SymbolLayers : Layers;
        const int32_t last = CurrentDrawing == 0 ? 7 : 250;
        for (int32_t k = 1; k <= last && layers.InRange(k); ++k) {
            LineLayer->addItem(Q(layers(k).Name));
            LineLayer->setItemData(LineLayer->count() - 1, BgrToQColor(layers(k).Color),
                                   Qt::BackgroundRole);
        }
    }
    // The drawing and layer lists have to be filled by now, because ShowValues selects lines in
    // them by index.
    form_ = LoadLinesAttrForm(line);
    setWindowTitle(Q(form_.Layout.Caption));
    ShowValues();
    ShowLayout();
    // The layer was selected with signals blocked, so its handler didn't run and the list has to
    // be coloured here.
    LayerColour();
    filling_ = false;
}

void LinesAttr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activation: the working copy is loaded afresh and rebuilt from the controls.
    if (LineItems.InRange(form_.Line) && form_.Line > 0) {
        // Must come before loading_ is cleared and the preview is drawn, as both the change rules
        // and the preview work on form_.Working.
        ActivateLinesAttr(form_);
        loading_ = false;
        DrawLinePreview();
    }
}

// Copies form_ to the controls without setting off their handlers: filling_ makes Changed return
// at once, and the signal blockers keep handlers from being called at all. The earlier value of
// filling_ is put back at the end, so a call from LoadLine leaves it set for the rest of that
// method.
void LinesAttr::ShowValues() {
    const bool wasFilling = filling_;
    filling_ = true;
    const LinesAttrValues& v = form_.Values;
    const LinesAttrLayout& lay = form_.Layout;
    auto select = [](QComboBox* list, int16_t index) {
        const QSignalBlocker block(list);
        ChooseListLine(list, index);
    };
    auto text = [](QLineEdit* box, const std::string& t) {
        // Equal text is left alone, because setText moves the cursor to the end. Changed calls
        // this after each keystroke, so without the test a user typing in the middle of a field
        // would be thrown out of place.
        if (box->text() != Q(t)) {
            const QSignalBlocker block(box);
            box->setText(Q(t));
        }
    };
    auto check = [](QCheckBox* box, int16_t value) {
        const QSignalBlocker block(box);
        box->setChecked(value != 0);
    };
    // The lists are refilled only when they differ from the layout. For the types the first entry
    // is compared as well, since two purposes can offer equally many types. The refill must come
    // before the selections below, which it would otherwise wipe out.
    if (LineAttr->count() != static_cast<int>(lay.Purposes.size())) Fill(LineAttr, lay.Purposes);
    if (LineType->count() != static_cast<int>(lay.Types.size()) ||
        LineType->itemText(0) != Q(lay.Types.front()))
        Fill(LineType, lay.Types);
    select(LinePage, v.LinePage);
    select(LineLayer, v.LineLayer);
    select(LineAttr, v.LineAttr);
    select(LineType, v.LineType);
    select(LineWidth, v.LineWidth);
    select(LineStyle, v.LineStyle);
    select(LineFillStyle, v.LineFillStyle);
    PaintColourSwatch(ColorBox, v.ColorBox);
    PaintColourSwatch(FillColorBox, v.FillColorBox);
    text(picFileName, v.picFileName);
    {
        const QSignalBlocker block(LineAngle);
        LineAngle->setEditText(Q(v.LineAngle));
    }
    text(PosX, v.PosX);
    text(PosY, v.PosY);
    text(LineRadius, v.LineRadius);
    text(LineRadiusTop, v.LineRadiusTop);
    text(LineHeight, v.LineHeight);
    text(LineHeight2, v.LineHeight2);
    text(LineTrim, v.LineTrim);
    check(Arrows[0], v.Arrows[0]);
    check(Arrows[1], v.Arrows[1]);
    check(closedPolyline, v.closedPolyline);
    check(Cap3D[0], v.Cap3D[0]);
    check(Cap3D[1], v.Cap3D[1]);
    check(isSimplified, v.isSimplified);
    text(LabelText, v.LabelText);
    text(TextItemFontStyle, v.TextItemFontStyle);
    {
        const QSignalBlocker block(TextItemFontSize);
        TextItemFontSize->setEditText(Q(v.TextItemFontSize));
    }
    check(TypeBold, v.TypeBold);
    check(TypeItalic, v.TypeItalic);
    check(TypeUnderline, v.TypeUnderline);
    text(HTMLLabelText, v.HTMLLabelText);
    {
        const QSignalBlocker block(HTMLcmd);
        HTMLcmd->setEditText(Q(v.HTMLcmd));
    }
    // The label box itself is shown bold, italic or underlined, so it looks like the text it
    // stands for.
    QFont font = LabelText->font();
    font.setBold(v.TypeBold);
    font.setItalic(v.TypeItalic);
    font.setUnderline(v.TypeUnderline);
    LabelText->setFont(font);
    filling_ = wasFilling;
}

// The inverse of ShowValues: a control added to one must be added to the other, or an edit is
// overwritten with the old value at the next change. Lists give a zero-based index, or -1 with
// nothing selected, and check boxes give 0 or 1.
void LinesAttr::ReadValues() {
    LinesAttrValues& v = form_.Values;
    v.LinePage = static_cast<int16_t>(LinePage->currentIndex());
    v.LineLayer = static_cast<int16_t>(LineLayer->currentIndex());
    v.LineAttr = static_cast<int16_t>(LineAttr->currentIndex());
    v.LineType = static_cast<int16_t>(LineType->currentIndex());
    v.LineWidth = static_cast<int16_t>(LineWidth->currentIndex());
    v.LineStyle = static_cast<int16_t>(LineStyle->currentIndex());
    v.LineFillStyle = static_cast<int16_t>(LineFillStyle->currentIndex());
    v.ColorBox = SwatchColour(ColorBox);
    v.FillColorBox = SwatchColour(FillColorBox);
    v.picFileName = picFileName->text().toStdString();
    v.LineAngle = LineAngle->currentText().toStdString();
    v.PosX = PosX->text().toStdString();
    v.PosY = PosY->text().toStdString();
    v.LineRadius = LineRadius->text().toStdString();
    v.LineRadiusTop = LineRadiusTop->text().toStdString();
    v.LineHeight = LineHeight->text().toStdString();
    v.LineHeight2 = LineHeight2->text().toStdString();
    v.LineTrim = LineTrim->text().toStdString();
    v.Arrows = {static_cast<int16_t>(Arrows[0]->isChecked()),
                static_cast<int16_t>(Arrows[1]->isChecked())};
    v.closedPolyline = closedPolyline->isChecked() ? 1 : 0;
    v.Cap3D = {static_cast<int16_t>(Cap3D[0]->isChecked()),
               static_cast<int16_t>(Cap3D[1]->isChecked())};
    v.isSimplified = isSimplified->isChecked() ? 1 : 0;
    v.LabelText = LabelText->text().toStdString();
    v.TextItemFontStyle = TextItemFontStyle->text().toStdString();
    v.TextItemFontSize = TextItemFontSize->currentText().toStdString();
    v.TypeBold = TypeBold->isChecked() ? 1 : 0;
    v.TypeItalic = TypeItalic->isChecked() ? 1 : 0;
    v.TypeUnderline = TypeUnderline->isChecked() ? 1 : 0;
    v.HTMLLabelText = HTMLLabelText->text().toStdString();
    v.HTMLcmd = HTMLcmd->currentText().toStdString();
}

// Only shows, hides, greys and captions rows; the values are left to ShowValues. Some captions
// follow just the visibility of their row, so they stay black while the field beside them is
// greyed.
void LinesAttr::ShowLayout() {
    const LinesAttrLayout& lay = form_.Layout;
    Apply(LinePage, lay.Drawing);
    Apply(LineLabel[0], lay.Drawing);
    Apply(LineAttr, lay.Purpose);
    LineLabel[5]->setVisible(lay.Purpose != RowState::Hidden);
    Apply(LineType, lay.Type);
    Apply(LineLabel[6], lay.Type);
    LineLabel[6]->setText(Q(lay.TypeCaption));
    for (int i : {7, 8, 9}) LineLabel[i]->setVisible(lay.LineSettings != RowState::Hidden);
    Apply(LineWidth, lay.LineSettings);
    Apply(LineStyle, lay.LineSettings);
    Apply(LineFillStyle, lay.LineSettings);
    Apply(FillColorBox, lay.FillColour);
    LineLabel[20]->setVisible(lay.FillColour != RowState::Hidden);
    Apply(picFileName, lay.Picture);
    Apply(BrowseCommand, lay.Picture);
    LineLabel[10]->setVisible(lay.Picture != RowState::Hidden);
    Apply(LabelText, lay.Label);
    LineLabel[18]->setVisible(lay.Label != RowState::Hidden);
    // The parent is the Font group box, so this one call covers the name, size, style boxes and
    // button together. A label that is shown but greyed still leaves the font group usable.
    Apply(ChangeFont->parentWidget(),
          lay.Label == RowState::Hidden ? RowState::Hidden : RowState::On);
    Apply(HTMLLabelText, lay.Html);
    Apply(HTMLcmd, lay.Html);
    LineLabel[19]->setVisible(lay.Html != RowState::Hidden);
    LineLabel[16]->setVisible(lay.Html != RowState::Hidden);
    Apply(LineAngle, lay.Angle);
    LineLabel[11]->setVisible(lay.Angle != RowState::Hidden);
    Apply(PosX, lay.Position);
    Apply(PosY, lay.Position);
    // Ties a field to its caption index and unit index, which follow no pattern. The two strings
    // are references into form_.Layout, so a Row must not outlive this call.
    struct Row {
        QLineEdit* box;
        int label;
        int unit;
        RowState state;
        const std::string& caption;
        const std::string& unitText;
    };
    const Row rows[] = {
        {LineRadius, 14, 4, lay.Radius, lay.RadiusCaption, lay.RadiusUnit},
        {LineRadiusTop, 15, 6, lay.RadiusTop, lay.RadiusTopCaption, lay.RadiusTopUnit},
        {LineHeight, 3, 1, lay.Height, lay.HeightCaption, lay.HeightUnit},
        {LineHeight2, 17, 5, lay.Height2, lay.Height2Caption, lay.Height2Unit},
        {LineTrim, 4, 0, lay.Trim, lay.TrimCaption, lay.TrimUnit}};
    for (const Row& r : rows) {
        Apply(r.box, r.state);
        Apply(LineLabel[r.label], r.state);
        Apply(TenLabel[r.unit], r.state);
        LineLabel[r.label]->setText(Q(r.caption));
        TenLabel[r.unit]->setText(Q(r.unitText));
    }
    Apply(Arrows[0], lay.Arrows);
    Apply(Arrows[1], lay.Arrows);
    Apply(closedPolyline, lay.Polyline);
    Apply(Cap3D[0], lay.Polyline);
    Apply(Cap3D[1], lay.Polyline);
    Apply(isSimplified, lay.Simplified);
    Apply(cmdConvert2Pipe, lay.Convert);
    Apply(viewOption[0], lay.PlanView);
    Apply(viewOption[1], lay.SectionView);
    // The label tab is removed for lines without one and isn't put back. The count test makes
    // repeated calls harmless: after the first removal 2 tabs are left, and index 2 no longer
    // exists.
    if (!lay.LabelTab && TabStrip1->count() == 3) TabStrip1->removeTab(2);
}

void LinesAttr::ShowTab(int tab) {
    // Stops at 3 so that the preview frame stays visible whichever tab is chosen.
    for (int i = 0; i < 3; ++i) Frames[i]->setVisible(i == tab);
}

// The common path for edits. Reading comes first so that the rule sees the newest input; showing
// comes after because the rule may alter other values or rows; the preview is last as it reads
// both form_ and the controls. An empty rule just reads and redraws. The second argument is not
// used.
void LinesAttr::Changed(const std::function<void()>& rule, bool) {
    if (filling_) return;
    try {
        ReadValues();
        if (rule) rule();
        ShowValues();
        ShowLayout();
        DrawLinePreview();
    } catch (const std::exception& e) {
        ReportEventError(e);
    }
}

void LinesAttr::PickColour(QPushButton* box, const std::string& title) {
    if (!ChooseColour) return;
    // The chooser starts from the colour now on the swatch and returns nothing when cancelled,
    // which leaves the swatch as it was. The swatch is the store for the colour: ReadValues takes
    // it from there during Changed.
    const std::optional<uint32_t> chosen = ChooseColour(title, SwatchColour(box));
    if (chosen) PaintColourSwatch(box, *chosen);
    Changed(nullptr, false);
}

void LinesAttr::LayerColour() {
    const int index = LineLayer->currentIndex();
    // No selection gives -1 and leaves the colour as it is.
    if (index < 0) return;
    const VbArray<Layer>& layers = CurrentDrawing == 0 ? SymbolLayers : Layers;
    if (!layers.InRange(index + 1)) return;
    const uint32_t c = layers(index + 1).Color;
    ShowLayerColour(LineLayer, c);
}

void LinesAttr::DrawLinePreview() {
    // Early calls during loading end here, as do calls for a line number outside the array.
    if (!isVisible() || !LineItems.InRange(form_.Line)) return;
    QImageSurface& pic = gphDisplay->surface();
    pic.SetBackColor(0xFFFFFF);
    pic.Cls();
    uint32_t lineColour = 0, fillColour = 0;
    LinePreviewColours(form_, lineColour, fillColour);
    const bool plan = viewOption[0]->isChecked() || form_.Working.Type == kShapePicture;
    LineItem& w = form_.Working;
    // The preview routines skip what they cannot draw; an empty point list draws nothing.
    ResumeNextStep([&] {
        if (w.Type == kShapePicture) {
            PreviewImageItem(pic, w.FileName, w.X1, w.Y1, w.X2, w.Y2, -1, lineColour);
        } else if (!plan) {
            PreviewLineElevation(pic, w, -1, 0, lineColour);
        } else if (w.Type == kShapePolyline) {
            const VbArray<PolylinePoint> points = GetLinePolyPoints(w.lineID);
            // The fill, style and width come from the controls, which agree with form_ after
            // ShowValues. The width list starts at 1, so its index 2 means width 3.
            if (closedPolyline->isChecked())
                PreviewPolylineFill(
                    pic, 0, 0, points, LineStyle->currentIndex(), LineWidth->currentIndex() + 1,
                    lineColour, static_cast<int16_t>(LineFillStyle->currentIndex()), 1, fillColour);
            else
                PreviewPolyline(pic, w, -1, lineColour, points);
        } else {
            PreviewLine(pic, w, -1, lineColour);
        }
    });
    // The drawing went into the off-screen surface; this asks the widget to paint it.
    gphDisplay->update();
}

void LinesAttr::OKLineAttr_Click() {
    ApplyAndClose(this, [this] {
        // Some fields, such as the position and the HTML boxes, have no change handler, so what
        // was typed there may reach form_ only through this last read.
        ReadValues();
        return ApplyLinesAttrForm(form_);
    });
}

void LinesAttr::CancelLinesAttr_Click() {
    reject();
}

// Any answer but Yes leaves the window open and unchanged. After Yes the window is hidden first,
// so it is out of the way when the pipe window opens. CurrentLightingPosition is read only after
// the conversion has run, and the plot is redrawn last, once the pipe window call has returned.
void LinesAttr::cmdConvert2Pipe_Click() {
    if (MsgBox(GetResourceText(2888), vbYesNo) != vbYes) return;
    hide();
    ConvertLinesAttrToPipe(form_);
    if (OpenPositionWindow) OpenPositionWindow(CurrentLightingPosition);
    accept();
    RedrawPlot(-1, 0, 0, 0);
}

// Handles three things for the watched fields: selecting the text on focus, F1 help, and refusing
// keys a field doesn't take. Returning true swallows the key before the field sees it. Only single
// key presses are judged, not the text as a whole, so a minus sign is let through at any place in
// a signed field.
bool LinesAttr::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The selection waits until the current event is done, because the mouse press that gave
        // the focus would otherwise place the cursor and clear it. With the box as context the
        // call is dropped if the box is destroyed first.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
        if (const char* help = HelpText(watched)) {
            MsgBox(help, vbOKOnly);
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    const QVariant keys = watched->property("keys");
    // Fields without a key rule, keys that produce no text, such as the arrows, and Backspace go
    // straight on to the field.
    if (!keys.isValid() || key->text().isEmpty() || key->key() == Qt::Key_Backspace)
        return QDialog::eventFilter(watched, event);
    const QChar c = key->text().at(0);
    // Control characters such as Enter, Tab and the Ctrl shortcuts for copy and paste are below 32
    // and must get through.
    if (c.unicode() < 32) return QDialog::eventFilter(watched, event);
    bool allowed = c.isDigit();
    switch (static_cast<Keys>(keys.toInt())) {
        // Only digits are let through, so "-" and "." are refused here, while a signed field takes
        // both.
        case Keys::Angle:
            break;
        case Keys::Position:
        case Keys::Signed:
            allowed = allowed || c == '-' || c == '.' || c == ',';
            break;
        case Keys::Unsigned:
            allowed = allowed || c == '.' || c == ',';
            break;
        case Keys::Any:
            allowed = true;
            break;
    }
    if (!allowed) {
        const auto k = static_cast<Keys>(keys.toInt());
        // Radius, height and trim fields beep on a refused key; the angle and position fields drop
        // it silently.
        if (k == Keys::Signed || k == Keys::Unsigned) QApplication::beep();
        return true;
    }
    if (static_cast<Keys>(keys.toInt()) == Keys::Angle) {
        // The filter runs before the edit receives the key, so the new text can only be checked
        // once this event has been handled. The text is set only when the check changed it, which
        // leaves the cursor alone otherwise; setting it runs the angle handler again with the
        // corrected text.
        QTimer::singleShot(0, this, [this] {
            const std::string now = LineAngle->currentText().toStdString();
            const std::string checked = LineAngleAfterKey(now);
            if (checked != now) LineAngle->setEditText(Q(checked));
        });
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterLinesAttrWindow(QWidget* parent) {
    // The registered hooks are copied, one entry is replaced and the set is put back, so hooks
    // registered by other windows are kept.
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    // Becomes null if the parent is destroyed before the hook is called; the window then opens
    // without a parent instead of using a dangling pointer.
    QPointer<QWidget> owner(parent);
    hooks.LoadLineAttributeForm = [owner](int32_t line) {
        // A new window is built for each call, so no state carries over from one line to the next.
        // The line is loaded before exec shows the window, and exec blocks until it closes.
        LinesAttr window(owner);
        window.LoadLine(line);
        window.exec();
    };
    SetAttributeWindowHooks(hooks);
}

void UnregisterLinesAttrWindow() {
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    // Leaves an empty function in place of the window's hook, with the other hooks untouched.
    hooks.LoadLineAttributeForm = nullptr;
    SetAttributeWindowHooks(hooks);
}
