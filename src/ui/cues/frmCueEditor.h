#pragma once
// The cue editor: the cue list of the design, the fields of the selected cue, the grid of the
// live channel levels with its level slider and group picker, the playback buttons (Stop, GO,
// New, Delete, Record Cue, Black Out, the moving-lights and invert toggles), the channel check
// and the DMX button that opens the DMX set-up. A child window of the main frame, one at a time.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "shell/windowcommands.h"
#include "ui/common/designinhand.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class frmCueEditor;

// The level grid: the live state as cells of three characters, a channel line (the number, white
// when unpatched, cyan when patched, blue when selected) over a level line (the level in percent,
// red), row after row from the first row shown.
class CueLevelGrid : public QWidget {
  public:
    explicit CueLevelGrid(frmCueEditor& editor, QWidget* parent);
    // One character cell of the grid's font.
    double CharWidth() const;
    double LineHeight() const;
    // The channel under a point of the grid, and the 1-based column and 0-based row it found.
    int32_t GetChannelNum(double x, double y, int32_t& column, int32_t& row) const;
    // The rectangle of a channel's two lines, in pixels (empty when it is not shown).
    QRect CellRect(int32_t channel) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    frmCueEditor& editor_;
};

// The level text of a cell: empty for 0, else the percentage with at least two digits
// ("04", "50", "100").
std::string CueLevelText(int16_t level);

class frmCueEditor : public QWidget, public WindowCommandTarget, public DesignInHandFollower {
  public:
    explicit frmCueEditor(QWidget* parent = nullptr);
    ~frmCueEditor() override;

    // Buttons by their index: 0 DMX, 2 New, 3 Delete, 9 Record Cue, 10 Moving Lights 'ON',
    // 11 Invert Dimmer Levels, 12 Black Out, 13 GO, 14 Stop.
    std::array<QPushButton*, 15> cmdButton{};
    std::array<QPushButton*, 3> cmdChanChk{};  // 0 run/stop, 1 next, 2 back
    QLabel* selectedCue = nullptr;
    QComboBox* LinkSelect = nullptr;
    QLineEdit* FadeIn = nullptr;
    QLineEdit* FadeOut = nullptr;
    QLineEdit* CueWait = nullptr;
    QLineEdit* CueDelay = nullptr;
    QLineEdit* AutoFollow = nullptr;
    QComboBox* GroupSelect = nullptr;
    QListWidget* PresetSelect = nullptr;
    QLineEdit* CueNote = nullptr;
    QLabel* ChLevelLabel = nullptr;
    QScrollBar* ChLevelSlider = nullptr;
    CueLevelGrid* LevelWin = nullptr;
    QScrollBar* ChScrollBar = nullptr;

    // Window state.
    int16_t MovingLightsOn = 0;
    int16_t InvertDimmers = 0;
    int16_t CellsPerRow = 0;
    int16_t RowCount = 0;
    int16_t TopRow = 0;
    int32_t AnchorChannel = 0;
    int32_t EndChannel = 0;
    int32_t CheckChannel = 0;
    int16_t ChannelCheckOn = 0;
    int16_t CheckChannelFormerLevel = 0;

    void cmdButton_Click(int index);
    void cmdChanChk_Click(int index);
    void PresetSelect_Click();
    void PresetSelect_DblClick();
    // Left and Right in the cue list: the cue before; the cue this one links to (the next one
    // when it links to none). True when the key was one of them.
    bool PresetSelect_KeyDown(int key);
    void GroupSelect_Click();
    void ChLevelSlider_Change();
    void ChScrollBar_Change();
    // The mouse on the grid (buttons and modifiers as Qt gives them).
    void LevelWin_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x,
                            double y);
    void LevelWin_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x,
                          double y);
    // The window's own keys; true when the key was taken and goes no further.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void mnuFileSave_Click();

    // The cue list and the link list rebuilt from CueList; `select` is the entry then selected.
    void FillCueLists(int select);
    void SetupGrid();
    void SetCheckChannelLevel(int16_t level);
    void SelectGroupChannels(int32_t group);
    void ClearSelectedChannels();
    // One level set on a channel, as the slider sets it: to DMX, to the plot, to the live state.
    void ApplyLevel(int32_t channel, int16_t level);

    bool RunWindowCommand(std::string_view command, std::optional<int16_t> argument) override;
    bool KnowsWindowCommand(std::string_view command,
                            std::optional<int16_t> argument) const override;
    void Form_Activate() override;
    // The cue and link lists, the groups, the DMX patch and the grid of the design in hand.
    void ShowDesignInHand() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // `toolbar`: the main frame shows its own tool bar again (not while the frame goes).
    void Form_Unload(bool toolbar);
    void ShowDmxButton();
    void SetSlider(int value);
    int16_t SelectedEntry() const;

    bool unloaded_ = false;
    QObject* keyTarget_ = nullptr;  // the control a key went to
    bool placed_ = false;
};

// Makes the cue editor known to the main frame (Tasks > Cue Editor of the main and drawing
// windows, the tool bar) and gives playback the window's grid, list and the drawing window.
class frmMain;
void RegisterCueEditorWindows(frmMain& frame);
