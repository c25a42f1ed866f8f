#include "ui/calculators/calcframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "shell/windowslots.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmMain.h"

namespace {
constexpr int kTwips = 15;

class CharacterFilter : public QObject {
  public:
    CharacterFilter(QObject* parent, QString allowed)
        : QObject(parent), allowed_(std::move(allowed)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
            key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
            key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter || key->key() == Qt::Key_Home ||
            key->key() == Qt::Key_End || key->key() == Qt::Key_Escape)
            return false;
        if (key->matches(QKeySequence::Paste) || text.isEmpty() || !allowed_.contains(text)) {
            QApplication::beep();
            return true;
        }
        return false;
    }

  private:
    QString allowed_;
};
}  // namespace

void AcceptOnlyCharacters(QLineEdit* box, const QString& allowed) {
    if (box) box->installEventFilter(new CharacterFilter(box, allowed));
}

CalculatorWindow::CalculatorWindow(int slot, int width, int height, QWidget* parent)
    : QWidget(parent), slot_(slot), width_(width), height_(height) {
    resize(width, height);
}

QAction* CalculatorWindow::Add(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* CalculatorWindow::MenuItem(const QString& name) const {
    return menuBar_ ? menuBar_->findChild<QAction*>(name) : nullptr;
}

void CalculatorWindow::BuildMenus(bool printItem, bool settingsMenu, bool modelItem) {
    menuBar_ = new QMenuBar(this);
    menuBar_->hide();
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(Add(file, "mnuFileNew", QStringLiteral("New Project")), &QAction::triggered, this,
            [this] {
                if (!ConfirmNew()) return;
                if (frmMain* frame = MainFrame()) frame->mnuFileNew_Click();
            });
    file->addSeparator();
    if (printItem) {
        QAction* print = Add(file, "mnuFilePrint", QStringLiteral("Report Writer"));
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        connect(print, &QAction::triggered, this, [this] { PrintCommand(); });
    }
    if (!settingsMenu) {
        connect(Add(file, "mnuFilePropSystem", QStringLiteral("&System")), &QAction::triggered,
                this, [this] { SystemProperties(); });
        file->addSeparator();
    }
    connect(Add(file, "mnuFileClose", QStringLiteral("&Close")), &QAction::triggered, this, [this] {
        // The sub-window that holds the calculator closes with it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(Add(file, "mnuFileExit", QStringLiteral("E&xit")), &QAction::triggered, this, [] {
        if (frmMain* frame = MainFrame()) frame->close();
    });
    if (settingsMenu) {
        QMenu* settings = menuBar_->addMenu(QStringLiteral("Setti&ngs"));
        settings->setObjectName(QStringLiteral("mnuFileProperties"));
        connect(Add(settings, "mnuFilePropSystem", QStringLiteral("&System")), &QAction::triggered,
                this, [this] { SystemProperties(); });
    }
    QMenu* view = menuBar_->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* toolbar = Add(view, "mnuViewToolbar", QStringLiteral("&Toolbar"));
    toolbar->setCheckable(true);
    toolbar->setChecked(ToolbarVisible != 0);
    connect(toolbar, &QAction::triggered, this, [this](bool on) {
        ToolbarVisible = on ? -1 : 0;
        if (frmMain* frame = MainFrame()) frame->SyncToolbarViewMenu(this);
    });
    QAction* status = Add(view, "mnuViewStatusBar", QStringLiteral("Status &Bar"));
    status->setCheckable(true);
    status->setChecked(true);
    if (modelItem)
        connect(Add(view, "mnuSettingsModel", QStringLiteral("Select Model")), &QAction::triggered,
                this, [this] { SelectModelCommand(); });
    QMenu* tasks = menuBar_->addMenu(QStringLiteral("&Tasks"));
    tasks->setObjectName(QStringLiteral("mnuTools"));
    const std::pair<const char*, const char*> windows[] = {
        {"mnuToolsLightPlot", "frmCAD"},
        {"mnuToolsCueEditor", "frmCueEditor"},
        {"", ""},
        {"mnuToolsCalcPhotometrics", "frmCalcPhotometrics"},
        {"mnuToolsFilmCalcs", "frmTVFilmCalcs"},
        {"mnuToolsCalcElectrics", "frmCalcElectrics"},
    };
    const char* texts[] = {"&Lighting Plot",
                           "C&ue Editor",
                           "",
                           "Fixture Photometrics",
                           "TV/Film Lighting Calculators",
                           "Electrics Calculators"};
    for (size_t i = 0; i < std::size(windows); ++i) {
        if (*windows[i].first == 0) {
            tasks->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(windows[i].second);
        connect(Add(tasks, windows[i].first, QString::fromLatin1(texts[i])), &QAction::triggered,
                this, [name] {
                    if (frmMain* frame = MainFrame()) frame->ShowChildWindow(name);
                });
    }
    connect(Add(tasks, "mnuToolsNotePad", QStringLiteral("&Resource Documents")),
            &QAction::triggered, this, [] {
                if (frmMain* frame = MainFrame()) frame->mnuToolsNotePad_Click();
            });
    QMenu* window = menuBar_->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    auto arrange = [](int how) {
        frmMain* frame = MainFrame();
        if (!frame) return;
        if (how == 0) frame->mdiArea->cascadeSubWindows();
        if (how == 1 || how == 2) frame->mdiArea->tileSubWindows();
    };
    connect(Add(window, "mnuWindowCascade", QStringLiteral("&Cascade")), &QAction::triggered, this,
            [arrange] { arrange(0); });
    connect(Add(window, "mnuWindowTileHorizontal", QStringLiteral("Tile &Horizontal")),
            &QAction::triggered, this, [arrange] { arrange(1); });
    connect(Add(window, "mnuWindowTileVertical", QStringLiteral("Tile &Vertical")),
            &QAction::triggered, this, [arrange] { arrange(2); });
    Add(window, "mnuWindowArrangeIcons", QStringLiteral("&Arrange Icons"));
    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(Add(help, "mnuHelpContents", QStringLiteral("&Contents")), &QAction::triggered, this,
            [] {
                if (frmMain* frame = MainFrame()) frame->mnuHelpContents_Click();
            });
    help->addSeparator();
    connect(Add(help, "mnuHelpAbout", QStringLiteral("&About")), &QAction::triggered, this, [] {
        if (frmMain* frame = MainFrame()) frame->mnuHelpAbout_Click();
    });
}

void CalculatorWindow::SystemProperties() {
    if (frmMain* frame = MainFrame()) frame->mnuFilePropSystem_Click();
}

void CalculatorWindow::Form_Activate() {
    frmMain* frame = MainFrame();
    if (!frame) return;
    frame->ApplyToolbarForWindow(this);
    frame->SyncToolbarViewMenu(this);
    if (QAction* toolbar = MenuItem(QStringLiteral("mnuViewToolbar")))
        toolbar->setChecked(ToolbarVisible != 0);
}

void CalculatorWindow::Form_Unload() {
    StoreWindowPlace(slot_, this);
    if (frmMain* frame = MainFrame()) {
        frame->ApplyToolbarForWindow(frame);
        frame->SyncToolbarViewMenu(frame);
    }
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    const WindowSlot& slot = WindowSlots(slot_);
    // A kept place smaller than the window's working size opens at that size instead.
    const int width = std::max(width_, slot.Width / kTwips);
    const int height = std::max(height_, slot.Height / kTwips);
    sub->setGeometry(std::max(0, slot.Left / kTwips), std::max(0, slot.Top / kTwips), width,
                     height);
    if (slot.State == 1) sub->showMinimized();
    if (slot.State == 2) sub->showMaximized();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
