#pragma once
// The quick symbol builder: turns the line items of a selection group into one graphic symbol
// of the symbol library, or shows a library symbol again so that its name, type and category
// can change. The window shows the working symbol on a canvas with zoom, pan, grid, bounding box
// and a set-origin mode, its name, type, category and 3D height, which of its ten attribute texts
// show, and previews its component layers in the detailed or the simplified view.
//
// The drawing window shows it modally with a mode in Tag: "True" builds a new symbol from the
// selection group SelectedGroup on the current drawing; any other text works on the library
// symbol CurrentLibrarySymbol. Save stores the symbol and unloads the window, Close unloads it,
// Edit hands the symbol to the symbol editor and only hides it (it stays loaded until the
// drawing window unloads it).
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/qt/keypresses.h"

struct BuilderWorkingCopy;
struct PolylinePoint;
struct SymbolDefinition;
struct SymbolTextAttrForm;
template <class T>
class VbArray;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

class frmGraphicBuilder : public QDialog {
    Q_OBJECT
  public:
    explicit frmGraphicBuilder(QWidget* parent = nullptr);
    ~frmGraphicBuilder() override;

    // The mode the caller writes before showing the window.
    QString Tag;

    // --- controls (twips layout of the window) ---
    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;          // the window's area under its menu bar
    QLabel* numLinesLabel = nullptr;    // the number of used element slots
    std::vector<QLabel*> txtLable;      // 0 type, 1 category, 2 name, 3 height, 4 lines
    std::vector<QComboBox*> txtNaming;  // 0 type (Manuf), 1 category (Lib)
    QLineEdit* txtName = nullptr;
    QLineEdit* def3DHgt = nullptr;
    std::vector<QLabel*> TenLabel;  // 0 the height's unit
    QGroupBox* attrFrame = nullptr;
    std::vector<QLabel*> txtAttrLabel;       // 0..9 the names of the ten attribute texts
    std::vector<QCheckBox*> txtAttrDisplay;  // 0..9 shown or hidden, captioned with the text
    std::vector<QPushButton*> cmdSelect;     // 1 Select All, 3 Unselect All (0 and 2 unused)
    PictureBox* symbolPicture = nullptr;     // the canvas
    std::vector<QPushButton*> cmdButton;     // 0 Save, 1 Close, 2 Edit, 3 Help
    QPushButton* cmdDrawOrder = nullptr;
    std::vector<QGroupBox*> previewFrame;   // 0 detail, 1 component layers
    std::vector<QRadioButton*> viewDetail;  // 0 Detailed, 1 Simplified
    std::vector<QCheckBox*> viewLayers;     // 0..7 the component layers
    QMenu* mnuClickRight = nullptr;         // "Display": the canvas menu
    std::vector<QAction*> mnuClick;         // 0 Zoom In .. 5 Grid

    // --- window state ---
    SymbolDefinition& WorkingSymbol();
    // The OK of the text attribute window opened from an attribute box: the choice goes into the
    // working symbol (and, for the all-symbols scopes, the library). 0, or -1 when declined.
    int16_t UpdateGraphicAttributeLabel(const SymbolTextAttrForm& form);
    // Opens the text attribute window on attribute box i (0..9), as a right click on it does.
    void OpenSymbolTextAttributes(int i);
    VbArray<PolylinePoint>& WorkingPoints();
    std::array<int16_t, 12> viewSymbolLayer{};  // 0..7 component layers drawn, 11 simplified
    int16_t UpdatingControls = 0;
    int16_t SkipNextActivate = 0;
    int16_t SetOriginMode = 0;
    float ReadoutFactor = 12;
    QString SavedCaption;

    // --- events ---
    void Form_Activate();
    void txtAttrDisplay_Click(int index);
    void cmdSelect_Click(int index);
    void viewLayers_Click(int index);
    void viewDetail_Click(int index);
    void cmdDrawOrder_Click();
    void cmdButton_Click(int index);
    void symbolPicture_KeyUp(int16_t keyCode, int16_t shift);
    void symbolPicture_MouseDown(int button, int shift, float x, float y);
    void symbolPicture_MouseMove(int button, int shift, float x, float y);
    void symbolPicture_MouseUp(int button, int shift, float x, float y);
    void mnuClick_Click(int index);
    // Clears the canvas, applies a view command (see ApplyBuilderViewCommand) and draws it all.
    int16_t redrawPictControl(float picScale);

    // Unloads the window: at once when it is not showing, else when its showing ends.
    void Unload();
    bool UnloadRequested() const { return unloadRequested_; }

  public:
    // Esc closes the window as Close and the close box do, question included.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateCanvasMenu();
    void LayOut();
    void Form_Load();
    void FillFields();
    void ShowAttributeBox(int index);
    void Save();
    void Close();
    void Edit();
    bool FieldKey(QLineEdit* box, QEvent* event);

    std::unique_ptr<BuilderWorkingCopy> working_;
    bool unloadRequested_ = false;
    KeyPressesTaken canvasKeys_;  // the canvas acts on the release of a key it took
};

// The builder while it is loaded (shown, or hidden by its Edit button); null otherwise.
frmGraphicBuilder* LoadedGraphicBuilder();
// Loads the builder (when it is not loaded), writes its mode, disables Edit when asked and shows
// it modally; returns when it is unloaded or hidden.
void ShowGraphicBuilder(QWidget* parent, const QString& tag, bool disableEdit);
// Unloads the builder when it is loaded.
void UnloadGraphicBuilder();
