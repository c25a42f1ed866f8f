#pragma once
// The equipment library windows: frmDistroLib (distribution and cable) and
// frmGripLib (butterflies and scrims, stands, mounting hardware, cranes and
// dollies). Each tab is a grid edited in place; the grids are the working copy
// and OK writes the changed ones back.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "libraries/equipment_editor.h"

class QPushButton;
class QTabWidget;
class QTableWidget;

class frmEquipmentLib : public QDialog {
    Q_OBJECT
  public:
    // Shows tab `tab` (1 first).
    void SelectTab(int tab);

    QTabWidget* Tabs = nullptr;  // DistroTab or TabStrip1
    std::vector<QTableWidget*> DistroGrid;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdDeleteAll = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* EditCmd = nullptr;  // "...": a symbol for the Graphic Symbol cell

    const EquipGrid& Grid(int tab) const { return grids_.at(static_cast<size_t>(tab - 1)); }
    int CurrentTab() const;

    // Picks a symbol of the library; -1 when cancelled. The viewer by default.
    std::function<int32_t()> PickSymbol;

    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdOK_Click();
    void cmdHelp_Click();
    // Puts a picked symbol's name into the Graphic Symbol cell of the current row.
    void PickSymbol_Click();

  public:
    void reject() override;  // Cancel, Escape and the close box

  protected:
    // A caption, tab caption or button caption and the resource text that replaces it in the
    // user's language.
    struct Caption {
        const char* text;
        int16_t id;
    };
    frmEquipmentLib(const char* name, Caption caption, std::vector<int16_t> tables,
                    std::vector<Caption> tabCaptions, std::vector<int16_t> helpTopics,
                    QWidget* parent);

  private:
    void ShowGrid(int tab);
    void ShowThumbnail(int tab, int row);
    bool AnyChanged() const;

    std::vector<EquipGrid> grids_;
    std::vector<int16_t> helpTopics_;
};

class frmDistroLib : public frmEquipmentLib {
    Q_OBJECT
  public:
    explicit frmDistroLib(QWidget* parent = nullptr);
};

class frmGripLib : public frmEquipmentLib {
    Q_OBJECT
  public:
    explicit frmGripLib(QWidget* parent = nullptr);
};

// Opens the distribution window (tab 1 distribution, 2 cable) or the grip
// window (1 butterflies and scrims, 2 stands, 3 mounting, 4 cranes and
// dollies) modally; true when OK closed it.
bool ShowDistroLibrary(QWidget* owner, int tab);
bool ShowGripLibrary(QWidget* owner, int tab);
