#pragma once
// "Instrument Inventory Editor": the fixture library editor. On the left the design's fixture
// types by category and size (or the import page, or the online page); on the right the shown
// type's fields over nine pages; below them New, Update, the deletes, Help and Close. The
// logic is FixtureLibraryEditor's (libraries/fixtureeditor.h); this window keeps its widgets
// in step with the editor's fields and hands it the user's clicks.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "libraries/fixtureeditor.h"
#include "ui/qt/keypresses.h"

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QTabBar;
class QTableView;
class QTreeView;

class frmInstEdit : public QDialog {
    Q_OBJECT
  public:
    explicit frmInstEdit(QWidget* parent = nullptr);

    FixtureLibraryEditor editor;

    // Data sources and pages.
    QTabBar* DataSourceTab = nullptr;
    QStackedWidget* sources_ = nullptr;
    QTreeView* TreeView1 = nullptr;
    QStandardItemModel* treeModel = nullptr;
    QWidget* InstDBFrame = nullptr;
    QComboBox* ImportFileList = nullptr;
    QComboBox* TypeList = nullptr;
    QListWidget* ModelList = nullptr;
    QWidget* gvWSframe = nullptr;
    QComboBox* gvManufList = nullptr;
    QComboBox* gvCategoryList = nullptr;
    QListWidget* gvModelList = nullptr;
    QPushButton* CmdGVWS = nullptr;
    QPushButton* CmdRefreshLibraryItem = nullptr;
    QLabel* GVlogo = nullptr;  // a click opens the maker's web site
    QTabBar* TabStrip1 = nullptr;
    std::vector<QWidget*> AttrFrame;  // pages 0 to 8

    // Page 0 "Instrument Naming".
    QComboBox* InstType = nullptr;
    QLineEdit *TypeMod = nullptr, *Manuf = nullptr, *Model = nullptr, *refID = nullptr,
              *Qty = nullptr, *Price = nullptr;
    QLabel* PriceLabel = nullptr;
    QPlainTextEdit* Notes = nullptr;
    // Page 1 "Mechanical": element 0 inches (pounds), 1 millimetres (kilograms).
    std::array<QLineEdit*, 2> MOL{}, MOW{}, MOH{}, YLEN{}, LSOffset{}, Weight{};
    // Page 2 "Lamp".
    QComboBox* LampCode = nullptr;
    QLineEdit *Wattage = nullptr, *fxVoltage = nullptr, *fxWattage = nullptr, *Lamps = nullptr,
              *Circuits = nullptr, *LampSpace = nullptr, *MinLevelThres = nullptr;
    QLabel *LampSpaceLabel = nullptr, *LampSpaceUnit = nullptr;
    QCheckBox* FixFocus = nullptr;
    // Page 3 "Photometrics".
    std::array<QLineEdit*, 3> BA{}, FA{}, MF{}, PC{};
    // Page 4 "Accessories".
    std::array<QLineEdit*, 2> GelWidth{}, GelHeight{};
    QLineEdit *GoboSize = nullptr, *GoboID = nullptr, *GoboOD = nullptr, *GoboNote = nullptr;
    QLabel* AvailAccy = nullptr;
    QPushButton* ConfigAccy = nullptr;
    // Page 5 "Automated".
    std::array<QRadioButton*, 4> AutoType{};
    QLineEdit *NumChans = nullptr, *PAN = nullptr, *TILT = nullptr;
    std::array<QLineEdit*, 10> Parameter{};
    std::array<QLabel*, 10> ParameterLabel{};
    std::array<QCheckBox*, 10> ParameterCheck{};
    // Page 6 "Photograph", page 7 "Graphic Symbol".
    QLineEdit* InstPic = nullptr;
    QPushButton* GetFile = nullptr;
    PictureBox* InstPicture = nullptr;
    QComboBox *Graphic = nullptr, *AltGraphic = nullptr;
    PictureBox *SymbolPicture = nullptr, *SymbolPictureAlt = nullptr;
    std::array<QPushButton*, 2> SelectSymbol{};
    // Page 8 "Components".
    QListWidget* componentList = nullptr;
    QTableView* DataGrid = nullptr;
    QStandardItemModel* gridModel = nullptr;
    std::array<QPushButton*, 2> cmdComponents{};  // 0 Update, 1 Modify

    QPushButton *CmdNew = nullptr, *CmdUpdate = nullptr, *CmdDelete = nullptr,
                *cmdDeleteAll = nullptr, *CmdDeleteUnused = nullptr, *cmdHelp = nullptr,
                *CmdClose = nullptr;

    // Runs before the window is shown: the editor's opening and the widgets filled.
    void Form_Load();
    // Opens on a new entry drawn with this symbol.
    void createNewFixture(const std::string& symNam);

    void TabStrip1_Click(int index);
    void DataSourceTab_Click(int index);
    void CmdNew_Click();
    void CmdUpdate_Click();
    void CmdClose_Click();
    void TreeView1_NodeClick(const QString& key);
    void mnuDelete_Click(int index);
    void ImportFileList_Click();
    void TypeList_Click();
    void ModelList_Click();
    void CmdGVWS_Click();
    void CmdRefreshLibraryItem_Click();
    void gvModelList_Click();
    void gvManufList_Change();
    void gvCategoryList_Change();
    void FillShopManufacturers();
    void ShopNoAnswer();
    // Says once that the shop's reply is no listing of `what` ("makers"); nothing is added.
    void ShopNotAListing(const char* what);
    std::string ChosenShopId(const QComboBox* list) const;
    void GVlogo_Click();
    void GetFile_Click();
    void ConfigAccy_Click();
    void SelectSymbol_Click(int index);
    void cmdComponents_Click(int index);

    // The editor's fields into the widgets, and back.
    void WriteForm();
    void ReadForm();
    // The tree of the editor into TreeView1.
    void ShowTree();
    // Makes the node of the fixture type in row `index` the tree's current one, or marks none.
    void MarkTypeInTree(int32_t index);

    // The drawing window's menus and inventory tree after a change of the types; set by the
    // drawing window that opens the editor.
    std::function<void()> RebuildDrawingMenus;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void BuildPages();
    void BuildSources();
    void ConnectChanges();
    void RedrawSymbolPreview(int index);
    void RedrawPicture();
    void SetupDataGrid();
    void FillImportFileList();
    void TreeContextMenu(const QPoint& pos);
    bool KeyDown(QLineEdit* box, int key);
    void LeaveBox(QLineEdit* box);
    void PairFill(QLineEdit* box, bool doubleClick);
    void TypeChoice();

    bool filling_ = false;  // the widgets are being set from the fields: no edit marks
    bool closing_ = false;
    // The tree and the grid act on the release of a key they took.
    KeyPressesTaken treeKeys_;
    KeyPressesTaken gridKeys_;
};

// Opens the editor modally over the drawing window; `newFromSymbol` non-empty starts a new entry
// drawn with that symbol.
void RunFixtureLibraryEditor(QWidget* parent, const std::function<void()>& rebuildMenus,
                             const std::string& newFromSymbol = {});
