/*
 * Builds a dialog with one radio button per entry of kSaveInventoryChoices and reports the checked
 * one by its position there. Save and Cancel only end the dialog as accepted or rejected; no file
 * is touched here.
 */
#include "ui/interchange/frmSaveInventory.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "interchange/exchangeimport.h"
#include "ui/qt/ui_qt.h"

frmSaveInventory::frmSaveInventory(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSaveInventory");
    setWindowTitle("Save Inventory File");
    setMinimumWidth(CaptionWidth(windowTitle()));
    auto* layout = new QVBoxLayout(this);
    // The order of the captions fixes the numbers Kind() returns, so moving a caption changes what
    // its number means.
    for (const char* caption : kSaveInventoryChoices) {
        auto* option = new QRadioButton(caption, this);
        optKind.push_back(option);
        layout->addWidget(option);
    }
    optKind[0]->setChecked(true);
    cmdSave = new QPushButton("&Save", this);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdSave->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// With the third button checked the loop returns 2; 0 also stands for no button checked.
int frmSaveInventory::Kind() const {
    for (size_t i = 0; i < optKind.size(); ++i)
        if (optKind[i]->isChecked()) return static_cast<int>(i);
    return 0;
}
