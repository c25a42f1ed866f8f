/*
 * Runs a single modal window in which one drawing symbol is edited on a working copy, previewed on
 * a canvas, and written to storage only by Save. ShowGraphicBuilder creates or reuses the window,
 * and each showing normally reloads the copy, either from the library or from the selected group,
 * before filling the fields. Controls change the working copy or the view flags and then redraw.
 * UpdatingControls keeps check boxes that are set from code from writing back. Save, Close and the
 * close box end in Unload, while Edit just hides the window so that it can be shown again.
 */
#include "ui/libraries/frmGraphicBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "attributes/symboltextattr.h"
#include "base/vbnumbers.h"
#include "cad/engine/symboleditor.h"
#include "cad/picking/pickstate.h"
#include "libraries/symbolbuild.h"
#include "libraries/symbolbuilder.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/stats_dumps.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "storage/buildersave.h"
#include "storage/symbolfile.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/entrydialog.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/frmSymTxtAttr.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/localizeform.h"

namespace {

// The one builder window, shown or hidden by Edit. As a QPointer it turns null by itself when the
// widget is destroyed, for example along with its parent.
QPointer<frmGraphicBuilder> loadedBuilder;
// True exactly while ShowGraphicBuilder is inside exec. Unload reads it to decide who deletes the
// window.
bool builderShowing = false;

constexpr int kClientWidth = 10410;  // twips
constexpr int kCanvasTop = 720;
constexpr int kCanvasHeight = 6035;
// Text row i starts at 360 + 300 * i twips inside its frame. The tenth row (i = 9) starts at 3060
// and ends at 3345, just above the select buttons at 3540.
constexpr int kAttributeRowTop = 360;
constexpr int kAttributeRowStep = 300;

QFont FieldFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

// A negative index or a tag of 0 leaves that property unset, so a lone control carries no index at
// all.
QLabel* MakeLabel(QWidget* parent, const char* name, int index, int tag, const QString& text,
                  const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (index >= 0) label->setProperty("index", index);
    if (tag > 0) label->setProperty("tag", tag);
    label->setGeometry(place);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int index, int tag, const QString& text,
                        const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    if (index >= 0) button->setProperty("index", index);
    if (tag > 0) button->setProperty("tag", tag);
    button->setGeometry(place);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With this off, Enter goes to the one button made default in
    // CreateControls.
    button->setAutoDefault(false);
    return button;
}

// The canvas key code of a key of the toolkit; -1 for a key the canvas does not know.
int16_t CanvasKeyCode(int key) {
    // These are the Windows virtual key codes. mnuClick_Click passes 33, 34 and 90 itself, so the
    // menu and the keyboard share one path and the numbers must stay in step.
    switch (key) {
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Z:
            return 90;
        default:
            return -1;
    }
}

// The set-origin pointer: a small red target with a cross through it.
QCursor OriginPointer() {
    // An odd size gives the picture a true middle pixel: 25 pixels run from 0 to 24 with the
    // centre at 12, which is also the hot spot below.
    QPixmap image(25, 25);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawLine(12, 0, 12, 24);
    p.drawLine(0, 12, 24, 12);
    p.drawEllipse(QPoint(12, 12), 6, 6);
    // Painting has to be finished before the pixmap is handed to the cursor.
    p.end();
    return QCursor(image, 12, 12);
}

// Prefers the drawing window that owns this window and falls back to the main frame's frmCAD
// child. The result may be null, so callers test it first.
QWidget* DrawingWindowFor(QWidget* window) {
    if (QWidget* cad = DrawingWindowOwning(window)) return cad;
    frmMain* frame = MainFrame();
    return frame ? AsDrawingWindow(frame->FindChildWindow(QStringLiteral("frmCAD"))) : nullptr;
}

}  // namespace

frmGraphicBuilder::frmGraphicBuilder(QWidget* parent)
    : QDialog(parent), working_(std::make_unique<BuilderWorkingCopy>()) {
    setObjectName(QStringLiteral("frmGraphicBuilder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setProperty("tag", 3396);
    setWindowTitle(QStringLiteral("Graphic Symbol Builder"));
    setFont(FieldFont());
    // The order matters. The menu needs the menu bar made in CreateControls, LayOut measures that
    // bar once its menu is in it, and Form_Load fills the finished controls.
    CreateControls();
    CreateCanvasMenu();
    LayOut();
    Form_Load();
}

// Defined here, where BuilderWorkingCopy is a complete type, because the unique_ptr has to be able
// to delete it.
frmGraphicBuilder::~frmGraphicBuilder() = default;

// Hands out the working copy itself, so a caller's change is what the next redraw shows and what
// Save stores. The next activation may load over it.
SymbolDefinition& frmGraphicBuilder::WorkingSymbol() {
    return working_->symbol;
}

VbArray<PolylinePoint>& frmGraphicBuilder::WorkingPoints() {
    return working_->points;
}

void frmGraphicBuilder::CreateControls() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Keeps the bar inside the window on platforms with a system-wide menu bar, since LayOut
    // reserves its height above the client area.
    menuBar->setNativeMenuBar(false);
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));

    // Captions, tags and tops are parallel arrays, and their position becomes the label's index.
    // "Lines" comes last in them but sits at the top of the window.
    const char* captions[] = {"Type:", "Category:", "Name:", "Height:", "Lines"};
    const int tags[] = {2622, 4872, 4866, 2634, 2231};
    const int tops[] = {720, 1200, 1680, 2160, 240};
    for (int i = 0; i < 5; ++i) {
        txtLable.push_back(MakeLabel(client, "txtLable", i, tags[i],
                                     QString::fromLatin1(captions[i]),
                                     Twips(120, tops[i] + 30, 930, 255)));
        txtLable[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    numLinesLabel =
        MakeLabel(client, "numLinesLabel", -1, 0, QString(), Twips(1080, 240, 2895, 315));
    numLinesLabel->setFrameShape(QFrame::Panel);
    numLinesLabel->setFrameShadow(QFrame::Sunken);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox(client);
        box->setObjectName(QStringLiteral("txtNaming"));
        box->setProperty("index", i);
        box->setEditable(true);
        // Typed text is not added to the list. Save reads the current text, so a type or category
        // outside the list can still be entered.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setGeometry(Twips(1080, 720 + 480 * i, 2895, 315));
        txtNaming.push_back(box);
    }
    txtName = new QLineEdit(client);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(Twips(1080, 1680, 2895, 315));
    def3DHgt = new QLineEdit(client);
    def3DHgt->setObjectName(QStringLiteral("def3DHgt"));
    def3DHgt->setGeometry(Twips(1080, 2160, 1815, 315));
    TenLabel.push_back(
        MakeLabel(client, "TenLabel", 0, 0, QStringLiteral("in."), Twips(3000, 2200, 600, 255)));
    // Sends the events of both fields through eventFilter to FieldKey, for the F1 hints and the
    // character check on the height.
    for (QLineEdit* box : {txtName, def3DHgt}) box->installEventFilter(this);

    attrFrame = new QGroupBox(QStringLiteral("Text Attributes"), client);
    attrFrame->setObjectName(QStringLiteral("attrFrame"));
    attrFrame->setProperty("tag", 3320);
    attrFrame->setGeometry(Twips(120, 2760, 3855, 4095));
    // Row i takes names[i] and tag 2216 + i, so there must be at least kSymbolTextSlots captions
    // here; ten are given.
    const char* names[] = {"Unit Numbers", "Color",   "Channel", "Dimmer",      "Circuit",
                           "Purpose",      "Wattage", "Lamp",    "Field Angle", "User Label"};
    for (int i = 0; i < kSymbolTextSlots; ++i) {
        const int top = kAttributeRowTop + kAttributeRowStep * i;
        txtAttrLabel.push_back(MakeLabel(attrFrame, "txtAttrLabel", i, 2216 + i,
                                         QString::fromLatin1(names[i]),
                                         Twips(180, top + 15, 1335, 255)));
        auto* box = new QCheckBox(attrFrame);
        box->setObjectName(QStringLiteral("txtAttrDisplay"));
        box->setProperty("index", i);
        box->setGeometry(Twips(1560, top, 2175, 285));
        box->setToolTip(QStringLiteral("Right mouse click to change the attribute label"));
        box->installEventFilter(this);
        // stateChanged also fires when code sets the box, not just on a user's click. That is why
        // txtAttrDisplay_Click tests UpdatingControls.
        connect(box, &QCheckBox::stateChanged, this, [this, i] { txtAttrDisplay_Click(i); });
        txtAttrDisplay.push_back(box);
    }
    // Only slots 1 and 3 hold buttons; 0 and 2 stay null, so a loop over the whole array must
    // check for null.
    cmdSelect.assign(4, nullptr);
    cmdSelect[1] = MakeButton(attrFrame, "cmdSelect", 1, 660, QStringLiteral("Select All"),
                              Twips(420, 3540, 1455, 375));
    cmdSelect[3] = MakeButton(attrFrame, "cmdSelect", 3, 661, QStringLiteral("Unselect All"),
                              Twips(1995, 3540, 1455, 375));
    for (int i : {1, 3})
        connect(cmdSelect[i], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });

    symbolPicture = new PictureBox(client);
    symbolPicture->setObjectName(QStringLiteral("symbolPicture"));
    symbolPicture->setGeometry(Twips(4140, kCanvasTop, 6135, kCanvasHeight));
    // Without a focus policy the canvas could not take the keyboard focus, and its zoom and arrow
    // keys would never arrive.
    symbolPicture->setFocusPolicy(Qt::StrongFocus);
    symbolPicture->installEventFilter(this);
    canvasKeys_.Follow(symbolPicture);
    symbolPicture->surface().SetBackColor(0xFFFFFF);
    connect(symbolPicture, &PictureBox::mouseDown, this,
            &frmGraphicBuilder::symbolPicture_MouseDown);
    connect(symbolPicture, &PictureBox::mouseMove, this,
            &frmGraphicBuilder::symbolPicture_MouseMove);
    connect(symbolPicture, &PictureBox::mouseUp, this, &frmGraphicBuilder::symbolPicture_MouseUp);

    // The position in these arrays is the case number in cmdButton_Click, not the order on screen:
    // Edit (index 2) is leftmost at 4200, followed by Save, Close and Help.
    const char* buttons[] = {"&Save", "&Close", "&Edit", "&Help"};
    const int buttonTags[] = {2944, 2945, 1013, 2293};
    const int buttonLefts[] = {5760, 7320, 4200, 8880};
    for (int i = 0; i < 4; ++i) {
        cmdButton.push_back(MakeButton(client, "cmdButton", i, buttonTags[i],
                                       QString::fromLatin1(buttons[i]),
                                       Twips(buttonLefts[i], 195, 1395, 375)));
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    cmdButton[0]->setDefault(true);

    cmdDrawOrder = MakeButton(client, "cmdDrawOrder", -1, 0,
                              QStringLiteral("Re-order line draw order based on layer and view"),
                              Twips(120, 7320, 3855, 330));
    QFont small = FieldFont();
    small.setPointSizeF(7.5);
    cmdDrawOrder->setFont(small);
    connect(cmdDrawOrder, &QPushButton::clicked, this, [this] { cmdDrawOrder_Click(); });

    const char* frames[] = {"Preview Detail", "Preview Component Layers"};
    const QRect framePlaces[] = {Twips(4140, 7020, 1575, 975), Twips(5800, 7020, 4470, 975)};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(frames[i]), client);
        frame->setObjectName(QStringLiteral("previewFrame"));
        frame->setProperty("index", i);
        frame->setGeometry(framePlaces[i]);
        previewFrame.push_back(frame);
    }
    const char* details[] = {"Detailed", "Simplified"};
    // Both options share one parent, so Qt keeps them mutually exclusive.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(details[i]), previewFrame[0]);
        option->setObjectName(QStringLiteral("viewDetail"));
        option->setProperty("index", i);
        option->setGeometry(Twips(120, 270 + 315 * i, 1380, 285));
        viewDetail.push_back(option);
    }
    viewDetail[0]->setChecked(true);
    // Columns as wide as their longer caption ("Base Accy" under "Default" ...).
    const int columnLefts[] = {90, 1260, 2430, 3600};
    const int columnWidths[] = {1170, 1170, 1170, 840};
    // Four boxes to a row: box 5 falls in column 5 % 4 = 1 and row 5 / 4 = 1, which puts it at
    // left 1260 and top 270 + 315 = 585.
    for (int i = 0; i < 8; ++i) {
        auto* box = new QCheckBox(previewFrame[1]);
        box->setObjectName(QStringLiteral("viewLayers"));
        box->setProperty("index", i);
        box->setGeometry(Twips(columnLefts[i % 4], 270 + 315 * (i / 4), columnWidths[i % 4], 285));
        viewLayers.push_back(box);
    }
}

// The menu bar over the client area, which holds the twips layout.
void frmGraphicBuilder::LayOut() {
    // Works out to 720 + 6035 + 2100 - 700 = 8155 twips, which leaves room for the preview frames
    // that end at 7020 + 975 = 7995.
    const int clientHeight = kCanvasTop + kCanvasHeight + 2100 - 700;  // under title and menu
    const int menuHeight = menuBar->sizeHint().height();
    // Twips converts a whole rectangle, so a single length is converted by passing it as the width
    // or height and reading it back in pixels.
    client->setGeometry(0, menuHeight, Twips(0, 0, kClientWidth, 0).width(),
                        Twips(0, 0, 0, clientHeight).height());
    menuBar->setGeometry(0, 0, client->width(), menuHeight);
    setFixedSize(client->width(), menuHeight + client->height());
}

void frmGraphicBuilder::CreateCanvasMenu() {
    // The same menu serves twice: on the menu bar, and as the popup of a right click on the
    // canvas.
    mnuClickRight = menuBar->addMenu(QStringLiteral("2510"));
    mnuClickRight->setObjectName(QStringLiteral("mnuClickRight"));
    struct Entry {
        const char* text;
        QKeySequence shortcut;
        bool checkable;
    };
    // The row number is the index passed to mnuClick_Click, and redrawPictControl reads items 4
    // and 5 by number. Reordering the rows means changing both.
    const Entry entries[] = {{"Zoom In", {}, false},
                             {"Zoom Out", {}, false},
                             {"Zoom All", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
                             {"Set Origin", QKeySequence(Qt::CTRL | Qt::Key_O), true},
                             {"Bounding Box", QKeySequence(Qt::CTRL | Qt::Key_B), true},
                             {"Grid", QKeySequence(Qt::CTRL | Qt::Key_G), true}};
    for (int i = 0; i < 6; ++i) {
        QAction* item = mnuClickRight->addAction(QString::fromLatin1(entries[i].text));
        item->setObjectName(QStringLiteral("mnuClick"));
        item->setProperty("index", i);
        item->setShortcut(entries[i].shortcut);
        item->setCheckable(entries[i].checkable);
        // Qt flips a checkable item before it emits triggered. The flip is undone first so that
        // mnuClick_Click sees the old state: Grid off is turned on by Qt, off again here, then on
        // by the handler. Without this step a click would change nothing.
        connect(item, &QAction::triggered, this, [this, i, item] {
            // The handler sets the check mark itself.
            if (item->isCheckable()) item->setChecked(!item->isChecked());
            mnuClick_Click(i);
        });
        mnuClick.push_back(item);
    }
    mnuClick[4]->setChecked(true);  // Bounding Box
    // The window holds the actions as well, which keeps their shortcuts working in it while the
    // menu is closed.
    addActions(mnuClickRight->actions());
}

// --- loading and activation ---------------------------------------------------------------

void frmGraphicBuilder::Form_Load() {
    // Stays set until the end of Form_Activate, so that filling the attribute boxes does not write
    // flags back into the working copy.
    UpdatingControls = -1;
    CenterOnMainWindow(this);
    LocalizeForm(this);
    // Taken after LocalizeForm, so it holds the final title. The coordinate readout overwrites the
    // title in set-origin mode, and symbolPicture_MouseUp puts this one back.
    SavedCaption = windowTitle();
    // Close asks about saving while this is -1. Setting it at load means the question does not
    // wait for a first edit.
    SymbolEditorChanged = -1;
    TenLabel[0]->setText(MeasureSystem == 1 ? QStringLiteral("in.") : QStringLiteral("m."));
    // Box 0 gets the type list and box 1 the category list, matching how Save reads them.
    for (int i = 0; i < 2; ++i) {
        txtNaming[i]->clear();
        for (const std::string& entry : BuilderNamingList(i == 1))
            txtNaming[i]->addItem(QString::fromStdString(entry));
        // The first item added to an empty combo box becomes current, so the text is cleared again
        // after filling.
        txtNaming[i]->setEditText(QString());
    }
    txtName->clear();
    // Edit is available only while CurrentDrawing is zero or negative. ShowGraphicBuilder can
    // disable it as well, after this has run.
    cmdButton[2]->setEnabled(CurrentDrawing <= 0);
    cmdButton[3]->setVisible(false);
    // The boxes start as the preview does: the first four component layers drawn.
    for (int i = 0; i < 8; ++i) {
        if (SymbolLayers.InRange(i))
            viewLayers[i]->setText(QString::fromStdString(SymbolLayers(i).Name));
        viewLayers[i]->setChecked(i < 4);
    }
    // Slots 0 to 7 follow the layer boxes and slot 11 the detail option. The first four start at 1
    // to agree with the boxes checked above.
    viewSymbolLayer.fill(0);
    for (int i = 0; i < 4; ++i) viewSymbolLayer[i] = 1;
    // Connected only now, after the starting checks are set; earlier, each setChecked would have
    // caused a redraw before any symbol was loaded.
    for (int i = 0; i < 8; ++i)
        connect(viewLayers[i], &QCheckBox::stateChanged, this, [this, i] { viewLayers_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(viewDetail[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Switching options makes both buttons emit toggled. Acting only on the one turned on
            // gives a single redraw.
            if (on) viewDetail_Click(i);
        });
}

// Activation is queued, so it runs once the event loop is going rather than inside the show event.
// Spontaneous events, such as restoring a minimized window, are skipped because they would reload
// the working copy over the user's edits.
void frmGraphicBuilder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing activates the window once; the message boxes it asks do not.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [self = QPointer<frmGraphicBuilder>(this)] {
            if (self) self->Form_Activate();
        });
}

void frmGraphicBuilder::Form_Activate() {
    // A one-time request to keep the working copy as it stands: this showing skips the reload and
    // the next one loads again.
    if (SkipNextActivate == -1) {
        SkipNextActivate = 0;
        return;
    }
    UpdatingControls = -1;
    // Tag "True" means a new symbol built from the selected group. Otherwise the current library
    // symbol is loaded, and a negative CurrentLibrarySymbol leaves the working copy unchanged.
    if (Tag != QLatin1String("True")) {
        if (CurrentLibrarySymbol >= 0) LoadWorkingCopyFromLibrary(CurrentLibrarySymbol, *working_);
    } else {
        BuildWorkingCopyFromGroup(SelectedGroup, *working_);
    }
    FillFields();
    // Has to follow the load, because the canvas is fitted to the symbol now in the working copy.
    FitBuilderCanvas(symbolPicture->surface(), working_->symbol);
    redrawPictControl(0);
    UpdatingControls = 0;
}

void frmGraphicBuilder::FillFields() {
    const SymbolDefinition& s = working_->symbol;
    numLinesLabel->setText(QString::number(CountSymbolElements(s)));
    txtName->setText(QString::fromStdString(s.Name));
    txtNaming[0]->setEditText(QString::fromStdString(s.Manuf));
    txtNaming[1]->setEditText(QString::fromStdString(s.Lib));
    def3DHgt->setText(QString::fromStdString(vb::CStr(s.MaxZ)));
    for (int i = 0; i < kSymbolTextSlots; ++i) ShowAttributeBox(i);
}

// Activation step of one attribute box: checked when its text is shown, captioned with it.
void frmGraphicBuilder::ShowAttributeBox(int i) {
    // The boxes count from 0 and Texts from 1, so box 0 shows Texts(1). A Flag of 0 means shown
    // and -1 hidden.
    const SymbolTextSlot& slot = working_->symbol.Texts(i + 1);
    txtAttrDisplay[i]->setChecked(slot.Flag == 0);
    txtAttrDisplay[i]->setText(QString::fromStdString(slot.String));
}

// --- attribute texts and preview options ----------------------------------------------------

int16_t frmGraphicBuilder::UpdateGraphicAttributeLabel(const SymbolTextAttrForm& form) {
    return ApplySymbolTextChoice(working_->symbol.Texts, form);
}

void frmGraphicBuilder::OpenSymbolTextAttributes(int i) {
    // Guards the accesses below, since i indexes both the boxes and the text slots.
    if (i < 0 || i >= kSymbolTextSlots) return;
    frmSymTxtAttr window(this);
    window.Fill(LoadSymbolTextAttrForm(working_->symbol.Texts, -1, static_cast<int16_t>(i + 1)));
    window.DisableScopes();
    // Capturing the local window by reference is valid because exec returns before the window goes
    // out of scope.
    window.Apply = [this, &window] { return UpdateGraphicAttributeLabel(window.Form()); };
    window.exec();
    // ShowAttributeBox may change the check state. The guard stops that from re-entering
    // txtAttrDisplay_Click, so one redraw follows instead of two.
    UpdatingControls = -1;
    ShowAttributeBox(i);
    UpdatingControls = 0;
    redrawPictControl(0);
    txtAttrDisplay[i]->setFocus();
}

void frmGraphicBuilder::txtAttrDisplay_Click(int index) {
    if (UpdatingControls != 0) return;
    UpdatingControls = -1;
    // The sense is inverted: a checked box stores 0 and an unchecked one -1, the reverse of the
    // reading in ShowAttributeBox.
    working_->symbol.Texts(index + 1).Flag = txtAttrDisplay[index]->isChecked() ? 0 : -1;
    UpdatingControls = 0;
    redrawPictControl(0);
}

void frmGraphicBuilder::cmdSelect_Click(int index) {
    // The flags are written through each box's stateChanged signal, which fires only for boxes
    // that really change. If three of ten are already checked, Select All writes and redraws seven
    // times.
    for (QCheckBox* box : txtAttrDisplay) box->setChecked(index == 1);
}

void frmGraphicBuilder::viewLayers_Click(int index) {
    viewSymbolLayer[index] = viewLayers[index]->isChecked() ? 1 : 0;
    redrawPictControl(0);
}

void frmGraphicBuilder::viewDetail_Click(int) {
    // Slot 11 holds 0 for Detailed and 1 for Simplified.
    viewSymbolLayer[11] = viewDetail[0]->isChecked() ? 0 : 1;
    redrawPictControl(0);
}

void frmGraphicBuilder::cmdDrawOrder_Click() {
    redrawPictControl(0);
}

// --- the canvas --------------------------------------------------------------------------

int16_t frmGraphicBuilder::redrawPictControl(float picScale) {
    BuilderCanvasMarks marks;
    // The check marks in the menu are the only record of these two options; no separate fields
    // have to be kept in step.
    marks.grid = mnuClick[5]->isChecked();
    marks.boundingBox = mnuClick[4]->isChecked();
    RedrawBuilderCanvas(symbolPicture->surface(), picScale, working_->symbol, working_->points,
                        viewSymbolLayer, marks);
    symbolPicture->update();
    return 0;
}

// Both released keys and menu items arrive here. A key that yields no command causes no redraw.
void frmGraphicBuilder::symbolPicture_KeyUp(int16_t keyCode, int16_t shift) {
    if (const std::optional<float> command = BuilderCanvasKeyCommand(keyCode, shift))
        redrawPictControl(*command);
}

void frmGraphicBuilder::symbolPicture_MouseDown(int button, int shift, float, float) {
    // Holding Shift (bit 1) suppresses the popup, as it also does for a right click on the
    // attribute boxes.
    if (button == 2 && (shift & 1) == 0) mnuClickRight->popup(QCursor::pos());
}

void frmGraphicBuilder::symbolPicture_MouseMove(int button, int, float x, float y) {
    // The readout follows the pointer only in set-origin mode and with no button held.
    if (SetOriginMode != 1 || button != 0) return;
    setWindowTitle(
        QString::fromStdString(OriginReadoutCaption(x, y, MeasureSystem, ReadoutFactor)));
}

void frmGraphicBuilder::symbolPicture_MouseUp(int button, int shift, float x, float y) {
    if (button != 1 || (shift & 1) != 0 || SetOriginMode != 1) return;
    // Answering No still moves the origin; the answer only decides whether the text attributes
    // shift along.
    const bool layoutTexts =
        MsgBox("Do you want to shift text attributes to the new origin?", vbYesNo) == vbYes;
    MoveSymbolOrigin(working_->symbol, working_->points, x, y, layoutTexts);
    // The item is checked while SetOriginMode is 1, so this call takes the branch that clears the
    // check, the pointer and the mode together.
    mnuClick_Click(3);
    setWindowTitle(SavedCaption);
    redrawPictControl(2);
}

void frmGraphicBuilder::mnuClick_Click(int index) {
    switch (index) {
        case 0:
            return symbolPicture_KeyUp(34, 0);
        case 1:
            return symbolPicture_KeyUp(33, 0);
        case 2:
            return symbolPicture_KeyUp(90, 2);
        case 3:
            // The check mark decides the direction, so the mark, the pointer and SetOriginMode
            // must change together.
            if (!mnuClick[3]->isChecked()) {
                mnuClick[3]->setChecked(true);
                symbolPicture->setCursor(OriginPointer());
                SetOriginMode = 1;
            } else {
                mnuClick[3]->setChecked(false);
                symbolPicture->setCursor(Qt::ArrowCursor);
                SetOriginMode = 0;
            }
            return;
        case 4:
        case 5:
            mnuClick[index]->setChecked(!mnuClick[index]->isChecked());
            // Code 0 is no real key. The new mark shows at once only if BuilderCanvasKeyCommand
            // returns a command for it.
            return symbolPicture_KeyUp(0, 0);
        default:
            return;
    }
}

// --- buttons ---------------------------------------------------------------------------

void frmGraphicBuilder::cmdButton_Click(int index) {
    // Errors from the actions are reported here rather than left to escape into Qt's event loop,
    // which does not support exceptions passing through it.
    try {
        switch (index) {
            case 0:
                return Save();
            case 1:
                return Close();
            case 2:
                return Edit();
            case 3:
                return PrintPolyPointData(-1, working_->points);
            default:
                return;
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void frmGraphicBuilder::Save() {
    setCursor(Qt::WaitCursor);
    BuilderSaveFields fields;
    // The same Tag test as in Form_Activate, so a symbol built from a group is also saved as a new
    // one.
    fields.buildingNewSymbol = Tag == QLatin1String("True");
    fields.name = txtName->text().toStdString();
    fields.type = txtNaming[0]->currentText().toStdString();
    fields.category = txtNaming[1]->currentText().toStdString();
    fields.height = def3DHgt->text().toStdString();
    const BuilderSaveOutcome outcome =
        SaveBuilderSymbol(working_->symbol, working_->points, fields);
    // After a name clash or a refusal the window stays open with the working copy still in it, and
    // the focus goes to the field to correct.
    if (outcome == BuilderSaveOutcome::NameClash) {
        txtName->setFocus();
        unsetCursor();
        return;
    }
    if (outcome == BuilderSaveOutcome::Refused) {
        def3DHgt->setFocus();
        unsetCursor();
        return;
    }
    // Asked for the symbol editor: it opens unless it is open already.
    if (outcome == BuilderSaveOutcome::SavedAndEdit && CurrentDrawing > 0)
        if (QWidget* cad = DrawingWindowFor(this)) DrawingWindowOpenSymbolEditor(*cad);
    unsetCursor();
    Unload();
}

void frmGraphicBuilder::Close() {
    // Yes saves as Save does (the window stays open when the save is refused), No closes
    // without saving.
    if (SymbolEditorChanged == -1 &&
        MsgBox(GetResourceText(4613), vbYesNo, GetResourceText(3396)) == vbYes)
        return Save();
    // The library is left as it is: a symbol deleted before the window opened stays deleted.
    unsetCursor();
    Unload();
}

void frmGraphicBuilder::Edit() {
    // The message only informs; editing goes ahead after it.
    if (SymbolLibraryLoaded == 0)
        MsgBox(std::string("The default Graphic Symbol Library file is not currently loaded.") +
                   NewLineText +
                   "You may only edit Symbols that are currently loaded at this time. Edited "
                   "symbols may only be saved with the current drawing file." +
                   NewLineText +
                   "To Edit the default symbol library first reload the symbol library from the "
                   "main menu File commands.",
               vbOKOnly);
    if (QWidget* cad = DrawingWindowFor(this)) {
        int16_t command = 3;
        DrawingWindowSymbolEditorCommand(*cad, command);
    }
    unsetCursor();
    // Hiding a modal dialog makes its exec return. No unload was requested, so ShowGraphicBuilder
    // keeps the object and the next showing reuses it without running Form_Load again.
    hide();  // ends the modal showing; the window stays loaded
}

// QDialog calls this on Escape. It goes through Close so that the save question is asked; Unload
// ends the showing with done, so it does not come back here.
void frmGraphicBuilder::reject() {
    cmdButton_Click(1);
}

void frmGraphicBuilder::closeEvent(QCloseEvent* event) {
    // The close box closes as Close does, question included.
    event->ignore();
    cmdButton_Click(1);
}

// While ShowGraphicBuilder is running, this only ends the showing and leaves the deletion to it,
// because exec is still on the call stack. Otherwise the window arranges its own deletion.
void frmGraphicBuilder::Unload() {
    unloadRequested_ = true;
    if (isVisible()) {
        done(QDialog::Rejected);
        if (builderShowing) return;  // its showing ends and then it goes
    }
    // Cleared at once so that LoadedGraphicBuilder no longer returns a window about to go. The
    // deletion itself is deferred, since this may be running inside one of the window's own
    // handlers.
    if (loadedBuilder == this) loadedBuilder.clear();
    deleteLater();
}

// --- keys of the text fields and the canvas -------------------------------------------

bool frmGraphicBuilder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == symbolPicture && canvasKeys_.StrayRelease(*event)) return false;
    if (watched == symbolPicture && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int16_t code = CanvasKeyCode(key->key());
        // A held key sends repeated releases. Ignoring those gives one command per key press, and
        // unknown keys pass on to the canvas.
        if (code < 0 || key->isAutoRepeat()) return false;
        symbolPicture_KeyUp(code, ShiftCodeOf(key->modifiers()));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* box = qobject_cast<QCheckBox*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (box && mouse->button() == Qt::RightButton &&
            !(mouse->modifiers() & Qt::ShiftModifier)) {
            // The position in the list is the slot index that OpenSymbolTextAttributes expects.
            const auto at = std::find(txtAttrDisplay.begin(), txtAttrDisplay.end(), box);
            if (at == txtAttrDisplay.end()) return false;
            OpenSymbolTextAttributes(static_cast<int>(at - txtAttrDisplay.begin()));
            return true;
        }
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched)) return FieldKey(box, event);
    return QDialog::eventFilter(watched, event);
}

bool frmGraphicBuilder::FieldKey(QLineEdit* box, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        MsgBox(box == txtName ? "Enter the name to save this Graphic Symbol."
                              : "Enter the default height used to display this graphic symbol "
                                "in 3D.",
               vbOKOnly);
        return true;
    }
    // The callback judges one typed character at a time, not the finished text.
    return FilterEntryBoxEvent(box, event, [this, box](int code) {
        if (box != def3DHgt) return true;
        // The height takes digits, a period and backspace (8): "1.5" goes in, while the minus of
        // "-1" is refused with a beep.
        const bool accepted = (code >= '0' && code <= '9') || code == '.' || code == 8;
        if (!accepted) QApplication::beep();
        return accepted;
    });
}

// --- loading, showing and unloading ---------------------------------------------------

frmGraphicBuilder* LoadedGraphicBuilder() {
    // Null when no builder is loaded; a window hidden by Edit still counts as loaded.
    return loadedBuilder.data();
}

void ShowGraphicBuilder(QWidget* parent, const QString& tag, bool disableEdit) {
    // The parent matters only when the window is created; a reused window keeps its first one.
    if (!loadedBuilder) loadedBuilder = new frmGraphicBuilder(parent);
    // A second guarded pointer, because the window may be destroyed or loadedBuilder cleared while
    // exec runs.
    QPointer<frmGraphicBuilder> builder = loadedBuilder;
    // Set before exec because Form_Activate and Save both read it during the showing.
    builder->Tag = tag;
    if (disableEdit) builder->cmdButton[2]->setEnabled(false);
    builderShowing = true;
    builder->exec();
    builderShowing = false;
    // Without an unload request the window was only hidden and stays loaded. With one, exec has
    // returned by now, so it can be deleted directly.
    if (builder && builder->UnloadRequested()) {
        if (loadedBuilder == builder) loadedBuilder.clear();
        delete builder.data();
    }
}

void UnloadGraphicBuilder() {
    if (!loadedBuilder) return;
    frmGraphicBuilder* builder = loadedBuilder.data();
    // A running or visible window has to end its showing first, so Unload handles it.
    if (builderShowing || builder->isVisible()) return builder->Unload();
    // The shared pointer is emptied before the delete, so nothing that runs during destruction
    // finds the window through it.
    loadedBuilder.clear();
    delete builder;  // hidden by its Edit button: nothing of it is running
}
