/*
 * Gives the windows their shared widget code: placing, clearing fields, filling lists, closing and
 * reporting errors. Two pieces of state are shared: the main frame pointer, without which centring
 * and the backup timer switch do nothing, and SuppressChange, which the change handlers read. The
 * lists read the design's global DrawingSheets and Layers, which are numbered from 1 while list
 * lines count from 0. Errors caught on closing a window with OK go through ReportEventError.
 */
#include "ui/common/formhelpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QString>
#include <QTabBar>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <new>

#include "base/resumenext.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/windowslots.h"
#include "ui/qt/colours.h"

bool SuppressChange = false;

namespace {

// QPointer turns null by itself when the frame is destroyed, so later callers get null and not a
// dangling pointer.
QPointer<QWidget>& MainFrameHolder() {
    static QPointer<QWidget> main_frame;
    return main_frame;
}

// Outer rectangle of a widget in screen coordinates (the frame of a window).
QRect GlobalFrame(const QWidget* widget) {
    // frameGeometry counts the title bar and borders. A child widget has none from the desktop, so
    // its own rectangle is mapped to the screen.
    if (widget->isWindow()) return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool HasName(const QWidget* widget, const QString& name) {
    return widget != nullptr && widget->objectName() == name;
}

// A line editor that belongs to a combo box or spin box rather than being a
// text box of its own.
bool IsPartOfAnotherControl(const QLineEdit* edit) {
    // Emptying such an inner editor would alter the combo or spin box that owns it, so
    // ClearEditFields leaves it out.
    const QWidget* parent = edit->parentWidget();
    return qobject_cast<const QComboBox*>(parent) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(parent) != nullptr;
}

void SetComboText(QComboBox* combo, const QString& text) {
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Sets SuppressChange for its lifetime and clears it at the end, however the
// scope is left.
class SuppressChangeScope {
  public:
    // The switch is a plain flag and not a count: the end of an inner scope would clear it for the
    // outer one too, so scopes must not be nested.
    SuppressChangeScope() { SuppressChange = true; }
    // A copy would clear the switch at its own end, while the first scope still needs it.
    SuppressChangeScope(const SuppressChangeScope&) = delete;
    SuppressChangeScope& operator=(const SuppressChangeScope&) = delete;
    ~SuppressChangeScope() { SuppressChange = false; }
};

}  // namespace

void SetMainFrameWindow(QWidget* window) {
    MainFrameHolder() = window;
}

QWidget* MainFrameWindow() {
    return MainFrameHolder().data();
}

void CenterOnMainWindow(QWidget* window) {
    QWidget* main = MainFrameWindow();
    if (window == nullptr || main == nullptr || window == main) return;
    // A window held in a sub-window of the main frame moves with its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) window = sub;

    const QRect outer = GlobalFrame(main);
    const QSize size = window->isWindow() ? window->frameGeometry().size() : window->size();
    // Half pixels round up.
    auto pixel = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    // The sum stays in doubles until the end, so halves are rounded once. A frame at x 100 and 801
    // wide with a window 400 wide gives 100 + 400.5 - 200 = 300.5, so 301. Adding 0.5 and taking
    // the floor moves halves up on a screen left of zero too, where std::round would move them
    // away from zero.
    const QPoint top_left(pixel(outer.x() + outer.width() / 2.0 - size.width() / 2.0),
                          pixel(outer.y() + outer.height() / 2.0 - size.height() / 2.0));
    // move() takes parent coordinates for a child, so the screen position is mapped back first.
    if (window->isWindow() || window->parentWidget() == nullptr)
        window->move(top_left);
    else
        window->move(window->parentWidget()->mapFromGlobal(top_left));
}

// The test for an application instance lets this be called before the application object exists.
int16_t IsFormLoaded(const std::string& name) {
    // Windows always have a name; an empty one would match unnamed widgets.
    if (name.empty() || QApplication::instance() == nullptr) return 0;
    const QString wanted = QString::fromStdString(name);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (HasName(top, wanted)) return -1;
        // A window inside a sub-window is no top-level widget, so the first test cannot find it.
        // An empty sub-window gives a null widget, which HasName answers with false.
        for (QMdiArea* area : top->findChildren<QMdiArea*>()) {
            for (QMdiSubWindow* sub : area->subWindowList()) {
                if (HasName(sub->widget(), wanted)) return -1;
            }
        }
    }
    return 0;
}

QRect PlaceOnShow(const QWidget* holder, QRect place) {
    QRect area;
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(holder); sub && sub->mdiArea())
        area = sub->mdiArea()->viewport()->rect();
    else if (const QScreen* screen = holder->screen())
        area = screen->availableVirtualGeometry();
    if (area.isEmpty()) return place;
    // The size is cut down first: only then is the upper bound in each clamp below no smaller than
    // the lower one, as std::clamp requires.
    place.setSize(place.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 999, a place 300
    // wide can start at 700 at most, and one 1000 wide at 0.
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - place.height() + 1));
    return place;
}

void SetNormalPlace(QMdiSubWindow* sub, const QRect& place) {
    if (!sub->isMaximized()) {
        sub->setGeometry(place);
        return;
    }
    // A sub-window maximised takes the place it had before when it is restored.
    sub->showNormal();
    sub->setGeometry(place);
    sub->showMaximized();
}

QPlainTextEdit* NewTextBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setWordWrapMode(QTextOption::WordWrap);
    // A word wider than the box runs on past its right edge instead of bringing up a scroll bar
    // that would cover a box of one line.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

void OnEditLeft(QLineEdit* box, QWidget* window, std::function<void()> handler) {
    // The window is the receiver of this connection, so the connection ends when the window is
    // destroyed, and LetHandlersGo can find and cut it earlier.
    QObject::connect(box, &QLineEdit::editingFinished, window,
                     [window, handler = std::move(handler)] {
                         // A window being hidden is hidden from the start of its hiding; it is
                         // still visible while the hiding takes the focus from the box.
                         const QWidget* top = window->window();
                         if (window->isVisible() && window->isVisibleTo(top) && !top->isHidden())
                             handler();
                     });
}

void LetHandlersGo(QWidget* window) {
    if (window == nullptr) return;
    // Only connections whose receiver is the window are cut. A lambda connected without the window
    // as its context object stays connected and must not use the window.
    for (QObject* inside : window->findChildren<QObject*>()) inside->disconnect(window);
    window->disconnect(window);
}

void ClearEditFields(QWidget* window) {
    if (window == nullptr) return;
    SuppressChangeScope suppress;
    const QWidget* own_window = window->window();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // findChildren also walks into dialogs parented to this window; their controls report
        // another top-level window and are skipped.
        if (control->window() != own_window) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (!IsPartOfAnotherControl(edit)) edit->setText(QString());
        } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
            text->setPlainText(QString());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            plain->setPlainText(QString());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const QString name = combo->objectName();
            // Combo boxes with other names keep their choice.
            if (name == QLatin1String("Graphic"))
                SetComboText(combo, QStringLiteral("Default"));
            else if (name == QLatin1String("AltGraphic") || name == QLatin1String("LampBase"))
                SetComboText(combo, QString());
        }
    }
}

void ReportEventError(const std::exception& error) {
    // Memory run out is told as the run-time error it is, whose sentence says what to do.
    const VbError told = dynamic_cast<const std::bad_alloc*>(&error) != nullptr
                             ? VbError(7, "Out of memory")
                             : ResumeNext::AsVbError(error);
    MsgBox(told.Description(), vbOKOnly);
}

QString ResourceText(int id) {
    try {
        return QString::fromStdString(GetResourceText(id));
    } catch (const std::exception&) {
        return QString::number(id);
    }
}

// Shift with Alt gives 1 + 4 = 5.
int16_t ShiftCodeOf(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

// The number is kept as a property because SwatchColour reads it from there and not from the style
// sheet. Blue, 0x00FF0000, is painted as #0000ff.
void PaintColourSwatch(QPushButton* box, uint32_t colour) {
    box->setProperty("colour", static_cast<uint>(colour));
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                           .arg(BgrToQColor(colour).name()));
}

// A button that was never painted has no such property and reads as 0, black.
uint32_t SwatchColour(const QPushButton* box) {
    return box->property("colour").toUInt();
}

void FillAliasList(QComboBox* list, const QString& none, int32_t count,
                   const std::function<std::string(int32_t)>& alias) {
    const QSignalBlocker block(list);
    list->clear();
    list->addItem(none);
    for (int32_t i = 1; i <= count; ++i) list->addItem(QString::fromStdString(alias(i)));
    list->setCurrentIndex(0);
}

std::optional<uint32_t> AskColour(QWidget* parent, const QString& title, uint32_t start) {
    const QColor c = QColorDialog::getColor(BgrToQColor(start), parent, title);
    if (!c.isValid()) return std::nullopt;
    return QColorToBgr(c);
}

void ShowLayerColour(QComboBox* list, uint32_t colour) {
    // The comparison takes the whole packed number, so white text goes with 0 to 9 only.
    list->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; color: %2; }")
                            .arg(BgrToQColor(colour).name(),
                                 colour < 10 ? QStringLiteral("white") : QStringLiteral("black")));
}

std::optional<uint32_t> ShowChosenLayerColour(QComboBox* list) {
    const int k = list->currentIndex() + 1;
    if (!Layers.InRange(k)) return std::nullopt;
    const uint32_t c = Layers(k).Color;
    ShowLayerColour(list, c);
    return c;
}

void FillDrawingList(QComboBox* list) {
    list->clear();
    for (int32_t d = 1; d <= 20 && DrawingSheets.InRange(d); ++d)
        list->addItem(QString::fromStdString(DrawingSheets(d).Name));
}

void FillLayerList(QComboBox* list) {
    list->clear();
    for (int32_t k = 1; k <= 250 && Layers.InRange(k); ++k)
        list->addItem(QString::fromStdString(Layers(k).Name));
}

void AddEveryDrawingRow(QComboBox* list) {
    // The list is not emptied first: a second call on the same list would add another 20 rows and
    // break the match of row and drawing number.
    for (int16_t d = 1; d <= 20; ++d)
        list->addItem(DrawingSheets.InRange(d) ? QString::fromStdString(DrawingSheets(d).Name)
                                               : QString());
}

void AddEveryLayerRow(QComboBox* list) {
    for (int16_t l = 1; l <= 250; ++l)
        list->addItem(Layers.InRange(l) ? QString::fromStdString(Layers(l).Name) : QString());
}

void ChooseListLine(QComboBox* list, int index) {
    // In a list of 20 lines, index 19 is the last that can be chosen; 20 becomes -1, which clears
    // the choice.
    list->setCurrentIndex(index < list->count() ? index : -1);
}

void ApplyAndClose(QDialog* window, const std::function<std::string()>& apply) {
    try {
        // The window is accepted only after `apply` has returned an empty text. An exception skips
        // accept(), so the user's entries stay in the window.
        const std::string error = apply();
        if (!error.empty()) {
            MsgBox(error, vbOKOnly);
            return;
        }
        window->accept();
    } catch (const std::exception& e) {
        ReportEventError(e);
    }
}

void ShowFirstPanelOnly(QDialog* window, QTabBar* tabs, QWidget* second, QPushButton* ok,
                        QPushButton* cancel) {
    window->setFixedWidth(Twips(0, 0, 4215, 0).width());
    tabs->setFixedWidth(Twips(0, 0, 3885, 0).width());
    second->hide();
    // The steps depend on each other: the tab strip must have its new width before its right end
    // is taken, and Cancel must be moved before OK, which is placed from it. The strip is 3885 /
    // 15 = 259 pixels wide and OK starts 77 pixels left of Cancel.
    const int right = tabs->x() + tabs->width();
    cancel->move(right - cancel->width(), cancel->y());
    ok->move(cancel->x() - Twips(0, 0, 1155, 0).width(), ok->y());
    tabs->setTabText(0, window->windowTitle());
}

void SetAutoSaveRunning(bool running) {
    QWidget* frame = MainFrameWindow();
    if (!frame) return;
    // The timer is found by object name, so renaming it would make this do nothing. Starting a
    // timer that already runs begins its interval again.
    for (QTimer* timer : frame->findChildren<QTimer*>(QStringLiteral("AutoSaveTimer"))) {
        if (running)
            timer->start();
        else
            timer->stop();
    }
}

void StoreWindowPlace(int slot, const QWidget* window) {
    const QWidget* holder = window->parentWidget() ? window->parentWidget() : window;
    WindowSlot& kept = WindowSlots(slot);
    // geometry() leaves out a top-level window's frame and gives a child's place within its
    // parent. Multiplying by 15 is undone exactly by Twips: 200 pixels are kept as 3000 and read
    // back as 200.
    const QRect place = holder->geometry();
    constexpr int kTwips = 15;
    kept.Top = place.top() * kTwips;
    kept.Left = place.left() * kTwips;
    kept.Height = place.height() * kTwips;
    kept.Width = place.width() * kTwips;
}
