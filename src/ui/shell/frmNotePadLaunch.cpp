/*
 * Builds a dialog that lists the files of the reference document folder as icons and opens the
 * chosen one through the shell. The constructor creates the controls, wires the signals and then
 * fills the list; each item carries its document's path, which the OK handler reads back. OK and a
 * double click share that handler, while Cancel, or another window of the program becoming active,
 * rejects the dialog.
 */
#include "ui/shell/frmNotePadLaunch.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "shell/doclauncher.h"
#include "shell/mainframe.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/toolbaricons.h"

namespace {

// The icon of a document type key.
QIcon DocumentIcon(const QString& key) {
    static const QHash<QString, QString> themeNames = {
        {"HTML", "text-html"},     {"RTF", "x-office-document"}, {"DOC", "x-office-document"},
        {"TXT", "text-x-generic"}, {"IMAGE", "image-x-generic"}, {"PDF", "x-office-document"}};
    // A theme without the icon gives a null QIcon; the drawn image then stands in, "Image" for the
    // key IMAGE and "Report" for every other key.
    const QIcon themed = QIcon::fromTheme(themeNames.value(key));
    return themed.isNull() ? DrawnToolbarImage(key == "IMAGE" ? QStringLiteral("Image")
                                                              : QStringLiteral("Report"))
                           : themed;
}

}  // namespace

frmNotePadLaunch::frmNotePadLaunch(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNotePadLaunch"));
    // CustomizeWindowHint with only the title hint leaves the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(8325 / kTwipsPerPixel, 5055 / kTwipsPerPixel);
    setWindowTitle(ResourceText(1040).remove(QLatin1Char('&')));

    OptionTab = new QTabBar(this);
    OptionTab->setObjectName(QStringLiteral("OptionTab"));
    OptionTab->addTab(QStringLiteral("Select a Document"));
    OptionTab->setGeometry(Twips(60, 120, 8205, 360));

    ToolView = new QListWidget(this);
    ToolView->setObjectName(QStringLiteral("ToolView"));
    ToolView->setGeometry(Twips(150, 480, 8025, 3915));
    ToolView->setViewMode(QListView::IconMode);
    ToolView->setIconSize(QSize(32, 32));
    ToolView->setGridSize(QSize(96, 72));
    ToolView->setResizeMode(QListView::Adjust);
    ToolView->setMovement(QListView::Static);
    ToolView->setFlow(QListView::LeftToRight);
    ToolView->setWrapping(true);

    cmdOK = new QPushButton(ResourceText(1118), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips(5310, 4635, 1350, 315));
    // Buttons in a QDialog are auto-default unless told otherwise; with this off, Enter goes to
    // Cancel, the default button, even while OK has the focus.
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(ResourceText(1119), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Twips(6870, 4635, 1350, 315));
    cmdCancel->setDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &frmNotePadLaunch::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNotePadLaunch::cmdCancel_Click);
    // The clicked item is ignored because the click has already made it current and selected,
    // which is what cmdOK_Click looks at.
    connect(ToolView, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { cmdOK_Click(); });
    // Must come after ToolView is created, since loading adds items to it.
    Form_Load();
}

void frmNotePadLaunch::Form_Load() {
    const auto items =
        ReferenceDocumentItems(ReferenceDocDirectory, ListFolderFiles(ReferenceDocDirectory));
    for (const ReferenceDocument& doc : items) {
        // Passing ToolView as parent appends the item and hands its ownership to the list.
        auto* item = new QListWidgetItem(DocumentIcon(QString::fromStdString(doc.icon)),
                                         QString::fromStdString(doc.text), ToolView);
        item->setData(Qt::UserRole, QString::fromStdString(doc.tag));
        item->setData(Qt::UserRole + 1, QString::fromStdString(doc.key));
        item->setToolTip(QString::fromStdString(doc.key));
    }
}

void frmNotePadLaunch::cmdOK_Click() {
    QListWidgetItem* item = ToolView->currentItem();
    // An item can stay current after being deselected, so both are checked; otherwise the path is
    // empty and nothing opens.
    const QString path =
        item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
    if (!path.isEmpty() && !getDocTypeImage(path.toStdString()).empty())
        ShellOpenFile(path.toStdString());
    // Closes as accepted even when no document was opened.
    accept();
}

void frmNotePadLaunch::cmdCancel_Click() {
    reject();
}

void frmNotePadLaunch::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Another window of the program taking over closes the launcher.
    if (event->type() == QEvent::ActivationChange && isVisible() && QApplication::activeWindow() &&
        QApplication::activeWindow() != this)
        reject();
}
