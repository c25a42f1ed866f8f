/*
 * Edits one placed symbol through form_: LoadSymbol fills the form and the controls, Read copies
 * the controls back into form_.Values, and functions declared elsewhere make the changes to the
 * form. Handlers that change the form therefore call Read first, then the change, then ShowTexts
 * or DrawPreview as needed. While filling_ is set, DrawPreview and the guarded handlers do
 * nothing, so loading is not taken for user input. The functions at the end install this dialog
 * and the symbol text dialog as hooks, each run modally on a window made for that call.
 */
#include "ui/attributes/frmGraphicAttr.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "attributes/symbolattr.h"
#include "attributes/symboltextattr.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "cad/placing/attributewindows.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "render/symbolpreview.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/frmSymTxtAttr.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

namespace {

const char* SymbolFieldHelp(const QString& name) {
    if (name == "GraphicSelect") return "Select the Graphic Symbol to be drawn.";
    if (name == "GraphicPage") return "Select the Drawing on which to place the Graphic Symbol.";
    if (name == "Rotate") return "Select the rotation angle to draw the Graphic Symbol.";
    if (name == "symScale") return "Select the scale to draw the Graphic Symbol.";
    if (name == "GraphicTrim") return "Enter the trim height of the Symbol.";
    if (name == "PosX")
        return "Enter the distance in the X direction of the Graphic Symbol origin from the Ruler "
               "Origin.";
    if (name == "PosY")
        return "Enter the distance in the Y direction of the Graphic Symbol origin from the Ruler "
               "Origin.";
    if (name == "DisplayAttr") return "Select to include this attribute text on the drawing.";
    // A null result tells eventFilter that the field has no help, and F1 then goes on to the
    // widget as an ordinary key.
    return nullptr;
}

}  // namespace

frmGraphicAttr::frmGraphicAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGraphicAttr"));
    setWindowTitle(QStringLiteral("Graphic Symbol Attributes"));
    setModal(true);
    resize(Twips(0, 0, 11400, 6600).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("Attributes"));
    TabStrip1->setGeometry(Twips(120, 120, 11100, 360));
    const char* frames[] = {"Settings", "Text Attributes", "Accessories"};
    // Left, top, width and height of each frame; the second ends at 480 + 2900 = 3380, just above
    // the third, which starts at 3450.
    const int frameBoxes[3][4] = {
        {120, 480, 4500, 5400}, {4700, 480, 3200, 2900}, {4700, 3450, 3200, 2450}};
    for (int f = 0; f < 3; ++f) {
        auto* frame = new QGroupBox(QString::fromLatin1(frames[f]), this);
        frame->setObjectName(QStringLiteral("AttrFrame"));
        frame->setGeometry(
            Twips(frameBoxes[f][0], frameBoxes[f][1], frameBoxes[f][2], frameBoxes[f][3]));
        AttrFrame.push_back(frame);
    }
    QGroupBox* settings = AttrFrame[0];
    int row = 0;
    // Uses the current row without advancing it, whereas list and field do advance it, so a
    // caption has to be made just before its control to share its line.
    auto caption = [&](const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text), settings);
        label->setGeometry(Twips(120, 300 + 440 * row, 1300, 330));
    };
    auto list = [&](const char* name, bool editable) {
        auto* box = new QComboBox(settings);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(editable);
        box->setGeometry(Twips(1450, 270 + 440 * row++, 2700, 330));
        box->installEventFilter(this);
        // The inner line edit gets the same name and filter as the list, so eventFilter applies
        // the same rules whichever of the two receives the key.
        if (editable) {
            box->lineEdit()->setObjectName(QString::fromLatin1(name));
            box->lineEdit()->installEventFilter(this);
        }
        return box;
    };
    auto field = [&](const char* name) {
        auto* box = new QLineEdit(settings);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(Twips(1450, 270 + 440 * row++, 1800, 330));
        box->installEventFilter(this);
        return box;
    };
    caption("Graphic:");
    GraphicSelect = list("GraphicSelect", false);
    caption("Rotation:");
    Rotate = list("Rotate", true);
    for (int a = 0; a <= 360; a += 45) Rotate->addItem(QString::number(a));
    caption("Drawing:");
    GraphicPage = list("GraphicPage", false);
    caption("Layer:");
    GraphicLayer = list("GraphicLayer", false);
    const QString unit = MeasureSystem == 2 ? QStringLiteral("m.") : QStringLiteral("ft.");
    caption("Trim Height:");
    GraphicTrim = field("GraphicTrim");
    caption("X:");
    PosX = field("PosX");
    caption("Y:");
    PosY = field("PosY");
    for (int k = 0; k < 3; ++k) {
        // Rows 4 to 6 are trim height, X and Y, counted from the calls above; a row inserted
        // before them must shift this 4 too.
        auto* u = new QLabel(unit, settings);
        u->setGeometry(Twips(3300, 300 + 440 * (4 + k), 600, 330));
    }
    caption("Label:");
    LabelText = field("LabelText");
    LabelText->resize(Twips(0, 0, 2700, 330).size());
    caption("Color:");
    ColorBox = new QPushButton(settings);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(Twips(1450, 270 + 440 * row, 600, 330));
    ColorByOpt = {new QRadioButton(QStringLiteral("by Object"), settings),
                  new QRadioButton(QStringLiteral("by Symbol"), settings)};
    ColorByOpt[0]->setGeometry(Twips(2100, 270 + 440 * row, 1150, 330));
    // The row advances only here, because the colour button and both options share one line.
    ColorByOpt[1]->setGeometry(Twips(3250, 270 + 440 * row++, 1200, 330));
    caption("Scale:");
    symScale = list("symScale", true);
    symScale->resize(Twips(0, 0, 1300, 330).size());
    for (int s = 10; s <= 500; s += 10) symScale->addItem(QString::number(s));
    Display3D = new QCheckBox(QStringLiteral("suppress 3D"), settings);
    Display3D->setObjectName(QStringLiteral("Display3D"));
    Display3D->setGeometry(Twips(120, 300 + 440 * row, 2000, 330));

    for (int k = 0; k < 10; ++k) {
        auto* box = new QCheckBox(AttrFrame[1]);
        box->setObjectName(QStringLiteral("DisplayAttr"));
        // Two columns of five: box 7 falls in column 1, row 2, which puts it at left 1720 and top
        // 1060.
        box->setGeometry(Twips(120 + 1600 * (k / 5), 300 + 380 * (k % 5), 1550, 330));
        box->installEventFilter(this);
        DisplayAttr.push_back(box);
        // Uses clicked, which setChecked does not emit, so ShowTexts can set these boxes without
        // running this handler.
        connect(box, &QCheckBox::clicked, this, [this, k] {
            Read();
            SymbolTextChecked(form_, k);
            DrawPreview();
        });
    }
    AttrList = new QListWidget(AttrFrame[2]);
    AttrList->setObjectName(QStringLiteral("AttrList"));
    AttrList->setGeometry(Twips(120, 300, 3050, 1600));
    cmdSelect.resize(4);
    const char* selectCaptions[] = {"select all", "select all", "deselect", "deselect"};
    for (int k = 0; k < 4; ++k) {
        // Even buttons serve the accessories and odd ones the texts; 0 and 1 select, 2 and 3
        // deselect. The handlers below rely on this numbering.
        cmdSelect[k] =
            new QPushButton(QString::fromLatin1(selectCaptions[k]), AttrFrame[k % 2 == 0 ? 2 : 1]);
        cmdSelect[k]->setObjectName(QStringLiteral("cmdSelect"));
        cmdSelect[k]->setGeometry(Twips(120 + 1600 * (k / 2), k % 2 == 0 ? 1980 : 2300, 1400, 360));
    }
    gphDisplay = new PictureBox(this);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setGeometry(Twips(8000, 560, 2840, 2840));
    auto button = [this](const char* name, const char* text, int left, int top) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(Twips(left, top, 1600, 400));
        return b;
    };
    cmdResetTextAttr = button("cmdResetTextAttr", "Reset Text", 8000, 3550);
    cmdExplodeGraphic = button("cmdExplodeGraphic", "explode symbol", 9650, 3550);
    cmdSymbolRescale = button("cmdSymbolRescale", "Rescale Symbol", 8000, 4050);
    cmdSymbolRescale->setToolTip(QStringLiteral("Save this symbol at the selected scale."));
    OKInstrumentAttr = button("OKInstrumentAttr", "&OK", 6500, 6050);
    OKInstrumentAttr->setDefault(true);
    CancelInstrumentAttr = button("CancelInstrumentAttr", "&Cancel", 8150, 6050);
    GraphicEditHelp = button("GraphicEditHelp", "&Help", 9800, 6050);

    ChooseColour = [this](const std::string& title, uint32_t start) -> std::optional<uint32_t> {
        return AskColour(this, QString::fromStdString(title), start);
    };
    connect(GraphicSelect, &QComboBox::currentIndexChanged, this, [this] {
        // Filling the list in LoadSymbol moves its index as well, and reading half-filled controls
        // then would overwrite the loaded values.
        if (filling_) return;
        Read();
        SymbolGraphicChosen(form_);
        ShowTexts();
        DrawPreview();
    });
    connect(GraphicLayer, &QComboBox::currentIndexChanged, this, [this] {
        // Runs during loading too, as there is no filling_ test here; LoadSymbol allows for this
        // by painting the symbol's own colour after choosing the layer.
        ShowChosenLayerColour(GraphicLayer);
        DrawPreview();
    });
    connect(Rotate, &QComboBox::currentTextChanged, this, [this] { DrawPreview(); });
    connect(ColorBox, &QPushButton::clicked, this, [this] {
        // A cancelled dialog gives no colour, and the swatch keeps the one it had.
        if (const auto c = ChooseColour("Color Selection", SwatchColour(ColorBox)))
            PaintColourSwatch(ColorBox, *c);
        DrawPreview();
    });
    for (auto* option : ColorByOpt)
        connect(option, &QRadioButton::clicked, this, [this] { DrawPreview(); });
    connect(AttrList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        Read();
        // The list row, counted from 0, identifies the accessory, so the rows must stay in the
        // order LoadSymbol gives them.
        SymbolAccessoryToggled(form_, AttrList->row(item));
        DrawPreview();
    });
    connect(cmdSelect[0], &QPushButton::clicked, this, [this] {
        // Each item whose state really changes emits itemChanged, so the handler above updates the
        // form once per accessory; items already ticked cause nothing.
        for (int i = 0; i < AttrList->count(); ++i) AttrList->item(i)->setCheckState(Qt::Checked);
    });
    connect(cmdSelect[2], &QPushButton::clicked, this, [this] {
        for (int i = 0; i < AttrList->count(); ++i) AttrList->item(i)->setCheckState(Qt::Unchecked);
    });
    for (int k : {1, 3})
        connect(cmdSelect[k], &QPushButton::clicked, this, [this, k] {
            // click() is used instead of setChecked so that the handler of each box runs and the
            // form follows. Only boxes in the wrong state are clicked, since a click on the others
            // would reverse them.
            for (int t = 0; t < 10; ++t)
                if (DisplayAttr[t]->isChecked() != (k == 1)) DisplayAttr[t]->click();
        });
    connect(cmdResetTextAttr, &QPushButton::clicked, this, [this] {
        if (MsgBox("Are you sure you want to reset all text attribute locations and view option?",
                   vbYesNo) != vbYes)
            return;
        // Takes in the edits made so far, so that the reset works on what the window shows;
        // ShowTexts then brings the reset texts back to the boxes.
        Read();
        SymbolAttrResetText(form_);
        ShowTexts();
    });
    connect(cmdSymbolRescale, &QPushButton::clicked, this, [this] {
        Read();
        const float factor = SymbolScaleFactor(form_.Values.symScale);
        if (MsgBox(" Are you sure you want to rescale this symbol by " + vb::CStr(factor),
                   vbOKCancel, "Rescale Symbol") != vbOK)
            return;
        const SymbolDefinition& w = form_.Working;
        // Sizes come from the extent of the working symbol: with MinX -1, MaxX 2 and a factor of
        // 1.5 the width shown is 4.5.
        const float width = std::abs(w.MaxX - w.MinX) * factor,
                    height = std::abs(w.MaxY - w.MinY) * factor;
        // For information only: the rescale follows whatever way this box is closed, since the
        // choice was made in the one before.
        MsgBox(
            "rescaling symbol to " + vb::CStr(width) + " Width x " + vb::CStr(height) + " Height",
            vbOKOnly);
        SymbolAttrRescale(form_, factor);
        DrawPreview();
    });
    connect(cmdExplodeGraphic, &QPushButton::clicked, this, [this] {
        if (MsgBox("Are you sure you want to explode the graphic symbol?", vbYesNo) != vbYes)
            return;
        Read();
        // An explode that would put an item beyond the drawing is said; the window stays open.
        if (const std::string refusal = SymbolAttrExplode(form_); !refusal.empty()) {
            MsgBox(refusal, vbOKOnly | vbExclamation);
            return;
        }
        // Closes without ApplySymbolAttrForm, unlike OK: after an explode the form is not applied
        // to the placement here.
        accept();
    });
    connect(OKInstrumentAttr, &QPushButton::clicked, this, [this] {
        ApplyAndClose(this, [this] {
            // Read belongs inside the callback, so the values applied are those in the controls at
            // that moment.
            Read();
            return ApplySymbolAttrForm(form_);
        });
    });
    connect(CancelInstrumentAttr, &QPushButton::clicked, this, [this] { reject(); });
    connect(GraphicEditHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(6); });
    LocalizeForm(this);
}

void frmGraphicAttr::LoadSymbol(int32_t placement) {
    // Stays set until the last control is filled, because clearing the lists, choosing lines and
    // setting check marks all emit signals.
    filling_ = true;
    form_ = LoadSymbolAttrForm(placement);
    const SymbolAttrValues& v = form_.Values;
    GraphicSelect->clear();
    for (const auto& n : form_.Names) GraphicSelect->addItem(QString::fromStdString(n));
    // A name not found gives index -1, which leaves the list with nothing chosen.
    GraphicSelect->setCurrentIndex(
        GraphicSelect->findText(QString::fromStdString(v.GraphicSelect)));
    GraphicSelect->setProperty("Tag", placement);
    FillDrawingList(GraphicPage);
    FillLayerList(GraphicLayer);
    ChooseListLine(GraphicPage, v.GraphicPage);
    ChooseListLine(GraphicLayer, v.GraphicLayer);
    // Must come after the layer is chosen: the layer list's handler can repaint the swatch with
    // the layer's colour, and this puts the symbol's own colour back.
    PaintColourSwatch(ColorBox, v.ColorBox);
    // The value is used directly as an index into the two options, so it must be 0 or 1.
    ColorByOpt[v.ColorByOpt]->setChecked(true);
    Rotate->setEditText(QString::fromStdString(v.Rotate));
    symScale->setEditText(QString::fromStdString(v.symScale));
    LabelText->setText(QString::fromStdString(v.LabelText));
    Display3D->setChecked(v.Display3D != 0);
    ShowTexts();
    AttrList->clear();
    for (int k = 1; k <= 48; ++k) {
        // Kinds count from 1 and rows from 0, so kind 1 is row 0. A kind outside the table still
        // gets an empty line; skipping it would shift every later accessory against its row.
        auto* item = new QListWidgetItem(
            QString::fromStdString(AccessoryKinds.InRange(k) ? AccessoryKinds(k).Name : ""),
            AttrList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(v.AttrList[k - 1] ? Qt::Checked : Qt::Unchecked);
    }
    GraphicTrim->setText(QString::fromStdString(v.GraphicTrim));
    PosX->setText(QString::fromStdString(v.PosX));
    PosY->setText(QString::fromStdString(v.PosY));
    // A placement on page 0 cannot have its drawing, layer or trim height changed here, while X
    // and Y stay open to editing.
    if (SymbolPlacements(placement).Page == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{GraphicPage, GraphicLayer, GraphicTrim})
            w->setEnabled(false);
    filling_ = false;
}

void frmGraphicAttr::ShowTexts() {
    // The earlier state is restored rather than false, because LoadSymbol calls this halfway
    // through its own filling; clearing the flag here would let the accessory items added next be
    // taken for user changes.
    const bool was = filling_;
    filling_ = true;
    for (int k = 0; k < 10; ++k) {
        DisplayAttr[k]->setText(QString::fromStdString(form_.Values.DisplayAttrCaption[k]));
        DisplayAttr[k]->setChecked(form_.Values.DisplayAttr[k] != 0);
    }
    filling_ = was;
}

void frmGraphicAttr::Read() {
    SymbolAttrValues& v = form_.Values;
    v.GraphicSelect = GraphicSelect->currentText().toStdString();
    // An empty list, or one with nothing chosen, reads as -1.
    v.GraphicPage = static_cast<int16_t>(GraphicPage->currentIndex());
    v.GraphicLayer = static_cast<int16_t>(GraphicLayer->currentIndex());
    v.ColorBox = SwatchColour(ColorBox);
    v.ColorByOpt = ColorByOpt[1]->isChecked() ? 1 : 0;
    v.Rotate = Rotate->currentText().toStdString();
    v.symScale = symScale->currentText().toStdString();
    v.GraphicTrim = GraphicTrim->text().toStdString();
    v.PosX = PosX->text().toStdString();
    v.PosY = PosY->text().toStdString();
    v.LabelText = LabelText->text().toStdString();
    v.Display3D = Display3D->isChecked() ? 1 : 0;
    for (int k = 0; k < 10; ++k) {
        v.DisplayAttrCaption[k] = DisplayAttr[k]->text().toStdString();
        v.DisplayAttr[k] = DisplayAttr[k]->isChecked() ? 1 : 0;
    }
    // The count is tested as well as 48, so entries without a row in the list keep their value in
    // the form.
    for (int k = 0; k < 48 && k < AttrList->count(); ++k)
        v.AttrList[k] = AttrList->item(k)->checkState() == Qt::Checked ? 1 : 0;
}

void frmGraphicAttr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    DrawPreview();
}

void frmGraphicAttr::DrawPreview() {
    // Changes made before the window is shown need no drawing, since showEvent draws the first
    // preview from the finished form.
    if (!isVisible() || filling_) return;
    Read();
    QImageSurface& pic = gphDisplay->surface();
    pic.SetBackColor(0xFFFFFF);
    pic.Cls();
    AccessoryFlags flags{};
    // Moves the form's flags, counted from 0, to places 1 to 48; flags[0] stays zero. They are the
    // form's own flags, not the check marks that Read has just collected.
    for (int k = 1; k <= 48; ++k) flags[k] = form_.AccessoryFlags[k - 1];
    // Assigned only once the conversion has succeeded, so an empty rotation, or one that fails to
    // convert, leaves the angle at 0.
    int16_t angle = 0;
    ResumeNextStep([&] {
        if (!form_.Values.Rotate.empty()) angle = vb::CInt(vb::Val(form_.Values.Rotate));
    });
    DrawGraphicSymbolPreview(pic, form_.Working, flags, angle, true, 0.5f,
                             SymbolPreviewColour(form_), 0);
    // The drawing above goes to the surface; this asks the widget to repaint itself from it.
    gphDisplay->update();
}

bool frmGraphicAttr::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the widget does, and returning true keeps it from getting
    // there.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            if (const char* help = SymbolFieldHelp(watched->objectName())) {
                MsgBox(help, vbOKOnly);
                return true;
            }
        }
        const QString name = watched->objectName();
        // Keys without text such as the arrows, Backspace, and control characters below 32 such as
        // Tab and Enter skip the check, so moving about and confirming still work in the numeric
        // fields.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Backspace &&
            key->text().at(0).unicode() >= 32) {
            const QChar c = key->text().at(0);
            bool allowed = true;
            if (name == "GraphicTrim") allowed = c.isDigit() || c == '.' || c == ',';
            // Positions may be negative, so they take a minus sign, which the trim height does
            // not.
            if (name == "PosX" || name == "PosY")
                allowed = c.isDigit() || c == '-' || c == '.' || c == ',';
            if (name == "Rotate" || name == "symScale") allowed = c.isDigit();
            if (!allowed) return true;
            // The text tested is the one before this key is added, as the widget has not handled
            // it yet: with 400 in the box the next digit first sets it to 0 and is then passed on.
            if (name == "Rotate" && vb::Val(Rotate->currentText().toStdString()) > 360)
                Rotate->setEditText("0");
            if (name == "symScale" && vb::Val(symScale->currentText().toStdString()) > 1000)
                symScale->setEditText("1000");
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterSymbolAttrWindows(QWidget* parent) {
    // Becomes null by itself if the parent is destroyed while the hooks are still registered; the
    // dialog is then made without a parent instead of with a dangling pointer.
    QPointer<QWidget> owner(parent);
    // Starts from the hooks already registered and replaces two of them, so those set for other
    // windows survive when the whole set is stored again.
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadSymbolAttributeForm = [owner](int32_t placement) {
        frmGraphicAttr window(owner);
        window.LoadSymbol(placement);
        window.exec();
    };
    hooks.LoadSymbolTextAttributeForm = [owner](int32_t placement, int16_t slot) {
        // The sign is dropped before the range check, so -5 opens the texts of placement 5; a
        // number outside the table opens nothing.
        const int32_t i = placement < 0 ? -placement : placement;
        if (!SymbolPlacements.InRange(i)) return;
        frmSymTxtAttr window(owner);
        window.Fill(LoadSymbolTextAttrForm(SymbolPlacements(i).Texts, i, slot));
        // Capturing the window by reference holds because exec blocks, so the window outlives each
        // call of Apply made while it is open.
        window.Apply = [&window] { return ApplySymbolTextAttributeForm(window.Form()); };
        window.exec();
        // Runs after the dialog closes in either way, with OK or with Cancel.
        RedrawSymbolEditor(-1, 0, 0, 0);
    };
    SetAttributeWindowHooks(hooks);
}

void UnregisterSymbolAttrWindows() {
    // As when registering, the current set is read first, so only these two hooks are emptied.
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadSymbolAttributeForm = nullptr;
    hooks.LoadSymbolTextAttributeForm = nullptr;
    SetAttributeWindowHooks(hooks);
}
