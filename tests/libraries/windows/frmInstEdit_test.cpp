// The fixture library editor as a designer reaches it: from the drawing window's inventory
// tree and its Inventory menu, every page edited and stored with Update, the design saved and
// opened again; Close without storing keeps nothing; the import page takes an exchange file
// and a fixture list whose types the design holds already.
#include "ui/libraries/frmInstEdit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "base/vbstrings.h"
#include "cad/windows/cad_window_fixture.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "storage/librarycommands.h"
#include "storage/symbolfile.h"
#include "testing/http_standin.h"
#include "testing/modal_dialogs.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/calculators/MFCalc.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmComponentInventory.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qimage_surface.h"
#include "ui/render/ViewGraphic.h"
#include "ui/shell/modelservices.h"
#include "ui/storage/frmFileSaveAs.h"

namespace {

using cadwindowtest::CadWindowTest;

const std::string kStarter = std::string(DARVELLO_STARTER_DIR);

std::vector<FixtureType> Rows(const VbArray<FixtureType>& table) {
    std::vector<FixtureType> rows;
    // The symbol indexes are those of the library in memory, relinked by name at every open.
    for (FixtureType row : table) {
        row.GraphIndex1 = row.GraphIndex2 = 0;
        rows.push_back(row);
    }
    return rows;
}

class FixtureEditorWindowTest : public CadWindowTest {
  protected:
    // A copy of a shipped template opened in the drawing window, with the shipped symbols.
    frmCAD* OpenTemplateCopy(const std::string& name) {
        design = folder / ("show from " + name);
        std::filesystem::copy_file(kStarter + "/Files/Templates/" + name, design);
        frmCAD* cad = OpenDesign(design.string());
        InitAccessoryTable();  // as the main frame does when it loads
        PictureDirectory = kStarter + "/Library/pictures";
        EXPECT_EQ(OpenSymbolFile(0, 0, kStarter + "/Library/mySystemSymbols.gph"), 0);
        cad->FillInventoryTree(0);
        DesignModified = 0;
        return cad;
    }

    // Saves the design through File > Save, then opens it again in a fresh program state.
    frmCAD* SaveAndReopen(frmCAD* cad) {
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs",
                                      [](frmFileSaveAs& w) { w.OKDisplay->click(); });
        {
            ScriptedUi ui;
            cad->Item("mnuFileSave")->trigger();
        }
        EXPECT_EQ(DesignModified, 0);
        frame.reset();
        cadwindowtest::StartUpState();
        FileDirectory = folder.string();
        frame = std::make_unique<frmMain>();
        RegisterCadWindows(*frame);
        frame->resize(1100, 760);
        frame->show();
        return OpenDesign(design.string());
    }

    // The first type of that model.
    static int32_t TypeOfModel(const std::string& model) {
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i)
            if (FixtureTypes(i).Model == model) return i;
        return 0;
    }

    // Clicks the editor tree's node of the type, as the user does.
    static void ClickTypeNode(frmInstEdit& w, const std::string& manufAndModel) {
        const QModelIndexList found = w.treeModel->match(w.treeModel->index(0, 0), Qt::DisplayRole,
                                                         QString::fromStdString(manufAndModel), 1,
                                                         Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << manufAndModel;
        w.TreeView1->setCurrentIndex(found.first());  // a click makes the node the current one
        Q_EMIT w.TreeView1->clicked(found.first());
        QApplication::processEvents();
    }

    // How many symbols, by name, an exchange file holds, read from its text.
    static int SymbolsInFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::set<std::string> names;
        std::string line;
        bool block = false;
        while (std::getline(in, line)) {
            if (line.find("<SYMBOL_DARVELLO>") != std::string::npos) block = true;
            const size_t at = line.find("Name=");
            if (block && at != std::string::npos) {
                names.insert(line.substr(at + 5));
                block = false;
            }
        }
        return static_cast<int>(names.size());
    }

    // Types a new text into a box, its old text selected first as entering the box does.
    static void Retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();  // entering the box selects its text
        box->selectAll();
        TypeInto(*box, text);
    }

    static void ShowPage(frmInstEdit& w, int page) {
        w.TabStrip1->setCurrentIndex(page);
        QApplication::processEvents();
    }

    // Opens the editor with the drawing window's "Add to Inventory" node.
    static void OpenFromTree(frmCAD* cad) {
        const auto add = cad->InvTree->findItems("Add to Inventory", Qt::MatchExactly);
        ASSERT_EQ(add.size(), 1);
        Q_EMIT cad->InvTree->itemClicked(add.first(), 0);
        QApplication::processEvents();
    }

    // The live component links of fixture type 1.
    static int LinksOfTheFirstType() {
        int n = 0;
        for (int32_t r = 1; r <= ComponentReferences.UBound(); ++r)
            n += ComponentReferences(r).ItemID == 1 && ComponentReferences(r).Flag == 0;
        return n;
    }

    // Shows fixture type `name` (type 1) and links it, on the components page, to the entries of
    // the component list at `entries`, as the user does with Modify and Update.
    static void LinkTheFirstTypeToComponents(frmInstEdit& w, const std::string& name,
                                             std::initializer_list<int> entries) {
        ClickTypeNode(w, name);
        ASSERT_EQ(w.editor.CurrentIndex, 1);
        ShowPage(w, 8);
        w.cmdComponents[1]->click();  // Modify
        ASSERT_GT(w.componentList->count(), std::max(entries));
        for (const int entry : entries) w.componentList->item(entry)->setSelected(true);
        w.cmdComponents[0]->click();  // Update the links
        ASSERT_EQ(w.gridModel->rowCount(), static_cast<int>(entries.size()));
    }

    std::filesystem::path design;
};

TEST_F(FixtureEditorWindowTest, EveryPageEditedFromTheTreeIsStoredSavedAndFoundAgain) {
    // A designer whose system writes decimal commas: the boxes still read and write ".".
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{system};
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    ASSERT_GE(FixtureTypes.UBound(), 10);
    const int32_t t = TypeOfModel(FixtureTypes(1).Model);
    ASSERT_EQ(t, 1);
    const std::string name = FixtureTypes(t).Manuf + " " + FixtureTypes(t).Model;
    const int32_t typesBefore = FixtureTypes.UBound();
    std::string symbol;  // another symbol of the library
    for (int32_t s = 1; s <= SymbolLibrary.UBound() && symbol.empty(); ++s)
        if (SymbolLibrary(s).Name != FixtureTypes(t).Graphic && SymbolLibrary(s).Flag == 0)
            symbol = SymbolLibrary(s).Name;
    ASSERT_FALSE(symbol.empty());

    bool shown = false;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        shown = true;
        ClickTypeNode(w, name);
        EXPECT_EQ(w.editor.CurrentIndex, t);
        ShowPage(w, 0);
        Retype(w.Qty, "14");
        w.Notes->setPlainText("Rig on the FOH truss");
        ShowPage(w, 1);
        Retype(w.MOL[0], "12");
        w.MOL[1]->setFocus();
        PressKeyOn(*w.MOL[1], Qt::Key_F2);  // filled from the inch box
        EXPECT_EQ(w.MOL[1]->text(), "305");
        Retype(w.Weight[0], "10");
        ShowPage(w, 2);
        w.LampCode->setCurrentText("HX601");
        Retype(w.Wattage, "575");
        Retype(w.Circuits, "99");  // limited as it is typed
        EXPECT_EQ(w.Circuits->text(), "12");
        Retype(w.Circuits, "2");
        ShowPage(w, 3);
        Retype(w.MF[1], "0.7");
        w.FA[1]->setFocus();
        PressKeyOn(*w.FA[1], Qt::Key_F2);
        EXPECT_EQ(w.FA[1]->text(), "38.4");
        Retype(w.PC[0], "5000");
        ShowPage(w, 4);
        Retype(w.GelWidth[0], "6.25");
        Retype(w.GoboNote, "B size");
        WhenModalShows<AccessorySelect>("AccessorySelect", [](AccessorySelect& a) {
            for (QCheckBox* box : a.Accessory) box->setChecked(false);
            a.Accessory[0]->setChecked(true);
            a.Command1->click();
        });
        w.ConfigAccy->click();
        EXPECT_EQ(w.AvailAccy->property("tag").toString(), "A");
        ShowPage(w, 5);
        w.AutoType[2]->click();
        Retype(w.NumChans, "16");
        Retype(w.PAN, "540");
        EXPECT_EQ(w.PAN->text(), "360");
        ShowPage(w, 6);
        Retype(w.InstPic, "spot");
        ShowPage(w, 7);
        w.Graphic->setCurrentText(QString::fromStdString(symbol));
        ShowPage(w, 8);
        w.cmdComponents[1]->click();  // Modify
        ASSERT_GT(w.componentList->count(), 2);
        w.componentList->item(2)->setSelected(true);
        w.cmdComponents[0]->click();  // Update the links
        EXPECT_EQ(w.gridModel->rowCount(), 1);
        // The pictures of every page, as the type now shows.
        for (int page = 0; page < 9; ++page) {
            ShowPage(w, page);
            SaveTestImage(w.grab().toImage(), "frmInstEdit_page_" + std::to_string(page + 1));
        }
        ASSERT_EQ(w.editor.ChangeFlag, -1);
        w.CmdUpdate->click();
        EXPECT_EQ(w.editor.ChangeFlag, 0);
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        OpenFromTree(cad);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(FixtureTypes.UBound(), typesBefore);  // stored in place, no new entry
    EXPECT_EQ(DesignModified, -1);

    cad = SaveAndReopen(cad);
    ASSERT_EQ(FixtureTypes.UBound(), typesBefore);
    const FixtureType& f = FixtureTypes(t);
    EXPECT_EQ(f.Qty, 14);
    EXPECT_EQ(f.Notes, "Rig on the FOH truss");
    EXPECT_EQ(f.MOLI, 12.0f);
    EXPECT_EQ(f.MOLM, 305.0f);
    EXPECT_EQ(f.WtI, 10.0f);
    EXPECT_EQ(f.Lamp, "HX601");
    EXPECT_EQ(f.NumCircuits, 2);
    EXPECT_EQ(f.MFMid, 0.7f);
    EXPECT_FLOAT_EQ(f.AngleFMid, 38.4f);
    EXPECT_EQ(f.PCMin, 5000);
    EXPECT_EQ(f.GelWidI, 6.25f);
    EXPECT_EQ(f.GoboNotes, "B size");
    EXPECT_EQ(f.Accessories, "A");
    EXPECT_EQ(f.Moveable, 2);
    EXPECT_EQ(f.NumDMXCh, 16);
    EXPECT_EQ(f.PAN, 360.0f);
    EXPECT_EQ(f.PicFile, "spot");
    EXPECT_EQ(f.Graphic, symbol);
    bool lamp = false;
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) lamp = lamp || Lamps(l).Code == "HX601";
    EXPECT_TRUE(lamp) << "the new lamp code joined the lamp table";
    int links = 0;
    for (int32_t r = 1; r <= ComponentReferences.UBound(); ++r)
        links += ComponentReferences(r).ItemID == t && ComponentReferences(r).Flag == 0;
    EXPECT_EQ(links, 1);
}

// The Graphic Symbol page shows the chosen symbol whole with its label texts: none runs past
// the box's edge and each lies where the symbol puts it. A symbol whose texts fit around it
// keeps the box at twice its larger extent; a one cell symbol, whose labels reach further, is
// shown smaller so that they fit too.
TEST_F(FixtureEditorWindowTest, TheSymbolBoxShowsTheChosenSymbolWithItsLabelsWhole) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const std::string type = FixtureTypes(1).Manuf + " " + FixtureTypes(1).Model;
    const struct {
        const char* symbol;
        bool widened;  // beyond twice the symbol's larger extent
    } cases[] = {
        {"Cyc Light 1 Cell", true},
        {"Cyc Light 3 Cell", false},
    };
    bool shown = false;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        shown = true;
        ClickTypeNode(w, type);
        ShowPage(w, 7);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.symbol);
            const int entry = w.Graphic->findText(QString::fromLatin1(c.symbol));
            ASSERT_GE(entry, 0);
            w.Graphic->setCurrentIndex(entry);  // picked from the box's list
            QApplication::processEvents();
            const SymbolDefinition* symbol = nullptr;
            for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
                if (SymbolLibrary(i).Name == c.symbol) symbol = &SymbolLibrary(i);
            ASSERT_NE(symbol, nullptr);
            QImageSurface& surface = w.SymbolPicture->surface();
            const QImage& image = surface.Image();
            ASSERT_FALSE(image.isNull());
            const auto inked = [&](int x, int y) {
                return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            };
            // Nothing reaches the box's edge: a text cut there would leave its ink on it.
            int edgeInk = 0;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (x < 3 || y < 3 || x >= image.width() - 3 || y >= image.height() - 3)
                        edgeInk += inked(x, y);
            EXPECT_EQ(edgeInk, 0) << "ink on the edge of the symbol box";
            int texts = 0;
            for (int k = 1; k <= kSymbolTextSlots; ++k) {
                const SymbolTextSlot& slot = symbol->Texts(k);
                if (slot.Flag != 0 || slot.String.empty()) continue;
                ++texts;
                const int px = static_cast<int>(std::lround(surface.WorldToPixelX(slot.X)));
                const int py = static_cast<int>(std::lround(surface.WorldToPixelY(slot.Y)));
                const bool inside =
                    px >= 3 && py >= 3 && px < image.width() - 3 && py < image.height() - 3;
                EXPECT_TRUE(inside)
                    << slot.String << " is placed outside the box at " << px << ", " << py;
                if (!inside) continue;
                bool ink = false;
                for (int x = px - 6; x <= px + 6; ++x)
                    for (int y = py - 6; y <= py + 6; ++y)
                        ink = ink || (x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                                      inked(x, y));
                EXPECT_TRUE(ink) << slot.String << " is not drawn at its place";
            }
            EXPECT_GE(texts, 5) << "the symbol has its labels";
            const float larger = std::max(std::fabs(symbol->MaxX - symbol->MinX),
                                          std::fabs(symbol->MaxY - symbol->MinY));
            if (c.widened)
                EXPECT_GT(surface.ScaleWidth(), 2 * larger * 1.01f);
            else
                EXPECT_FLOAT_EQ(surface.ScaleWidth(), 2 * larger);
            EXPECT_FLOAT_EQ(surface.ScaleHeight(), surface.ScaleWidth());
            std::string file = std::string("frmInstEdit_symbol_box_") + c.symbol;
            std::replace(file.begin(), file.end(), ' ', '_');
            SaveTestImage(w.grab().toImage(), file);
        }
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);  // the symbol tried is not kept
        OpenFromTree(cad);
    }
    ASSERT_TRUE(shown);
}

TEST_F(FixtureEditorWindowTest, CloseWithoutStoringAndOpenThenCloseChangeNothing) {
    for (const char* name : {"imperial.ovd", "metric.ovd"}) {
        SCOPED_TRACE(name);
        frmCAD* cad = OpenTemplateCopy(name);
        const std::vector<FixtureType> before = Rows(FixtureTypes);
        const std::string model = FixtureTypes(2).Manuf + " " + FixtureTypes(2).Model;
        // Opened and closed without a touch: nothing asked, nothing changed.
        WhenModalShows<frmInstEdit>("frmInstEdit", [](frmInstEdit& w) { w.CmdClose->click(); });
        {
            ScriptedUi ui;
            cad->Item("mnuLibraryInstrument")->trigger();
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        }
        EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
        EXPECT_EQ(DesignModified, 0);
        // Edits dropped: Cancel keeps the window, No closes it and stores nothing.
        WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
            ClickTypeNode(w, model);
            Retype(w.Qty, "77");
            Retype(w.Model, "Renamed");
            w.CmdClose->click();
            EXPECT_TRUE(w.isVisible());  // Cancel
            w.CmdClose->click();         // No
        });
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbCancel);
            ui.AnswerMessageBox(vbNo);
            OpenFromTree(cad);
        }
        EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
        EXPECT_EQ(DesignModified, 0) << "looking at a type and dropping edits changes nothing";
        cad = SaveAndReopen(cad);
        EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
        frame.reset();
        cadwindowtest::StartUpState();
        FileDirectory = folder.string();
        frame = std::make_unique<frmMain>();
        RegisterCadWindows(*frame);
        frame->show();
    }
}

// Leaving a type with unstored edits for another one in the tree, by a click or an arrow key:
// where the user keeps the edits (Cancel, or Yes with a store that is refused) the tree shows the
// type in the form again, not the node reached; No shows the type reached in the form and tree,
// and so does Yes, with the edited type stored as a new entry listed in the tree.
TEST_F(FixtureEditorWindowTest, TheTreeMarksTheTypeTheFormShowsAfterTheLeavingQuestion) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const auto nodeText = [](int32_t t) {
        return QString::fromStdString(
            vb::Trim(FixtureTypes(t).Manuf + " " + FixtureTypes(t).Model));
    };
    enum class Reach { Click, ArrowDown };
    struct Case {
        const char* what;
        Reach reach;
        VbMsgBoxResult answer;
        bool emptyModel;  // the edit empties the model, so that a store is refused
        bool storedAsNew = false;
    };
    const Case cases[] = {
        {"a click, Cancel", Reach::Click, vbCancel, false},
        {"the down arrow, Cancel", Reach::ArrowDown, vbCancel, false},
        {"a click, Yes refused for the empty model", Reach::Click, vbYes, true},
        {"a click, No", Reach::Click, vbNo, false},
        {"the down arrow, No", Reach::ArrowDown, vbNo, false},
        {"a click, Yes, stored as a new entry", Reach::Click, vbYes, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FixtureType> before = Rows(FixtureTypes);
        WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
            QTreeView& tree = *w.TreeView1;
            tree.expandAll();
            QApplication::processEvents();
            const auto nodeOf = [&](int32_t t) {
                const QModelIndexList found =
                    w.treeModel->match(w.treeModel->index(0, 0), Qt::DisplayRole, nodeText(t), 1,
                                       Qt::MatchExactly | Qt::MatchRecursive);
                return found.isEmpty() ? QModelIndex() : found.first();
            };
            // The first type clicked, and the node below it in the tree: the other type.
            const QModelIndex first = nodeOf(1);
            ASSERT_TRUE(first.isValid());
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree.visualRect(first).center());
            QApplication::processEvents();
            ASSERT_EQ(w.editor.CurrentIndex, 1);
            const QModelIndex other = tree.indexBelow(first);
            ASSERT_TRUE(other.isValid());
            const int32_t otherType =
                w.editor.FixtureIndexOfNode(other.data(Qt::UserRole + 1).toString().toStdString());
            ASSERT_GT(otherType, 1) << "the node below is another type";
            const QString edited = c.emptyModel ? QString() : QStringLiteral("Edited Model");
            if (c.emptyModel) {
                w.Model->setFocus();
                w.Model->selectAll();
                QTest::keyClick(w.Model, Qt::Key_Backspace);
            } else {
                Retype(w.Model, edited);
            }
            ASSERT_NE(w.editor.ChangeFlag, 0);

            if (c.reach == Reach::Click) {
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  tree.visualRect(other).center());
            } else {
                tree.setFocus();
                QTest::keyClick(&tree, Qt::Key_Down);
            }
            QApplication::processEvents();
            const bool kept = c.answer == vbCancel || c.emptyModel;
            const int32_t shown = kept ? 1 : otherType;
            EXPECT_EQ(w.editor.CurrentIndex, shown);
            // (A refilled tree has new nodes: they are found again by their texts.)
            EXPECT_EQ(tree.currentIndex(), nodeOf(shown))
                << "the tree marks " << tree.currentIndex().data().toString().toStdString();
            EXPECT_TRUE(tree.selectionModel()->isSelected(nodeOf(shown)));
            EXPECT_FALSE(tree.selectionModel()->isSelected(nodeOf(kept ? otherType : 1)));
            if (kept) {
                EXPECT_EQ(w.Model->text(), edited) << "the edit is kept";
                SaveTestImage(w.grab().toImage(), "frmInstEdit_edits_kept_tree_on_shown_type");
            } else {
                EXPECT_EQ(w.Model->text().toStdString(), FixtureTypes(otherType).Model);
            }
            if (c.storedAsNew) {
                ASSERT_EQ(FixtureTypes.UBound(), static_cast<int32_t>(before.size()));
                const int32_t added = FixtureTypes.UBound();
                EXPECT_EQ(FixtureTypes(added).Model, "Edited Model");
                EXPECT_TRUE(nodeOf(added).isValid()) << "the tree lists the new entry";
                EXPECT_EQ(nodeOf(1).data().toString(), nodeText(1)) << "the first type as it was";
                SaveTestImage(w.grab().toImage(), "frmInstEdit_stored_on_leaving_tree_refilled");
            }
            w.CmdClose->click();  // the edits kept are dropped now
        });
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(c.answer);
            if (c.emptyModel) ui.AnswerMessageBox(vbOK);  // "Instrument Model is a required field"
            if (c.storedAsNew) ui.AnswerMessageBox(vbYes);  // "Add this Instrument as a new entry?"
            const bool kept = c.answer == vbCancel || c.emptyModel;
            if (kept) ui.AnswerMessageBox(vbNo);  // the close drops the edits kept
            OpenFromTree(cad);
            ASSERT_FALSE(ui.Prompts().empty());
            EXPECT_EQ(ui.Prompts()[0].text,
                      "Do you want to save changes to this Instrument first?");
            if (c.emptyModel) {
                EXPECT_EQ(ui.Prompts().at(1).text, GetResourceText(2696));
            }
            if (c.storedAsNew) {
                EXPECT_EQ(ui.Prompts().at(1).text, GetResourceText(2699));
            }
            if (kept) {
                EXPECT_EQ(ui.Prompts().back().text, GetResourceText(4612));
            }
        }
        if (!c.storedAsNew) {
            EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
        }
    }
}

// Save As with "Remove unused" on a shipped template with one unit placed: the type placed next
// is then a live one, the Instruments menu and the inventory tree list only the live types, and
// the fixture editor opens on a live type. A type the editor removed takes no Update: answered
// No to "Add as a new entry?", the edits are refused with a message and the removed row stays.
TEST_F(FixtureEditorWindowTest, AfterARemovalNothingTakesARemovedType) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const int32_t fresnel = TypeOfModel("6in 500W Fresnel");
    const int32_t spot = TypeOfModel("5deg Ellipsoidal");
    ASSERT_GT(fresnel, 0);
    ASSERT_EQ(spot, 1);
    PlaceOnlyUnitOfType(fresnel);
    // The menu items of the types, each by its fixture type's index.
    const auto listed = [cad] {
        std::set<int> types;
        for (QAction* kind : cad->Menu("mnuInstruments")->actions())
            if (kind->menu())
                for (QAction* item : kind->menu()->actions())
                    if (item->isVisible() && item->property("index").toInt() > 0)
                        types.insert(item->property("index").toInt());
        return types;
    };
    ASSERT_EQ(listed().count(spot), 1u);
    for (QAction* kind : cad->Menu("mnuInstruments")->actions())
        if (kind->menu())
            for (QAction* item : kind->menu()->actions())
                if (item->isVisible() && item->property("index").toInt() == spot) item->trigger();
    ASSERT_EQ(CurrentFixtureType, spot);

    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [](frmFileSaveAs& w) {
        w.purgeInv->setChecked(true);
        w.OKDisplay->click();
    });
    {
        ScriptedUi ui;
        cad->Item("mnuFileSaveAs")->trigger();
        QApplication::processEvents();
    }
    ASSERT_EQ(DesignModified, 0);
    ASSERT_EQ(FixtureTypes(spot).Flag, -1) << "the unused types were removed";
    ASSERT_EQ(FixtureTypes(fresnel).Flag, 0);
    EXPECT_EQ(CurrentFixtureType, fresnel);
    EXPECT_EQ(listed(), std::set<int>{fresnel});
    // The types the tree lists, by their names.
    std::set<int> inTree;
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t) {
        const QString name =
            QString::fromStdString(FixtureTypes(t).Manuf + " " + FixtureTypes(t).Model);
        if (!cad->InvTree->findItems(name, Qt::MatchEndsWith | Qt::MatchRecursive).isEmpty())
            inTree.insert(t);
    }
    EXPECT_EQ(inTree, std::set<int>{fresnel});

    // The editor opens on the live type. A type removed in the editor takes no edits.
    const int32_t removed = TypeOfModel("6in 750W Fresnel");
    ASSERT_GT(removed, 0);
    FixtureTypes(removed).Flag = 0;  // brought back by hand, unused, to be removed in the editor
    const std::vector<FixtureType> before = [&] {
        std::vector<FixtureType> rows = Rows(FixtureTypes);
        rows[static_cast<size_t>(removed)].Flag = -1;
        return rows;
    }();
    int32_t opened = -1;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        opened = w.editor.CurrentIndex;
        ClickTypeNode(w, FixtureTypes(removed).Manuf + " " + FixtureTypes(removed).Model);
        w.CmdDelete->click();  // Yes
        ShowPage(w, 0);
        Retype(w.Model, "Fresnel 6in 750W Spare");
        w.CmdUpdate->click();  // No to a new entry
        w.CmdClose->click();   // No to storing the edits
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbNo);
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbNo);
        cad->Item("mnuLibraryInstrument")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[2].text,
                  "The fixture type Fresnel 6in 750W Spare was removed from the inventory, so the "
                  "changes were not stored in it. Choose Update again and answer Yes to add them "
                  "as a new entry.");
    }
    EXPECT_EQ(opened, fresnel);
    EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
    EXPECT_EQ(CurrentFixtureType, fresnel);
}

TEST_F(FixtureEditorWindowTest, ImportPageTakesAnExchangeFileAndAListWithoutSecondCopies) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    LibraryDirectory = folder.string();
    // An exchange file of the design's own types, one of them changed, and one type more.
    const int32_t types = FixtureTypes.UBound();
    FixtureTypes.ReDimPreserve(types + 1);
    FixtureTypes(types + 1) = FixtureTypes(1);
    FixtureTypes(types + 1).Model = "Brand New 1";
    ASSERT_TRUE(WriteEquipmentExchangeFile((folder / "rental shop.dat").string(), 1));
    FixtureTypes.ReDimPreserve(types);
    const int symbols = SymbolsInFile((folder / "rental shop.dat").string());
    ASSERT_GT(symbols, 1);
    const std::string list = (folder / "list.csv").string();
    std::ofstream(list, std::ios::binary)
        << "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type\r\n"
        << ",," << FixtureTypes(2).Manuf << "," << FixtureTypes(2).Model << ",575,,,,"
        << FixtureTypes(2).Type << ",,,,," << FixtureTypes(2).TypeMod << "\r\n"
        << ",,Nova,Wash 7,300,,,,LED\r\n";
    const std::string model2 = FixtureTypes(2).Model;
    // The design's own notes on its types, which the file does not have.
    for (int32_t t = 1; t <= types; ++t) FixtureTypes(t).Notes = "ours";
    int32_t browsed = 0;

    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        w.DataSourceTab->setCurrentIndex(1);
        ASSERT_TRUE(ChooseListItem(*w.ImportFileList, "rental shop"));
        EXPECT_EQ(w.DataSourceTab->currentIndex(), 0);  // back on the design's tree
        SaveTestImage(w.grab().toImage(), "frmInstEdit_after_exchange_import");
        w.DataSourceTab->setCurrentIndex(1);
        ASSERT_TRUE(ChooseListItem(*w.ImportFileList, w.ImportFileList->itemText(0)));
        // The exchange file browsed: its types, the models of the first, one shown in the fields.
        w.DataSourceTab->setCurrentIndex(1);
        ASSERT_TRUE(ChooseListItem(*w.ImportFileList, "rental shop"));
        EXPECT_EQ(w.DataSourceTab->currentIndex(), 1);
        ASSERT_GT(w.TypeList->count(), 0);
        ASSERT_GT(w.ModelList->count(), 0);
        w.ModelList->setCurrentRow(0);
        Q_EMIT w.ModelList->itemClicked(w.ModelList->item(0));
        EXPECT_EQ(w.Model->text(), w.ModelList->item(0)->text());
        EXPECT_EQ(w.editor.ChangeFlag, -1);
        SaveTestImage(w.grab().toImage(), "frmInstEdit_database_file_page");
        // The entry is a type of the design: Update takes the file's values into it, in place.
        browsed = TypeOfModel(w.Model->text().toStdString());
        EXPECT_EQ(w.editor.CurrentIndex, browsed);
        w.CmdUpdate->click();
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // add all the file's instruments
        ui.AnswerMessageBox(vbNo);   // keep the design's own
        ui.AnswerMessageBox(vbOK);   // what the file added
        ui.AnswerOpenDialog(list);   // "Select File": the fixture list
        ui.AnswerMessageBox(vbNo);   // its known type kept too
        ui.AnswerMessageBox(vbOK);   // what the list added
        ui.AnswerMessageBox(vbNo);   // the file browsed, not added
        cad->Item("mnuLibraryInstrument")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 7u) << ui.PromptLog();
        // Every type of the file but the new one is in the design already: one question.
        EXPECT_EQ(ui.Prompts()[1].text.rfind(
                      std::to_string(types) + " fixture types of the file are already", 0),
                  0u)
            << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[2].text,
                  "1 fixture type was added; " + std::to_string(types) +
                      " records are fixture types the Instrument Inventory holds already, kept "
                      "as they were. " +
                      std::to_string(symbols) +
                      " symbols of the symbol library were replaced with the file's." +
                      NewLineText + (folder / "rental shop.dat").string());
        EXPECT_EQ(ui.Prompts()[5].text,
                  "1 fixture type was added; 1 row is a fixture type the Instrument Inventory "
                  "holds already, kept as it was." +
                      NewLineText + list);
        EXPECT_EQ(ui.Prompts()[6].text.rfind("Do you want to add all", 0), 0u);
    }
    ASSERT_EQ(FixtureTypes.UBound(), types + 2);  // the browsed entry added no third type
    ASSERT_GT(browsed, 0);
    EXPECT_EQ(FixtureTypes(browsed).Notes, "") << "the file's notes replaced the design's";
    EXPECT_EQ(FixtureTypes(types + 1).Model, "Brand New 1");
    EXPECT_EQ(FixtureTypes(types + 2).Model, "Wash 7");
    int copies = 0;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) copies += FixtureTypes(i).Model == model2;
    EXPECT_EQ(copies, 1);
    // The drawing window's tree lists the new types.
    EXPECT_FALSE(cad->InvTree->findItems("Wash 7", Qt::MatchEndsWith | Qt::MatchRecursive).empty());
}

// Every import of the Database File page ends with one message saying how many fixture types
// were added and how many records or rows were refused, and why: types the design holds
// already, repeats within the file, blank rows, and all of them after Cancel, which changes
// nothing. A file that is not text is refused with a sentence, whichever way it is chosen; a
// list is read as a list whatever its name holds.
TEST_F(FixtureEditorWindowTest, ImportPageSaysWhatEachImportAddedAndRefused) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    LibraryDirectory = folder.string();
    const int32_t types = FixtureTypes.UBound();
    // An exchange file of the design's types and their symbols, one new type with a symbol of
    // its own, and that new type once more.
    const int32_t librarySymbols = SymbolLibrary.UBound();
    SymbolLibrary.ReDimPreserve(librarySymbols + 1);
    SymbolLibrary(librarySymbols + 1).Name = "Brand New Symbol";  // a symbol of no lines
    FixtureTypes.ReDimPreserve(types + 2);
    FixtureTypes(types + 1) = FixtureTypes(1);
    FixtureTypes(types + 1).Model = "Brand New 1";
    FixtureTypes(types + 1).Graphic = "Brand New Symbol";
    FixtureTypes(types + 2) = FixtureTypes(types + 1);
    const std::string shop = (folder / "shop.dat").string();
    ASSERT_TRUE(WriteEquipmentExchangeFile(shop, 1));
    FixtureTypes.ReDimPreserve(types);
    SymbolLibrary.ReDimPreserve(librarySymbols);
    const int symbols = SymbolsInFile(shop);  // the design's own and the new one
    ASSERT_GT(symbols, 2);
    // A list with three new types (the last with a wattage no field holds), one of the design's,
    // a repeat and a blank row; its name holds the exchange file's extension.
    const std::string list = (folder / "updated list.csv").string();
    std::ofstream(list, std::ios::binary)
        << "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type\r\n"
        << ",,Nova,Wash 7,300,,,,LED\r\n"
        << ",," << FixtureTypes(2).Manuf << "," << FixtureTypes(2).Model << ",575,,,,"
        << FixtureTypes(2).Type << ",,,,," << FixtureTypes(2).TypeMod << "\r\n"
        << ",,Nova,Wash 7,300,,,,LED\r\n"
        << " , ,\r\n"
        << ",,Nova,Wash 9,300,,,,LED\r\n"
        << ",,Nova,Wash 11,99999,,,,LED\r\n";
    // Random bytes, as a list and as an exchange file.
    std::mt19937 random(81);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string noiseList = (folder / "noise.csv").string();
    const std::string noiseShop = (folder / "noise.dat").string();
    std::ofstream(noiseList, std::ios::binary) << noise;
    std::ofstream(noiseShop, std::ios::binary) << noise;
    const std::vector<FixtureType> before = Rows(FixtureTypes);
    const std::string notText =
        " is not a text file: it holds control characters that no file "
        "saved as text holds. Nothing was imported. Choose the file that "
        "was saved as text.";

    ScriptedUi ui;
    size_t seen = 0;
    // The prompts shown since the last look.
    const auto shown = [&] {
        std::vector<RecordedPrompt> fresh(ui.Prompts().begin() + static_cast<long>(seen),
                                          ui.Prompts().end());
        seen = ui.Prompts().size();
        return fresh;
    };
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        struct CloseAtEnd {
            frmInstEdit& window;
            ~CloseAtEnd() {
                if (window.isVisible()) window.done(QDialog::Rejected);
            }
        } closeAtEnd{w};
        const auto choose = [&](const QString& entry) {
            w.DataSourceTab->setCurrentIndex(1);
            ASSERT_TRUE(ChooseListItem(*w.ImportFileList, entry)) << entry.toStdString();
        };
        const QString selectFile = w.ImportFileList->itemText(0);
        {
            SCOPED_TRACE("Cancel at the question about the design's own types");
            ui.AnswerMessageBox(vbYes);
            ui.AnswerMessageBox(vbCancel);
            ui.AnswerMessageBox(vbOK);
            choose("shop");
            const auto prompts = shown();
            ASSERT_EQ(prompts.size(), 3u) << ui.PromptLog();
            EXPECT_EQ(prompts[2].text, "No fixture types were added; " + std::to_string(types + 2) +
                                           " records were not taken because the import stopped." +
                                           NewLineText + shop);
            EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
            EXPECT_EQ(DesignModified, 0);
        }
        {
            SCOPED_TRACE("files that are not text");
            ui.AnswerMessageBox(vbOK);
            choose("noise");
            ui.AnswerOpenDialog(noiseList);
            ui.AnswerMessageBox(vbOK);
            choose(selectFile);
            const auto prompts = shown();
            ASSERT_EQ(prompts.size(), 3u) << ui.PromptLog();
            EXPECT_EQ(prompts[0].text, noiseShop + notText);
            EXPECT_EQ(prompts[2].text, noiseList + notText);
            EXPECT_RECORDS_EQ(Rows(FixtureTypes), before, kFixtureTypeKeys);
            EXPECT_EQ(DesignModified, 0);
        }
        {
            SCOPED_TRACE("the list");
            ui.AnswerOpenDialog(list);
            ui.AnswerMessageBox(vbOK);  // go on after the wattage left out
            ui.AnswerMessageBox(vbNo);  // keep the design's own
            ui.AnswerMessageBox(vbOK);
            choose(selectFile);
            const auto prompts = shown();
            ASSERT_EQ(prompts.size(), 4u) << ui.PromptLog();
            EXPECT_EQ(prompts[1].text,
                      "Overflow in line 7, column 5 (\"99999\") CSV File Import "
                      "Error encountered." +
                          NewLineText +
                          "Select OK to continue loading the file, Cancel to "
                          "abort file loading.");
            EXPECT_EQ(prompts[3].text,
                      "3 fixture types were added; 3 rows were refused. 1 row is a fixture type "
                      "the Instrument Inventory holds already, kept as it was. 1 row repeats a "
                      "fixture type given earlier in the file. 1 row is blank." +
                          NewLineText + list);
            EXPECT_EQ(prompts[3].title, "Import Fixture Types");
        }
        {
            SCOPED_TRACE("the exchange file");
            ui.AnswerMessageBox(vbYes);
            ui.AnswerMessageBox(vbNo);  // keep the design's own
            ui.AnswerMessageBox(vbOK);
            choose("shop");
            const auto prompts = shown();
            ASSERT_EQ(prompts.size(), 3u) << ui.PromptLog();
            EXPECT_EQ(prompts[2].text,
                      "1 fixture type was added; " + std::to_string(types + 1) +
                          " records were refused. " + std::to_string(types) +
                          " records are fixture types the Instrument Inventory holds already, "
                          "kept as they were. 1 record repeats a fixture type given earlier in "
                          "the file. 1 symbol was added to the symbol library. " +
                          std::to_string(symbols - 1) +
                          " symbols of the symbol library were replaced with the file's." +
                          NewLineText + shop);
        }
        EXPECT_EQ(w.DataSourceTab->currentIndex(), 0);  // back on the design's tree
        w.CmdClose->click();
    });
    cad->Item("mnuLibraryInstrument")->trigger();
    ASSERT_EQ(FixtureTypes.UBound(), types + 4);
    std::vector<FixtureType> kept = Rows(FixtureTypes);
    kept.resize(before.size());  // the design's own rows
    EXPECT_RECORDS_EQ(kept, before, kFixtureTypeKeys);
    EXPECT_EQ(FixtureTypes(types + 1).Model, "Wash 7");
    EXPECT_EQ(FixtureTypes(types + 2).Model, "Wash 9");
    EXPECT_EQ(FixtureTypes(types + 3).Model, "Wash 11");
    EXPECT_EQ(FixtureTypes(types + 3).LampWattage, 0) << "the value left out";
    EXPECT_EQ(FixtureTypes(types + 4).Model, "Brand New 1");
    ASSERT_EQ(SymbolLibrary.UBound(), librarySymbols + 1);
    EXPECT_EQ(SymbolLibrary(librarySymbols + 1).Name, "Brand New Symbol");
    EXPECT_EQ(DesignModified, -1);
}

// A number a box cannot hold refuses Update with a message naming the box; the window stays
// open on the value and the type keeps its own. A number an exchange file gives that its field
// cannot hold is named by its line and key, and the rest of the file is read.
TEST_F(FixtureEditorWindowTest, ANumberThatDoesNotFitIsNamedAndNothingIsLost) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    LibraryDirectory = folder.string();
    const int32_t types = FixtureTypes.UBound();
    FixtureTypes.ReDimPreserve(types + 1);
    FixtureTypes(types + 1) = FixtureTypes(1);
    FixtureTypes(types + 1).Model = "Brand New 1";
    FixtureTypes(types + 1).Qty = 5;
    ASSERT_TRUE(WriteEquipmentExchangeFile((folder / "shop.dat").string(), 1));
    FixtureTypes.ReDimPreserve(types);
    std::string file;
    {
        std::ifstream in(folder / "shop.dat", std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t at = file.find("Item_Qty=5");
    ASSERT_NE(at, std::string::npos);
    file.replace(at, 10, "Item_Qty=99999999999");
    const int line = 1 + static_cast<int>(std::count(file.begin(), file.begin() + at, '\n'));
    std::ofstream(folder / "shop.dat", std::ios::binary) << file;
    const int32_t qty = FixtureTypes(1).Qty;
    const std::string name = FixtureTypes(1).Manuf + " " + FixtureTypes(1).Model;
    ScriptedUi ui;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        // A failed check below must not leave the modal window waiting.
        struct CloseAtEnd {
            frmInstEdit& window;
            ~CloseAtEnd() {
                if (window.isVisible()) window.done(QDialog::Rejected);
            }
        } closeAtEnd{w};
        ClickTypeNode(w, name);
        ShowPage(w, 0);
        Retype(w.Qty, "99999999999");
        ui.AnswerMessageBox(vbOK);
        w.CmdUpdate->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "These values cannot be stored:" + NewLineText +
                                            "Qty in Stock: \"99999999999\" is not a whole number "
                                            "from -2147483648 to 2147483647." +
                                            NewLineText + "Correct them and choose Update again.");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Qty->text(), "99999999999");
        EXPECT_EQ(FixtureTypes(1).Qty, qty);
        // A stock beyond 16 bits is a stock like any other.
        Retype(w.Qty, "99999");
        w.CmdUpdate->click();
        EXPECT_EQ(FixtureTypes(1).Qty, 99999);
        // The exchange file: one message for the value left out, then the import goes on.
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbYes);  // add all the file's instruments
        ui.AnswerMessageBox(vbNo);   // keep the design's own
        ui.AnswerMessageBox(vbOK);   // what the file added
        w.DataSourceTab->setCurrentIndex(1);
        ASSERT_TRUE(ChooseListItem(*w.ImportFileList, "shop"));
        w.CmdClose->click();
    });
    cad->Item("mnuLibraryInstrument")->trigger();
    ASSERT_GE(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[1].text,
              (folder / "shop.dat").string() + NewLineText +
                  "Some values of this file do not fit their fields and were left out; the rest "
                  "of the file was read:" +
                  NewLineText + "line " + std::to_string(line) +
                  ", Item_Qty: 99999999999 is outside the range -2147483648 to 2147483647; it "
                  "was left out.");
    EXPECT_EQ(FixtureTypes(FixtureTypes.UBound()).Model, "Brand New 1");
    EXPECT_EQ(FixtureTypes(FixtureTypes.UBound()).Qty, 0) << "the value left out";
    // The stock beyond 16 bits is saved and read back whole.
    const std::string model = FixtureTypes(1).Model;
    SaveAndReopen(cad);
    ASSERT_GT(TypeOfModel(model), 0);
    EXPECT_EQ(FixtureTypes(TypeOfModel(model)).Qty, 99999);
}

TEST_F(FixtureEditorWindowTest, ArrowKeysShowEachTypeAndDeleteUnusedKeepsPlacedTypes) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    // One unit placed, of the second type; another of the third, since deleted from the plot.
    Instruments.ReDim(0, 2);
    Instruments(1).Type = 2;
    Instruments(2).Type = 3;
    Instruments(2).Flag = -1;
    const std::string second = FixtureTypes(2).Manuf + " " + FixtureTypes(2).Model;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        ClickTypeNode(w, second);
        ASSERT_EQ(w.editor.CurrentIndex, 2);
        w.TreeView1->setFocus();
        PressKeyOn(*w.TreeView1, Qt::Key_Down);
        EXPECT_NE(w.editor.CurrentIndex, 2);
        EXPECT_EQ(w.Model->text().toStdString(), FixtureTypes(w.editor.CurrentIndex).Model);
        w.CmdDeleteUnused->click();
        EXPECT_EQ(w.editor.TreeList.size(), 2u);  // the placed type alone
        SaveTestImage(w.grab().toImage(), "frmInstEdit_after_delete_unused");
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuLibraryInstrument")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).text, GetResourceText(2706));
    }
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        EXPECT_EQ(FixtureTypes(t).Flag, t == 2 ? 0 : -1) << t;
    // The drawing window's tree lists the one type left.
    EXPECT_EQ(cad->InvTree->findItems(QStringLiteral("("), Qt::MatchStartsWith | Qt::MatchRecursive)
                  .size(),
              1);
}

// Delete let go in the component grid removes the row's link when the grid took its press; a
// Delete that another window took, let go over the grid, removes nothing.
TEST_F(FixtureEditorWindowTest, DeleteInTheComponentGridActsOnlyWhereItWasPressed) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const std::string name = FixtureTypes(1).Manuf + " " + FixtureTypes(1).Model;
    bool shown = false;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        shown = true;
        LinkTheFirstTypeToComponents(w, name, {2});
        if (HasFatalFailure()) return;
        const int linked = LinksOfTheFirstType();
        w.DataGrid->setCurrentIndex(w.gridModel->index(0, 1));
        LetGoOfAKeyPressedElsewhere(*w.DataGrid, Qt::Key_Delete);
        ASSERT_EQ(QApplication::focusWidget(), w.DataGrid);
        EXPECT_EQ(w.gridModel->rowCount(), 1) << "a Delete that another window took";
        EXPECT_EQ(LinksOfTheFirstType(), linked);
        PressAndLetGoOn(*w.DataGrid, Qt::Key_Delete);
        EXPECT_EQ(w.gridModel->rowCount(), 0);
        EXPECT_EQ(LinksOfTheFirstType(), linked - 1);
        w.CmdClose->click();
    });
    ScriptedUi ui;
    cad->Item("mnuLibraryInstrument")->trigger();
    EXPECT_TRUE(shown);
}

// As the keyboard sends them, the arrows let go in the type tree show the type they reach, and
// Delete let go in the component grid removes the row's link; with the focus in a box, the
// component list or a button, the same keys leave the type shown and every link.
TEST_F(FixtureEditorWindowTest, TreeAndGridKeysActWithTheFocusInThemAlone) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const std::string name = FixtureTypes(1).Manuf + " " + FixtureTypes(1).Model;
    bool shown = false;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        shown = true;
        LinkTheFirstTypeToComponents(w, name, {2, 3});
        if (HasFatalFailure()) return;
        const struct {
            const char* control;
            QWidget* widget;
            Qt::Key key;
            bool showsType;    // the tree shows another type
            bool removesLink;  // the grid's row loses its link
        } cases[] = {
            {"component list", w.componentList, Qt::Key_Down, false, false},
            {"component list", w.componentList, Qt::Key_Delete, false, false},
            {"button", w.cmdComponents[1], Qt::Key_Down, false, false},
            {"button", w.cmdComponents[1], Qt::Key_Delete, false, false},
            {"model box", w.Model, Qt::Key_Down, false, false},
            {"model box", w.Model, Qt::Key_Up, false, false},
            {"component grid", w.DataGrid, Qt::Key_Down, false, false},
            {"component grid", w.DataGrid, Qt::Key_Delete, false, true},
            {"type tree", w.TreeView1, Qt::Key_Delete, false, false},
            {"type tree", w.TreeView1, Qt::Key_Down, true, false},
            {"type tree", w.TreeView1, Qt::Key_Up, true, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.control << ", key " << c.key);
            const int type = w.editor.CurrentIndex;
            const int rows = w.gridModel->rowCount(), linked = LinksOfTheFirstType();
            if (rows > 0) w.DataGrid->setCurrentIndex(w.gridModel->index(0, 1));
            PressAndLetGoOn(*c.widget, c.key);
            EXPECT_EQ(w.editor.CurrentIndex != type, c.showsType);
            if (c.showsType) {
                EXPECT_EQ(w.Model->text().toStdString(), FixtureTypes(w.editor.CurrentIndex).Model);
                continue;  // the grid shows the components of the type reached
            }
            EXPECT_EQ(LinksOfTheFirstType(), linked - (c.removesLink ? 1 : 0));
            EXPECT_EQ(w.gridModel->rowCount(), rows - (c.removesLink ? 1 : 0));
        }
        w.CmdClose->click();
    });
    ScriptedUi ui;
    cad->Item("mnuLibraryInstrument")->trigger();
    EXPECT_TRUE(shown);
}

// Delete All removes every type with its component links; a link of another kind of owner stays.
TEST_F(FixtureEditorWindowTest, DeleteAllRemovesTheComponentLinksOfTheRemovedTypes) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    Instruments.ReDim(0, 0);
    ASSERT_GE(FixtureTypes.UBound(), 2);
    ComponentReferences.ReDim(0, 3);
    const int16_t links[][3] = {{0, 1, 4}, {0, 2, 5}, {3, 1, 6}};  // item type, owner, component
    for (int32_t i = 1; i <= 3; ++i) {
        ComponentReferences(i).ID = static_cast<int16_t>(i);
        ComponentReferences(i).ItemType = links[i - 1][0];
        ComponentReferences(i).ItemID = links[i - 1][1];
        ComponentReferences(i).ComponentID = links[i - 1][2];
    }
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        w.cmdDeleteAll->click();
        EXPECT_EQ(FixtureTypes.UBound(), 0);
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuLibraryInstrument")->trigger();
    }
    ASSERT_EQ(ComponentReferences.UBound(), 1);
    EXPECT_EQ(ComponentReferences(1).ItemType, 3);
    EXPECT_EQ(ComponentReferences(1).ItemID, 1);
    EXPECT_EQ(ComponentReferences(1).ComponentID, 6);
}

TEST_F(FixtureEditorWindowTest, BoxesFilterKeysHelpCheckAndCalculate) {
    frmCAD* cad = OpenTemplateCopy("metric.ovd");
    const std::string symbol = SymbolLibrary(2).Name;
    std::vector<std::string> messages;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        // Letters and a minus sign never reach a beam angle; a second point does.
        ShowPage(w, 3);
        Retype(w.BA[0], "a-1.2.3");
        EXPECT_EQ(w.BA[0]->text(), "1.2.3");
        w.BA[1]->setFocus();  // leaving: no number, so 0 and no message
        QApplication::processEvents();
        EXPECT_EQ(w.BA[0]->text(), "0");
        // An empty peak candela box is refused with a message when left.
        Retype(w.PC[1], "");
        w.PC[1]->clear();
        w.BA[2]->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w.PC[1]->text(), "0");
        // F1 shows a box's help.
        w.MF[2]->setFocus();
        PressKeyOn(*w.MF[2], Qt::Key_F1);
        // A double click in a multiplier box opens the calculator; its OK fills the box.
        WhenModalShows<MFCalc>("MFCalc", [](MFCalc& calc) {
            calc.Angle->setText("26");
            calc.Calculate->click();
            calc.cmdSelect->click();
        });
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.MF[0], &twice);
        QApplication::processEvents();
        EXPECT_EQ(w.MF[0]->text(), "0.462");  // as the calculator writes it
        // The pan range takes digits only and stops at 360.
        ShowPage(w, 5);
        Retype(w.PAN, "4x00");
        EXPECT_EQ(w.PAN->text(), "360");
        // A picture chosen in the file dialog gives its name without folder and extension.
        ShowPage(w, 6);
        w.GetFile->click();
        EXPECT_EQ(w.InstPic->text(), "spot.blue");
        // The symbol viewer's Select writes the chosen symbol into the symbol box.
        ShowPage(w, 7);
        WhenModalShows<ViewGraphic>("ViewGraphic", [&](ViewGraphic& viewer) {
            const auto found = viewer.TreeView1->findItems(QString::fromStdString(symbol),
                                                           Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(found.isEmpty());
            viewer.TreeView1_NodeClick(found.first());
            viewer.Select_Click(0);
            viewer.CmdClose_Click();
        });
        w.SelectSymbol[0]->click();
        EXPECT_EQ(w.Graphic->currentText().toStdString(), symbol);
        // The online page without the cloud window: said so, the editor stays.
        w.DataSourceTab->setCurrentIndex(2);
        w.CmdRefreshLibraryItem->click();
        w.CmdGVWS->click();
        EXPECT_TRUE(w.isVisible());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.GVlogo, &release);
        SaveTestImage(w.grab().toImage(), "frmInstEdit_online_page");
        w.cmdHelp->click();  // the editor's help page
        // F1 in the typed part of the symbol box shows its help.
        w.Graphic->lineEdit()->setFocus();
        PressKeyOn(*w.Graphic->lineEdit(), Qt::Key_F1);
        w.CmdClose->click();  // with unstored edits: No
    });
    RecordingShellOpener browser;
    const ScopedShellOpener opener(browser);
    BrowserDirectory = std::string(DARVELLO_SOURCE_DIR) + "/help";  // the guide's pages
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // Peak Candela must be a number
        ui.AnswerMessageBox(vbOK);  // the help of the maximum multiplier
        ui.AnswerOpenDialog("/pictures/spot.blue.jpg");
        ui.AnswerMessageBox(vbOK);  // a refID is needed
        ui.AnswerMessageBox(vbOK);  // no cloud window in this version
        ui.AnswerMessageBox(vbOK);  // the symbol box's help
        ui.AnswerMessageBox(vbNo);  // do not save the edits
        cad->Item("mnuLibraryInstrument")->trigger();
        for (const RecordedPrompt& p : ui.Prompts()) messages.push_back(p.text);
    }
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[0], "Peak Candela must be a number");
    EXPECT_EQ(messages[1].rfind("Throw distance multiplier to calculate field diameter.", 0), 0u);
    EXPECT_EQ(messages[3].rfind("A Vantrel refID is required", 0), 0u);
    EXPECT_EQ(messages[4], "Cloud Service is not available in this version.");
    EXPECT_EQ(messages[5],
              "Select the graphic symbol to be used to represent this Instrument type on the Plot "
              "drawing.");
    EXPECT_EQ(messages[6], GetResourceText(4612));
    ASSERT_EQ(browser.Opened().size(), 2u);
    EXPECT_EQ(browser.Opened()[0], "https://www.darvello.example");
    EXPECT_NE(browser.Opened()[1].find("inventory_instrument.html"), std::string::npos)
        << browser.Opened()[1];
}

TEST_F(FixtureEditorWindowTest, ComponentInventoryFromItsMenuStoresTheGrid) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    ASSERT_GE(Components.UBound(), 3);
    WhenModalShows<frmComponentInventory>("frmComponentInventory", [](frmComponentInventory& w) {
        EXPECT_GT(w.gridModel->rowCount(), 0);
        w.gridModel->item(0, 1)->setText("40000");
        w.gridModel->item(0, 2)->setText("  Own Make ");
        SaveTestImage(w.grab().toImage(), "frmComponentInventory_fixture_bodies");
        w.CmdUpdate[3]->click();
        w.TabStrip1->setCurrentIndex(2);
        SaveTestImage(w.grab().toImage(), "frmComponentInventory_lens_tubes");
        w.cmdClose->click();
    });
    {
        ScriptedUi ui;
        cad->Item("mnuLibraryComponents")->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    int32_t first = 0;
    for (int32_t i = 1; i <= Components.UBound() && first == 0; ++i)
        if (Components(i).Type == 1 && Components(i).Flag == 0) first = i;
    ASSERT_GT(first, 0);
    EXPECT_EQ(Components(first).Qty, 40000);
    EXPECT_EQ(Components(first).Manuf, "Own Make");

    // A design without components: one empty row, and Add Additional builds the built-in ones.
    Components.ReDim(0);
    WhenModalShows<frmComponentInventory>("frmComponentInventory", [](frmComponentInventory& w) {
        ASSERT_EQ(w.gridModel->rowCount(), 1);
        EXPECT_EQ(w.gridModel->item(0, 0)->text(), "1");
        w.CmdUpdate[3]->click();  // stores nothing
        w.CmdUpdate[0]->click();
        w.cmdClose->click();
    });
    {
        ScriptedUi ui;
        cad->Item("mnuLibraryComponents")->trigger();
    }
    EXPECT_EQ(Components.UBound(), kBuiltInComponentCount);
}

// The component inventory's Close asks about edits not yet stored, as the fixture editor does:
// Cancel keeps the window with its edits, No drops them, Yes stores them and closes, and a row
// Update refuses keeps the window open. A change of tab asks the same.
TEST_F(FixtureEditorWindowTest, ComponentInventoryAsksBeforeDroppingEdits) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const VbArray<Component> before = Components;
    int32_t first = 0;
    for (int32_t i = 1; i <= Components.UBound() && first == 0; ++i)
        if (Components(i).Type == 1 && Components(i).Flag == 0) first = i;
    ASSERT_GT(first, 0);
    const char* question = "Do you want to save the changes to the component inventory first?";
    const auto open = [&](std::function<void(frmComponentInventory&)> act) {
        WhenModalShows<frmComponentInventory>("frmComponentInventory",
                                              [&](frmComponentInventory& w) {
                                                  w.TabStrip1->setCurrentIndex(0);
                                                  w.setupDataGrid(1);
                                                  act(w);
                                                  if (w.isVisible()) {
                                                      ADD_FAILURE() << "still open";
                                                      w.done(QDialog::Rejected);
                                                  }
                                              });
        cad->Item("mnuLibraryComponents")->trigger();
    };
    ScriptedUi ui;
    open([&](frmComponentInventory& w) {
        w.gridModel->item(0, 2)->setText("Own Make");
        ui.AnswerMessageBox(vbCancel);
        w.cmdClose->click();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, question);
        // The tab asks too; Cancel keeps the list and the edit.
        ui.AnswerMessageBox(vbCancel);
        w.TabStrip1->setCurrentIndex(2);
        EXPECT_EQ(w.TabStrip1->currentIndex(), 0);
        EXPECT_EQ(w.gridModel->item(0, 2)->text(), "Own Make");
        ui.AnswerMessageBox(vbNo);
        w.cmdClose->click();
    });
    EXPECT_EQ(Components.Items(), before.Items()) << "No dropped the edit";
    open([&](frmComponentInventory& w) {
        w.gridModel->item(0, 1)->setText("99999999999");  // no stock a row can hold
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);  // the refusal
        w.cmdClose->click();
        EXPECT_TRUE(w.isVisible());
        w.gridModel->item(0, 1)->setText("12");
        w.gridModel->item(0, 2)->setText("Own Make");
        ui.AnswerMessageBox(vbYes);
        w.cmdClose->click();
    });
    EXPECT_EQ(Components(first).Qty, 12);
    EXPECT_EQ(Components(first).Manuf, "Own Make");
    // Opened and closed without edits: nothing asked.
    const size_t asked = ui.Prompts().size();
    open([&](frmComponentInventory& w) { w.cmdClose->click(); });
    EXPECT_EQ(ui.Prompts().size(), asked) << ui.PromptLog();
}

TEST_F(FixtureEditorWindowTest, ANewTypeFromASymbolStartsANewEntry) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    const int32_t types = FixtureTypes.UBound();
    const std::string symbol = SymbolLibrary(1).Name;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        EXPECT_EQ(w.Graphic->currentText().toStdString(), symbol);
        EXPECT_EQ(w.DataSourceTab->currentIndex(), 1);  // the import page, as New shows it
        Retype(w.Model, "From Symbol");
        w.CmdUpdate->click();
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // use this symbol
        ui.AnswerMessageBox(vbYes);  // a new entry
        cad->addFixtFromGraphic(symbol);
    }
    ASSERT_EQ(FixtureTypes.UBound(), types + 1);
    EXPECT_EQ(FixtureTypes(types + 1).Model, "From Symbol");
    EXPECT_EQ(FixtureTypes(types + 1).Graphic, symbol);
}

// The online page against a stand-in shop on this machine: the manufacturer list asks the shop
// when it is opened, a manufacturer lists its categories and the first one its models, and the
// refresh button downloads the shown type again by its shop id.
TEST_F(FixtureEditorWindowTest, TheOnlinePageListsTheShopsModelsAndRefreshesAType) {
    frmCAD* cad = OpenTemplateCopy("default.ovd");
    const int32_t t = TypeOfModel(FixtureTypes(1).Model);
    ASSERT_GT(t, 0);
    const std::string model = FixtureTypes(t).Model;
    FixtureTypes(t).refID = 4711;
    FixtureTypes(t).Qty = 7;
    const HttpStandIn shop([&](const std::string& target) {
        if (target.find("manuflisting") != std::string::npos)
            return HttpStandIn::Reply{200, "Acme,12,Beta&sbquo; Inc,7"};
        if (target.find("catlisting") != std::string::npos)
            return HttpStandIn::Reply{200, "Profiles,3,Washes,4"};
        if (target.find("datalisting") != std::string::npos)
            return HttpStandIn::Reply{200, "Spot 26,801,Spot 36,802,"};
        return HttpStandIn::Reply{200,
                                  "<Item><Fixture><Name>" + model +
                                      "</Name><RefID>4711</RefID><CircuitCount>3"
                                      "</CircuitCount><Qty>1</Qty></Fixture></Item>",
                                  "text/xml"};
    });
    WebService().GVWSserver = shop.Host();
    std::vector<std::string> messages;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        ClickTypeNode(w, FixtureTypes(t).Manuf + " " + model);
        w.DataSourceTab->setCurrentIndex(2);
        w.gvManufList->showPopup();
        w.gvManufList->hidePopup();
        ASSERT_EQ(w.gvManufList->count(), 2);
        EXPECT_EQ(w.gvManufList->itemText(1).toStdString(), "Beta, Inc");
        w.gvManufList->setCurrentIndex(0);
        Q_EMIT w.gvManufList->activated(0);
        ASSERT_EQ(w.gvCategoryList->count(), 2);
        EXPECT_EQ(w.gvCategoryList->currentText().toStdString(), "Profiles");
        ASSERT_EQ(w.gvModelList->count(), 2);  // the empty last pair is no model
        EXPECT_EQ(w.gvModelList->item(1)->text().toStdString(), "Spot 36");
        w.CmdRefreshLibraryItem->click();
        SaveTestImage(w.grab().toImage(), "frmInstEdit_online_page_listed");
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // refresh the type of the same model
        ui.AnswerMessageBox(vbYes);  // keep the model name
        ui.AnswerMessageBox(vbOK);   // updated
        cad->Item("mnuLibraryInstrument")->trigger();
        for (const RecordedPrompt& p : ui.Prompts()) messages.push_back(p.text);
    }
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2], "Selected fixture type has been updated in the current inventory");
    EXPECT_EQ(FixtureTypes(t).NumCircuits, 3);
    EXPECT_EQ(FixtureTypes(t).Qty, 7) << "the user's stock stays";
    // The requests carried their keys in the service's order.
    const std::vector<std::string> targets = shop.Targets();
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_NE(targets[1].find("&dtype=fx&manuid=12&action=catlisting"), std::string::npos);
    EXPECT_NE(targets[2].find("&dtype=fx&manuid=12&catid=3&action=datalisting"), std::string::npos);
    EXPECT_NE(targets[3].find("&itemid=4711&action=itemdetail"), std::string::npos);
}

// The online page takes a reply as a list only when it pairs every name with a number, as Find
// Gear does: the service's error page sent as a normal reply adds no manufacturer, category or
// model row, and is said once in words; the lists above it stay as they were.
TEST_F(FixtureEditorWindowTest, TheOnlinePageTakesOnlyListingsAndSaysOnceWhatElseCame) {
    frmCAD* cad = OpenTemplateCopy("default.ovd");
    const std::string errorPage =
        "HTTP Status 500 - Internal Server Error, java.lang.NullPointerException at "
        "ns:mdl.getGVItemDetail_XML(GVItems.java:212)";
    struct Case {
        const char* list;  // the list the error page was sent for
        std::string makers, categories, items;
        std::vector<int> counts;  // the entries of the three lists afterwards
    };
    const Case cases[] = {
        {"makers", errorPage, "Profiles,3", "Spot 26,801", {0, 0, 0}},
        {"categories", "Acme,12", errorPage, "Spot 26,801", {1, 0, 0}},
        {"items", "Acme,12", "Profiles,3", errorPage, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const HttpStandIn shop([&](const std::string& target) {
            if (target.find("manuflisting") != std::string::npos)
                return HttpStandIn::Reply{200, c.makers};
            if (target.find("catlisting") != std::string::npos)
                return HttpStandIn::Reply{200, c.categories};
            return HttpStandIn::Reply{200, c.items};
        });
        WebService().GVWSserver = shop.Host();
        std::vector<int> counts;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
            w.DataSourceTab->setCurrentIndex(2);
            w.gvManufList->showPopup();
            w.gvManufList->hidePopup();
            if (w.gvManufList->count() > 0) {
                w.gvManufList->setCurrentIndex(0);
                Q_EMIT w.gvManufList->activated(0);
            }
            counts = {w.gvManufList->count(), w.gvCategoryList->count(), w.gvModelList->count()};
            w.CmdClose->click();
        });
        cad->Item("mnuLibraryInstrument")->trigger();
        EXPECT_EQ(counts, c.counts);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  std::string("The shop's list of ") + c.list +
                      " could not be read: the reply of Gearvault WS is not such a list, so "
                      "nothing was added. If the shop refused your account, log in again (Tasks "
                      "> Cloud Login); otherwise try again later.");
    }
}

TEST_F(FixtureEditorWindowTest, TheShopsIdsAreKeptAsTheyCameOrAsNoneWhenTheyAreNoId) {
    frmCAD* cad = OpenTemplateCopy("default.ovd");
    // Ids beyond a whole number of 15 digits are none (0); larger ids than a small whole number
    // holds are still ids, sent back as they came.
    const HttpStandIn shop([&](const std::string& target) {
        if (target.find("manuflisting") != std::string::npos)
            return HttpStandIn::Reply{
                200, "Acme,1e300,Beta,-99999999999999999999,Gamma," + std::string(400, '9')};
        if (target.find("catlisting") != std::string::npos)
            return HttpStandIn::Reply{200, "Profiles,40000,Washes,4"};
        if (target.find("datalisting") != std::string::npos)
            return HttpStandIn::Reply{200, "Spot 26,70000,Spot 36,3000000000"};
        return HttpStandIn::Reply{404, ""};
    });
    WebService().GVWSserver = shop.Host();
    constexpr int kShopIdRole = Qt::UserRole + 1;  // where the model list keeps a model's id
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        w.DataSourceTab->setCurrentIndex(2);
        w.gvManufList->showPopup();
        w.gvManufList->hidePopup();
        ASSERT_EQ(w.gvManufList->count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.gvManufList->itemData(i).toLongLong(), 0) << i;
        w.gvManufList->setCurrentIndex(0);
        Q_EMIT w.gvManufList->activated(0);
        ASSERT_EQ(w.gvCategoryList->count(), 2);
        EXPECT_EQ(w.gvCategoryList->itemData(0).toLongLong(), 40000);
        ASSERT_EQ(w.gvModelList->count(), 2);
        EXPECT_EQ(w.gvModelList->item(0)->data(kShopIdRole).toLongLong(), 70000);
        EXPECT_EQ(w.gvModelList->item(1)->data(kShopIdRole).toLongLong(), 3000000000);
        w.CmdClose->click();
    });
    {
        ScriptedUi ui;
        cad->Item("mnuLibraryInstrument")->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    const std::vector<std::string> targets = shop.Targets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_NE(targets[1].find("&dtype=fx&manuid=0&action=catlisting"), std::string::npos)
        << targets[1];
    EXPECT_NE(targets[2].find("&dtype=fx&manuid=0&catid=40000&action=datalisting"),
              std::string::npos)
        << targets[2];
}

TEST_F(FixtureEditorWindowTest, TheCloudButtonOpensFindGearFirstAndClosesTheEditorOnlyThen) {
    frmCAD* cad = OpenTemplateCopy("default.ovd");
    std::vector<int> tabs;
    std::vector<bool> editorOpen;
    QPointer<frmInstEdit> editor;
    const CloudWindowOpener previous = SetCloudWindowOpener({[&](int tab) {
        tabs.push_back(tab);
        editorOpen.push_back(editor && editor->isVisible());
        return tabs.size() > 1;
    }});
    ScriptedUi ui;
    bool closed = false;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        editor = &w;
        w.DataSourceTab->setCurrentIndex(2);
        ui.AnswerMessageBox(vbOK);
        w.CmdGVWS->click();
        EXPECT_TRUE(w.isVisible()) << "the cloud window did not open: the editor stays";
        EXPECT_EQ(ui.Prompts().back().text, "The Cloud Service window could not be opened.");
        w.CmdGVWS->click();
        closed = !w.isVisible();
        if (!closed) w.done(QDialog::Rejected);
    });
    cad->Item("mnuLibraryInstrument")->trigger();
    SetCloudWindowOpener(previous);
    EXPECT_TRUE(closed);
    EXPECT_EQ(tabs, (std::vector<int>{kCloudTabFindGear, kCloudTabFindGear}));
    EXPECT_EQ(editorOpen, (std::vector<bool>{true, true}));
    EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
}

TEST_F(FixtureEditorWindowTest, WhereTheCloudWindowCannotOpenItsButtonSaysWhyAndTheEditorStays) {
    frmCAD* cad = OpenTemplateCopy("default.ovd");
    // As for the system administrator: the opener carries the reason and opens nothing.
    int asked = 0;
    const CloudWindowOpener previous =
        SetCloudWindowOpener({[&asked](int) { return ++asked > 0; }});
    const std::string before = SetCloudWindowRefusal(kCloudRefusedAsRoot);
    ScriptedUi ui;
    bool stayed = false;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        w.DataSourceTab->setCurrentIndex(2);
        ui.AnswerMessageBox(vbOK);
        w.CmdGVWS->click();
        stayed = w.isVisible();
        w.done(QDialog::Rejected);
    });
    cad->Item("mnuLibraryInstrument")->trigger();
    SetCloudWindowOpener(previous);
    SetCloudWindowRefusal(before);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text, kCloudRefusedAsRoot);
}

// A fresh start: the user's Library folder holds the shipped equipment file. The fixture
// editor's Database File page shows no file as chosen until the user chooses one, so that it never
// shows a file it has not read; the file chosen is read, and the type list holds its types.
TEST_F(FixtureEditorWindowTest, TheDatabaseFilePageShowsOnlyAFileItHasRead) {
    frmCAD* cad = OpenTemplateCopy("imperial.ovd");
    LibraryDirectory = folder.string();
    PictureDirectory = (folder / "pictures").string();
    std::filesystem::create_directories(PictureDirectory);
    std::filesystem::copy_file(kStarter + "/Library/Starter Equipment.dat",
                               folder / "Starter Equipment.dat");
    // The type names of the shipped file's fixtures: the writer notes each fixture's type text
    // on a comment line, "//  FixtureType=<text>", beside the number of its list entry.
    std::set<std::string> fileTypes;
    {
        std::ifstream in(kStarter + "/Library/Starter Equipment.dat", std::ios::binary);
        const std::string noted = "//  FixtureType=";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(noted, 0) == 0)
                fileTypes.insert(
                    vb::Trim(line.substr(noted.size(), line.find('\r') - noted.size())));
    }
    ASSERT_GT(fileTypes.size(), 3u);
    std::set<std::string> listed;
    WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
        w.DataSourceTab->setCurrentIndex(1);
        EXPECT_EQ(w.ImportFileList->findText("Starter Equipment"), 1);
        EXPECT_EQ(w.ImportFileList->currentIndex(), -1) << "a file shown as chosen is read";
        EXPECT_EQ(w.ImportFileList->currentText(), QString());
        EXPECT_EQ(w.TypeList->count(), 0);
        SaveTestImage(w.grab().toImage(), "frmInstEdit_database_file_page_opened");
        ASSERT_TRUE(ChooseListItem(*w.ImportFileList, "Starter Equipment"));
        EXPECT_EQ(w.ImportFileList->currentText(), "Starter Equipment");
        EXPECT_EQ(w.DataSourceTab->currentIndex(), 1);
        for (int i = 0; i < w.TypeList->count(); ++i)
            listed.insert(w.TypeList->itemText(i).toStdString());
        EXPECT_GT(w.ModelList->count(), 0);
        SaveTestImage(w.grab().toImage(), "frmInstEdit_database_file_page_chosen");
        w.CmdClose->click();
    });
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);  // browse the file's types
    cad->Item("mnuLibraryInstrument")->trigger();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(listed, fileTypes);
}

// The additions to the Instrument Inventory on a design just under its entity limit: the shipped
// equipment file renamed (every type and symbol new to the design) through Import Equipment File
// and through the fixture editor's Database File page, and a library of the design's types
// renamed through Merge Inventory. Each counts all it brings, its types and symbols, or every
// table a library fills, and refuses the whole addition with the counts when one entity more
// than fits; with room for all of it, it is taken whole and the design then holds exactly as
// many drawing entities as a design file keeps.
class InventoryLimitTest : public FixtureEditorWindowTest {
  protected:
    // The tables an addition to the inventory fills, and the entities counted, to compare whole.
    struct Tables {
        std::vector<FixtureType> types = FixtureTypes.Items();
        std::vector<SymbolDefinition> symbols = SymbolLibrary.Items();
        std::vector<PolylinePoint> points = SymbolPolylinePoints.Items();
        std::vector<LampType> lamps = Lamps.Items();
        std::vector<GelColor> gels = Gels.Items();
        std::vector<GoboPattern> gobos = Gobos.Items();
        std::vector<MiscLibItem> stock = MiscLibTypes.Items();
        int32_t entities = CountDrawingEntities();
    };
    static void ExpectUnchanged(const Tables& before) {
        const Tables now;
        EXPECT_RECORDS_EQ(now.types, before.types, kFixtureTypeKeys);
        EXPECT_RECORDS_EQ(now.symbols, before.symbols, kSymbolDefinitionKeys);
        EXPECT_TRUE(PointsEqual(now.points, before.points));
        EXPECT_RECORDS_EQ(now.lamps, before.lamps, kLampTypeKeys);
        EXPECT_RECORDS_EQ(now.gels, before.gels, kGelColorKeys);
        EXPECT_RECORDS_EQ(now.gobos, before.gobos, kGoboPatternKeys);
        EXPECT_RECORDS_EQ(now.stock, before.stock, kMiscLibItemKeys);
        EXPECT_EQ(now.entities, before.entities);
    }

    // The shipped template, with lines enough that `room` more drawing entities fit. Its lamps
    // are sorted by code, as the fixture editor sorts them when it opens.
    frmCAD* TemplateWithRoomFor(int32_t room) {
        frmCAD* cad = OpenTemplateCopy("imperial.ovd");
        LibraryDirectory = folder.string();
        PictureDirectory = (folder / "pictures").string();
        std::filesystem::create_directories(PictureDirectory);
        LampLibrarySort();
        LeaveRoomFor(room);
        return cad;
    }
    static void LeaveRoomFor(int32_t room) {
        const int32_t more = kDrawingEntityLimit - room - CountDrawingEntities();
        LineItems.ReDimPreserve(LineItems.UBound() + more);  // each a live line
        EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit - room);
        DesignModified = 0;
    }

    // The shipped equipment file with "Copy of " before every name (of a type's model, of a
    // symbol, and of the symbol a type draws with): all of it new to the shipped design.
    std::string RenamedShippedEquipment() {
        std::ifstream in(kStarter + "/Library/Starter Equipment.dat", std::ios::binary);
        std::string text;
        for (std::string line; std::getline(in, line);) {
            const size_t key = line.find_first_not_of(' ');
            for (const char* name : {"Name=", "Default_Symbol_Name="})
                if (key != std::string::npos && line.compare(key, std::strlen(name), name) == 0)
                    line.insert(key + std::strlen(name), "Copy of ");
            text += line + "\n";
        }
        const std::string path = (folder / "renamed.dat").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the drawing window's command `item`, its open dialog answered with path and its
    // message boxes with `answers`; what it showed.
    static std::vector<RecordedPrompt> RunCommand(frmCAD* cad, const char* item,
                                                  const std::string& path,
                                                  std::initializer_list<VbMsgBoxResult> answers) {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        for (VbMsgBoxResult answer : answers) ui.AnswerMessageBox(answer);
        cad->Item(item)->trigger();
        return ui.Prompts();
    }

    static std::string FileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::string Refusal(const std::string& what, int32_t adding, const std::string& kinds,
                               int32_t room) {
        return what + " would add " + std::to_string(adding) + " drawing entities" +
               (kinds.empty() ? "" : " (" + kinds + ")") + ", and only " + std::to_string(room) +
               " fit: the design holds " + std::to_string(kDrawingEntityLimit - room) +
               " of the 31000 drawing entities a design file keeps. Nothing was added." +
               NewLineText + DrawingEntityCountText(CountDrawingEntityParts()) + NewLineText +
               "Delete items you no longer need, or add a smaller part, and try again.";
    }

    // What the shipped file brings, renamed: as the issue found it, 52 types and 44 symbols.
    static constexpr int32_t kTypes = 52;
    static constexpr int32_t kSymbols = 44;
};

TEST_F(InventoryLimitTest, ImportEquipmentFileCountsTheSymbolsWithTheTypes) {
    frmCAD* cad = TemplateWithRoomFor(kTypes + kSymbols - 1);
    const std::string path = RenamedShippedEquipment();
    const Tables before;
    // Add all; refused; what was taken.
    std::vector<RecordedPrompt> shown =
        RunCommand(cad, "mnuFileImportEquipment", path, {vbYes, vbOK, vbOK});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].title, "Import Fixture Types");
    EXPECT_EQ(shown[2].text,
              Refusal("The new fixture types and symbols of the file", kTypes + kSymbols,
                      "52 fixture types and 44 symbols", kTypes + kSymbols - 1));
    EXPECT_EQ(shown[3].text,
              "No fixture types were added; 52 records were not taken because the import "
              "stopped." +
                  NewLineText + path);
    ExpectUnchanged(before);
    // The refusal's count in the numbers File > Project > Statistics shows: its total of drawing
    // entities is the refusal's drawing items and the symbols' points, its inventory records
    // add up to the refusal's, and the rest the statistics do not list.
    {
        const std::regex said(
            "These are (\\d+) drawing items, (\\d+) inventory records(?:, (\\d+) deleted items "
            "kept until the next save)? and (\\d+) channel, circuit and component records\\. "
            "File \\| Project \\| Statistics lists the drawing items and the inventory records "
            "only; its Total Number of Drawing Entities holds the drawing items and the (\\d+) "
            "points of the graphic symbols but not the inventory records\\.");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(shown[2].text, m, said)) << shown[2].text;
        const auto number = [&m](int k) { return m[k].matched ? std::stoll(m[k].str()) : 0; };
        EXPECT_EQ(number(1) + number(2) + number(3) + number(4),
                  kDrawingEntityLimit - (kTypes + kSymbols - 1));
        InstallModelWindowServices();
        struct Services {
            ~Services() { RemoveModelWindowServices(); }
        } services;
        cad->Item("mnuDrawingStatistics")->trigger();
        int64_t total = -1, inventory = 0;
        bool inInventory = false;
        for (size_t at = 0; at < InfoText.size();) {
            const size_t end = std::min(InfoText.find(NewLineText, at), InfoText.size());
            const std::string line = InfoText.substr(at, end - at);
            at = end + NewLineText.size();
            inInventory = line == "Inventory Records" || (inInventory && !line.empty());
            const size_t equals = line.find(" = ");
            if (equals == std::string::npos) continue;
            const int64_t n = std::stoll(line.substr(equals + 3));
            if (line.rfind("Total Number of Drawing Entities", 0) == 0) total = n;
            if (inInventory) inventory += n;
        }
        EXPECT_EQ(total, number(1) + number(5)) << InfoText;
        EXPECT_EQ(inventory, number(2)) << InfoText;
    }
    EXPECT_EQ(DesignModified, 0);

    LineItems.ReDimPreserve(LineItems.UBound() - 1);  // room for all of it
    shown = RunCommand(cad, "mnuFileImportEquipment", path, {vbYes, vbOK});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text,
              "52 fixture types were added; no records were refused. 44 symbols were added to the "
              "symbol library." +
                  NewLineText + path);
    EXPECT_EQ(FixtureTypes.UBound(), static_cast<int32_t>(before.types.size()) - 1 + kTypes);
    EXPECT_EQ(SymbolLibrary.UBound(), static_cast<int32_t>(before.symbols.size()) - 1 + kSymbols);
    EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(InventoryLimitTest, TheDatabaseFilePageCountsTheSymbolsWithTheTypesAndWhenBrowsing) {
    const struct {
        const char* name;
        int32_t room;
        VbMsgBoxResult addAll;
        const char* refused;  // what the refusal names, with its kinds; null when taken
        const char* kinds;
    } cases[] = {
        {"all types, one entity short", kTypes + kSymbols - 1, vbYes,
         "The new fixture types and symbols of the file", "52 fixture types and 44 symbols"},
        {"browsing, one entity short of the symbols", kSymbols - 1, vbNo,
         "The new symbols of the file", "44 symbols"},
        {"browsing, room for the symbols", kSymbols, vbNo, nullptr, nullptr},
        {"all types, room for all", kTypes + kSymbols, vbYes, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame.reset();
        cadwindowtest::StartUpState();
        frame = std::make_unique<frmMain>();
        RegisterCadWindows(*frame);
        frame->show();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        frmCAD* cad = TemplateWithRoomFor(c.room);
        RenamedShippedEquipment();
        const Tables before;
        // The refusal, counted in the design as it is before the command.
        const std::string refusal =
            c.refused ? Refusal(c.refused, c.room + 1, c.kinds, c.room) : std::string();
        int typesListed = 0;
        WhenModalShows<frmInstEdit>("frmInstEdit", [&](frmInstEdit& w) {
            w.DataSourceTab->setCurrentIndex(1);
            ASSERT_TRUE(ChooseListItem(*w.ImportFileList, "renamed"));
            typesListed = w.TypeList->count();
            w.CmdClose->click();
        });
        ScriptedUi ui;
        ui.AnswerMessageBox(c.addAll);
        if (!refusal.empty()) ui.AnswerMessageBox(vbOK);   // refused
        if (c.addAll == vbYes) ui.AnswerMessageBox(vbOK);  // what was taken
        cad->Item("mnuLibraryInstrument")->trigger();
        ASSERT_EQ(ui.Prompts().size(),
                  1u + (refusal.empty() ? 0u : 1u) + (c.addAll == vbYes ? 1u : 0u))
            << ui.PromptLog();
        if (!refusal.empty()) {
            EXPECT_EQ(ui.Prompts()[1].title, "Import Fixture Types");
            EXPECT_EQ(ui.Prompts()[1].text, refusal);
            ExpectUnchanged(before);
        } else if (c.addAll == vbYes) {
            EXPECT_EQ(FixtureTypes.UBound(),
                      static_cast<int32_t>(before.types.size()) - 1 + kTypes);
            EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
        } else {
            EXPECT_EQ(SymbolLibrary.UBound(),
                      static_cast<int32_t>(before.symbols.size()) - 1 + kSymbols);
            EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
        }
        // Browsing lists the file's types, whether or not its symbols fit.
        if (c.addAll == vbNo) {
            EXPECT_GT(typesListed, 0);
        }
    }
}

TEST_F(InventoryLimitTest, MergeInventoryCountsEveryTableTheLibraryFills) {
    // The design's own library with its fixture types renamed, as a library file of its own: a
    // merge appends its types, lamps, colour filters and gobos, and replaces the stock tables.
    frmCAD* cad = TemplateWithRoomFor(1000);
    const VbArray<FixtureType> own = FixtureTypes;
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        FixtureTypes(t).Model = "Copy of " + FixtureTypes(t).Model;
    const std::string path = (folder / "renamed.flb").string();
    {
        ScriptedUi ui;
        ASSERT_TRUE(SaveInventoryFile(path)) << ui.PromptLog();
    }
    FixtureTypes = own;
    // The records of each table the file holds: its sections "[<stem><number>]".
    const auto records = [text = FileText(path)](const std::string& stem) {
        int32_t n = 0;
        for (size_t at = text.find("\n[" + stem); at != std::string::npos;
             at = text.find("\n[" + stem, at + 1))
            if (std::isdigit(static_cast<unsigned char>(text[at + 2 + stem.size()]))) ++n;
        return n;
    };
    const int32_t types = records("FIXTURETYPE"), lamps = records("BULBTYPE"),
                  gels = records("GELTYPE"), gobos = records("GOBOTYPE");
    ASSERT_EQ(types, FixtureTypes.UBound());
    ASSERT_GT(lamps, 0);
    ASSERT_GT(gels, 0);
    ASSERT_GT(gobos, 0);
    const int32_t adding = types + lamps + gels + gobos;
    LeaveRoomFor(adding - 1);
    const Tables before;
    {
        const std::vector<RecordedPrompt> shown =
            RunCommand(cad, "mnuFilePlotLibMerge", path, {vbOK});
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].title, "Merge Inventory");
        EXPECT_EQ(shown[1].text,
                  Refusal("The records of the library " + path, adding,
                          std::to_string(types) + " fixture types, " + std::to_string(lamps) +
                              " lamps, " + std::to_string(gels) + " colour filters and " +
                              std::to_string(gobos) + " gobos",
                          adding - 1));
    }
    ExpectUnchanged(before);
    EXPECT_EQ(DesignModified, 0);

    LineItems.ReDimPreserve(LineItems.UBound() - 1);  // room for all of it
    EXPECT_EQ(RunCommand(cad, "mnuFilePlotLibMerge", path, {}).size(), 1u);
    EXPECT_EQ(FixtureTypes.UBound(), 2 * types);
    EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
    EXPECT_EQ(DesignModified, -1);
}

}  // namespace
