#pragma once
// "Instrument Attributes": the modal window in which the user edits every attribute of one placed
// instrument on six pages (Instrument, Position, GEL Color, Gobo, Accessory, Patch), with the
// fixture picture and a preview of its symbol. The window shows the form model of
// attributes/instrumentattr.h and hands every edit to it; OK writes it into the instrument.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "attributes/instrumentattr.h"
#include "ui/qt/keypresses.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class PictureBox;

class InstrumentAttr : public QDialog {
    Q_OBJECT
  public:
    explicit InstrumentAttr(QWidget* parent = nullptr);

    // Fills the window from instrument `index` (LoadInstrumentAttributeForm's filling).
    void LoadForm(int32_t index);
    const InstrumentAttrForm& Form() const { return form_; }

    QTabBar* TabStrip1 = nullptr;
    std::vector<QFrame*> AttrFrame;  // the six pages

    // "Instrument" page.
    QLineEdit* InstrumentNumber = nullptr;
    QLineEdit* InstrumentManuf = nullptr;
    QLineEdit* InstrumentType = nullptr;
    QLineEdit* InstrumentModel = nullptr;
    QPushButton* SelectInst = nullptr;
    QLineEdit* LampCode = nullptr;
    QLineEdit* LampWattage = nullptr;
    QLineEdit* LampVoltage = nullptr;
    QComboBox* FocusOption = nullptr;
    QComboBox* BeamOrientation = nullptr;
    QComboBox* lstFocusStatus = nullptr;
    QCheckBox* chkHangStatus = nullptr;
    QLineEdit* FocusNote = nullptr;
    QLineEdit* InstrumentNote = nullptr;
    std::vector<QRadioButton*> GraphicOption;

    // "Position" page.
    QLineEdit* PosX = nullptr;
    QLineEdit* PosY = nullptr;
    std::vector<QLineEdit*> OrientAngle;
    std::vector<QLabel*> PositionLabel;  // 13 labels; 9 to 12 belong to the angle boxes
    std::vector<QLabel*> TenLabel;       // the four unit labels
    QLineEdit* PositionLocation = nullptr;
    QLineEdit* PositionTrim = nullptr;
    QLineEdit* FocusHeight = nullptr;
    QComboBox* InstLayer = nullptr;
    QLabel* ColorBox = nullptr;
    std::vector<QRadioButton*> ColorByOpt;
    QCheckBox* OverHang = nullptr;
    QCheckBox* ViewXSec = nullptr;
    QCheckBox* ViewFrontView = nullptr;
    QCheckBox* ResetAttr = nullptr;
    QCheckBox* ResetFocus = nullptr;

    // "GEL Color" page.
    QTableWidget* GelGrid = nullptr;
    std::vector<QComboBox*> ColorSelect;  // one picker, ColorSelect(0)
    QComboBox* FrameSelect = nullptr;
    QLabel* Label5_6 = nullptr;              // "Frame:"
    std::vector<QPushButton*> cmdExpendInv;  // 0 gobo inventory, 1 gel inventory

    // "Gobo" page.
    QTableWidget* goboGrid = nullptr;
    QComboBox* GoboSelect = nullptr;

    // "Accessory" page.
    QListWidget* AccyList = nullptr;
    QPushButton* ConfigAccy = nullptr;
    QTableWidget* AccyDataGrid = nullptr;

    // "Patch" page.
    QTableWidget* DataDisplay = nullptr;
    QComboBox* GrpSel = nullptr;
    std::vector<QLineEdit*> EditText;  // 0 the accessory grid's editor, 1 the patch grid's

    QLabel* InstImage = nullptr;
    PictureBox* gphDisplay = nullptr;
    QPushButton* CmdDataEditor = nullptr;
    QPushButton* InstAttrHelp = nullptr;
    QPushButton* OKInstrumentAttr = nullptr;
    QPushButton* CancelInstrumentAttr = nullptr;

    // Services the window calls; tests replace them. The fixture type pop-up returns the type
    // picked, nothing when dismissed. The colour dialog returns the colour chosen, nothing on
    // Cancel. The expendables editor opens on its gel (1) or gobo (2) page.
    std::function<std::optional<int16_t>()> PickFixtureType;
    std::function<std::optional<uint32_t>(uint32_t start)> ChooseColour;
    std::function<void(int tab)> ShowExpendablesEditor;
    // The accessory picker in its instrument mode: given the codes to preset, returns the codes
    // chosen, nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& preset)> PickAccessories;

    void TabStrip1_Click();
    void SelectInst_Click();
    void ColorBox_Click();
    void ConfigAccy_Click();
    void cmdExpendInv_Click(int index);
    void OKInstrumentAttr_Click();
    void CancelInstrumentAttr_Click();
    void CmdDataEditor_Click();
    void RefreshSymbolPreview();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildInstrumentPage(QFrame* page);
    void BuildPositionPage(QFrame* page);
    void BuildGelPage(QFrame* page);
    void BuildGoboPage(QFrame* page);
    void BuildAccessoryPage(QFrame* page);
    void BuildPatchPage(QFrame* page);
    void ConnectFields();

    // The form shown in the controls.
    void ShowForm();
    void ShowTypeFields();
    void ShowLayout();
    void ShowPicture();
    void ShowAccyList();
    void ShowLayerColour();
    void ShowColorBox();
    // A grid of the form shown in a table widget.
    void ShowGrid(QTableWidget* table, const FormGrid& grid, bool pictures = false);

    // In-cell editing of the patch grid (editor 1) and the accessory grid (editor 0).
    QTableWidget* GridOf(int editor) const;
    FormGrid& FormGridOf(int editor);
    CellAnchor AnchorOf(QTableWidget* table) const;
    void BeginCellEdit(int editor, int key);
    void CommitEdit(int editor);
    void EditMove(int editor, int key);
    // Tab (Shift+Tab back) in an edit box: commits it and moves to the next (previous) cell that
    // can be edited, row after row; the focus goes back to the grid.
    void EditTab(int editor, bool back);
    // Esc in an edit box: the edit ends without writing its text; the focus goes back to the grid.
    void EditAbandon(int editor);
    bool GridKeyPress(int editor, QKeyEvent* event);
    void GridMouseUp(int editor);
    void GelGrid_Click();
    void goboGrid_Click();
    void PlaceOver(QWidget* editor, QTableWidget* table, int row, int col, int width = -1);

    InstrumentAttrForm form_;
    CellAnchor anchor_[2];
    bool showing_ = false;
    // The edit boxes and the unit number box act on the release of a key they took.
    KeyPressesTaken editKeys_[2];
    KeyPressesTaken numberKeys_;
};

// Opens the window modally for instrument `index` (CurrentInstrument) and returns when it is
// closed: the drawing window's LoadInstrumentAttributeForm.
void ShowInstrumentAttributeWindow(int32_t index, QWidget* parent);
// Registers the window as the drawing window's instrument attribute window while `owner`
// lives.
void RegisterInstrumentAttributeWindow(QWidget* owner);
