/*
 * Shows the attribute panel's rows in the drawing window's one-column table and turns mouse
 * releases there into panel edits. ConnectPropertyGrid has to run first: it prepares the table,
 * gives the panel its callbacks for making pictures, measuring, showing and editing, and then
 * fills it. ShowPropertyGrid copies the panel's cells into table items, and the cell painter draws
 * from those items alone. The panel counts in twips and the table in pixels, so sizes are
 * converted wherever the two meet. The callbacks hold guarded window pointers and are emptied when
 * the window is destroyed.
 */
#include "ui/cad/frmCAD_propertygrid.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "attributes/propertygrid.h"
#include "attributes/propertygrid_click.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/gelassign.h"
#include "model/currentstate.h"
#include "platform/surface/surface.h"
#include "shell/mainframe.h"
#include "ui/attributes/rigcolourdialog.h"
#include "ui/cad/GELAssign.h"
#include "ui/cad/frmCAD.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmGraphicBuilder.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qimage_surface.h"
#include "ui/render/ViewGraphic.h"

namespace {

// The picture's alignment needs a role of its own, because the item's text alignment role already
// serves the text. ShowPropertyGrid writes it and the painter reads it.
constexpr int kPictureAlignmentRole = Qt::UserRole + 1;

QColor ToQColor(uint32_t colour) {
    return BgrToQColor(Surface::ResolveColour(colour));
}

// Alignment codes other than the two named here fall back to left and vertically centred.
Qt::Alignment TextAlignment(int16_t alignment) {
    switch (alignment) {
        case kCellLeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case kCellCentreCentre:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Paints a cell as the panel describes it: its back colour, its picture (centred, or at the
// cell's top-left corner, and never beyond the cell), then its text in its colour and font.
class PanelCellPainter : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Paired with the restore at the end: without it this cell's clip, font and pen would
        // carry over to the next cell painted.
        painter->save();
        const QRect cell = option.rect;
        painter->setClipRect(cell);
        const QVariant back = index.data(Qt::BackgroundRole);
        // ShowPropertyGrid stores an empty value for a cell without a back colour, and the
        // palette's base colour then fills it.
        painter->fillRect(cell, back.isValid() ? back.value<QBrush>() : option.palette.base());

        const QVariant picture = index.data(Qt::DecorationRole);
        if (picture.isValid() && picture.canConvert<QImage>()) {
            const QImage image = picture.value<QImage>();
            QPoint at = cell.topLeft();
            // The centre of a QRect rounds down, hence the extra pixel. For a cell of 100 by 20 at
            // 0, 0 the centre is 49, 9; a picture of 32 by 16 then starts at 34, 2, which leaves
            // 34 pixels on both sides and 2 above and below.
            if (index.data(kPictureAlignmentRole).toInt() == kCellCentreCentre)
                at = cell.center() - QPoint(image.width() / 2, image.height() / 2) + QPoint(1, 1);
            painter->drawImage(at, image);
        }

        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        const QVariant fore = index.data(Qt::ForegroundRole);
        painter->setPen(fore.isValid() ? fore.value<QBrush>().color()
                                       : option.palette.text().color());
        const auto alignment =
            static_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole).toInt());
        // Drawn after the picture, so the text lies over it, kept 4 pixels from the sides and 1
        // from the top and bottom.
        painter->drawText(cell.adjusted(4, 1, -4, -1), static_cast<int>(alignment),
                          index.data(Qt::DisplayRole).toString());

        // A selected row gets a dotted frame and no highlight fill, so its own colours stay
        // visible. The rectangle is one pixel smaller each way because drawRect's outline would
        // otherwise fall outside the clip at the right and bottom.
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.highlight().color(), 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

// Sizes the panel after the window's grid, for the next fill.
void MeasureGrid(frmCAD& cad) {
    // The viewport is measured, not the table, so headers and scroll bar don't count. At 15 twips
    // to the pixel, a default row of 20 pixels is reported as 300.
    PropertyGridData& panel = AttributePanel();
    QTableWidget* grid = cad.PropertyGrid;
    panel.Width = grid->viewport()->width() * kTwipsPerPixel;
    panel.Height = grid->viewport()->height() * kTwipsPerPixel;
    panel.DefaultRowHeight = grid->verticalHeader()->defaultSectionSize() * kTwipsPerPixel;
    panel.PlanBackColor = cad.PlotPicture->surface().BackColor();
}

// A mouse release on the grid runs the panel's click editor with the row under the pointer.
class PanelClickFilter : public QObject {
  public:
    // The grid is the parent and so deletes the filter; the viewport pointer is kept only for
    // comparing.
    PanelClickFilter(QTableWidget* grid)
        : QObject(grid), grid_(grid), viewport_(grid->viewport()) {}

    // (The viewport is compared as it was when the filter was made: while the grid is being
    // destroyed its viewport still sends events here, and the grid is no longer one to ask.)
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != viewport_ || event->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // A release below the last row gives -1. It is still passed on, with the cell's corner
        // left at 0, 0.
        const int row = grid_->rowAt(at.y());
        // Left is 1 and right is 2; whatever other button was released is reported as 4.
        const int16_t button = mouse->button() == Qt::LeftButton    ? 1
                               : mouse->button() == Qt::RightButton ? 2
                                                                    : 4;
        int32_t left = 0, top = 0;
        if (row >= 0) {
            left = grid_->columnViewportPosition(0) * kTwipsPerPixel;
            top = grid_->rowViewportPosition(row) * kTwipsPerPixel;
        }
        PropertyGridMouseUp(button, static_cast<float>(at.y() * kTwipsPerPixel), row, left, top);
        // The release is not swallowed: the table still handles it in its own way after the panel
        // has.
        return false;
    }

  private:
    QTableWidget* grid_;
    QWidget* viewport_;
};

// Opens a menu of the drawing window at a cell of the grid; true when an item was chosen (its
// handler has run by then).
bool PopupAtCell(frmCAD& cad, const std::string& name, int32_t left, int32_t top) {
    // One name is mapped to another menu: the positions menu asked for here is the window's draw
    // tool menu. Other names are looked up as given.
    const QString menuName =
        name == "mnuStylePositions" ? QStringLiteral("mnuDrawTool") : QString::fromStdString(name);
    QMenu* menu = cad.Menu(menuName);
    if (!menu) return false;
    bool chosen = false;
    // The menu outlives this call but the flag does not, so the connection has to be cut before
    // returning; a later choice would otherwise write to a dead local.
    const auto connection = QObject::connect(menu, &QMenu::triggered, [&chosen] { chosen = true; });
    const QPoint at = cad.PropertyGrid->viewport()->mapToGlobal(
        QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel));
    menu->exec(at);
    QObject::disconnect(connection);
    return chosen;
}

// The hooks are stored outside the window, so they hold a QPointer: once the window is destroyed
// it reads as null in them instead of dangling.
void InstallPanelEditHooks(frmCAD& cad) {
    QPointer<frmCAD> window(&cad);
    PanelEditHooks hooks;
    hooks.PopupMenu = [window](const std::string& menu, int32_t left, int32_t top) {
        return window && PopupAtCell(*window, menu, left, top);
    };
    hooks.ChooseColour = [window](uint32_t& colour, const std::string&) {
        return ChooseSwatchColour(window, colour);
    };
    hooks.TextFontCommand = [window] { return window && window->mnuStyleFont_Click(); };
    hooks.GelWindow = [window] {
        if (!window) return;
        // In its choose-a-gel mode the window's OK leaves its choice in AssignGel, which is the
        // gel tool's own: the panel takes the choice as the next unit's gel and leaves the tool's.
        const std::string toolGel = EditingEngine().AssignGel;
        GELAssign gel(window);
        // CurrentGel changes only when the window is accepted, while the tool's gel is put back
        // after a cancel too.
        if (gel.exec() == QDialog::Accepted) CurrentGel = EditingEngine().AssignGel;
        EditingEngine().AssignGel = toolGel;
    };
    // The accessory codes travel in the tab's tag property, in before the window runs and out
    // after it. The hook returns true however the window was closed.
    hooks.AccessoryWindow = [window](std::string& codes) {
        AccessorySelect picker(window);
        picker.setProperty("tag", QStringLiteral("3"));
        picker.AccessoriesTab->setProperty("tag", QString::fromStdString(codes));
        picker.exec();
        codes = picker.AccessoriesTab->property("tag").toString().toStdString();
        return true;
    };
    hooks.SymbolViewer = [window] { return PickLibrarySymbol(window); };
    hooks.SymbolBuilder = [window] {
        if (!window) return;
        ShowGraphicBuilder(window, QStringLiteral("True"), false);
        window->FillInventoryTree(DrawTool);
    };
    // A destroyed window or a missing menu item counts as a view that is not checked.
    hooks.ViewChecked = [window](int16_t view) {
        QAction* item = window ? window->Item(QStringLiteral("mnuViewDisplayView"), view) : nullptr;
        return item && item->isChecked();
    };
    // SetPanelEditHooks takes a whole new set, so the line styles hook registered earlier is
    // carried over; left out, it would be lost.
    hooks.LineStylesWindow = RegisteredPanelEditHooks().LineStylesWindow;
    SetPanelEditHooks(std::move(hooks));
}

}  // namespace

void ConnectPropertyGrid(frmCAD& cad) {
    QTableWidget* grid = cad.PropertyGrid;
    grid->setColumnCount(1);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Fixed sections keep the user from dragging row heights, which ShowPropertyGrid sets from the
    // panel.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setShowGrid(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not own its delegate; the grid is passed as parent so that it is deleted with
    // the grid.
    grid->setItemDelegate(new PanelCellPainter(grid));

    // Sizes are held to at least one pixel, since an image with no width or height is a null
    // image. The pictures must be QImageSurface objects, the one kind ShowPropertyGrid can show.
    AttributePanel().NewPicture = [](int32_t widthTwips,
                                     int32_t heightTwips) -> std::unique_ptr<Surface> {
        return std::make_unique<QImageSurface>(std::max(1, widthTwips / kTwipsPerPixel),
                                               std::max(1, heightTwips / kTwipsPerPixel));
    };
    QPointer<frmCAD> window(&cad);
    // The first callback measures the grid, the second shows the rows.
    SetAttributePanelHooks(
        [window] {
            if (window) MeasureGrid(*window);
        },
        [window] {
            if (window) ShowPropertyGrid(*window);
        });
    // Item views get their mouse events on the viewport, so a filter on the table itself would
    // miss the clicks.
    grid->viewport()->installEventFilter(new PanelClickFilter(grid));
    InstallPanelEditHooks(cad);
    QObject::connect(&cad, &QObject::destroyed, [] {
        SetAttributePanelHooks({}, {});
        SetPanelEditHooks({});
    });
    // Comes last, so that the callbacks are in place for this first fill.
    FillPropertyGrid();
}

void ShowPropertyGrid(frmCAD& cad) {
    const PropertyGridData& panel = AttributePanel();
    QTableWidget* grid = cad.PropertyGrid;
    grid->setColumnCount(1);
    grid->clearSelection();
    // Surplus rows go with their items; the rows that stay keep theirs, so each role below is
    // written again, even when empty, to clear what an earlier fill left.
    grid->setRowCount(panel.Rows());
    for (int32_t r = 0; r < panel.Rows(); ++r) {
        const PropertyGridCell& cell = panel.Cell(r);
        auto* item = grid->item(r, 0);
        if (!item) {
            item = new QTableWidgetItem;
            grid->setItem(r, 0, item);
        }
        item->setText(QString::fromStdString(cell.Text));
        // Colour 0 stands for no colour of the cell's own: the empty value makes the painter use
        // the palette. The text colour below follows the same rule.
        item->setData(Qt::BackgroundRole, cell.BackColor != 0
                                              ? QVariant(QBrush(ToQColor(cell.BackColor)))
                                              : QVariant());
        item->setData(Qt::ForegroundRole, cell.ForeColor != 0
                                              ? QVariant(QBrush(ToQColor(cell.ForeColor)))
                                              : QVariant());
        QFont font = grid->font();
        font.setBold(cell.FontBold);
        font.setItalic(cell.FontItalic);
        font.setUnderline(cell.FontUnderline);
        item->setData(Qt::FontRole, font);
        item->setData(Qt::TextAlignmentRole, static_cast<int>(TextAlignment(cell.Alignment)));
        QVariant picture;
        // The image is copied deeply, so later drawing on the panel's surface can't alter what the
        // grid shows. No picture, or one on another kind of surface, leaves the value empty and
        // clears the old one.
        if (auto* surface = dynamic_cast<QImageSurface*>(cell.Picture.get()))
            picture = surface->Image().copy();
        item->setData(Qt::DecorationRole, picture);
        item->setData(kPictureAlignmentRole, static_cast<int>(cell.PictureAlignment));
        // The division drops the remainder, so a row lower than one pixel would come out as 0 and
        // vanish; it gets one pixel instead.
        grid->setRowHeight(r, std::max(1, panel.RowHeight(r) / kTwipsPerPixel));
    }
}

void SetPropertyGridCellText(frmCAD& cad, int row, int col, const std::string& text) {
    QTableWidget* grid = cad.PropertyGrid;
    if (row < 0 || col < 0 || row >= grid->rowCount() || col >= grid->columnCount()) return;
    auto* item = grid->item(row, col);
    // Only the table's item is written here, not the panel's cell, so the next ShowPropertyGrid
    // replaces this text with the panel's. Colours and font stay as they are.
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(QString::fromStdString(text));
}

// Only x counts; the source and the height of the drop are ignored. A drop at 3000 twips makes the
// side panel 200 pixels wide.
void PropertyGridDragDrop(frmCAD& cad, QWidget*, float x, float) {
    cad.ReSizePropertyBar(0, x);
}
