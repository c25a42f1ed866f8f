#pragma once
// The cells of the data editor's grid: a borderless text box laid over the cell being edited,
// and the gobo pictures of the colour table drawn square, centred in their cells, under the
// gobo's name.
#include <QStyledItemDelegate>
#include <functional>

class DataGridModel;

class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit DataGridDelegate(const DataGridModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Up or Down in the text box commits the text and moves the grid's current cell.
    std::function<void(bool up)> ArrowKey;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

  private:
    const DataGridModel& model_;
};
