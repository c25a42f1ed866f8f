/*
 * Runs the cue window: its buttons, the fields and list of cues, and a self-drawn grid of channel
 * levels. Entry 0 of the global CueList holds the live levels and the channel selection; the
 * listed cues start at entry 1, so list row r stands for cue r + 1. The slider, Ctrl-clicks in the
 * grid and the channel check all set levels through ApplyLevel, which feeds the DMX output, the
 * plot and entry 0 before the grid is repainted. Playback code reaches the window through hooks
 * that capture it: the constructor sets them and Form_Unload must clear them before the window
 * goes.
 */
#include "ui/cues/frmCueEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/channellevel.h"
#include "cues/cuelist.h"
#include "cues/dmxpatch.h"
#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "cues/showpreset.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "shell/mainframe.h"
#include "shell/windowslots.h"
#include "storage/designcommands.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/formhelpers.h"
#include "ui/cues/frmDMXSetup.h"
#include "ui/qt/upwardscrollbar.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/localizeform.h"
#include "ui/shell/toolbaricons.h"
#include "ui/storage/frmFileSaveAs.h"

namespace {

// Window slots keep places and sizes in twips; dividing by this gives the pixels Qt works in.
constexpr int kTwips = kTwipsPerPixel;

// The result is null when there is no main frame, so callers test it before they use the drawing
// window.
QWidget* FindDrawingWindow() {
    frmMain* frame = MainFrame();
    return frame ? AsDrawingWindow(frame->FindChildWindow(QStringLiteral("frmCAD"))) : nullptr;
}

// The channels of the design, cut off at kDmxChannels because the loops over levels and selection
// run from 1 to that number. Gives 0 while the Channels array has not been created.
int32_t ChannelCount() {
    return Channels.IsCreated() ? std::min<int32_t>(Channels.UBound(), kDmxChannels) : 0;
}

// Gives CueList its entry 0 and nothing more: an upper bound of 0 means no cues, so loops that
// start at 1 do not run. A list that already exists is left alone.
void EnsureLiveState() {
    if (!CueList.IsCreated()) CueList.ReDim(0, 0);
}

// A null colour leaves the button in the look of the desktop's style.
QPushButton* Button(QWidget* parent, const QString& caption, const QString& tip,
                    const char* colour = nullptr) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(tip);
    if (colour) button->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    // The window is never narrower than its captions.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + 16);
    return button;
}

// The level grid's font: the system's fixed-pitch font, so that channel cells line up.
QFont LevelGridFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

// A control's caption and tool tip given by resource texts (0: none), which LocalizeForm sets in
// the user's language.
template <class W>
W* Ids(W* control, int caption, int tip = 0) {
    // An id of 0 leaves no property behind. The control is handed back so that a call can wrap its
    // creation.
    if (caption > 0) control->setProperty("tag", caption);
    if (tip > 0) control->setProperty("toolTipId", tip);
    return control;
}

// The picture of a picture button of the top row, by its key: "AutoFixtOff", "AutoFixtOn",
// "MirrorDimUp", "MirrorDim".
void ShowButtonPicture(QPushButton* button, const char* key) {
    button->setIcon(DrawnToolbarImage(QString::fromLatin1(key)));
}

QLineEdit* Box(QWidget* parent, const char* name, const char* text) {
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(60);
    return box;
}

// Keeps the digits, "." and ",": the characters of a time.
bool TimeCharacter(const QString& text) {
    // An empty text passes the loop and counts as valid; eventFilter tests for keys without text
    // before it asks.
    for (QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',')) return false;
    return true;
}

}  // namespace

// Turns a level of 0 to 255 into a percentage of at least two digits: 13 is 5.1 percent and gives
// "05", 128 gives "50", 255 gives "100". Zero or less gives an empty text, so a dark channel's
// cell stays blank, while level 1 (0.4 percent) still shows "00".
std::string CueLevelText(int16_t level) {
    if (level <= 0) return {};
    const double percent = level / 255.0 * 100.0;
    const int32_t whole = vb::CLng(percent);
    std::string text = std::to_string(whole);
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

// --- the level grid -----------------------------------------------------------------------

CueLevelGrid::CueLevelGrid(frmCueEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("LevelWin"));
    setFont(LevelGridFont());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setMinimumSize(200, 120);
}

// The grid is measured in widths of the digit 0, which holds for every character only with a
// fixed-pitch font. Never below 1, since GetChannelNum and SetupGrid divide by it.
double CueLevelGrid::CharWidth() const {
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

// Half the height of a cell: the number takes one line and the level the next. At least 1, as it
// is a divisor too.
double CueLevelGrid::LineHeight() const {
    return std::max(1, fontMetrics().height());
}

// Finds the channel under a point, the reverse of CellRect. Cells are 3 characters wide after a
// margin of 1, and 2 lines high; columns count from 1, rows from 0. With characters of 8 by 15
// pixels, 10 cells per row and TopRow 2, the point (60, 40) gives column 3 and row 2 + 1 = 3, so
// channel 10 * 3 + 3 = 33. The result can lie past the last channel, so callers must check it.
int32_t CueLevelGrid::GetChannelNum(double x, double y, int32_t& column, int32_t& row) const {
    const int32_t perRow = std::max<int32_t>(1, editor_.CellsPerRow);
    column = static_cast<int32_t>(std::floor((x / CharWidth() - 1.0) / 3.0)) + 1;
    // A point in the left margin counts as the first column, one to the right of the cells as the
    // last.
    column = std::clamp(column, 1, perRow);
    row = editor_.TopRow + static_cast<int32_t>(std::floor(std::abs(y) / LineHeight() / 2.0));
    row = std::min<int32_t>(row, std::max<int32_t>(0, editor_.RowCount));
    return perRow * row + column;
}

// The place of a channel's cell in the widget, in pixels. With the numbers used at GetChannelNum,
// channel 33 lands in row 1 below the top and column 3, at x 56 and y 30. A channel scrolled off
// above gives an empty rectangle; one below the visible part still gets its place there.
QRect CueLevelGrid::CellRect(int32_t channel) const {
    const int32_t perRow = std::max<int32_t>(1, editor_.CellsPerRow);
    const int32_t row = (channel - 1) / perRow - editor_.TopRow;
    const int32_t column = (channel - 1) % perRow + 1;
    // Channel 0 needs a test of its own: (0 - 1) / perRow is cut to 0, so with TopRow 0 it would
    // pass for a channel of the first row.
    if (row < 0 || channel < 1) return {};
    const double cw = CharWidth(), lh = LineHeight();
    return QRect(static_cast<int>((3 * column - 2) * cw), static_cast<int>(2 * row * lh),
                 static_cast<int>(3 * cw), static_cast<int>(2 * lh));
}

void CueLevelGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Without a column count or a live entry only the black ground is drawn.
    if (editor_.CellsPerRow <= 0 || !CueList.InRange(0)) return;
    const Cue& live = CueList(0);
    const double cw = CharWidth(), lh = LineHeight();
    // The texts are drawn a little smaller than the cell, so that neighbours stay apart.
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.8);
    painter.setFont(small);
    const int32_t channels = ChannelCount();
    // ch runs on from row to row, so only the first one is worked out: TopRow 2 with 10 cells per
    // row starts at channel 21.
    int32_t ch = editor_.TopRow * editor_.CellsPerRow + 1;
    // The bound lets a row that is only partly visible at the bottom be drawn too.
    for (int32_t r = 0; 2 * r * lh < height() + lh && ch <= kDmxChannels; ++r) {
        for (int32_t i = 1; i <= editor_.CellsPerRow && ch <= kDmxChannels; ++i, ++ch) {
            const QRectF number((3 * i - 2) * cw, 2 * r * lh, 3 * cw, lh);
            const QRectF level((3 * i - 2) * cw, (2 * r + 1) * lh, 3 * cw, lh);
            // Cells past the design's last channel carry no number, but their live level is still
            // drawn, up to kDmxChannels.
            if (ch <= channels) {
                QColor colour = Qt::white;
                // -1 marks a selected channel. Selection is tested first, so a channel both
                // selected and patched shows blue, not cyan.
                if (live.Selected(ch) == -1)
                    colour = QColor(80, 140, 255);
                else if (ChannelIsPatched(ch))
                    colour = Qt::cyan;
                painter.setPen(colour);
                painter.drawText(number, Qt::AlignCenter,
                                 QStringLiteral("%1").arg(ch, 3, 10, QLatin1Char('0')));
            }
            painter.setPen(QColor(255, 60, 60));
            painter.drawText(level, Qt::AlignCenter,
                             QString::fromStdString(CueLevelText(live.Levels(ch))));
        }
    }
}

void CueLevelGrid::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    RunEventHandler(
        [&] { editor_.LevelWin_MouseDown(event->button(), event->modifiers(), at.x(), at.y()); });
}

// Qt sends the release to the widget where the button went down, so after a drag the point can lie
// outside the grid.
void CueLevelGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    RunEventHandler(
        [&] { editor_.LevelWin_MouseUp(event->button(), event->modifiers(), at.x(), at.y()); });
}

// The number of columns depends on the grid's own width, which the layout can change, so it is
// counted again here as well as when the window is resized.
void CueLevelGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    editor_.SetupGrid();
}

// --- the window -----------------------------------------------------------------------------

frmCueEditor::frmCueEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCueEditor"));
    setWindowTitle(QStringLiteral("Cue Editor"));
    setProperty("tag", 4880);
    setWindowIcon(ProgramIcon());
    // Must come before the lists and the grid are filled: the slider, the selection and the
    // channel check index entry 0 without testing that it exists.
    EnsureLiveState();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout;
    // The index of a button is the number that cmdButton_Click switches on, which is why the
    // numbers have gaps and do not follow the order on screen.
    cmdButton[14] =
        Button(this, QStringLiteral("Stop"), QStringLiteral("Stop/Pause current cue"), "#ff4040");
    cmdButton[13] = Button(this, QStringLiteral("GO"),
                           QStringLiteral("Playback currently selected cue"), "#40d040");
    cmdButton[2] =
        Ids(Button(this, QStringLiteral("New"), QStringLiteral("Insert Cue")), 1140, 4882);
    cmdButton[3] =
        Ids(Button(this, QStringLiteral("Delete"), QStringLiteral("Delete Cue")), 1144, 4883);
    cmdButton[9] =
        Ids(Button(this, QStringLiteral("Record Cue"), QStringLiteral("Record Cue"), "#ffc0c0"),
            4886, 4886);
    cmdButton[12] =
        Ids(Button(this, QStringLiteral("Black Out"), QStringLiteral("Black Out")), 4887, 4887);
    // The two display toggles show pictures only; their names are their tool tips.
    cmdButton[10] = Ids(Button(this, QString(), QStringLiteral("Moving Lights 'ON'")), 0, 4892);
    cmdButton[11] = Ids(Button(this, QString(), QStringLiteral("Invert Dimmer Levels")), 0, 4893);
    for (QPushButton* toggle : {cmdButton[10], cmdButton[11]}) {
        toggle->setCheckable(true);
        toggle->setIconSize(QSize(20, 20));
        toggle->setMinimumWidth(40);
    }
    ShowButtonPicture(cmdButton[10], "AutoFixtOff");
    ShowButtonPicture(cmdButton[11], "MirrorDimUp");
    cmdChanChk[0] = Button(this, QStringLiteral("Run Channel Check"), QString(), "#40d040");
    cmdChanChk[1] = Ids(Button(this, QStringLiteral("Next"), QString()), 3091);
    cmdChanChk[2] = Ids(Button(this, QStringLiteral("Back"), QString()), 3092);
    // Made wide enough for the longer of its two captions, so that the row does not shift when the
    // check starts or stops.
    cmdChanChk[0]->setMinimumWidth(
        cmdChanChk[0]->fontMetrics().horizontalAdvance(QStringLiteral("Stop Channel Check")) + 16);
    // Next and Back have a channel to leave only while a check runs; cmdChanChk_Click switches
    // them on and off with it.
    cmdChanChk[1]->setEnabled(false);
    cmdChanChk[2]->setEnabled(false);
    cmdButton[0] = Ids(Button(this, QStringLiteral("DMX OFF"),
                              QStringLiteral("Transmit DMX Output signal"), "#ff4040"),
                       770, 2299);
    // This is the order from left to right. Button 0 is added after the channel check buttons and
    // so stands last.
    for (int i : {14, 13, 2, 3, 9, 12, 10, 11}) {
        top->addWidget(cmdButton[static_cast<size_t>(i)]);
        connect(cmdButton[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdButton_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        top->addWidget(cmdChanChk[static_cast<size_t>(i)]);
        connect(cmdChanChk[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdChanChk_Click(i); });
    }
    top->addWidget(cmdButton[0]);
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { cmdButton_Click(0); });
    top->addStretch(1);
    root->addLayout(top);

    auto* fields = new QGridLayout;
    // captions, captionIds and row go by the same index, which is also the column in the layout. A
    // new field needs an entry at the same place in each of them, and a higher count in both
    // loops.
    const char* captions[] = {
        "Cue:", "Link:", "In:", "Out:", "Wait:", "Delay:", "Follow:", "Group:"};
    // "Out:" keeps its caption: the text of its id is the rental company's label of the order.
    const int captionIds[] = {4896, 4898, 4900, 0, 4904, 4906, 4908, 628};
    for (int i = 0; i < 8; ++i) {
        auto* label = Ids(new QLabel(QString::fromLatin1(captions[i]), this), captionIds[i]);
        label->setAlignment(Qt::AlignCenter);
        fields->addWidget(label, 0, i);
    }
    selectedCue = new QLabel(this);
    selectedCue->setObjectName(QStringLiteral("selectedCue"));
    selectedCue->setAlignment(Qt::AlignCenter);
    selectedCue->setFrameShape(QFrame::Box);
    selectedCue->setStyleSheet(QStringLiteral("background-color: #40d040; font-weight: bold;"));
    selectedCue->setMinimumWidth(60);
    LinkSelect = new QComboBox(this);
    FadeIn = Box(this, "FadeIn", "4");
    FadeOut = Box(this, "FadeOut", "0");
    FadeOut->setToolTip(QStringLiteral("Fade Out field only used in USITT Cue File Export"));
    CueWait = Box(this, "CueWait", "0");
    CueDelay = Box(this, "CueDelay", "0");
    AutoFollow = Box(this, "AutoFollow", "NO");
    // Typing is shut out, so the text is "YES" or "NO" as set by a double-click in eventFilter or
    // by the selected cue.
    AutoFollow->setReadOnly(true);
    AutoFollow->setToolTip(QStringLiteral("Double-click: YES or NO"));
    GroupSelect = new QComboBox(this);
    QWidget* row[] = {selectedCue, LinkSelect, FadeIn,     FadeOut,
                      CueWait,     CueDelay,   AutoFollow, GroupSelect};
    for (int i = 0; i < 8; ++i) fields->addWidget(row[i], 1, i);
    root->addLayout(fields);

    auto* body = new QHBoxLayout;
    PresetSelect = new QListWidget(this);
    PresetSelect->setObjectName(QStringLiteral("PresetSelect"));
    PresetSelect->setMaximumWidth(110);
    body->addWidget(PresetSelect);
    auto* right = new QVBoxLayout;
    auto* note = new QHBoxLayout;
    note->addWidget(Ids(new QLabel(QStringLiteral("Note:"), this), 4910));
    CueNote = new QLineEdit(this);
    CueNote->setObjectName(QStringLiteral("CueNote"));
    note->addWidget(CueNote);
    right->addLayout(note);
    auto* grid = new QHBoxLayout;
    auto* slider = new QVBoxLayout;
    slider->addWidget(Ids(new QLabel(QStringLiteral("Level"), this), 4912), 0, Qt::AlignHCenter);
    ChLevelLabel = new QLabel(QStringLiteral("0%"), this);
    ChLevelLabel->setMinimumWidth(
        ChLevelLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    ChLevelLabel->setAlignment(Qt::AlignCenter);
    slider->addWidget(ChLevelLabel, 0, Qt::AlignHCenter);
    ChLevelSlider = new QScrollBar(Qt::Vertical, this);
    ChLevelSlider->setObjectName(QStringLiteral("ChLevelSlider"));
    // The slider works in DMX levels, not in percent; ChLevelSlider_Change works out the
    // percentage for the label. The page step of 26 is about a tenth of the range.
    ChLevelSlider->setRange(0, 255);
    MakeScrollBarRunUpwards(ChLevelSlider);  // 255 at the top
    ChLevelSlider->setPageStep(26);
    slider->addWidget(ChLevelSlider, 1, Qt::AlignHCenter);
    grid->addLayout(slider);
    LevelWin = new CueLevelGrid(*this, this);
    grid->addWidget(LevelWin, 1);
    ChScrollBar = new QScrollBar(Qt::Vertical, this);
    ChScrollBar->setObjectName(QStringLiteral("ChScrollBar"));
    grid->addWidget(ChScrollBar);
    right->addLayout(grid, 1);
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    // This signal also comes when code changes the row, so the arrow keys and the SelectEntry hook
    // load the cue's fields by the same path. FillCueLists blocks it while it rebuilds the list.
    connect(PresetSelect, &QListWidget::currentRowChanged, this,
            [this] { RunEventHandler([this] { PresetSelect_Click(); }); });
    connect(PresetSelect, &QListWidget::itemDoubleClicked, this,
            [this] { RunEventHandler([this] { PresetSelect_DblClick(); }); });
    // activated comes only from the user's choice, also when the same group is chosen again.
    // Filling the box in ShowDesignInHand therefore selects no channels, and a group can be picked
    // anew after its channels were cleared.
    connect(GroupSelect, QOverload<int>::of(&QComboBox::activated), this,
            [this] { GroupSelect_Click(); });
    connect(ChLevelSlider, &QScrollBar::valueChanged, this, [this] { ChLevelSlider_Change(); });
    connect(ChScrollBar, &QScrollBar::valueChanged, this, [this] { ChScrollBar_Change(); });
    for (QLineEdit* box : {FadeIn, FadeOut, CueWait, CueDelay, CueNote, AutoFollow})
        box->installEventFilter(this);
    // The window sees every key first, wherever the focus is.
    installEventFilter(this);
    // Has to follow the making of all the controls: one added later would not pass its keys
    // through here. The boxes that already have the filter do not get it twice, since Qt moves an
    // installed filter instead of adding it again.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    // The texts in the user's language; a button is never narrower than its caption.
    LocalizeForm(this);
    LevelWin->setFont(LevelGridFont());  // keeps its own font: the cells are measured in it
    for (QPushButton* button : findChildren<QPushButton*>())
        if (!button->text().isEmpty())
            button->setMinimumWidth(
                std::max(button->minimumWidth(),
                         button->fontMetrics().horizontalAdvance(button->text()) + 16));

    // The lists, the groups, the DMX state, the patch and the grid.
    ShowDesignInHand();

    // These functions capture this window, so they may not outlive it; Form_Unload replaces them
    // with an empty set. DrawLevelInfo only asks for a repaint, so several calls in a row can end
    // in one paint.
    CueEditorHooks hooks;
    hooks.DrawLevelInfo = [this] { LevelWin->update(); };
    hooks.ShowPlayed = [this](int16_t cue) { selectedCue->setText(QString::number(cue)); };
    hooks.SelectedEntry = [this] { return SelectedEntry(); };
    hooks.SelectEntry = [this](int16_t entry) {
        PresetSelect->setCurrentRow(entry);
        // When no row was selected already, setting the row to -1 changes nothing and sends no
        // signal. The direct call makes sure that the boxes then show the fields of live entry 0.
        if (entry < 0) PresetSelect_Click();
    };
    hooks.DrawingWindowLoaded = [] { return FindDrawingWindow() != nullptr; };
    hooks.ShowDmxState = [this] { ShowDmxButton(); };
    SetCueEditorHooks(hooks);
    Playback().CueEditorOpen = -1;
    const WindowSlot& slot = WindowSlots(kWindowSlotCueEditor);
    // The stored size, but at least 820 by 300 pixels; a slot with no stored size gives that
    // minimum.
    resize(std::max(820, slot.Width / kTwips), std::max(300, slot.Height / kTwips));
}

// Covers a window that is destroyed without having been closed. After a close the call returns at
// once, and false keeps it from touching the main window's toolbar during destruction.
frmCueEditor::~frmCueEditor() {
    Form_Unload(false);
}

void frmCueEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SetupGrid();
    // The stored place is applied on the first show only, so that hiding and showing the window
    // again does not undo a move by the user.
    if (placed_) return;
    placed_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const WindowSlot& slot = WindowSlots(kWindowSlotCueEditor);
    // Outside an MDI subwindow, or with no stored width, the window stays where it was put.
    if (!sub || slot.Width <= 0) return;
    // The normal place is set before the window is minimized or maximized, so that restoring it
    // has a place to return to.
    SetNormalPlace(
        sub, PlaceOnShow(sub, QRect(std::max(0, slot.Left / kTwips), std::max(0, slot.Top / kTwips),
                                    std::max(820, slot.Width / kTwips),
                                    std::max(300, slot.Height / kTwips))));
    if (slot.State == 1) sub->showMinimized();
    if (slot.State == 2) sub->showMaximized();
}

// The selected row, or -1 with none. Callers add 1 for the cue number, so no selection becomes 0,
// the live entry.
int16_t frmCueEditor::SelectedEntry() const {
    return static_cast<int16_t>(PresetSelect->currentRow());
}

// Builds both lists again from CueList and selects the given row. Signals are blocked, so that
// clearing and refilling do not load cues on the way; the fields are loaded once, at the end.
void frmCueEditor::FillCueLists(int select) {
    const QSignalBlocker quiet(PresetSelect);
    PresetSelect->clear();
    LinkSelect->clear();
    // "No Link" takes index 0, so that the index of every other item is the number of the cue it
    // links to.
    LinkSelect->addItem(QStringLiteral("No Link"));
    for (int32_t i = 1; i <= CueList.UBound(); ++i) {
        PresetSelect->addItem(ResourceText(4896) + QStringLiteral(" %1").arg(i));
        LinkSelect->addItem(QString::number(i));
    }
    LinkSelect->setCurrentIndex(0);
    // A row past the end becomes the last one: 5 with three cues gives row 2. In an empty list it
    // becomes -1, no selection.
    if (select >= PresetSelect->count()) select = PresetSelect->count() - 1;
    PresetSelect->setCurrentRow(select);
    // With no cue selected the boxes keep what they show.
    if (PresetSelect->currentRow() >= 0) PresetSelect_Click();
}

// Brings the whole window in line with the design in memory. The last cue is selected: three cues
// give row 2, none gives -1.
void frmCueEditor::ShowDesignInHand() {
    FillCueLists(CueList.UBound() - 1);
    GroupSelect->clear();
    if (GroupNames.IsCreated())
        for (int32_t g = 1; g <= GroupNames.UBound(); ++g)
            GroupSelect->addItem(QString::fromStdString(GroupNames(g)));
    ShowDmxButton();
    SetupDMXPatch();
    TopRow = 0;
    SetupGrid();
}

void frmCueEditor::ShowDmxButton() {
    // Output goes before input: with both flags set the button shows "DMX OUT". Either one makes
    // it green.
    const bool out = Dmx().DmxOutputOn != 0, in = !out && Dmx().DmxInputOn != 0;
    cmdButton[0]->setText(out  ? QStringLiteral("DMX OUT")
                          : in ? QStringLiteral("DMX IN")
                               : QStringLiteral("DMX OFF"));
    cmdButton[0]->setStyleSheet(
        QStringLiteral("background-color: %1;")
            .arg(out || in ? QStringLiteral("#00ff00") : QStringLiteral("#ff4040")));
}

// Works out columns, rows and the scroll range from the grid's width and the channel count. A grid
// 400 pixels wide with characters of 8 holds 50 characters, so floor(49 / 3) = 16 cells per row;
// 100 channels then need (100 + 15) / 16 = 7 rows, and the bar runs from 0 to 6.
void frmCueEditor::SetupGrid() {
    // Resize events can arrive before the constructor has made both controls.
    if (!LevelWin || !ChScrollBar) return;
    const double inner = LevelWin->width() / LevelWin->CharWidth();
    CellsPerRow = static_cast<int16_t>(std::max(1.0, std::floor((inner - 1.0) / 3.0)));
    const int32_t channels = ChannelCount();
    RowCount = static_cast<int16_t>(channels == 0 ? 0 : (channels + CellsPerRow - 1) / CellsPerRow);
    // A shorter range can move the bar's value by itself. Blocking its signal keeps
    // ChScrollBar_Change from writing TopRow in the middle; TopRow is brought into range here and
    // then given to the bar.
    const QSignalBlocker quiet(ChScrollBar);
    ChScrollBar->setRange(0, std::max(0, RowCount - 1));
    if (TopRow > ChScrollBar->maximum()) TopRow = static_cast<int16_t>(ChScrollBar->maximum());
    ChScrollBar->setValue(TopRow);
    LevelWin->update();
}

void frmCueEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetupGrid();
}

void frmCueEditor::Form_Activate() {
    if (frmMain* frame = MainFrame()) {
        frame->ApplyToolbarForWindow(this);
        frame->SyncToolbarViewMenu(this);
    }
}

void frmCueEditor::closeEvent(QCloseEvent* event) {
    Form_Unload(true);
    event->accept();
}

void frmCueEditor::Form_Unload(bool toolbar) {
    // Closing and then destroying the window both lead here, but the work is done once.
    if (unloaded_) return;
    unloaded_ = true;
    Playback().CueEditorOpen = 0;
    StopCue();
    // From here on playback code can no longer call into this window.
    SetCueEditorHooks({});
    ResumeNextStep([this] { StoreWindowPlace(kWindowSlotCueEditor, this); });
    // DMX output does not outlast this window: the universe is closed and the flag cleared, so
    // that ApplyLevel and the button do not take it for open.
    if (Dmx().DmxOutputOn != 0) {
        CloseDmxUniverse();
        Dmx().DmxOutputOn = 0;
    }
    if (!toolbar) return;
    // Gives the toolbar and the View menu back to the main window, the counterpart of
    // Form_Activate.
    if (frmMain* frame = MainFrame()) {
        frame->ApplyToolbarForWindow(frame);
        frame->SyncToolbarViewMenu(frame);
    }
}

bool frmCueEditor::RunWindowCommand(std::string_view command, std::optional<int16_t>) {
    // false tells the caller that the command is not one of this window's.
    if (command != "mnuFileSave_Click") return false;
    mnuFileSave_Click();
    return true;
}

// Has to name the same commands that RunWindowCommand carries out.
bool frmCueEditor::KnowsWindowCommand(std::string_view command, std::optional<int16_t>) const {
    return command == "mnuFileSave_Click";
}

// --- the cue list ---------------------------------------------------------------------------

void frmCueEditor::PresetSelect_Click() {
    const int32_t n = SelectedEntry() + 1;
    // The list can show a cue that CueList no longer has. It is then rebuilt with no row selected,
    // and because of that FillCueLists does not call back here, which ends the recursion.
    if (!CueList.InRange(n)) {
        FillCueLists(-1);
        return;
    }
    const Cue& cue = CueList(n);
    FadeIn->setText(QString::fromStdString(CueTimeText(cue.FadeIn)));
    FadeOut->setText(QString::fromStdString(CueTimeText(cue.FadeOut)));
    CueDelay->setText(QString::fromStdString(CueTimeText(cue.Delay)));
    CueWait->setText(QString::fromStdString(CueTimeText(cue.Wait)));
    AutoFollow->setText(cue.Follow != 0 ? QStringLiteral("YES") : QStringLiteral("NO"));
    CueNote->setText(QString::fromStdString(cue.Note));
    // The live entry, reached with no row selected, fills the boxes but has no link to show.
    if (n == 0) return;
    // The link is kept as text; its number is the index in LinkSelect, so 0 is "No Link" and 4 is
    // cue 4.
    int32_t link = 0;
    ResumeNextStep([&] { link = vb::CLng(vb::Val(cue.Link)); });
    if (link >= 0 && link < LinkSelect->count()) LinkSelect->setCurrentIndex(link);
}

void frmCueEditor::PresetSelect_DblClick() {
    const int16_t n = static_cast<int16_t>(SelectedEntry() + 1);
    fade2Cue(n, 0);
    // The same label that the ShowPlayed hook writes.
    selectedCue->setText(QString::number(n));
}

// Left goes to the row above; Right follows the cue's link, or goes to the next row if the link
// names no listed cue. With five cues, cue 2 linked to 4 leads to row 3, and without a link to row
// 2. Both keys count as taken even when the selection cannot move, so the list does not act on
// them itself.
bool frmCueEditor::PresetSelect_KeyDown(int key) {
    const int row = PresetSelect->currentRow(), count = PresetSelect->count();
    if (key == Qt::Key_Left) {
        if (row > 0) PresetSelect->setCurrentRow(row - 1);
        return true;
    }
    if (key != Qt::Key_Right) return false;
    if (row < 0 || !CueList.InRange(row + 1)) return true;
    int32_t link = 0;
    ResumeNextStep([&] { link = vb::CLng(vb::Val(CueList(row + 1).Link)); });
    if (link > 0 && link <= count)
        PresetSelect->setCurrentRow(link - 1);
    else if (row + 1 < count)
        PresetSelect->setCurrentRow(row + 1);
    return true;
}

// --- the buttons ------------------------------------------------------------------------------

void frmCueEditor::cmdButton_Click(int index) {
    const int16_t selected = SelectedEntry();
    switch (index) {
        case 0: {
            frmDMXSetup setup(this);
            setup.exec();
            // The dialog is modal, so the DMX state as it left it can be shown as soon as exec
            // returns.
            ShowDmxButton();
            break;
        }
        case 2: {
            // The new cue takes the number of the selected one, or 1 with none selected. With row
            // 2 selected n is 3, and the refilled list selects row 2 again, which is now the new
            // cue.
            const int16_t n = selected < 0 ? int16_t{1} : static_cast<int16_t>(selected + 1);
            ResumeNextStep([&] { InsertPreset(n); });
            DesignModified = -1;
            FillCueLists(n - 1);
            break;
        }
        case 3:
            // Neither an empty selection nor row 0 gets past this test, so cue 1 is not deleted
            // here.
            if (selected >= 1) {
                const int16_t n = static_cast<int16_t>(selected + 1);
                ResumeNextStep([&] { DeletePreset(n); });
                DesignModified = -1;
                // Selects the cue that now has the deleted number, or the last one. When five cues
                // become four, deleting cue 3 selects row 2, and deleting cue 5 selects min(5, 4)
                // - 1 = row 3.
                FillCueLists(std::min<int>(n, CueList.UBound()) - 1);
            }
            break;
        case 9: {
            // Filled by position: the delay stands before the wait here, while the window shows
            // them the other way round.
            CueFieldTexts fields{FadeIn->text().toStdString(),     FadeOut->text().toStdString(),
                                 CueDelay->text().toStdString(),   CueWait->text().toStdString(),
                                 AutoFollow->text().toStdString(), CueNote->text().toStdString()};
            const int16_t n = static_cast<int16_t>(selected + 1);
            // Without a selection n is 0, the live entry, which is the source of a recording and
            // not a place for one.
            if (n < 1) break;
            // The live levels as they stand at the click, even where a fade's steps on the
            // screen lag behind it.
            CatchUpLiveLevels();
            LevelWin->update();
            ResumeNextStep([&] {
                SavePreset(n, std::to_string(std::max(0, LinkSelect->currentIndex())), fields);
            });
            DesignModified = -1;
            break;
        }
        case 10:
        case 11: {
            int16_t& flag = index == 10 ? MovingLightsOn : InvertDimmers;
            // Flags are -1 for on and 0 for off. The reference makes both toggles share these
            // lines.
            flag = flag == 0 ? int16_t{-1} : int16_t{0};
            // The click has already flipped the checkable button; setting it from the flag keeps
            // the two in step.
            cmdButton[static_cast<size_t>(index)]->setChecked(flag != 0);
            if (index == 10)
                ShowButtonPicture(cmdButton[10], flag ? "AutoFixtOn" : "AutoFixtOff");
            else
                ShowButtonPicture(cmdButton[11], flag ? "MirrorDim" : "MirrorDimUp");
            ResumeNextStep([&] {
                ShowPreset(static_cast<int16_t>(selected + 1), MovingLightsOn, InvertDimmers);
            });
            break;
        }
        case 12:
            // The drawing window's View > Black Out, as its menu item switches it.
            if (QWidget* cad = FindDrawingWindow())
                if (QAction* item = DrawingWindowItem(*cad, QStringLiteral("mnuViewBO")))
                    item->trigger();
            // Runs whether or not a drawing window is open.
            BlackOutLevels();
            break;
        case 13:
            GoCue();
            break;
        case 14:
            StopCue();
            break;
        default:
            break;
    }
}

void frmCueEditor::mnuFileSave_Click() {
    // A design with no name, or still under the path for unnamed designs, has to be given one
    // first. The paths are compared without regard to case.
    if (CurrentFileName.empty() || vb::LCase(CurrentFileName) == vb::LCase(UnnamedDesignPath())) {
        frmFileSaveAs window(this);
        window.exec();
        // The drawing window names the file the design now has.
        if (QWidget* cad = FindDrawingWindow(); cad && window.Saved())
            DrawingWindowShowSavedDesign(*cad, window.purgeInv->isChecked());
        return;
    }
    BusyPointer busy;
    QWidget* cad = FindDrawingWindow();
    // An empty result means that no drawing window did the saving, and the design is then saved
    // directly. true or false is the outcome of a save the drawing window carried out, and must
    // not lead to a second one.
    const std::optional<bool> shown =
        cad ? DrawingWindowSaveShowingProgress(*cad, CurrentFileName) : std::nullopt;
    const bool saved = shown ? *shown : SaveDesignAs(CurrentFileName, false);
    if (!saved) {
        // After a failed save the design has to count as changed, or its changes could be taken
        // for stored.
        DesignModified = -1;
        MsgBox("The design was not saved: it keeps its changes, which are not yet in " +
                   CurrentFileName + ".",
               vbOKOnly | vbExclamation);
    }
}

// --- levels, the grid and the selection -------------------------------------------------------

void frmCueEditor::ApplyLevel(int32_t channel, int16_t level) {
    // Sets one channel's level in the three places that keep it: the output if it is on, the plot,
    // and the live entry. Channels outside 1 to kDmxChannels are dropped, as they index the live
    // arrays. The grid is not repainted here, so that callers which loop over channels do it once
    // at the end.
    if (channel < 1 || channel > kDmxChannels) return;
    if (Dmx().DmxOutputOn != 0) WriteDmxChannel(channel, level);
    // The plot is given the channel as text with a leading space, " 12" for channel 12.
    ResumeNextStep([&] { ApplyDmxChannelLevel(" " + std::to_string(channel), level); });
    CueList(0).Levels(channel) = level;
}

void frmCueEditor::ChLevelSlider_Change() {
    const int value = ChLevelSlider->value();
    ChLevelLabel->setText(QStringLiteral("%1%").arg(vb::CLng(value / 255.0 * 100.0)));
    {
        // One DmxOutputStep spans the whole loop and is ended after the last channel. With nothing
        // selected no level changes, and the slider only holds the level that a later Ctrl-click
        // applies.
        DmxOutputStep frame;
        for (int32_t c = 1; c <= kDmxChannels; ++c)
            if (CueList(0).Selected(c) != 0) ApplyLevel(c, static_cast<int16_t>(value));
        frame.End();
    }
    LevelWin->update();
}

// Moves the slider, whose valueChanged signal then sets the levels through ChLevelSlider_Change. A
// value the slider already has gives no signal, and so no levels.
void frmCueEditor::SetSlider(int value) {
    ChLevelSlider->setValue(std::clamp(value, 0, 255));
}

void frmCueEditor::ChScrollBar_Change() {
    TopRow = static_cast<int16_t>(ChScrollBar->value());
    LevelWin->update();
}

// Leaves the repaint to the caller.
void frmCueEditor::ClearSelectedChannels() {
    for (int32_t c = 1; c <= kDmxChannels; ++c) CueList(0).Selected(c) = 0;
}

// Adds the group's channels to the selection without clearing it, so several groups can be picked
// one after another.
void frmCueEditor::SelectGroupChannels(int32_t group) {
    for (int32_t c = 1; c <= kDmxChannels; ++c)
        if (PatchLookup().ChannelGroups(c) == group) CueList(0).Selected(c) = -1;
    LevelWin->update();
}

void frmCueEditor::GroupSelect_Click() {
    if (GroupSelect->currentIndex() >= 0) SelectGroupChannels(GroupSelect->currentIndex() + 1);
}

void frmCueEditor::LevelWin_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                      double x, double y) {
    if (button != Qt::LeftButton) return;
    int32_t column = 0, row = 0;
    // A press with Shift, Ctrl or Alt keeps the anchor of the last plain press, and the range at
    // the release then runs from there.
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0)
        AnchorChannel = LevelWin->GetChannelNum(x, y, column, row);
}

void frmCueEditor::LevelWin_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                    double x, double y) {
    int32_t column = 0, row = 0;
    const int32_t channel = LevelWin->GetChannelNum(x, y, column, row);
    if (button == Qt::RightButton) {
        ClearSelectedChannels();
        LevelWin->update();
        return;
    }
    if (button != Qt::LeftButton) return;
    // While a channel check runs, a left click chooses the channel to check and leaves the
    // selection as it is.
    if (ChannelCheckOn != 0) {
        if (channel < 1 || channel > ChannelCount()) return;
        // The order matters: the old channel gets its level back before the new one's is read. If
        // the same channel is clicked again, its own level is remembered and not the 255 of the
        // check.
        SetCheckChannelLevel(CheckChannelFormerLevel);
        CheckChannel = channel;
        CheckChannelFormerLevel = CueList(0).Levels(CheckChannel);
        SetCheckChannelLevel(255);
        return;
    }
    EndChannel = channel;
    // True for Ctrl alone; Ctrl together with Shift or Alt only changes the selection.
    const bool ctrl = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                      Qt::ControlModifier;
    {
        DmxOutputStep frame;
        // Turns the selection of each channel from the anchor to the release point: dragging from
        // 5 to 9 with 6 selected leaves 5, 7, 8 and 9 selected. A release before the anchor
        // changes nothing. The bounds keep the index within the live arrays.
        for (int32_t c = std::max(1, AnchorChannel); c <= std::min(EndChannel, kDmxChannels); ++c) {
            int16_t& flag = CueList(0).Selected(c);
            flag = flag == -1 ? int16_t{0} : int16_t{-1};
            // A Ctrl-click level goes to the plot and the output like any other level.
            if (flag == -1 && ctrl) ApplyLevel(c, static_cast<int16_t>(ChLevelSlider->value()));
        }
        frame.End();
    }
    LevelWin->update();
}

void frmCueEditor::SetCheckChannelLevel(int16_t level) {
    // CheckChannel is 0 when no check runs, and then nothing is sent.
    if (CheckChannel < 1 || CheckChannel > kDmxChannels) return;
    DmxOutputStep frame;
    ApplyLevel(CheckChannel, level);
    frame.End();
    LevelWin->update();
}

void frmCueEditor::cmdChanChk_Click(int index) {
    const int32_t last = ChannelCount();
    // The channel that leaves the check gets back the level it had before.
    auto move = [&](int32_t to) {
        // Works on the channel being left, so it has to run before CheckChannel changes. At either
        // end of the range the channel moves to itself, and restoring first keeps its remembered
        // level right.
        SetCheckChannelLevel(CheckChannelFormerLevel);
        CheckChannel = to;
        CheckChannelFormerLevel = CueList(0).Levels(CheckChannel);
        SetCheckChannelLevel(255);
    };
    if (index == 0) {
        ChannelCheckOn = ChannelCheckOn == 0 ? int16_t{-1} : int16_t{0};
        cmdChanChk[1]->setEnabled(ChannelCheckOn != 0);
        cmdChanChk[2]->setEnabled(ChannelCheckOn != 0);
        if (ChannelCheckOn != 0) {
            cmdChanChk[0]->setText(QStringLiteral("Stop Channel Check"));
            cmdChanChk[0]->setStyleSheet(QStringLiteral("background-color: #ff4040;"));
            // The check starts at channel 1. If that stands at 100 and channel 2 at 40, 100 is
            // remembered and 1 goes to 255; Next puts 1 back to 100, remembers 40 and raises 2;
            // stopping puts 2 back to 40.
            CheckChannel = 1;
            CheckChannelFormerLevel = CueList(0).Levels(1);
            SetCheckChannelLevel(255);
        } else {
            cmdChanChk[0]->setText(QStringLiteral("Run Channel Check"));
            cmdChanChk[0]->setStyleSheet(QStringLiteral("background-color: #40d040;"));
            SetCheckChannelLevel(CheckChannelFormerLevel);
            // Cleared only after the level is back, since SetCheckChannelLevel writes to
            // CheckChannel.
            CheckChannel = 0;
        }
        return;
    }
    if (ChannelCheckOn == 0 || CheckChannel < 1) return;
    // At the last or the first channel the check stays where it is and does not wrap round.
    if (index == 1) move(CheckChannel < last ? CheckChannel + 1 : CheckChannel);
    if (index == 2) move(CheckChannel > 1 ? CheckChannel - 1 : CheckChannel);
}

// --- keys -----------------------------------------------------------------------------------

bool frmCueEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The list's own arrow keys go first, then the window's commands, and the character rules
        // of the boxes last. A true result keeps the key from the control.
        if (watched == PresetSelect && PresetSelect_KeyDown(key->key())) return true;
        bool taken = false;
        // Tells Form_KeyDown which control the key was meant for; valid during that call only.
        keyTarget_ = watched;
        RunEventHandler([&] { taken = Form_KeyDown(key->key(), key->modifiers()); });
        keyTarget_ = nullptr;
        if (taken) return true;
        // The time boxes take the characters of a time only; Follow takes none.
        if (watched == AutoFollow && !key->text().isEmpty() && key->key() != Qt::Key_Tab)
            return true;
        // Backspace and the like carry a control character, which isPrint turns down, so editing
        // still works. Command letters such as G or R were taken above and do not get this far.
        if ((watched == FadeIn || watched == FadeOut || watched == CueWait ||
             watched == CueDelay) &&
            !key->text().isEmpty() && key->text().at(0).isPrint() && !TimeCharacter(key->text()))
            return true;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == AutoFollow) {
        AutoFollow->setText(AutoFollow->text() == QLatin1String("NO") ? QStringLiteral("YES")
                                                                      : QStringLiteral("NO"));
        return true;
    } else if (event->type() == QEvent::FocusIn) {
        // The zero timer selects the text after the current event is done. Selected at once, it
        // would be deselected again by the very mouse press that brought the focus.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used up and the control must not see it. Only Shift, Ctrl and Alt
// count as modifiers, so keys of the numeric pad work like the plain ones.
bool frmCueEditor::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier) {
        const int row = PresetSelect->currentRow(), count = PresetSelect->count();
        if (key == Qt::Key_Up && count >= 2 && row > 0) PresetSelect->setCurrentRow(row - 1);
        if (key == Qt::Key_Down && count >= 2 && row >= 0 && row < count - 1)
            PresetSelect->setCurrentRow(row + 1);
        // Taken also at the ends of the list, where the selection stays put, so that the focused
        // control does not react to it.
        return key == Qt::Key_Up || key == Qt::Key_Down;
    }
    if (held != 0) return false;
    // Typing in the note is never taken for a command.
    const bool inNote = keyTarget_ == CueNote || CueNote->hasFocus();
    switch (key) {
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            if (inNote && key == Qt::Key_Backspace) return false;
            // Clears the channel selection, yet the key is passed on: Backspace in a time box
            // still deletes a character.
            ClearSelectedChannels();
            LevelWin->update();
            return false;
        case Qt::Key_G:
        case Qt::Key_Space:
            if (inNote) return false;
            // Goes by way of the button's handler, so the key and the click do the same.
            cmdButton_Click(13);
            return true;
        case Qt::Key_R:
            if (inNote) return false;
            cmdButton_Click(9);
            return true;
        case Qt::Key_PageUp:
            // 25.5 is ten percent of the range, and the 2.55 of the arrow keys one percent.
            // SetSlider keeps the result within 0 to 255: from 240, Page Up ends at 255. These
            // keys, like Home, End and Insert, move the slider even while the note has the focus.
            SetSlider(vb::CInt(ChLevelSlider->value() + 25.5));
            return true;
        case Qt::Key_PageDown:
            SetSlider(vb::CInt(ChLevelSlider->value() - 25.5));
            return true;
        case Qt::Key_Up:
            SetSlider(vb::CInt(ChLevelSlider->value() + 2.55));
            return true;
        case Qt::Key_Down:
            SetSlider(vb::CInt(ChLevelSlider->value() - 2.55));
            return true;
        case Qt::Key_Home:
            SetSlider(255);
            return true;
        case Qt::Key_End:
            SetSlider(0);
            return true;
        case Qt::Key_Insert:
            // About half of 255.
            SetSlider(128);
            return true;
        case Qt::Key_D:
            if (inNote) return false;
            FadeOut->setFocus();
            return true;
        case Qt::Key_S:
        case Qt::Key_T:
            if (inNote) return false;
            FadeIn->setFocus();
            return true;
        default:
            return false;
    }
}

void RegisterCueEditorWindows(frmMain& frame) {
    // Registering makes no window yet; the function given here makes a new one each time it is
    // called.
    frame.RegisterWindow(
        QStringLiteral("frmCueEditor"), [](frmMain&) { return new frmCueEditor(); }, true);
}
