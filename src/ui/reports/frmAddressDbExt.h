#pragma once
// The address book: the customers or the rental companies of the equipment order, one row a
// contact, edited in place; New and Delete; on closing, changes are saved to the contacts file
// or dropped, as the user answers.
#include <QDialog>
#include <array>
#include <cstdint>

#include "model/contacts.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QTableWidgetItem;

class frmAddressDbExt : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddressDbExt(QWidget* parent = nullptr);

    // Refills the grid with the contacts of the kind (0 customers, 1 rental companies), all or
    // the favourites only; pending edits are offered for saving first.
    int16_t setupDataGrid(int16_t kind, int16_t favouritesOnly);
    // Writes every row into Contacts (rows without a contact become new contacts of the kind
    // shown).
    void WriteGridToContacts();

    void cmdButton_Click(int index);
    void TabStrip1_Click();
    void IncludeOption_Click(int index);
    // A double click on a favourites cell toggles it.
    void DataGrid_DblClick(int row, int column);

    // The row of a contact in the grid, -1 when not shown.
    int RowOfContact(int32_t contact) const;
    bool Changed() const { return changed_; }

    QGroupBox* OptionFrame = nullptr;
    std::array<QRadioButton*, 2> IncludeOption{};
    QTabBar* TabStrip1 = nullptr;
    QTableWidget* DataGrid = nullptr;
    std::array<QPushButton*, 3> cmdButton{};  // 0 Close, 1 New, 2 Delete

  protected:
    void done(int result) override;

  private:
    void CellEdited(QTableWidgetItem* item);
    bool FillCell(int row, int column, const QString& text);

    int16_t kind_ = 0;
    int16_t favouritesOnly_ = 0;
    bool changed_ = false;  // the grid holds edits not yet in Contacts
    bool filling_ = false;  // the grid is being filled by the program
    bool closing_ = false;
    // The book as it stood when the window opened: what No on closing goes back to.
    VbArray<Contact> opened_;
};
