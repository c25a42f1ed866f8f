#pragma once
// The equipment order ("Shop Order"): three pages walked with Next and Back. "Order Information"
// takes the customer and the rental company from the address book and the order's texts;
// "Options" the pricing, the discount, the quantity option and the categories to include;
// "Enter Quantities" the check list of order lines, edited in place, with Rebuild, Preview and
// Print.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "reports/equipmentorder.h"
#include "reports/orderprint.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class ReportCanvas;

class frmPrintOrder : public QDialog {
    Q_OBJECT
  public:
    explicit frmPrintOrder(QWidget* parent = nullptr);
    ~frmPrintOrder() override;

    // Fills a name list (0 customers, 1 rental companies) with the live contacts of its kind, all
    // or the favourites only. Always 0.
    int16_t fillNameList(int16_t list, int16_t favouritesOnly);
    // What the options page says.
    OrderOptions Options() const;
    int16_t QuantityOption() const;
    int16_t PriceFlag() const;
    // The header texts the printed order shows.
    OrderHeader Header() const;

    // Gathers the lines again and lays out the check list; RefreshPrice writes the total.
    void RefreshCheckList();
    void RefreshPrice();
    float OrderTotal() const { return orderTotal_; }
    bool CheckListBuilt() const { return checkListBuilt_; }

    void Command1_Click(int index);      // 0 Next, 1 Back, 2 Edit
    void PrintCommand_Click(int index);  // 0 Rebuild, 1 Preview, 2 Print
    void OptionCommand_Click();          // Select All
    void FavoriteCheck_Click(int list);
    void PrintReportTab_Click();
    // Draws one page of the order on a canvas (the preview's), lowering page to the last.
    void DrawOrderPage(ReportCanvas& canvas, int16_t& page);

    QTabWidget* PrintReportTab = nullptr;
    std::array<QWidget*, 3> AttrFrame{};
    std::array<QComboBox*, 2> nameList{};
    std::array<QCheckBox*, 2> FavoriteCheck{};
    std::array<QLabel*, 7> CustText{};
    std::array<QLabel*, 7> RenterText{};
    std::array<QLineEdit*, 6> OtherText{};
    QCheckBox* IncludePrice = nullptr;
    std::array<QRadioButton*, 5> QtyOption{};
    QPushButton* OptionCommand = nullptr;
    std::array<QCheckBox*, 11> OptionCheck{};  // 1 to 10
    std::array<QPushButton*, 3> PrintCommand{};
    QTableWidget* CheckListGrid = nullptr;
    std::array<QPushButton*, 3> Command1{};
    QPushButton* HelpButton = nullptr;
    QPushButton* PrintCancel = nullptr;

  protected:
    void done(int result) override;

  private:
    void Form_Load();
    void NameListChanged(int list);
    void ShowContact(int list, int32_t contact);
    void CheckListEdited(QTableWidgetItem* item);
    void DiscountEdited();
    void SetCell(int row, int column, const QString& text, bool bold = false);

    bool checkListBuilt_ = false;
    bool edited_ = false;  // quantities or prices typed since the last build
    bool filling_ = false;
    float orderTotal_ = 0;
    std::string logoNote_;
};
