/*
 * Edits one ruler through a modal dialog that keeps three views of it: the values in the controls,
 * the snapshot shown_ taken once the controls are filled, and the working record rulerPreview_
 * from which the preview is drawn. LoadRuler must run before the window is shown, because
 * showEvent copies the ruler by the index stored there. From then on the control handlers write
 * their change into rulerPreview_ and call previewItem to redraw, while colour is read from the
 * swatch at drawing time. While filling_ is set, the handlers that test it leave the record alone.
 * OK hands the snapshot and the current control values to ApplyRulerAttrForm; Cancel just closes
 * the dialog.
 */
#include "ui/attributes/RulerAttr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "attributes/rigformtexts.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/rulers.h"
#include "shell/helptopics.h"
#include "ui/attributes/rigcolourdialog.h"
#include "ui/attributes/rigwindowkit.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

namespace {

// Integer division gives 263 pixels. The value serves as both width and height, so the picture is
// square and matches the equal spans that previewItem sets on both axes.
constexpr int kRulerPreviewPixels = 3950 / 15;

// Reads the text as UTF-8, the encoding toStdString produces in CurrentForm, so text keeps its
// characters on the way into a control and back.
QString RulerQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Works in a fixed order: build the controls, localize them, fill the lists, attach the key rules,
// then connect the signals. Adding the first row to an empty list already changes its current
// index, so connecting last keeps the filling of the lists away from the handlers.
RulerAttr::RulerAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RulerAttr"));
    setWindowTitle(QStringLiteral("Ruler Attributes"));
    setProperty("tag", 3113);
    setModal(true);
    keys_ = new FieldKeyRules(this);

    auto* outer = new QVBoxLayout(this);
    RulerAttTab = new QTabWidget(this);
    RulerAttTab->setObjectName(QStringLiteral("RulerAttTab"));
    outer->addWidget(RulerAttTab);
    auto* page = new QWidget;
    RulerAttTab->addTab(page, QStringLiteral("&Attributes"));
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    row->addLayout(left);
    SettingsFrame = new QGroupBox(QStringLiteral("Settings"), page);
    SettingsFrame->setProperty("tag", 3117);
    FontFrame = new QGroupBox(QStringLiteral("Font"), page);
    FontFrame->setProperty("tag", 3116);
    PreviewFrame = new QGroupBox(QStringLiteral("Preview"), page);
    PreviewFrame->setProperty("tag", 4178);
    left->addWidget(SettingsFrame);
    left->addWidget(FontFrame);
    row->addWidget(PreviewFrame);

    auto* grid = new QGridLayout(SettingsFrame);
    int r = 0;
    // Puts caption, control and optional unit label into the next grid row. The counter r is
    // shared by reference, so the order of the calls decides the layout, while index is just the
    // key in the label map: Style has index 5 but lands on row 0, and Layer has index 0 but lands
    // on row 2.
    auto add = [&](std::map<int, QLabel*>& labels, const char* name, int index, const char* caption,
                   int tag, QWidget* box, QLabel* unit = nullptr) {
        labels[index] =
            MakeNamedLabel(SettingsFrame, name, index, QString::fromLatin1(caption), tag);
        grid->addWidget(labels[index], r, 0);
        grid->addWidget(box, r, 1);
        if (unit != nullptr) grid->addWidget(unit, r, 2);
        ++r;
    };
    RulerStyle = MakeNamedList(SettingsFrame, "RulerStyle", false);
    add(LineLabel, "LineLabel", 5, "Style", 2003, RulerStyle);
    RulerPage = MakeNamedList(SettingsFrame, "RulerPage", false);
    add(LineLabel, "LineLabel", 4, "Drawing", 3123, RulerPage);
    RulerLayer = MakeNamedList(SettingsFrame, "RulerLayer", false);
    add(LineLabel, "LineLabel", 0, "Layer", 3125, RulerLayer);
    ColorBox = MakeNamedLabel(SettingsFrame, "ColorBox", -1, QString());
    ColorBox->setFixedHeight(20);
    ColorBox->setToolTip(QStringLiteral("Click to change color."));
    // A QLabel has no clicked signal, so the swatch gets its clicks through eventFilter, which
    // passes a mouse release on to ColorBox_Click.
    ColorBox->installEventFilter(this);
    add(LineLabel, "LineLabel", 19, "Color", 2217, ColorBox);
    RulerLength = MakeNamedBox(SettingsFrame, "RulerLength");
    TenLabel[1] = MakeNamedLabel(SettingsFrame, "TenLabel", 1, QString());
    add(LineLabel, "LineLabel", 1, "Length", 3127, RulerLength, TenLabel[1]);
    RulerAngle = MakeNamedList(SettingsFrame, "RulerAngle", true);
    add(LineLabel, "LineLabel", 3, "Angle", 2124, RulerAngle);
    PosX = MakeNamedBox(SettingsFrame, "PosX");
    TenLabel[2] = MakeNamedLabel(SettingsFrame, "TenLabel", 2, QString());
    add(PipeLabel, "PipeLabel", 13, "Location X:", 2548, PosX, TenLabel[2]);
    PosY = MakeNamedBox(SettingsFrame, "PosY");
    TenLabel[3] = MakeNamedLabel(SettingsFrame, "TenLabel", 3, QString());
    add(PipeLabel, "PipeLabel", 14, "Location Y:", 2550, PosY, TenLabel[3]);

    auto* font = new QGridLayout(FontFrame);
    RulerFontStyle = MakeNamedLabel(FontFrame, "RulerFontStyle", -1, QString());
    ChangeFont = new QPushButton(QStringLiteral("&Change Font..."), FontFrame);
    ChangeFont->setObjectName(QStringLiteral("ChangeFont"));
    ChangeFont->setProperty("tag", 3120);
    ChangeFont->setToolTip(QStringLiteral("Change Font"));
    TypeBold = MakeNamedCheck(FontFrame, "TypeBold", -1, QStringLiteral("Bold"), 3118);
    TypeItalic = MakeNamedCheck(FontFrame, "TypeItalic", -1, QStringLiteral("Italic"), 3119);
    RulerFontSize = MakeNamedList(FontFrame, "RulerFontSize", true);
    // This caption shares the LineLabel map with the settings rows but belongs to the font frame's
    // own grid, so it is made without the add helper, which places its labels in SettingsFrame.
    LineLabel[2] = MakeNamedLabel(FontFrame, "LineLabel", 2, QStringLiteral("Size"), 3122);
    font->addWidget(RulerFontStyle, 0, 0);
    font->addWidget(ChangeFont, 0, 1);
    font->addWidget(TypeBold, 1, 0);
    font->addWidget(LineLabel[2], 1, 1);
    font->addWidget(TypeItalic, 2, 0);
    font->addWidget(RulerFontSize, 2, 1);

    auto* preview = new QVBoxLayout(PreviewFrame);
    gphDisplay = new PictureBox(PreviewFrame);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setFixedSize(kRulerPreviewPixels, kRulerPreviewPixels);
    gphDisplay->surface().SetBackColor(0xFFFFFF);
    preview->addWidget(gphDisplay);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    OK = new QPushButton(QStringLiteral("&OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setProperty("tag", 3114);
    OK->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setProperty("tag", 3115);
    RulerAttrHelp = new QPushButton(QStringLiteral("&Help"), this);
    RulerAttrHelp->setObjectName(QStringLiteral("RulerAttrHelp"));
    RulerAttrHelp->setProperty("tag", 3130);
    for (QPushButton* b : {OK, Cancel, RulerAttrHelp}) buttons->addWidget(b);

    RulerStyle->setToolTip(QStringLiteral("Select the desired Ruler style"));
    RulerPage->setToolTip(QStringLiteral("Select the Drawing"));
    RulerLayer->setToolTip(QStringLiteral("Select the Layer"));
    RulerLength->setToolTip(QStringLiteral("Enter the Ruler Length"));
    PosX->setToolTip(QStringLiteral(
        "Enter the distance in the X direction of this Item's origin from the Ruler Origin"));
    PosY->setToolTip(QStringLiteral(
        "Enter the distance in the Y direction of this Item's origin from the Ruler Origin"));

    LocalizeForm(this);
    // Load.
    const QString unit = MeasureSystem == 1 ? QStringLiteral("ft") : QStringLiteral("m");
    for (auto& [i, label] : TenLabel) label->setText(unit);
    // Gives 11 rows from 4 to 24 in steps of two, with a blank before the number. ChangeFont_Click
    // passes the same two limits to the font dialog, so keep them in step.
    for (int s = 4; s <= 24; s += 2) RulerFontSize->addItem(QStringLiteral(" %1").arg(s));
    // The row number is stored directly as the ruler's Style: 0 Line, 1 T-Square, 2 Cross.
    // Reordering the rows would change what existing style numbers mean.
    RulerStyle->addItems(
        {QStringLiteral("Line"), QStringLiteral("T-Square"), QStringLiteral("Cross")});
    // Row order matters here as well, since LayerChosen takes the row number plus one as the layer
    // number.
    AddEveryLayerRow(RulerLayer);
    AddEveryDrawingRow(RulerPage);
    FillAngleList(RulerAngle);

    keys_->Watch(RulerLength, DigitKeys(".", "Enter the length of the Ruler."));
    keys_->Watch(
        PosX,
        DigitKeys(
            "-.,",
            "Enter the distance in the X direction of the Ruler origin from the Ruler Origin."));
    keys_->Watch(
        PosY,
        DigitKeys(
            "-.,",
            "Enter the distance in the Y direction of the Ruler origin from the Ruler Origin."));
    FieldKeys angle =
        DigitKeys("", "Select or enter the angle at which the Ruler is to be placed.");
    // An empty text or a number above 360 is replaced by 0: 400 becomes 0, while 360 stays.
    // Setting the edit text emits editTextChanged, so angleChanged also brings the preview back to
    // 0.
    angle.check = [this](const QString& before, int) {
        double v = 0;
        if (before.isEmpty() || (ReadFieldNumber(before.toStdString(), v) && v > 360))
            RulerAngle->setEditText(QStringLiteral("0"));
        return true;
    };
    keys_->Watch(RulerAngle, angle);
    keys_->Watch(RulerFontSize, AnyKeys("Select the Font Size to be used by the Ruler item."));
    keys_->Watch(RulerLayer, AnyKeys("Select the Layer on which the Ruler item is to be placed."));
    keys_->Watch(RulerPage, AnyKeys("Select the Drawing on which the Ruler item is to appear."));
    for (QCheckBox* box : {TypeBold, TypeItalic}) box->installEventFilter(this);

    connect(RulerStyle, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_) return;
        // An index of -1 means that no row is selected; the record then keeps its last style.
        if (i >= 0) rulerPreview_.Style = static_cast<int16_t>(i);
        previewItem();
    });
    // Connected without a filling_ test here, because LoadRuler calls the same method directly and
    // LayerChosen makes the distinction itself.
    connect(RulerLayer, &QComboBox::currentIndexChanged, this, &RulerAttr::LayerChosen);
    // Serves both typing and picking a row. Empty or unreadable text keeps the last rotation and
    // still redraws. A number that vb::CInt refuses leaves the handler early, so the picture stays
    // as it was.
    auto angleChanged = [this] {
        if (filling_) return;
        double a = 0;
        const std::string text = RulerAngle->currentText().toStdString();
        if (!text.empty() && ReadFieldNumber(text, a)) {
            try {
                rulerPreview_.Rotation = vb::CInt(a);
            } catch (const VbError&) {
                return;
            }
        }
        previewItem();
    };
    connect(RulerAngle, &QComboBox::editTextChanged, this, angleChanged);
    connect(RulerAngle, &QComboBox::activated, this, angleChanged);
    connect(RulerLength, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (filling_) return;
        float length = 0;
        // The record takes the new length only when the text yields one; a half-typed entry leaves
        // the last usable length in the preview.
        if (RulerPreviewLength(text.toStdString(), length)) rulerPreview_.Length = length;
        previewItem();
    });
    // The activated signal comes from a user's choice and not from setEditText, so the filling in
    // LoadRuler does not reach this handler and no filling_ test is needed.
    connect(RulerFontSize, &QComboBox::activated, this, [this] {
        double size = 0;
        if (ReadFieldNumber(RulerFontSize->currentText().toStdString(), size))
            rulerPreview_.FontSize = static_cast<float>(size);
        previewItem();
    });
    // The toggled signal also fires when code changes the box. ChangeFont_Click relies on that to
    // carry bold and italic into the record. During LoadRuler it does no lasting harm: previewItem
    // returns while the window is hidden, and showEvent then replaces the whole record.
    connect(TypeBold, &QCheckBox::toggled, this, [this](bool on) {
        rulerPreview_.FontBold = on ? 1 : 0;
        previewItem();
    });
    connect(TypeItalic, &QCheckBox::toggled, this, [this](bool on) {
        rulerPreview_.FontItalic = on ? 1 : 0;
        previewItem();
    });
    connect(ChangeFont, &QPushButton::clicked, this, &RulerAttr::ChangeFont_Click);
    connect(OK, &QPushButton::clicked, this, &RulerAttr::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &RulerAttr::Cancel_Click);
    connect(RulerAttrHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(36); });
    CenterOnMainWindow(this);
}

// The ruler's index lives as text in the tag property of the layer list, not in a field. LoadRuler
// writes it; showEvent and OK_Click read it here, so that property must not be reused for anything
// else.
int32_t RulerAttr::Index() const {
    return RulerLayer->property("tag").toInt();
}

// Fills the controls from the stored ruler with filling_ set, so that the handlers testing the
// flag do not take the new values for user edits. The flag must be cleared again before the window
// is used, or those handlers would stay silent.
void RulerAttr::LoadRuler(int32_t index) {
    filling_ = true;
    RulerLayer->setProperty("tag", QString::number(index));
    const RulerAttrForm f = FillRulerAttrForm(index);
    SelectQuietly(RulerStyle, f.RulerStyle);
    SelectQuietly(RulerPage, f.RulerPage);
    SelectQuietly(RulerLayer, f.RulerLayer);
    // Called directly to show the layer's colour beside the list; with filling_ set it neither
    // changes the record nor draws.
    LayerChosen(f.RulerLayer);
    PaintSwatch(ColorBox, f.ColorBox);
    RulerAngle->setEditText(RulerQ(f.RulerAngle));
    RulerLength->setText(RulerQ(f.RulerLength));
    PosX->setText(RulerQ(f.PosX));
    PosY->setText(RulerQ(f.PosY));
    RulerFontStyle->setText(RulerQ(f.RulerFontStyle));
    RulerFontSize->setEditText(RulerQ(f.RulerFontSize));
    TypeBold->setChecked(f.TypeBold != 0);
    TypeItalic->setChecked(f.TypeItalic != 0);
    filling_ = false;
    // The snapshot is read back from the controls instead of being copied from f. A control may
    // hold a value differently from how it was given, and this way an untouched control yields the
    // same value here and in OK_Click.
    shown_ = CurrentForm();
}

// Collects the raw control values without checking them. Lists give their row number, or -1 with
// no selection, and the colour comes from the swatch's colour property.
RulerAttrForm RulerAttr::CurrentForm() const {
    RulerAttrForm f;
    f.RulerStyle = RulerStyle->currentIndex();
    f.RulerPage = RulerPage->currentIndex();
    f.RulerLayer = RulerLayer->currentIndex();
    f.ColorBox = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    f.RulerAngle = RulerAngle->currentText().toStdString();
    f.RulerLength = RulerLength->text().toStdString();
    f.PosX = PosX->text().toStdString();
    f.PosY = PosY->text().toStdString();
    f.RulerFontStyle = RulerFontStyle->text().toStdString();
    f.RulerFontSize = RulerFontSize->currentText().toStdString();
    f.TypeBold = TypeBold->isChecked() ? 1 : 0;
    f.TypeItalic = TypeItalic->isChecked() ? 1 : 0;
    return f;
}

// Rows count from 0 and layers from 1, so row 2 means layer 3. While filling, a missing selection
// is ignored and a valid one just refreshes the colour shown on the list.
void RulerAttr::LayerChosen(int index) {
    if (filling_ && index < 0) return;
    const int16_t layer = static_cast<int16_t>(index + 1);
    if (!filling_) rulerPreview_.Layer = layer;
    // The layer table may not have been created, or may not contain this number, so both are
    // tested before the element is read.
    if (index >= 0 && Layers.IsCreated() && Layers.InRange(layer)) {
        const uint32_t c = Layers(layer).Color;
        ShowLayerColour(RulerLayer, c);
    }
    if (!filling_) previewItem();
}

void RulerAttr::previewItem() {
    // Nothing is drawn while the window is hidden. Qt already counts the window as visible when
    // showEvent runs, so the first drawing happens there.
    if (!isVisible()) return;
    const float side = RulerPreviewSide(rulerPreview_);
    Surface& picture = gphDisplay->surface();
    // Places the point 0,0 at the centre of the picture: a side of 10 gives coordinates from -5 to
    // 5 on both axes. The side is worked out anew at each drawing because it depends on the edited
    // record.
    picture.Scale(-side / 2, -side / 2, side / 2, side / 2);
    const uint32_t pen =
        RulerPreviewColour(RulerLayer->currentIndex(),
                           static_cast<uint32_t>(ColorBox->property("colour").toULongLong()));
    picture.SetForeColor(pen);
    picture.SetFillColor(pen);
    picture.Cls();
    try {
        PreviewRuler(picture, rulerPreview_);
    } catch (const std::exception& error) {
        // A failed drawing is reported and not passed on to the Qt signal that led here. The
        // update below still runs, so the picture shows whatever was drawn after clearing.
        ReportEventError(error);
    }
    gphDisplay->update();
}

void RulerAttr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Takes the working record from the ruler itself, discarding what the bold and italic handlers
    // wrote into it during loading. This has to come before previewItem, which draws from that
    // record.
    rulerPreview_ = RulerPreviewCopy(Index());
    previewItem();
}

bool RulerAttr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ColorBox && event->type() == QEvent::MouseButtonRelease) {
        ColorBox_Click();
        return true;
    }
    // Keys on the bold and italic boxes are dropped: they change by click or the font dialog.
    if ((watched == TypeBold || watched == TypeItalic) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return QDialog::eventFilter(watched, event);
}

// The chooser starts from the current swatch colour and changes the variable passed to it; when it
// returns false the swatch is left alone. The colour is not written to rulerPreview_, since
// previewItem reads it from the swatch.
void RulerAttr::ColorBox_Click() {
    uint32_t colour = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    if (ChooseSwatchColour(this, colour)) PaintSwatch(ColorBox, colour);
    previewItem();
}

void RulerAttr::ChangeFont_Click() {
    TextStyleChoice style;
    style.name = RulerFontStyle->text().toStdString();
    style.size = static_cast<float>(LeadingFieldNumber(RulerFontSize->currentText().toStdString()));
    style.bold = TypeBold->isChecked();
    style.italic = TypeItalic->isChecked();
    try {
        // The style variable carries the current font in and the chosen one out. On a false return
        // or an exception the method ends before any control or the record is touched.
        if (!CurrentFontServices().ChooseTextStyle(style, 4, 24)) return;
    } catch (const std::exception& error) {
        MsgBox(std::string(error.what()) + NewLineText + " Font not changed.", vbOKOnly);
        return;
    }
    RulerFontStyle->setText(RulerQ(style.name));
    // The font name is shown in a plain label that has no change handler, so the record must be
    // given the name here.
    rulerPreview_.FontStyle = style.name;
    RulerFontSize->setEditText(QString::fromStdString(vb::CStr(style.size)));
    TypeItalic->setChecked(style.italic);
    TypeBold->setChecked(style.bold);
    // Needed even though the two boxes redraw by themselves: a choice that changes neither of them
    // emits no toggled signal.
    previewItem();
}

void RulerAttr::OK_Click() {
    try {
        // Passes both the values first shown and the present ones, so that the two can be compared
        // field by field.
        ApplyRulerAttrForm(Index(), shown_, CurrentForm());
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    accept();
}

// Needs no undo step, because the edits so far exist only in the controls and in the dialog's own
// record.
void RulerAttr::Cancel_Click() {
    reject();
}

// Loading must precede exec, which shows the window and so triggers the copy by index in
// showEvent. The call returns once the user has closed the dialog, and the window is then
// destroyed with its scope.
void ShowRulerAttributeWindow(int32_t index, QWidget* parent) {
    RulerAttr window(parent);
    window.LoadRuler(index);
    window.exec();
}
