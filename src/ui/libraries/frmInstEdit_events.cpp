// The fixture library editor's widgets kept in step with the editor's fields, and what each
// box, button and list does when the user works in it.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/fixtureimport.h"
#include "interchange/onlineitemimport.h"
#include "libraries/componentlinks.h"
#include "libraries/fixturefields.h"
#include "model/currentstate.h"
#include "model/fonts_pictures.h"
#include "model/library_fixtures.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "online/weblistings.h"
#include "online/webrequests.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"
#include "render/symbolpictures.h"
#include "shell/helptopics.h"
#include "shell/versioncode.h"
#include "ui/calculators/MFCalc.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmInstEdit.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qtext.h"
#include "ui/render/ViewGraphic.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/toolbaricons.h"

namespace {

using qtext::Q;
std::string S(const QString& text) {
    return text.toStdString();
}

// One role number serves the data hidden in four places: the node key in the tree, the link number
// in the grid's first column, the component number in the component list and the shop's item id in
// the online model list. Writer and reader of each must agree on the type, as the value travels in
// a QVariant.
constexpr int kKeyRole = Qt::UserRole + 1;

// What a box of the editor is: its name in the help and check tables, its index in its
// array, its key filter, its limits and the pair it belongs to.
struct BoxRole {
    // The spelling matters: help texts and the check on leaving are looked up by this name, and
    // the key and mouse handling compares it with "FA" and "MF".
    const char* control;
    int index = 0;
    KeyFilter filter = KeyFilter::Any;
    // low counts only together with a high of 0 or more. With high at -1 the text handler skips
    // the limiting altogether.
    int low = 0, high = -1;  // high -1: no limit
    int pair = -1;           // a PairKind
    // An edit of an identity box calls MarkIdentityChanged instead of MarkChanged, and that flag
    // later decides whether the tree is rebuilt after a store.
    bool identity = false;
    bool selectOnEntry = true;
};

// The role is kept as dynamic properties on the box itself, because the event filter gets just a
// QObject and has to find the filter, the limits and the pair from it. A property name changed
// here must change in eventFilter, KeyDown, PairFill, LeaveBox and the text handler too.
void Mark(QLineEdit* box, const BoxRole& role) {
    box->setProperty("control", QString::fromLatin1(role.control));
    box->setProperty("boxIndex", role.index);
    box->setProperty("filter", static_cast<int>(role.filter));
    box->setProperty("low", role.low);
    box->setProperty("high", role.high);
    box->setProperty("pair", role.pair);
    box->setProperty("identity", role.identity);
    box->setProperty("selectOnEntry", role.selectOnEntry);
}

// An object without the property yields an empty string, so comparing the result with a name
// simply fails for widgets that were not marked.
std::string Control(const QObject* box) {
    return box->property("control").toString().toStdString();
}

// Text that is already right is left alone, since setText would drop the selection and the undo
// history and move the cursor to the end even when nothing differs.
void SetText(QLineEdit* box, const std::string& text) {
    if (box->text() != Q(text)) box->setText(Q(text));
}

// A box that is not editable can show just what its list holds: a text not found gives index -1,
// an empty choice. An editable box takes the text as it is; the matching entry is made current
// first so that list and text agree.
void SetComboText(QComboBox* box, const std::string& text) {
    const int at = box->findText(Q(text), Qt::MatchExactly);
    if (!box->isEditable()) {
        box->setCurrentIndex(at);
        return;
    }
    if (at >= 0) box->setCurrentIndex(at);
    box->setCurrentText(Q(text));
}

// clear() also empties the typed text of an editable box, so it is saved before and put back
// after. A box that is not editable does not get its former choice back; the caller has to set it.
void FillCombo(QComboBox* box, const std::vector<std::string>& items) {
    const QString text = box->currentText();
    box->clear();
    for (const std::string& item : items) box->addItem(Q(item));
    if (box->isEditable()) box->setCurrentText(text);
}

}  // namespace

// --- opening ---------------------------------------------------------------------------------

void frmInstEdit::Form_Load() {
    QWidget* main = MainFrameWindow();
    setWindowIcon(main && !main->windowIcon().isNull() ? main->windowIcon() : ProgramIcon());
    // The hook reads RebuildDrawingMenus when it is called, not now, so the drawing window may set
    // that function before or after this point, or not at all.
    editor.hooks.RebuildMenus = [this] {
        if (RebuildDrawingMenus) RebuildDrawingMenus();
    };
    // The editor counts the sources from 1 and the tab bar from 0: source 1 is tab 0.
    editor.hooks.SelectDataSource = [this](int source) {
        DataSourceTab->setCurrentIndex(source - 1);
    };
    editor.hooks.ShowHelp = [](int16_t topic) { ShowHelpTopic(topic); };
    FillImportFileList();
    // Emptying and filling the symbol lists changes their current text, which would otherwise mark
    // an edit and redraw the previews for each change. The lists are filled before WriteForm so
    // that the symbol names of the fields can be found in them.
    filling_ = true;
    Graphic->clear();
    AltGraphic->clear();
    // The library is asked whether it exists before its bound is read. Symbols count from 0 here,
    // unlike the fixture types, which are counted from 1.
    if (SymbolLibrary.IsCreated())
        for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i) {
            Graphic->addItem(Q(SymbolLibrary(i).Name));
            AltGraphic->addItem(Q(SymbolLibrary(i).Name));
        }
    filling_ = false;
    editor.Load();
    filling_ = true;
    InstType->clear();
    // The type names come from the form, so this list can be filled only after editor.Load, and it
    // has to be filled before WriteForm picks the current type from it.
    for (const std::string& name : editor.form.InstTypeList) InstType->addItem(Q(name));
    filling_ = false;
    WriteForm();
    ShowTree();
    PriceLabel->setVisible(false);
    Price->setVisible(false);
    DataSourceTab->setCurrentIndex(0);
}

// The order matters: CmdNew_Click writes the new entry's fields into the widgets and would
// overwrite a symbol set earlier. The symbol is set with filling_ off, so a name that differs from
// the one shown marks the entry as changed and draws its preview.
void frmInstEdit::createNewFixture(const std::string& symNam) {
    CmdNew_Click();
    Graphic->setCurrentText(Q(symNam));
}

void frmInstEdit::FillImportFileList() {
    ImportFileList->clear();
    // This first entry is no file name: ImportFileList_Click compares the chosen text with the
    // same resource and opens a file dialog for it.
    ImportFileList->addItem(ResourceText(2336));
    std::error_code error;
    std::vector<std::string> names;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of an exception, and the list then holds the first entry alone.
    for (const auto& entry : std::filesystem::directory_iterator(LibraryDirectory, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".dat") continue;
        names.push_back(name.substr(0, name.find('.')));
    }
    // The order in which a directory is walked is unspecified, so the names are sorted. The entry
    // for the file dialog was added before and stays on top.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) ImportFileList->addItem(Q(name));
    // No file is shown as chosen until one is chosen, and so read: the page's type list then
    // holds the types of the file the list shows.
    ImportFileList->setCurrentIndex(-1);
}

// --- the fields ------------------------------------------------------------------------------

void frmInstEdit::WriteForm() {
    const FixtureForm& f = editor.form;
    // The setters below emit the same signals as the user's typing. While filling_ is set the
    // handlers that mark edits return at once, so showing a type does not count as changing it.
    filling_ = true;
    SetText(refID, f.refID);
    SetText(Qty, f.Qty);
    SetText(Price, f.Price);
    SetText(Manuf, f.Manuf);
    SetComboText(InstType, f.InstType);
    SetText(TypeMod, f.TypeMod);
    SetText(Model, f.Model);
    // setPlainText resets cursor, scroll position and undo history, hence the comparison first, as
    // SetText does for the single-line boxes.
    if (Notes->toPlainText() != Q(f.Notes)) Notes->setPlainText(Q(f.Notes));
    for (int k = 0; k < 2; ++k) {
        SetText(MOL[k], f.MOL[k]);
        SetText(MOW[k], f.MOW[k]);
        SetText(MOH[k], f.MOH[k]);
        SetText(YLEN[k], f.YLEN[k]);
        SetText(LSOffset[k], f.LSOffset[k]);
        SetText(Weight[k], f.Weight[k]);
        SetText(GelWidth[k], f.GelWidth[k]);
        SetText(GelHeight[k], f.GelHeight[k]);
    }
    // The list of lamps belongs to the form and may differ from one type to the next, so it is
    // refilled before the lamp is looked up in it.
    FillCombo(LampCode, f.LampCodeList);
    SetComboText(LampCode, f.LampCode);
    SetText(Wattage, f.Wattage);
    SetText(fxVoltage, f.fxVoltage);
    SetText(fxWattage, f.fxWattage);
    SetText(Lamps, f.Lamps);
    SetText(Circuits, f.Circuits);
    SetText(LampSpace, f.LampSpace);
    LampSpace->setEnabled(f.LampSpaceEnabled);
    LampSpaceLabel->setEnabled(f.LampSpaceEnabled);
    LampSpaceUnit->setEnabled(f.LampSpaceEnabled);
    LampSpaceUnit->setText(Q(f.LampSpaceUnit));
    // Three states share one number: 0 is unchecked, 2 is the grey middle state, and any other
    // value shows as checked. ReadForm maps them back to 0, 1 and 2, so a stored 5, say, would
    // come back as 1.
    FixFocus->setCheckState(f.FixFocus == 2   ? Qt::PartiallyChecked
                            : f.FixFocus != 0 ? Qt::Checked
                                              : Qt::Unchecked);
    SetText(MinLevelThres, f.MinLevelThres);
    for (int k = 0; k < 3; ++k) {
        SetText(BA[k], f.BA[k]);
        SetText(FA[k], f.FA[k]);
        SetText(MF[k], f.MF[k]);
        SetText(PC[k], f.PC[k]);
    }
    SetText(GoboSize, f.GoboSize);
    SetText(GoboID, f.GoboID);
    SetText(GoboOD, f.GoboOD);
    SetText(GoboNote, f.GoboNote);
    // The label carries two values: its caption for the user and, as the property "tag", the text
    // behind it. ReadForm takes both back from the label, so they have to be set together.
    AvailAccy->setProperty("tag", Q(f.AvailAccyTag));
    AvailAccy->setText(Q(f.AvailAccyCaption));
    // The value indexes an array of four buttons, so it is forced into 0 to 3 first: a -1 selects
    // button 0 and a 7 selects button 3.
    AutoType[static_cast<size_t>(std::clamp<int>(f.AutoType, 0, 3))]->setChecked(true);
    SetText(NumChans, f.NumChans);
    SetText(PAN, f.PAN);
    SetText(TILT, f.TILT);
    for (int k = 0; k < 10; ++k) SetText(Parameter[k], f.Parameter[k]);
    for (int k : {5, 6, 9}) ParameterCheck[k]->setChecked(f.ParameterCheck[k]);
    // The enabled states are set here as well as in the toggled handlers, because toggled is
    // emitted only when a check box really changes. A box that already had the right check would
    // leave its parameter as it was.
    for (int k : {5, 9}) {
        Parameter[k]->setEnabled(f.ParameterCheck[k]);
        ParameterLabel[k]->setEnabled(f.ParameterCheck[k]);
    }
    // Check box 6 governs three parameters, 6, 7 and 8; boxes 5 and 9 govern just their own.
    // ConnectChanges keeps the same grouping for clicks.
    for (int k : {6, 7, 8}) {
        Parameter[k]->setEnabled(f.ParameterCheck[6]);
        ParameterLabel[k]->setEnabled(f.ParameterCheck[6]);
    }
    SetText(InstPic, f.InstPic);
    Graphic->setCurrentText(Q(f.Graphic));
    AltGraphic->setCurrentText(Q(f.AltGraphic));
    filling_ = false;
    // The symbol handlers returned early while filling_ was set, so the previews and the picture
    // are drawn once here, from the finished widgets. The grid does not come from the form but
    // from the links of editor.CurrentIndex, and so is refilled on each write.
    RedrawSymbolPreview(0);
    RedrawSymbolPreview(1);
    RedrawPicture();
    SetupDataGrid();
}

void frmInstEdit::ReadForm() {
    // The counterpart of WriteForm, run before the editor acts on the form: text typed since the
    // last write lives in the widgets alone, and a WriteForm without this step first would replace
    // it with the older fields. A new field has to be added to both methods.
    FixtureForm& f = editor.form;
    f.refID = S(refID->text());
    f.Qty = S(Qty->text());
    f.Price = S(Price->text());
    f.Manuf = S(Manuf->text());
    f.InstType = S(InstType->currentText());
    f.TypeMod = S(TypeMod->text());
    f.Model = S(Model->text());
    f.Notes = S(Notes->toPlainText());
    for (int k = 0; k < 2; ++k) {
        f.MOL[k] = S(MOL[k]->text());
        f.MOW[k] = S(MOW[k]->text());
        f.MOH[k] = S(MOH[k]->text());
        f.YLEN[k] = S(YLEN[k]->text());
        f.LSOffset[k] = S(LSOffset[k]->text());
        f.Weight[k] = S(Weight[k]->text());
        f.GelWidth[k] = S(GelWidth[k]->text());
        f.GelHeight[k] = S(GelHeight[k]->text());
    }
    f.LampCode = S(LampCode->currentText());
    f.Wattage = S(Wattage->text());
    f.fxVoltage = S(fxVoltage->text());
    f.fxWattage = S(fxWattage->text());
    f.Lamps = S(Lamps->text());
    f.Circuits = S(Circuits->text());
    f.LampSpace = S(LampSpace->text());
    // The enabled state is read back too, so that a WriteForm following this read leaves the lamp
    // spacing as the user saw it.
    f.LampSpaceEnabled = LampSpace->isEnabled();
    f.FixFocus = FixFocus->checkState() == Qt::PartiallyChecked ? int16_t{2}
                 : FixFocus->checkState() == Qt::Checked        ? int16_t{1}
                                                                : int16_t{0};
    f.MinLevelThres = S(MinLevelThres->text());
    for (int k = 0; k < 3; ++k) {
        f.BA[k] = S(BA[k]->text());
        f.FA[k] = S(FA[k]->text());
        f.MF[k] = S(MF[k]->text());
        f.PC[k] = S(PC[k]->text());
    }
    f.GoboSize = S(GoboSize->text());
    f.GoboID = S(GoboID->text());
    f.GoboOD = S(GoboOD->text());
    f.GoboNote = S(GoboNote->text());
    f.AvailAccyTag = S(AvailAccy->property("tag").toString());
    f.AvailAccyCaption = S(AvailAccy->text());
    // If no button is checked the field keeps its former value, as nothing is assigned.
    for (int k = 0; k < 4; ++k)
        if (AutoType[k]->isChecked()) f.AutoType = static_cast<int16_t>(k);
    f.NumChans = S(NumChans->text());
    f.PAN = S(PAN->text());
    f.TILT = S(TILT->text());
    for (int k = 0; k < 10; ++k) f.Parameter[k] = S(Parameter[k]->text());
    for (int k : {5, 6, 9}) f.ParameterCheck[k] = ParameterCheck[k]->isChecked();
    f.InstPic = S(InstPic->text());
    f.Graphic = S(Graphic->currentText());
    f.AltGraphic = S(AltGraphic->currentText());
}

void frmInstEdit::ShowTree() {
    treeModel->clear();
    // Maps each node's key to its item, so that a child finds its parent without searching the
    // model.
    QHash<QString, QStandardItem*> byKey;
    std::vector<QStandardItem*> shown;
    for (const InventoryNode& node : editor.tree.nodes) {
        QStandardItem* parent = node.parentKey.empty() ? treeModel->invisibleRootItem()
                                                       : byKey.value(Q(node.parentKey));
        // Parents have to come before their children in the editor's list. A node whose parent is
        // not in the map yet is left out, and its own children with it, as its key is never
        // entered.
        if (!parent) continue;
        auto* item = new QStandardItem(CategoryBadge(Q(node.image)), Q(node.text));
        item->setData(Q(node.key), kKeyRole);
        item->setEditable(false);
        parent->appendRow(item);
        byKey.insert(Q(node.key), item);
        if (node.visible) shown.push_back(item);
    }
    // Nodes are revealed only after the whole tree stands. The ancestors are expanded up to the
    // root so that the node can be seen; where several nodes are flagged visible, the last of them
    // ends up current.
    for (QStandardItem* item : shown) {
        const QModelIndex index = treeModel->indexFromItem(item);
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) TreeView1->expand(p);
        TreeView1->setCurrentIndex(index);
        TreeView1->scrollTo(index);
    }
}

// --- the marks an edit sets, the key filters and the checks -------------------------------------

void frmInstEdit::ConnectChanges() {
    const auto roles = [this] {
        using K = KeyFilter;
        // The values follow the order of BoxRole: name, index, filter, low, high, pair, identity,
        // selectOnEntry. Lamps, for example, takes whole numbers limited to 0 to 255 and belongs
        // to no pair, while refID has no limit, is no identity box and is not selected on entry.
        std::vector<std::pair<QLineEdit*, BoxRole>> list = {
            {TypeMod, {"TypeMod", 0, K::Any, 0, -1, -1, true}},
            {Manuf, {"Manuf", 0, K::Any, 0, -1, -1, true}},
            {Model, {"Model", 0, K::Any, 0, -1, -1, true}},
            {Qty, {"Qty", 0, K::Whole}},
            {Price, {"Price", 0, K::Decimal}},
            {refID, {"refID", 0, K::Whole, 0, -1, -1, false, false}},
            {Wattage, {"Wattage", 0, K::Any}},
            {fxVoltage, {"fxVoltage", 0, K::Any, 0, -1, -1, false, false}},
            {fxWattage, {"fxWattage", 0, K::Any, 0, -1, -1, false, false}},
            {Lamps, {"Lamps", 0, K::Whole, 0, 255}},
            {Circuits, {"Circuits", 0, K::Whole, 0, 12}},
            {LampSpace, {"LampSpace", 0, K::Whole, 0, 255}},
            {MinLevelThres, {"MinLevelThres", 0, K::Whole, 0, 255}},
            {GoboSize, {"GoboSize", 0, K::Any, 0, -1, -1, false, false}},
            {GoboID, {"GoboID", 0, K::Decimal}},
            {GoboOD, {"GoboOD", 0, K::Decimal}},
            {GoboNote, {"GoboNote", 0, K::Any, 0, -1, -1, false, false}},
            {NumChans, {"NumChans", 0, K::Any}},
            {PAN, {"PAN", 0, K::Digits, 0, 360}},
            {TILT, {"TILT", 0, K::Digits, 0, 360}},
            {InstPic, {"InstPic", 0, K::Any}},
        };
        for (int k = 0; k < 3; ++k) {
            list.push_back({BA[k], {"BA", k, K::Decimal}});
            list.push_back({FA[k], {"FA", k, K::Decimal}});
            list.push_back({MF[k], {"MF", k, K::Decimal}});
            list.push_back({PC[k], {"PC", k, K::Whole}});
        }
        // Name and array are listed side by side so that one loop can mark both elements of each
        // length. The pointers lead to the members, so the boxes must exist before ConnectChanges
        // runs; a null box would fail in Mark.
        const std::pair<const char*, std::array<QLineEdit*, 2>*> lengths[] = {
            {"MOL", &MOL}, {"MOW", &MOW}, {"MOH", &MOH}, {"YLEN", &YLEN}, {"LSOffset", &LSOffset}};
        for (int k = 0; k < 2; ++k) {
            for (const auto& [name, boxes] : lengths)
                list.push_back({(*boxes)[k],
                                {name, k, K::Decimal, 0, -1, static_cast<int>(PairKind::Length)}});
            list.push_back(
                {Weight[k], {"Weight", k, K::Decimal, 0, -1, static_cast<int>(PairKind::Weight)}});
            list.push_back(
                {GelWidth[k],
                 {"GelWidth", k, K::Decimal, 0, -1, static_cast<int>(PairKind::GelFrame)}});
            list.push_back(
                {GelHeight[k],
                 {"GelHeight", k, K::Decimal, 0, -1, static_cast<int>(PairKind::GelFrame)}});
        }
        for (int k = 0; k < 10; ++k) list.push_back({Parameter[k], {"Parameter", k, K::Any}});
        return list;
    }();
    // Each box gets its properties before its filter and its handler, as both of these read them.
    for (const auto& [box, role] : roles) {
        Mark(box, role);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box = box](const QString& text) {
            if (filling_) return;
            RunEventHandler([&] {
                if (box->property("identity").toBool())
                    editor.MarkIdentityChanged();
                else
                    editor.MarkChanged();
                // A limited text is written back with setText, which enters this handler a second
                // time. That pass ends the matter if LimitedText returns an already limited text
                // unchanged; a LimitedText that kept altering its own result would recurse.
                const int high = box->property("high").toInt();
                if (high >= 0) {
                    const std::string limited =
                        LimitedText(S(text), box->property("low").toInt(), high);
                    if (limited != S(text)) box->setText(Q(limited));
                }
                // The picture follows the name while it is typed, and also when GetFile_Click sets
                // it, since setText emits the same signal.
                if (box == InstPic) RedrawPicture();
            });
        });
    }
    connect(Notes, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) editor.MarkChanged();
    });
    // The type has its own path: TypeChoice sets the type mark and may also bring other channel
    // fields into the form.
    connect(InstType, &QComboBox::currentTextChanged, this, [this] {
        if (!filling_) RunEventHandler([&] { TypeChoice(); });
    });
    connect(LampCode, &QComboBox::currentTextChanged, this, [this] {
        if (!filling_) editor.MarkChanged();
    });
    // activated comes from a choice by the user and not from setCurrentIndex or setCurrentText, so
    // showing a type keeps its own wattage. A lamp for which LampWattageOf has no number leaves
    // the Wattage box as it is.
    connect(LampCode, &QComboBox::activated, this, [this] {
        RunEventHandler([&] {
            if (const std::optional<int16_t> watts = LampWattageOf(S(LampCode->currentText())))
                Wattage->setText(QString::number(*watts));
            editor.MarkChanged();
        });
    });
    QComboBox* symbols[2] = {Graphic, AltGraphic};
    for (int k = 0; k < 2; ++k) {
        connect(symbols[k], &QComboBox::currentTextChanged, this, [this, k] {
            if (filling_) return;
            editor.MarkChanged();
            RedrawSymbolPreview(k);
        });
        // The filter is set on the combo box itself for F1 and for the mark made when it receives
        // the focus.
        symbols[k]->installEventFilter(this);
        symbols[k]->setProperty("control", k == 0 ? "Graphic" : "AltGraphic");
    }
    // clicked is not emitted when WriteForm sets the state from code, so filling_ need not be
    // tested here; the same holds for the option buttons below.
    connect(FixFocus, &QCheckBox::clicked, this, [this] { editor.MarkChanged(); });
    for (QRadioButton* option : AutoType)
        connect(option, &QRadioButton::clicked, this, [this] { editor.MarkChanged(); });
    for (int k : {5, 6, 9})
        connect(ParameterCheck[k], &QCheckBox::toggled, this, [this, k](bool on) {
            // Enabling an offset marks nothing: the store reads the boxes as they are.
            const std::vector<int> boxes = k == 6 ? std::vector<int>{6, 7, 8} : std::vector<int>{k};
            // toggled, unlike clicked, also fires when WriteForm changes the box. That does no
            // more than set the enabled states which WriteForm then sets itself.
            for (int b : boxes) {
                Parameter[b]->setEnabled(on);
                ParameterLabel[b]->setEnabled(on);
            }
        });
    InstType->installEventFilter(this);
    InstType->setProperty("control", "InstType");
    // The typed boxes of the combo boxes: F1 shows their help.
    const std::pair<QComboBox*, const char*> typed[] = {
        {LampCode, "LampCode"}, {Graphic, "Graphic"}, {AltGraphic, "AltGraphic"}};
    for (const auto& [combo, name] : typed) {
        // lineEdit() is null for a combo box that is not editable; its own filter then answers F1.
        QLineEdit* line = combo->lineEdit();
        if (!line) continue;
        Mark(line, BoxRole{name, 0, KeyFilter::Any, 0, -1, -1, false, false});
        line->installEventFilter(this);
    }
}

void frmInstEdit::TypeChoice() {
    // The mark is set before the early returns, so a change of type counts even when no channels
    // are shown for it.
    editor.MarkTypeChanged();
    const std::string type = S(InstType->currentText());
    if (!TypeShowsChannels(type)) return;
    if (!FixtureTypes.IsCreated() || !FixtureTypes.InRange(editor.CurrentIndex)) return;
    // ReadForm comes first so that text not stored yet is in the form when ShowFixtureChannels
    // changes it; WriteForm then brings the whole form back without losing what was typed.
    ReadForm();
    ShowFixtureChannels(editor.form, FixtureTypes(editor.CurrentIndex));
    // The change flag is carried over the write, so that putting the fields into the widgets can
    // neither set nor clear what the user's edits had marked.
    const int16_t change = editor.ChangeFlag;
    WriteForm();
    editor.ChangeFlag = change;
}

bool frmInstEdit::eventFilter(QObject* watched, QEvent* event) {
    // For an event this filter returns true to use it up and false to let the widget handle it as
    // usual. The logo is a label without a click of its own, so the release of the mouse button
    // stands for one.
    if (watched == GVlogo && event->type() == QEvent::MouseButtonRelease) {
        RunEventHandler([&] { GVlogo_Click(); });
        return true;
    }
    // Tree and grid act on the release of a key, and a release can arrive whose press went to
    // another window, such as the Enter that closed a message box. The tracker is asked ahead of
    // the type tests below, so it sees the widget's presses as well as its releases.
    if (watched == TreeView1 && treeKeys_.StrayRelease(*event)) return false;
    if (watched == DataGrid && gridKeys_.StrayRelease(*event)) return false;
    if (watched == TreeView1 && event->type() == QEvent::KeyRelease) {
        // Moving through the tree with the arrow keys shows each type reached.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // By the time of the release the tree has already moved its current node, so the key read
        // here is that of the node reached.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
            RunEventHandler(
                [&] { TreeView1_NodeClick(TreeView1->currentIndex().data(kKeyRole).toString()); });
        return false;
    }
    if (watched == DataGrid && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Delete removes a link only without Shift, Ctrl or Alt. The link number sits in the first
        // column, whichever cell of the row is current, and the grid is filled anew because the
        // row numbers shift.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            const QModelIndex at = DataGrid->currentIndex();
            if (at.isValid())
                RunEventHandler([&] {
                    DeleteComponentLink(gridModel->item(at.row(), 0)->data(kKeyRole).toInt());
                    SetupDataGrid();
                });
        }
        return false;
    }
    // Null for the combo boxes, the tree and the grid, which share this filter; the branches for
    // typing, leaving and double clicks need a line edit.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::string control = Control(watched);
        if (key->key() == Qt::Key_F1) {
            const std::string help =
                FixtureFieldHelp(control, watched->property("boxIndex").toInt());
            // With no help text the key is passed on, so that the dialog or another widget can
            // still act on F1.
            if (!help.empty()) {
                MsgBox(help, vbOKOnly);
                return true;
            }
            return false;
        }
        if (!box) return false;
        // The special keys come before the character filter, as F2 and the arrows have no
        // character for it to judge.
        if (KeyDown(box, key->key())) return true;
        const QString typed = key->text();
        if (!typed.isEmpty() && !(key->modifiers() & Qt::ControlModifier)) {
            // The text is turned into UCS-4 so that a character outside the basic plane is judged
            // as one code and not as half a surrogate pair.
            const char32_t c = typed.toUcs4().value(0);
            const auto filter = static_cast<KeyFilter>(box->property("filter").toInt());
            if (!KeyPasses(filter, c)) {
                QApplication::beep();
                return true;
            }
        } else if (key->key() == Qt::Key_Backspace) {
            const auto filter = static_cast<KeyFilter>(box->property("filter").toInt());
            // 8 is the character code of Backspace. This branch is reached when the key brings no
            // text or Ctrl is held; otherwise the branch above has tested the same code from the
            // key's text.
            if (!KeyPasses(filter, 8)) {
                QApplication::beep();
                return true;
            }
        } else if ((key->modifiers() & Qt::ControlModifier) &&
                   static_cast<KeyFilter>(box->property("filter").toInt()) != KeyFilter::Any &&
                   (key->key() == Qt::Key_V || key->key() == Qt::Key_C)) {
            // Ctrl+V and Ctrl+C are refused in boxes that have a filter. A text pasted with Ctrl+V
            // would arrive as a whole, without passing the test made here for each key.
            QApplication::beep();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // Selecting is put off until the event loop runs again, because the mouse click that gave
        // the focus would otherwise set the cursor afterwards and undo it. The box is the timer's
        // context, so nothing runs if it is destroyed first.
        if (box && box->property("selectOnEntry").toBool())
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        if (auto* combo = qobject_cast<QComboBox*>(watched);
            combo && (combo == Graphic || combo == AltGraphic) && !filling_) {
            // Entering a symbol box counts as working on it.
            editor.MarkChanged();
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && box) {
        // The check runs while the focus is already moving on. It may show a message or replace
        // the text, but it does not hold the user in the box.
        RunEventHandler([&] { LeaveBox(box); });
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && box) {
        RunEventHandler([&] {
            // A double click opens the calculator on a multiplying factor and fills a paired box
            // from its partner. It is used up in every line edit watched here, so the usual
            // selecting of a word does not happen.
            if (Control(box) == "MF") {
                const int i = box->property("boxIndex").toInt();
                // No value or an empty one from the calculator leaves the factor as it was.
                if (const std::optional<QString> factor = RunMultiplyingFactorCalculator(this))
                    if (!factor->isEmpty()) MF[static_cast<size_t>(i)]->setText(*factor);
            } else if (box->property("pair").toInt() >= 0) {
                PairFill(box, true);
            }
        });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmInstEdit::KeyDown(QLineEdit* box, int key) {
    const std::string control = Control(box);
    const int i = box->property("boxIndex").toInt();
    // F2 works out the box from its neighbours: a field angle from the factor with the same index,
    // a factor through the calculator, a paired box from its partner. It counts as handled even in
    // a box with nothing to work out.
    if (key == Qt::Key_F2) {
        RunEventHandler([&] {
            if (control == "FA")
                FA[static_cast<size_t>(i)]->setText(
                    Q(FieldAngleFromMultiplier(S(MF[static_cast<size_t>(i)]->text()))));
            else if (control == "MF") {
                if (const std::optional<QString> factor = RunMultiplyingFactorCalculator(this))
                    if (!factor->isEmpty()) MF[static_cast<size_t>(i)]->setText(*factor);
            } else if (box->property("pair").toInt() >= 0)
                PairFill(box, false);
        });
        return true;
    }
    // The field-angle boxes take typed characters only.
    if (control == "FA" &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
         key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Delete))
        return true;
    return false;
}

void frmInstEdit::PairFill(QLineEdit* box, bool doubleClick) {
    const std::string control = Control(box);
    const int i = box->property("boxIndex").toInt();
    const auto kind = static_cast<PairKind>(box->property("pair").toInt());
    std::array<QLineEdit*, 2>* pair = nullptr;
    // The role holds just the kind of pair, and several arrays share the kind Length, so the array
    // is found by comparing the box itself at its own index.
    for (auto* candidate : {&MOL, &MOW, &MOH, &YLEN, &LSOffset, &Weight, &GelWidth, &GelHeight})
        if ((*candidate)[static_cast<size_t>(i)] == box) pair = candidate;
    if (!pair) return;
    // With two elements, 1 - i is the partner: 0 gives 1 and 1 gives 0. The box the user is in is
    // the one filled and the partner is the source, so F2 in the millimetre box converts the
    // inches.
    QLineEdit* other = (*pair)[static_cast<size_t>(1 - i)];
    // No value leaves the box untouched. A value is set with filling_ off and so counts as an
    // edit.
    if (const std::optional<std::string> value =
            FillPairBox(kind, i, S(other->text()), doubleClick))
        box->setText(Q(*value));
}

void frmInstEdit::LeaveBox(QLineEdit* box) {
    // Closing or hiding the window also takes the focus from a box, and a message about its
    // content would then come up over a window that is going away.
    if (closing_ || !isVisible()) return;
    const std::string control = Control(box);
    const int i = box->property("boxIndex").toInt();
    // The factor is handled by itself: it may be worked out from the typed text and the field
    // angle with the same index, and the general check below is skipped.
    if (control == "MF") {
        if (const std::optional<std::string> factor =
                MultiplierFromFieldAngle(S(box->text()), S(FA[static_cast<size_t>(i)]->text())))
            box->setText(Q(*factor));
        return;
    }
    // Message and text are independent: a check may correct silently, complain and keep the text,
    // or do both. The message comes first, so the user still sees the rejected entry behind it.
    const LeaveCheck check = CheckOnLeaving(control, S(box->text()));
    if (!check.message.empty()) MsgBox(check.message, vbOKOnly);
    if (check.text != S(box->text())) box->setText(Q(check.text));
}

// --- previews --------------------------------------------------------------------------------

void frmInstEdit::RedrawSymbolPreview(int index) {
    PictureBox* picture = index == 0 ? SymbolPicture : SymbolPictureAlt;
    // Trimmed here and in the comparison below, so spaces around either name do not prevent a
    // match. The name is read from the box and not from the form, which may be older.
    const std::string name = vb::Trim(S((index == 0 ? Graphic : AltGraphic)->currentText()));
    Surface& surface = picture->surface();
    surface.SetBackColor(0xFFFFFF);
    surface.Cls();
    // The first symbol with this name is drawn and the search ends. A name not in the library, as
    // while one is being typed, leaves the picture blank.
    if (SymbolLibrary.IsCreated())
        for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
            if (vb::Trim(SymbolLibrary(i).Name) == name) {
                DrawFixtureSymbolPreview(surface, i);
                break;
            }
    picture->update();
}

void frmInstEdit::RedrawPicture() {
    Surface& surface = InstPicture->surface();
    surface.SetBackColor(0xFFFFFF);
    surface.Cls();
    // Both values are read from the widgets, so the picture follows typing before ReadForm has
    // run. The file name goes in trimmed and in lower case.
    ShowInstrumentPicture(surface, S(InstType->currentText()),
                          vb::LCase(vb::Trim(S(InstPic->text()))));
    InstPicture->update();
}

// --- pages, sources, buttons -------------------------------------------------------------------

void frmInstEdit::TabStrip1_Click(int index) {
    // index counts from 1 and the pages from 0, so index 9 shows page 8, the components, whose
    // grid is then filled again.
    for (size_t i = 0; i < AttrFrame.size(); ++i)
        AttrFrame[i]->setVisible(static_cast<int>(i) == index - 1);
    if (index == 9) SetupDataGrid();
}

void frmInstEdit::DataSourceTab_Click(int index) {
    // Sources count from 1 as in the editor's hook: 2 shows page 1 of the stack. Other numbers
    // leave the page as it is.
    if (index >= 1 && index <= 3) sources_->setCurrentIndex(index - 1);
}

// The typed text goes into the form before New, and the resulting form comes back into the
// widgets. The accessory label is emptied last because WriteForm has just set it; the next
// ReadForm carries the empty tag and caption into the form.
void frmInstEdit::CmdNew_Click() {
    ReadForm();
    editor.New();
    WriteForm();
    // The fields of a new entry are all its own: none is as the type before showed it.
    AvailAccy->setProperty("tag", QString());
    AvailAccy->clear();
}

void frmInstEdit::CmdUpdate_Click() {
    ReadForm();
    // Both flags are read before Update, which may clear them. They tell whether the type's place
    // or text in the tree can have changed; otherwise the tree is left alone and keeps its open
    // branches.
    const bool identity = editor.IdentityChanged != 0 || editor.TypeChanged != 0;
    editor.Update();
    WriteForm();
    if (identity) ShowTree();
}

void frmInstEdit::CmdClose_Click() {
    close();
}

void frmInstEdit::closeEvent(QCloseEvent* event) {
    ReadForm();
    // Starts as no: if the handler ends before QueryClose has answered, the window stays open and
    // the edits remain.
    bool may = false;
    RunEventHandler([&] { may = editor.QueryClose(); });
    if (!may) {
        // QueryClose works on the form and may have changed it, so the widgets are brought in step
        // before the user goes on.
        WriteForm();
        event->ignore();
        return;
    }
    // Set before the window goes, so that the box losing the focus does not run its check on
    // leaving.
    closing_ = true;
    event->accept();
    // The base class is called by name: the reject of this class calls close() and would lead back
    // here. This call ends the modal loop.
    QDialog::reject();
}

void frmInstEdit::reject() {
    close();  // Esc asks about unstored edits as Close does
}

void frmInstEdit::TreeView1_NodeClick(const QString& key) {
    ReadForm();
    // The key is looked up before NodeClick, because a store on the way can refill the editor's
    // tree and the key might then belong to another node. A node that is no fixture type gives no
    // positive index, and the mark is then left where it is.
    const int32_t reached = editor.FixtureIndexOfNode(S(key));
    const bool identity = editor.IdentityChanged != 0 || editor.TypeChanged != 0;
    editor.NodeClick(S(key));
    WriteForm();
    // A store of a changed identity on the way (Yes to the question) refilled the editor's tree.
    if (identity && editor.ChangeFlag == 0) ShowTree();
    // The tree marks the type the form shows: the one reached, or the one in hand again where
    // the user kept its edits (Cancel, or a store that was refused).
    if (reached > 0) MarkTypeInTree(editor.CurrentIndex);
}

void frmInstEdit::MarkTypeInTree(int32_t index) {
    // Walks the tree with a stack of its own, beginning at the invalid index, which stands for the
    // invisible root. An index of 0 or less skips the search and goes straight to clearing the
    // mark.
    std::vector<QModelIndex> pending = {QModelIndex()};
    while (index > 0 && !pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        for (int row = 0; row < treeModel->rowCount(parent); ++row) {
            const QModelIndex at = treeModel->index(row, 0, parent);
            // A type's node is a leaf; a category named with a leading number is none.
            if (treeModel->rowCount(at) == 0 &&
                editor.FixtureIndexOfNode(S(at.data(kKeyRole).toString())) == index) {
                TreeView1->setCurrentIndex(at);
                TreeView1->scrollTo(at);
                return;
            }
            pending.push_back(at);
        }
    }
    // A type the tree does not list (a new entry not stored yet): no node is marked.
    TreeView1->selectionModel()->clear();
}

void frmInstEdit::TreeContextMenu(const QPoint& pos) {
    const QModelIndex at = TreeView1->indexAt(pos);
    if (!at.isValid()) return;
    // The node under the mouse is stored first, as PopupKind and the two deletes take no key of
    // their own. It can differ from the tree's current node.
    editor.SelectedNode = S(at.data(kKeyRole).toString());
    // 0 shows no menu, 1 enables deleting the item and 2 deleting the group; the other entry stays
    // visible but grey.
    const int kind = editor.PopupKind();
    if (kind == 0) return;
    QMenu menu(this);
    QAction* item = menu.addAction(ResourceText(2707));
    QAction* group = menu.addAction(ResourceText(2709));
    item->setEnabled(kind == 1);
    group->setEnabled(kind == 2);
    // exec waits for the user and returns null when the menu is dismissed, so nothing is deleted
    // then.
    QAction* chosen = menu.exec(TreeView1->viewport()->mapToGlobal(pos));
    if (chosen) mnuDelete_Click(chosen == item ? 0 : 1);
}

// Index 0 deletes the item and any other value the group. Fields and tree are both written again
// afterwards, whatever the editor did, since a delete can change the type shown as well as the
// list.
void frmInstEdit::mnuDelete_Click(int index) {
    ReadForm();
    if (index == 0)
        editor.DeleteItem();
    else
        editor.DeleteGroup();
    WriteForm();
    ShowTree();
}

// --- the import page
// ------------------------------------------------------------------------------

void frmInstEdit::ImportFileList_Click() {
    // While the editor is loading, a change in the list is not a choice by the user.
    if (editor.Loading != 0) return;
    std::string path;
    // A listed name is turned back into a path by adding the folder and the ending: "Spots"
    // becomes Spots.dat in the library folder. The first entry opens the dialog instead.
    if (ImportFileList->currentText() != ResourceText(2336)) {
        path =
            (std::filesystem::path(LibraryDirectory) / (S(ImportFileList->currentText()) + ".dat"))
                .string();
    } else {
        FileDialogOptions options;
        options.title = "Darvello";
        options.filter =
            "Gearvault/VANTREL Project|*.dat|CSV text file |*.csv|Tab delimited text "
            "file |*.txt";
        options.fileName = "*.dat";
        options.filterIndex = 1;
        options.defaultExt = "dat";
        options.initialFolder = LibraryDirectory;
        options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
        path = ShowOpenDialog(options);
        // A cancelled dialog leaves the page and its lists as they were.
        if (path.empty()) return;
    }
    SetBusyPointer(true);
    const FixtureFileOutcome outcome = ImportFixtureFile(path);
    SetBusyPointer(false);
    // The outcome Browse means that the user still has to pick from the file: its types are
    // listed, with the models of the first one, and the page stays open.
    if (outcome == FixtureFileOutcome::Browse) {
        TypeList->clear();
        for (const std::string& type : getFixtTypeList()) TypeList->addItem(Q(type));
        if (TypeList->count() > 0) {
            TypeList->setCurrentIndex(0);
            TypeList_Click();
        }
        return;
    }
    // Added means the design's own table has changed, so the editor refills what it derived from
    // it before the tree is shown. This and the remaining outcomes empty the page's lists and go
    // back to the first tab.
    if (outcome == FixtureFileOutcome::Added) {
        editor.RefillAfterTableChange();
        ShowTree();
    }
    TypeList->clear();
    ModelList->clear();
    DataSourceTab->setCurrentIndex(0);
}

void frmInstEdit::TypeList_Click() {
    // Emptied first, so a type without models shows an empty list and not the models of the type
    // before.
    ModelList->clear();
    for (const std::string& model : DatabaseModelsOfType(S(TypeList->currentText())))
        ModelList->addItem(Q(model));
}

void frmInstEdit::ModelList_Click() {
    QListWidgetItem* chosen = ModelList->currentItem();
    if (!chosen) return;
    const int32_t entry = DatabaseEntryOfModel(S(chosen->text()));
    // Entries count from 1; a smaller number means there is nothing to show for this name.
    if (entry < 1) return;
    // The form is read first so that fields the entry does not set keep what the widgets show,
    // instead of falling back to an older state at the WriteForm.
    ReadForm();
    ShowDatabaseFixtureType(editor.form, entry);
    WriteForm();
    // The fields now hold an entry of the file: an Update replaces the design's own type of that
    // identity, or else offers the entry as a new one.
    int32_t known = 0;
    // Looks for the first of the design's types, counted from 1, that has Flag 0 and the same
    // identity as the entry; known stays 0 if there is none, and a positive value ends the loop.
    for (int32_t i = 1; i <= FixtureTypes.UBound() && known == 0; ++i)
        if (FixtureTypes(i).Flag == 0 &&
            SameFixtureIdentity(FixtureTypes(i), FixtureDatabase(entry)))
            known = i;
    if (known > 0)
        editor.TakeFieldsFor(known);
    else
        editor.MarkIdentityChanged();
}

// --- the online page
// ------------------------------------------------------------------------------

void frmInstEdit::CmdGVWS_Click() {
    // The refusals come first, so the user is asked about giving up edits only when there is a
    // cloud window that can be opened.
    if (ExplainCloudWindowRefusal()) return;
    if (!RegisteredCloudWindowOpener().Open) {
        MsgBox("Cloud Service is not available in this version.", vbOKOnly | vbInformation);
        return;
    }
    if (editor.ChangeFlag != 0 &&
        MsgBox("Cancel will lose all changes made to Inventory. OK to continue?", vbOKCancel) !=
            vbOK)
        return;
    // The cloud window opens on its Find Gear page first; the editor closes only once it has.
    if (!OpenCloudWindow(kCloudTabFindGear)) {
        MsgBox("The Cloud Service window could not be opened.", vbOKOnly | vbExclamation);
        return;
    }
    // The user has agreed to lose the edits, or there were none. Without this, close() would reach
    // QueryClose with the edits still marked and the user could be asked again.
    editor.ChangeFlag = 0;
    close();
}

void frmInstEdit::CmdRefreshLibraryItem_Click() {
    int32_t reference = 0;
    // An index outside the table, as for a new entry not stored yet, leaves the reference at 0 and
    // leads to the message below.
    if (FixtureTypes.IsCreated() && FixtureTypes.InRange(editor.CurrentIndex))
        reference = FixtureTypes(editor.CurrentIndex).refID;
    if (reference <= 0) {
        MsgBox(
            "A Vantrel refID is required for the currently selected instrument type to be "
            "refreshed. Try redownloading the instrument using the Cloud window by reselecting "
            "and adding to the current inventory.",
            vbOKOnly);
        return;
    }
    int16_t result = 0;
    {
        // The busy pointer lasts as long as this block, so it is gone before the messages that
        // follow, and the early return inside ends it too.
        const BusyPointer busy;
        bool reported = false;
        const std::string xml =
            getGVItemDetail_XML(WebService().WebUserName, WebService().WebPassword, kShopFixtures,
                                std::to_string(reference), GetVersionCode(), &reported);
        if (reported) return;  // said once already
        result = AddXmlToInventory(xml, kShopFixtures);
    }
    if (result == 1) {
        MsgBox("Selected fixture type has been updated in the current inventory", vbOKOnly);
        // The table has been changed behind the form, so the editor takes the type's fields from
        // it again before they are written to the widgets.
        editor.Show(editor.CurrentIndex);
        WriteForm();
        editor.RefillAfterTableChange();
        return;
    }
    MsgBox("An error has occured while trying to import the selected inventory item." +
               NewLineText + "Selected item has not been updated in the current design inventory",
           vbOKOnly);
}

void frmInstEdit::FillShopManufacturers() {
    // The makers are fetched once: a filled list is kept for the life of the window, while one
    // left empty by a failed request is asked for again at the next call.
    if (gvManufList->count() > 0) return;
    const std::string reply =
        GetManufacturerListing(WebService().WebUserName, WebService().WebPassword, kShopFixtures);
    // Three replies are told apart: a text that is no listing gets its own message, an empty reply
    // counts as no answer, and a proper listing without named entries leaves the list empty
    // without a message.
    if (!reply.empty() && !IsListing(reply)) return ShopNotAListing("makers");
    const PairList pairs = ParsePairList(reply);
    // The first entry added to an empty box can become current and set off a request for its
    // categories. The blocker holds the signals back until the index is set to -1, so that no
    // maker is chosen until the user picks one.
    const QSignalBlocker quiet(gvManufList);
    for (int32_t r = 1; r <= pairs.UBound(); ++r)
        if (!pairs(r).name.empty())
            gvManufList->addItem(
                Q(pairs(r).name),
                QVariant::fromValue(static_cast<qlonglong>(ListingIdNumber(pairs(r).id))));
    if (gvManufList->count() == 0 && reply.empty()) ShopNoAnswer();
    gvManufList->setCurrentIndex(-1);
}

void frmInstEdit::ShopNotAListing(const char* what) {
    MsgBox(NotAListingText(what, {}), vbOKOnly | vbExclamation, "Gearvault WS");
}

void frmInstEdit::ShopNoAnswer() {
    MsgBox(
        "Gearvault WS did not respond to your request, perhaps there is a problem with your "
        "internet connection. Please check your internet connection then try again.",
        vbOKOnly);
}

// The shop id of a list's chosen entry, as trimmed number text.
std::string frmInstEdit::ChosenShopId(const QComboBox* list) const {
    // Without a choice the id is an empty text and not "0", so the two remain distinct in a
    // request.
    if (list->currentIndex() < 0) return {};
    return std::to_string(list->currentData().toLongLong());
}

void frmInstEdit::gvManufList_Change() {
    const std::string reply = GetCategoryListing(WebService().WebUserName, WebService().WebPassword,
                                                 ChosenShopId(gvManufList), kShopFixtures);
    if (!reply.empty() && !IsListing(reply)) {
        // The other maker's categories and models are not this one's.
        gvCategoryList->clear();
        gvModelList->clear();
        return ShopNotAListing("categories");
    }
    const PairList pairs = ParsePairList(reply);
    {
        // Clearing and filling would otherwise report changes of the category, and each could send
        // a request for items to the shop. The inner block ends the silence before the first
        // category is chosen.
        const QSignalBlocker quiet(gvCategoryList);
        gvCategoryList->clear();
        for (int32_t r = 1; r <= pairs.UBound(); ++r)
            if (!pairs(r).name.empty())
                gvCategoryList->addItem(
                    Q(pairs(r).name),
                    QVariant::fromValue(static_cast<qlonglong>(ListingIdNumber(pairs(r).id))));
    }
    if (gvCategoryList->count() > 0) {
        gvCategoryList->setCurrentIndex(0);
        // Called directly because setCurrentIndex may report nothing: the first entry can already
        // have become current while the signals were blocked.
        gvCategoryList_Change();
    } else if (reply.empty()) {
        ShopNoAnswer();
    }
}

void frmInstEdit::gvCategoryList_Change() {
    const std::string reply =
        GetItemListing(WebService().WebUserName, WebService().WebPassword,
                       ChosenShopId(gvManufList), kShopFixtures, ChosenShopId(gvCategoryList));
    // Emptied before the reply is judged, so that after a failure the models of the category
    // before do not stand under the new one.
    gvModelList->clear();
    if (!reply.empty() && !IsListing(reply)) return ShopNotAListing("items");
    const PairList pairs = ParsePairList(reply);
    for (int32_t r = 1; r <= pairs.UBound(); ++r) {
        if (pairs(r).name.empty()) continue;
        // An item created with the list as its parent is added to it at once and is owned by it,
        // so nothing has to delete it here.
        auto* entry = new QListWidgetItem(Q(pairs(r).name), gvModelList);
        entry->setData(kKeyRole,
                       QVariant::fromValue(static_cast<qlonglong>(ListingIdNumber(pairs(r).id))));
    }
    if (gvModelList->count() == 0 && reply.empty()) ShopNoAnswer();
}

void frmInstEdit::gvModelList_Click() {
    // The shop's item id of the model chosen; nothing is downloaded.
    if (QListWidgetItem* chosen = gvModelList->currentItem())
        MsgBox(S(QString::number(chosen->data(kKeyRole).toLongLong()).trimmed()), vbOKOnly);
}

void frmInstEdit::GVlogo_Click() {
    // The address passes through SecureWebAddress before it is handed to the system's browser; a
    // failure to open it is reported to the user.
    if (!ShellOpenUrl(SecureWebAddress(WebService().ProductURL)))
        MsgBox("Unable to open web page", vbOKOnly | vbExclamation);
}

// --- picture, accessories, symbols -------------------------------------------------------------

void frmInstEdit::GetFile_Click() {
    FileDialogOptions options;
    options.title = "Darvello";
    options.filter = "Pictures (*.bmp ; *.jpg ; *.gif)|*.bmp;*.gif;*.jpg";
    options.fileName = "*.bmp;*.gif;*.jpg";
    options.filterIndex = 1;
    options.defaultExt = "bmp";
    options.initialFolder = PictureDirectory;
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    const std::string path = ShowOpenDialog(options);
    if (path.empty()) return;
    // Just the name is kept, without folder and without the last ending: "par.front.jpg" becomes
    // "par.front". Setting it in the box marks the edit and redraws the picture through the box's
    // own handler.
    std::string name = std::filesystem::path(path).filename().string();
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    InstPic->setText(Q(name));
}

void frmInstEdit::ConfigAccy_Click() {
    AccessorySelect picker(this);
    picker.setProperty("tag", QStringLiteral("0"));
    // The picker is given the label itself, so what it leaves in the caption and the tag reaches
    // the form at the next ReadForm. The label has no change signal connected here, hence the mark
    // set by hand after the picker closes, however it was closed.
    picker.AvailAccy = AvailAccy;
    picker.exec();
    editor.MarkChanged();
}

// Both buttons open the same viewer, so the index is not used. The viewer gets both boxes, and a
// symbol set in one of them is marked and previewed by that box's change handler.
void frmInstEdit::SelectSymbol_Click(int) {
    ViewGraphic viewer(this);
    viewer.SetEditorBoxes(Graphic, AltGraphic);
    viewer.exec();
}

// --- components --------------------------------------------------------------------------------

void frmInstEdit::SetupDataGrid() {
    // clear() removes the headers and the columns too, so labels and widths are set again on each
    // filling.
    gridModel->clear();
    gridModel->setHorizontalHeaderLabels({QString(), ResourceText(3620), QStringLiteral("Type"),
                                          QStringLiteral("Manuf"), QStringLiteral("Name")});
    int n = 0;
    for (const ComponentLinkRow& row : ComponentLinkRowsFor(editor.CurrentIndex)) {
        QList<QStandardItem*> cells;
        auto* number = new QStandardItem(QString::number(++n));
        // The number shown is just a count from 1. The link's own number is stored behind it, and
        // the Delete key in the grid reads it from this first cell.
        number->setData(row.link, kKeyRole);
        cells.push_back(number);
        for (const std::string& cell : row.cells) cells.push_back(new QStandardItem(Q(cell)));
        gridModel->appendRow(cells);
    }
    const int widths[] = {350, 400, 1400, 1200, 1800};
    // Whole-number division gives widths of 23, 26, 93, 80 and 120 pixels.
    for (int c = 0; c < 5; ++c) DataGrid->setColumnWidth(c, widths[c] / 15);
}

void frmInstEdit::cmdComponents_Click(int index) {
    if (index == 1) {
        componentList->clear();
        for (const ComponentChoice& choice : ComponentChoicesFor(editor.CurrentIndex)) {
            auto* item = new QListWidgetItem(Q(choice.text), componentList);
            item->setData(kKeyRole, choice.component);
            // The item is already in the list at this point, which setSelected needs: without a
            // list it has no effect.
            item->setSelected(choice.linked);
        }
        componentList->setVisible(true);
        DataGrid->setVisible(false);
        cmdComponents[0]->setEnabled(true);
        cmdComponents[1]->setEnabled(false);
        return;
    }
    // The entries not selected are collected as well, each with its state, so the choices describe
    // the complete list and not just the links wanted.
    std::vector<ComponentChoice> choices;
    for (int i = 0; i < componentList->count(); ++i) {
        QListWidgetItem* item = componentList->item(i);
        choices.push_back({S(item->text()), item->data(kKeyRole).toInt(), item->isSelected()});
    }
    componentList->setVisible(false);
    DataGrid->setVisible(true);
    cmdComponents[0]->setEnabled(false);
    cmdComponents[1]->setEnabled(true);
    // The choices are stored before the grid is filled, because SetupDataGrid reads the links of
    // the current type again and not the list.
    ApplyComponentChoices(editor.CurrentIndex, choices);
    SetupDataGrid();
}
