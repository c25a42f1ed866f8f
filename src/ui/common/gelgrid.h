#pragma once
// The gel grid of the instrument window: a flexible grid of five columns
// (circuit letter, first gel, its swatch, second gel, its swatch) whose row 0
// is the header row. LoadInstrumentGelGrid fills it through FlexGridCells.
#include <QTableWidget>
#include <optional>
#include <string>

#include "model/lookup_gels.h"

class GelGridTable : public QTableWidget, public FlexGridCells {
    Q_OBJECT
  public:
    static constexpr int kColumns = 5;

    explicit GelGridTable(QWidget* parent = nullptr);

    int32_t Rows() const override;
    void SetRows(int32_t rows) override;
    void SetCellText(int32_t row, int32_t col, const std::string& text) override;
    void SetCellBackColor(int32_t row, int32_t col, uint32_t colour) override;

    // The text and back colour (red in the low byte) of a cell; an empty
    // cell has "" and no colour.
    std::string CellText(int32_t row, int32_t col) const;
    std::optional<uint32_t> CellBackColor(int32_t row, int32_t col) const;

  private:
    QTableWidgetItem* Cell(int32_t row, int32_t col);
};
