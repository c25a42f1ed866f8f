#include "ui/storage/frmSaveView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "model/sheets_views.h"
#include "ui/common/formhelpers.h"

namespace {
constexpr int kTwips = 15;
}

frmSaveView::frmSaveView(std::string& viewInput, QWidget* parent)
    : QDialog(parent), viewInput_(viewInput) {
    setObjectName(QStringLiteral("frmSaveView"));
    setWindowTitle(QStringLiteral("Save Current View"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(6240 / kTwips, 3030 / kTwips);
    setModal(true);

    Label1 = new QLabel(
        QStringLiteral("Enter the name for the Saved View or select existing view from the list"),
        this);
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 6, width() - 16, 34);
    lstOfViewsText = new QLineEdit(this);
    lstOfViewsText->setObjectName(QStringLiteral("lstOfViews"));
    lstOfViewsText->setGeometry(8, 42, 270, 22);
    lstOfViews = new QListWidget(this);
    lstOfViews->setObjectName(QStringLiteral("lstOfViewsList"));
    lstOfViews->setGeometry(8, 64, 270, 130);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdButton"));
        button->setProperty("index", i);
        button->setGeometry(width() - 110, 42 + i * 32, 100, 26);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        cmdButton.push_back(button);
    }
    cmdButton[0]->setDefault(true);
    cmdButton[0]->setAutoDefault(true);
    cmdButton[1]->setAutoDefault(false);
    connect(lstOfViews, &QListWidget::currentTextChanged, lstOfViewsText, &QLineEdit::setText);

    // The saved views in table order; a failing entry is left out.
    if (SavedViewValues().SavedViews.IsCreated())
        for (int32_t i = 1; i <= SavedViewValues().SavedViews.UBound(); ++i)
            lstOfViews->addItem(QString::fromStdString(SavedViewValues().SavedViews(i).Name));
    CenterOnMainWindow(this);
}

void frmSaveView::cmdButton_Click(int index) {
    hide();
    viewInput_ = index == 0 ? lstOfViewsText->text().toStdString() : std::string();
    done(index == 0 ? Accepted : Rejected);
}

void frmSaveView::reject() {
    cmdButton_Click(1);  // Esc and the close button cancel, as Cancel does
}
