#include "ui/online/frmProjectPage.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "model/userfolders.h"
#include "online/projectpage.h"

namespace {

// The style sheet of the program's pages, for Qt's rich text (which reads a document's own
// style sheet but not a linked one).
QString PageStyleSheet() {
    QFile css(QString::fromStdString(JoinPath(BrowserDirectory, "_style.css")));
    // Rich text lays the label and value cells of a row one above the other: the label reads
    // better left-aligned as a small heading there. It would stack a list entry's picture cell on
    // its text cell too, right under the lines of the entry before, as if it were that entry's:
    // the picture stands at the left of its own entry's lines instead, and each entry and the
    // heading after a list begin a little lower, below the picture before them.
    const QString blocks = QStringLiteral(
        ".rAlign { text-align: left; font-weight: bold; color: #1f4e79; margin-top: 6px; }\n"
        ".cell5 img { float: left; }\n"
        ".cell5 .cell2 { margin-top: 16px; }\n"
        ".cell10 { margin-top: 16px; }");
    if (!css.open(QIODevice::ReadOnly)) return blocks;
    return QString::fromUtf8(css.readAll()) + "\n" + blocks;
}

// The page's browser: a picture that is not there (a fixture type without one) shows as a quiet
// grey tile rather than the broken-picture icon.
class PageBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) {
            const QString path = name.isLocalFile() ? name.toLocalFile() : name.toString();
            QImage picture;
            if (!QFileInfo(path).isFile() || !picture.load(path)) {
                QImage tile(60, 60, QImage::Format_RGB32);
                tile.fill(QColor(0xdd, 0xe2, 0xe7));
                QPainter painter(&tile);
                painter.setPen(QColor(0x9a, 0xa4, 0xae));
                painter.drawRect(0, 0, 59, 59);
                painter.drawText(tile.rect(), Qt::AlignCenter, QStringLiteral("no image"));
                return tile;
            }
            return picture;
        }
        return QTextBrowser::loadResource(type, name);
    }
};

}  // namespace

frmProjectPage::frmProjectPage(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmProjectPage"));
    setWindowTitle(QStringLiteral("Current Project"));
    resize(760, 560);
    webProject = new PageBrowser(this);
    webProject->setObjectName(QStringLiteral("webProject"));
    webProject->setOpenLinks(false);
    webProject->setOpenExternalLinks(false);
    webProject->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webProject);
    connect(webProject, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { LinkClicked(url); });
}

void frmProjectPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void frmProjectPage::Refresh() {
    webProject->document()->setDefaultStyleSheet(PageStyleSheet());
    webProject->setHtml(QString::fromStdString(getCurrentProjectHTML()));
}

void frmProjectPage::LinkClicked(const QUrl& url) {
    // The command word is the whole link; anything else (an outside address) is not followed.
    const QString target = url.toString();
    if (target == QLatin1String(kCreateProjectCommand)) {
        if (hooks_.createProject) hooks_.createProject();
    } else if (target == QLatin1String(kProjectPropertiesCommand)) {
        if (hooks_.projectProperties) hooks_.projectProperties();
    } else {
        return;
    }
    Refresh();
}
