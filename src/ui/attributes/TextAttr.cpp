/*
 * Builds and runs a modal window over one text item. The constructor creates the widgets, fills
 * the lists, and only then attaches key rules, event filters and signals. LoadText copies a
 * TextAttrForm into the widgets and reads it back through CurrentForm into shown_. From then on
 * the widgets hold the working state, and ShowSample restyles the text box from them. OK passes
 * the item's index, shown_ and a fresh CurrentForm to ApplyTextAttrForm, so LoadText has to run
 * before the window is executed.
 */
#include "ui/attributes/TextAttr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "attributes/rigformtexts.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "ui/attributes/rigcolourdialog.h"
#include "ui/attributes/rigwindowkit.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/qt/fontfamilies.h"
#include "ui/shell/localizeform.h"

namespace {

// The largest font size (points) the sample box shows.
constexpr double kLargestSampleSize = 2048;

// std::string is taken as UTF-8 here, which matches the toStdString calls that read the widgets
// back.
QString TextQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TextAttr::TextAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TextAttr"));
    setWindowTitle(QStringLiteral("Text Attributes"));
    setProperty("tag", 3320);
    setModal(true);
    keys_ = new FieldKeyRules(this);

    auto* outer = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    outer->addWidget(TabStrip1);
    auto* page = new QWidget;
    TabStrip1->addTab(page, QStringLiteral("Attributes"));
    auto* column = new QVBoxLayout(page);
    Frame1 = new QGroupBox(QStringLiteral("Text String"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setProperty("tag", 3332);
    column->addWidget(Frame1);
    auto* textRow = new QVBoxLayout(Frame1);
    TextItemContents = MakeNamedBox(Frame1, "TextItemContents");
    TextItemContents->setMinimumHeight(40);
    textRow->addWidget(TextItemContents);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    // The index is not the screen order: AttrFrame[1], the settings, is added to the row first and
    // so stands left of AttrFrame[0], the font.
    AttrFrame[1] = new QGroupBox(QStringLiteral("Settings"), page);
    AttrFrame[1]->setObjectName(QStringLiteral("AttrFrame"));
    AttrFrame[1]->setProperty("tag", 3325);
    AttrFrame[0] = new QGroupBox(QStringLiteral("Font"), page);
    AttrFrame[0]->setObjectName(QStringLiteral("AttrFrame"));
    AttrFrame[0]->setProperty("tag", 3324);
    row->addWidget(AttrFrame[1]);
    row->addWidget(AttrFrame[0]);

    auto* grid = new QGridLayout(AttrFrame[1]);
    int r = 0;
    // Adds one line to the settings grid and moves r on, so the order of the calls sets the rows.
    // The index is only the key in LineLabel: key 19 (Color) lands in row 2 and key 2 (Angle) in
    // row 5. LineLabel is a map, so gaps between the keys do no harm. The box must exist before
    // the call, the unit label is optional.
    auto add = [&](int index, const char* caption, int tag, QWidget* box, QLabel* unit = nullptr) {
        LineLabel[index] =
            MakeNamedLabel(AttrFrame[1], "LineLabel", index, QString::fromLatin1(caption), tag);
        grid->addWidget(LineLabel[index], r, 0);
        grid->addWidget(box, r, 1);
        if (unit != nullptr) grid->addWidget(unit, r, 2);
        ++r;
    };
    TextPage = MakeNamedList(AttrFrame[1], "TextPage", false);
    add(0, "Drawing:", 3337, TextPage);
    TextLayer = MakeNamedList(AttrFrame[1], "TextLayer", false);
    add(1, "Layer", 3339, TextLayer);
    ColorBox = MakeNamedLabel(AttrFrame[1], "ColorBox", -1, QString());
    ColorBox->setFixedHeight(20);
    ColorBox->setToolTip(QStringLiteral("Click to change color."));
    // A QLabel has no clicked signal. The filter catches the mouse release instead and calls
    // ColorBox_Click.
    ColorBox->installEventFilter(this);
    add(19, "Color", 2217, ColorBox);
    PosX = MakeNamedBox(AttrFrame[1], "PosX");
    TenLabel[0] = MakeNamedLabel(AttrFrame[1], "TenLabel", 0, QString());
    add(3, "Location X:", 2548, PosX, TenLabel[0]);
    PosY = MakeNamedBox(AttrFrame[1], "PosY");
    TenLabel[1] = MakeNamedLabel(AttrFrame[1], "TenLabel", 1, QString());
    add(4, "Location Y:", 2550, PosY, TenLabel[1]);
    TextAngle = MakeNamedList(AttrFrame[1], "TextAngle", true);
    add(2, "Angle:", 2571, TextAngle);

    auto* font = new QGridLayout(AttrFrame[0]);
    TextItemFontStyle = MakeNamedList(AttrFrame[0], "TextItemFontStyle", true);
    Label3 = MakeNamedLabel(AttrFrame[0], "Label3", -1, QStringLiteral("Size"), 3331);
    TextItemFontSize = MakeNamedList(AttrFrame[0], "TextItemFontSize", true);
    TypeBold = MakeNamedCheck(AttrFrame[0], "TypeBold", -1, QStringLiteral("Bold"), 3326);
    TypeItalic = MakeNamedCheck(AttrFrame[0], "TypeItalic", -1, QStringLiteral("Italic"), 3327);
    TypeUnderline =
        MakeNamedCheck(AttrFrame[0], "TypeUnderline", -1, QStringLiteral("Underline"), 3328);
    ChangeFont = new QPushButton(QStringLiteral("Change &Font"), AttrFrame[0]);
    ChangeFont->setObjectName(QStringLiteral("ChangeFont"));
    ChangeFont->setProperty("tag", 3329);
    ChangeFont->setToolTip(QStringLiteral("Change Font"));
    font->addWidget(TextItemFontStyle, 0, 0, 1, 2);
    font->addWidget(Label3, 1, 0);
    font->addWidget(TextItemFontSize, 1, 1);
    font->addWidget(TypeBold, 2, 0);
    font->addWidget(TypeItalic, 3, 0);
    font->addWidget(TypeUnderline, 4, 0);
    font->addWidget(ChangeFont, 5, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    OK = new QPushButton(QStringLiteral("&OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setProperty("tag", 3321);
    // As the default button, OK is pressed by Return in fields that leave that key alone.
    // eventFilter keeps Return in TextItemContents from getting that far.
    OK->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setProperty("tag", 3322);
    TextAttrHelp = new QPushButton(QStringLiteral("&Help"), this);
    TextAttrHelp->setObjectName(QStringLiteral("TextAttrHelp"));
    TextAttrHelp->setProperty("tag", 3323);
    for (QPushButton* b : {OK, Cancel, TextAttrHelp}) buttons->addWidget(b);

    PosX->setToolTip(QStringLiteral(
        "Enter the distance in the X direction of this Item's origin from the Ruler Origin"));
    PosY->setToolTip(QStringLiteral(
        "Enter the distance in the Y direction of this Item's origin from the Ruler Origin"));
    TextAngle->setToolTip(QStringLiteral("Select the Angle at which to place new items"));

    LocalizeForm(this);
    // Gives 35 sizes, " 4" to " 72" in steps of 2, each with a leading space. The box is editable,
    // so sizes outside the list can be typed; readers of the field take the number through
    // LeadingFieldNumber. The lists are filled before the signals are connected, so filling them
    // starts neither ShowSample nor LayerChosen.
    for (int s = 4; s <= 72; s += 2) TextItemFontSize->addItem(QStringLiteral(" %1").arg(s));
    AddEveryLayerRow(TextLayer);
    AddEveryDrawingRow(TextPage);
    FillAngleList(TextAngle);
    // A MeasureSystem of 2 labels both positions in metres; any other value gives feet. Only the
    // caption is chosen here, no number is converted.
    const QString unit = MeasureSystem == 2 ? QStringLiteral("m.") : QStringLiteral("ft.");
    for (auto& [i, label] : TenLabel) label->setText(unit);

    keys_->Watch(TextItemContents, AnyKeys("Enter the text to be placed on the drawing"));
    keys_->Watch(PosX, DigitKeys("-.,",
                                 "Enter the distance in the X direction of the Text item origin "
                                 "from the Ruler Origin."));
    keys_->Watch(PosY, DigitKeys("-.,",
                                 "Enter the distance in the Y direction of the Text Item origin "
                                 "from the Ruler Origin."));
    FieldKeys angle =
        DigitKeys("", "Select or enter the angle at which the Text Item is to be placed.");
    // Replaces the text only when CheckedAngleText returns something different. Setting an equal
    // text would still move the caret to the end while the user is typing in the middle.
    angle.check = [this](const QString& before, int) {
        const QString checked = TextQ(CheckedAngleText(before.toStdString()));
        if (checked != before) TextAngle->setEditText(checked);
        return true;
    };
    keys_->Watch(TextAngle, angle);
    // The filter goes on the inner line edit because eventFilter compares the watched object with
    // TextAngle->lineEdit(), not with the combo box.
    TextAngle->lineEdit()->installEventFilter(this);
    keys_->Watch(TextItemFontSize, DigitKeys(".", "Select the font size of the Text item.", true));
    keys_->Watch(TextPage, AnyKeys("Select the Drawing on which the text item is to appear."));
    keys_->Watch(TextLayer, AnyKeys("Select the Layer on which the text item is to placed."));
    TextItemContents->installEventFilter(this);
    for (QCheckBox* box : {TypeBold, TypeItalic, TypeUnderline}) box->installEventFilter(this);

    for (QCheckBox* box : {TypeBold, TypeItalic, TypeUnderline})
        connect(box, &QCheckBox::toggled, this, &TextAttr::ShowSample);
    connect(TextItemFontStyle, &QComboBox::editTextChanged, this, &TextAttr::ShowSample);
    // activated reports a choice made by the user and is not sent for setEditText. Code that sets
    // the size itself, as LoadText and ChangeFont_Click do, therefore has to call ShowSample
    // afterwards.
    connect(TextItemFontSize, &QComboBox::activated, this, &TextAttr::ShowSample);
    connect(TextLayer, &QComboBox::currentIndexChanged, this, &TextAttr::LayerChosen);
    connect(ChangeFont, &QPushButton::clicked, this, &TextAttr::ChangeFont_Click);
    connect(OK, &QPushButton::clicked, this, &TextAttr::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &TextAttr::Cancel_Click);
    connect(TextAttrHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(144); });
    CenterOnMainWindow(this);
}

// Fills every field from item `index` and remembers the index for OK_Click. The order matters at
// the end: the swatch and font fields are set before ShowSample reads them, and the snapshot comes
// last.
void TextAttr::LoadText(int32_t index) {
    index_ = index;
    const TextAttrForm f = FillTextAttrForm(index);
    TextItemContents->setText(TextQ(f.TextItemContents));
    TextItemContents->setProperty("tag", QString::number(index));
    SelectQuietly(TextPage, f.TextPage);
    SelectQuietly(TextLayer, f.TextLayer);
    // Called directly so that the layer's colour is shown whether or not the selection above sent
    // a change signal, for instance when the wanted line was already the current one.
    LayerChosen(f.TextLayer);
    PaintSwatch(ColorBox, f.ColorBox);
    TextAngle->setEditText(TextQ(f.TextAngle));
    TextItemFontStyle->setEditText(TextQ(f.TextItemFontStyle));
    TextItemFontSize->setEditText(TextQ(f.TextItemFontSize));
    TypeBold->setChecked(f.TypeBold != 0);
    TypeItalic->setChecked(f.TypeItalic != 0);
    TypeUnderline->setChecked(f.TypeUnderline != 0);
    PosX->setText(TextQ(f.PosX));
    PosY->setText(TextQ(f.PosY));
    ShowSample();
    // A size the sample box cannot take is named with the item; the window still opens.
    const double size = LeadingFieldNumber(f.TextItemFontSize);
    // Written as a negated range so that zero, negative numbers, sizes above the limit and a NaN
    // all end up here. 2048 itself is still accepted. The message only informs: the fields keep
    // the item's values and loading goes on.
    if (!(size > 0 && size <= kLargestSampleSize))
        MsgBox("Invalid property value" + NewLineText + "Text Item: " + f.TextItemContents +
                   NewLineText + "Font Style: " + f.TextItemFontStyle,
               vbOKOnly);
    // Read back from the widgets instead of keeping f. Both forms given to ApplyTextAttrForm then
    // come from the same source, and a value that a widget altered while taking it does not look
    // like an edit by the user.
    shown_ = CurrentForm();
}

// Collects the widgets' present state without checking it. A list with nothing chosen gives -1,
// the texts are passed on as typed, and the check boxes become 1 or 0, the form LoadText tests
// with != 0.
TextAttrForm TextAttr::CurrentForm() const {
    TextAttrForm f;
    f.TextItemContents = TextItemContents->text().toStdString();
    f.TextPage = TextPage->currentIndex();
    f.TextLayer = TextLayer->currentIndex();
    // The swatch keeps its number in the dynamic property "colour". If that property was never
    // set, the conversion yields 0, which is black.
    f.ColorBox = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    f.TextAngle = TextAngle->currentText().toStdString();
    f.TextItemFontStyle = TextItemFontStyle->currentText().toStdString();
    f.TextItemFontSize = TextItemFontSize->currentText().toStdString();
    f.TypeBold = TypeBold->isChecked() ? 1 : 0;
    f.TypeItalic = TypeItalic->isChecked() ? 1 : 0;
    f.TypeUnderline = TypeUnderline->isChecked() ? 1 : 0;
    f.PosX = PosX->text().toStdString();
    f.PosY = PosY->text().toStdString();
    return f;
}

// Restyles the text box from the font fields, the three style boxes and the swatch. It changes
// only the look of TextItemContents, so it may be called as often as needed, also while LoadText
// is still setting fields; the last call there shows the final state.
void TextAttr::ShowSample() {
    QFont font = DesignFont(TextItemFontStyle->currentText());
    double size = LeadingFieldNumber(TextItemFontSize->currentText().toStdString());
    // An empty or half typed size can read as 0, and Qt accepts only point sizes above zero. The
    // sample then uses 10 points while the size field keeps what the user typed.
    if (size <= 0) size = 10;
    font.setPointSizeF(size);
    font.setBold(TypeBold->isChecked());
    font.setItalic(TypeItalic->isChecked());
    font.setUnderline(TypeUnderline->isChecked());
    TextItemContents->setFont(font);
    const uint32_t colour = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    // The number has red in its low byte, while a style sheet wants #rrggbb. BgrToQColor turns the
    // order round: 255 becomes #ff0000.
    TextItemContents->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; }").arg(BgrToQColor(colour).name()));
}

// Shows the chosen layer's colour on the layer list. The text's own colour in ColorBox is neither
// read nor changed, so picking another layer does not recolour the item.
void TextAttr::LayerChosen(int index) {
    const int16_t layer = static_cast<int16_t>(index + 1);
    if (index < 0 || !Layers.IsCreated() || !Layers.InRange(layer)) return;
    const uint32_t c = Layers(layer).Color;
    ShowLayerColour(TextLayer, c);
}

// Handles the events for which the widgets have no fitting signal. Returning true ends an event
// here; whatever is not consumed goes on to QDialog.
bool TextAttr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ColorBox && event->type() == QEvent::MouseButtonRelease) {
        ColorBox_Click();
        return true;
    }
    // Key presses on the style boxes are consumed, so Space does not toggle them. The mouse and
    // setChecked still do.
    if ((watched == TypeBold || watched == TypeItalic || watched == TypeUnderline) &&
        event->type() == QEvent::KeyPress)
        return true;
    if (watched == TextItemContents && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Covers the main Return key and the keypad's Enter. Both are consumed after the message,
        // otherwise the dialog would take them as a press on its default button, OK, and close.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            MsgBox(
                "You cannot put carriage returns into a text string. For a second line of text, "
                "add "
                "a new Text item.",
                vbOKOnly);
            TextItemContents->setText(
                TextQ(WithoutLineBreaks(TextItemContents->text().toStdString())));
            return true;
        }
    }
    // When the angle field loses the focus its text is cut down to the plain number at its start.
    // A number above 360 becomes 0, so 400 turns into "0", but 360 itself stays because the
    // comparison is strict. The field is written only if the text really changes.
    if (watched == TextAngle->lineEdit() && event->type() == QEvent::FocusOut) {
        const double v = LeadingFieldNumber(TextAngle->currentText().toStdString());
        const QString plain = v > 360 ? QStringLiteral("0") : QString::fromStdString(vb::CStr(v));
        if (plain != TextAngle->currentText()) TextAngle->setEditText(plain);
    }
    return QDialog::eventFilter(watched, event);
}

// colour goes in as the dialog's starting colour and comes back as the choice. On a cancelled
// choice the swatch and the sample stay as they were. The item itself is not touched until OK.
void TextAttr::ColorBox_Click() {
    uint32_t colour = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    if (!ChooseSwatchColour(this, colour)) return;
    PaintSwatch(ColorBox, colour);
    ShowSample();
}

// Hands the current font fields to the platform's font chooser and takes its answer back. style
// serves as both input and result, and no widget is written before the chooser has returned true,
// so a cancelled or failed choice leaves all fields unchanged.
void TextAttr::ChangeFont_Click() {
    TextStyleChoice style;
    style.name = TextItemFontStyle->currentText().toStdString();
    style.size =
        static_cast<float>(LeadingFieldNumber(TextItemFontSize->currentText().toStdString()));
    style.bold = TypeBold->isChecked();
    style.italic = TypeItalic->isChecked();
    style.underline = TypeUnderline->isChecked();
    try {
        if (!CurrentFontServices().ChooseTextStyle(style, 4, 24)) return;
    } catch (const std::exception& error) {
        // A failure in the font service is shown to the user and goes no further; the attribute
        // window remains open.
        MsgBox(std::string(error.what()) + NewLineText + " Font Style not changed.", vbOKOnly);
        return;
    }
    TextItemFontStyle->setEditText(TextQ(style.name));
    TextItemFontSize->setEditText(QString::fromStdString(vb::CStr(style.size)));
    TypeBold->setChecked(style.bold);
    TypeItalic->setChecked(style.italic);
    TypeUnderline->setChecked(style.underline);
    // Needed even though the name field and the check boxes refresh the sample by their own
    // signals: if only the size differs, none of those signals is sent.
    ShowSample();
    TextItemFontStyle->setFocus();
}

// Passes the state at opening and the state now, so that ApplyTextAttrForm can tell the two apart.
// An exception is reported and not passed on to Qt's event loop, and the window closes in either
// case.
void TextAttr::OK_Click() {
    try {
        ApplyTextAttrForm(index_, shown_, CurrentForm());
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    accept();
}

void TextAttr::Cancel_Click() {
    reject();
}

// The window lives on the stack and exec blocks until it is closed, so the caller continues only
// after OK or Cancel has been dealt with.
void ShowTextAttributeWindow(int32_t index, QWidget* parent) {
    TextAttr window(parent);
    window.LoadText(index);
    window.exec();
}
