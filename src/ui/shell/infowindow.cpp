#include "ui/shell/infowindow.h"

#include <QCoreApplication>
#include <QTextEdit>

#include "model/programvalues.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/ui_qt.h"

QtInfoWindowPresenter::~QtInfoWindowPresenter() {
    // Widgets go with the application: after it has ended there is nothing to close.
    if (QCoreApplication::instance()) delete window_.data();
}

void QtInfoWindowPresenter::ShowInfoWindow(const std::optional<std::string>& caption) {
    if (!window_) {
        window_ = new frmVersionInfo(MainFrameWindow());
        window_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // The window copies the text when it loads; an open one takes the new text.
        window_->RichTextBox1->setPlainText(QtPromptText(InfoText));
    }
    if (caption) window_->setWindowTitle(QString::fromStdString(*caption));
    window_->setModal(false);
    window_->show();
    window_->raise();
    window_->activateWindow();
}
