// The drawing window's menus that follow the design: the Instruments
// submenus built from the fixture types, the layer menus built from the
// layers, and the side panel's splitter.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWindow>
#include <cmath>
#include <map>

#include "attributes/propertygrid.h"
#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/inventorypresence.h"
#include "libraries/instrumenttypes.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "platform/ui/userinterface.h"
#include "ui/cad/frmCAD.h"
#include "ui/cad/frmCAD_propertygrid.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/menuarrays.h"

namespace {

constexpr float kTwipsPerPixelFloat = 15.0F;

QString ArrayName(int16_t menu) {
    return QString::fromLatin1(InstrumentTypeMenuNamesOf(menu).arrayName);
}

// Items loaded up to index limit when missing, then items 1 to limit
// captioned from the layer table.
void LoadLayerMenu(QWidget& window, const QString& name, int limit, const VbArray<Layer>& layers) {
    // The array's elements are found once: a search through the window for each of some 250
    // layers made opening a drawing window slow.
    std::map<int, QAction*> items = MenuArrayElements(window, name);
    const int count = static_cast<int>(MenuArrayIndexes(window, name).size());
    if (count < limit) {
        for (int i = count; i <= limit; ++i) {
            if (items.count(i) > 0) continue;
            QAction* item = LoadMenuArrayElement(window, name, i, items);
            item->setText(QString::fromStdString(layers(i).Name));
            item->setVisible(true);
        }
    }
    for (int i = 1; i <= limit; ++i)
        if (const auto item = items.find(i); item != items.end())
            item->second->setText(QString::fromStdString(layers(i).Name));
}

// The splitter between the side panel and the views: dragged with the left
// button, it follows the pointer and sets the panel's width where it is dropped.
class SplitterDrag : public QObject {
  public:
    SplitterDrag(frmCAD& window, QWidget& bar) : QObject(&window), window_(window), bar_(bar) {
        bar.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &bar_) return false;
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse) return false;
        const int x = bar_.mapTo(&window_, mouse->position().toPoint()).x() - grab_;
        // The drop lands on a control of the window: inside it.
        const int left = std::clamp(x, 0, std::max(window_.width() - bar_.width(), 0));
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (mouse->button() != Qt::LeftButton) return false;
                dragging_ = true;
                grab_ = static_cast<int>(mouse->position().x());
                bar_.raise();
                return true;
            case QEvent::MouseMove:
                if (!dragging_) return false;
                bar_.move(left, bar_.y());
                return true;
            case QEvent::MouseButtonRelease: {
                if (!dragging_ || mouse->button() != Qt::LeftButton) return false;
                dragging_ = false;
                // Dropped on the attribute grid: the grid takes the drop where it lies in it.
                const QPoint at = bar_.mapTo(&window_, mouse->position().toPoint());
                QTableWidget* grid = window_.PropertyGrid;
                const QPoint inGrid = grid->mapFrom(&window_, at);
                if (grid->isVisible() && grid->rect().contains(inGrid)) {
                    PropertyGridDragDrop(window_, &bar_,
                                         static_cast<float>(inGrid.x()) * kTwipsPerPixelFloat,
                                         static_cast<float>(inGrid.y()) * kTwipsPerPixelFloat);
                    return true;
                }
                window_.ReSizePropertyBar(0, static_cast<float>(left) * kTwipsPerPixelFloat);
                return true;
            }
            default:
                return false;
        }
    }

  private:
    frmCAD& window_;
    QWidget& bar_;
    bool dragging_ = false;
    int grab_ = 0;
};

}  // namespace

// --- Instruments menu -----------------------------------------------------------

void ResetInstrumentTypeMenus(QWidget& window) {
    for (int16_t menu = 0; menu < kInstrumentTypeMenuCount; ++menu) {
        const QString name = ArrayName(menu);
        try {
            for (int index : MenuArrayIndexes(window, name)) {
                try {
                    if (index > 0) UnloadMenuArrayElement(window, name, index);
                } catch (const VbError& error) {
                    if (error.Number() != 340 && error.Number() != 361) throw;
                }
            }
            if (QAction* none = MenuArrayElement(window, name, 0)) none->setVisible(true);
        } catch (const VbError& error) {
            MsgBox(error.Description() + " Error encountered rebuilding Instrument Menu!",
                   vbOKOnly);
            return;
        }
    }
}

void AddInstrumentTypeMenuItem(QWidget& window, int16_t fixtureType) {
    ResumeNext step;
    FixtureType* type = nullptr;
    QString name;
    step([&] {
        type = &FixtureTypes(fixtureType);
        name = ArrayName(InstrumentTypeMenuFor(type->Type));
    });
    if (!type) return;
    // The old misspelling that older inventories carry is put right on sight.
    step([&] {
        if (vb::UCase(type->Type) == "ELLIPSODIAL SPOTS") type->Type = "ELLIPSOIDAL";
    });
    step([&] { LoadMenuArrayElement(window, name, fixtureType); });
    QAction* item = MenuArrayElement(window, name, fixtureType);
    if (!item) return;
    item->setText(QString::fromStdString(InstrumentTypeMenuCaption(*type)));
    item->setEnabled(true);
    item->setVisible(true);
    if (QAction* none = MenuArrayElement(window, name, 0)) none->setVisible(false);
}

void RebuildInstrumentTypeMenu(QWidget& window) {
    if (!FixtureTypes.IsCreated()) return;
    for (int32_t i = 1; i <= FixtureTypes.UBound() && i <= INT16_MAX; ++i)
        if (FixtureTypes(i).Flag == 0) AddInstrumentTypeMenuItem(window, static_cast<int16_t>(i));
    if (auto* cad = qobject_cast<frmCAD*>(&window)) cad->FillInventoryTree(kDrawInstrument);
}

void frmCAD::mnuInstType_Click(int index) {
    // The data editor pops this menu up over its grid to pick a type for its rows.
    const QWidget* active = QApplication::activeWindow();
    const QWidget* child = MainFrame() ? MainFrame()->ActiveChildWindow() : nullptr;
    if (PickingForDataEditor || (active && active->objectName() == QLatin1String("frmDataEdit")) ||
        (child && child->objectName() == QLatin1String("frmDataEdit"))) {
        EditingEngine().DataEditPickedType = index;
        return;
    }
    CurrentFixtureType = static_cast<int16_t>(index);
    // A type chosen is a type to hang: the instrument tool takes it, unless it is already on;
    // the panel shows it as the tool's type either way.
    if (ViewerMode != 0 || (EditTool == 0 && DrawTool == kDrawInstrument)) {
        FillPropertyGrid();
        return;
    }
    mnuDrawTool_Click(kDrawInstrument);
    CurrentFixtureType = static_cast<int16_t>(index);
    FillPropertyGrid();
}

// --- layer menus ------------------------------------------------------------------

void frmCAD::LoadLayerMenus() {
    LoadLayerMenu(*this, QStringLiteral("mnuStyleLayers"), 250, Layers);
}

void frmCAD::LoadSymbolLayerMenus() {
    LoadLayerMenu(*this, QStringLiteral("mnuStyleLayersSymbol"), 7, SymbolLayers);
}

// --- a new fixture type from a graphic symbol ---------------------------------------

int16_t frmCAD::addFixtFromGraphic(const std::string& symbolName) {
    if (MsgBox("Do you want to add an Instrument to the Instrument Inventory using this graphic "
               "symbol?",
               vbYesNo) != vbYes)
        return 0;
    if (!NewFixtureFromSymbol) {
        MsgBox("Instrument Library Editor is not available in this version.",
               vbOKOnly | vbInformation);
        return 0;
    }
    NewFixtureFromSymbol(symbolName);
    return 0;
}

// --- the side panel's width -----------------------------------------------------------

void frmCAD::ReSizePropertyBar(int, float x) {
    if (!splitterDrag_) splitterDrag_ = new SplitterDrag(*this, *ResizePropBar0);
    BusyPointer busy;
    const int width = static_cast<int>(std::lround(std::fabs(x) / kTwipsPerPixelFloat));
    StyleBar->resize(width, StyleBar->height());
    ResizePropBar0->move(width, ResizePropBar0->y());
    CADFormResize();
    // The grid's one column fills the grid as the layout has left it.
    PropertyGrid->setColumnWidth(0, PropertyGrid->width());
}
