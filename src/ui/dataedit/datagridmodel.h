#pragma once
// The data editor's grid as a Qt table model over the editor's session: one row per grid row,
// one column per table column, the cell colours and gobo pictures as roles. Edits typed into a
// cell go to the session, which writes them into every selected row.
#include <QAbstractTableModel>
#include <QImage>
#include <QString>
#include <map>

class DataEditSession;

class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The picture file of a gobo cell (an empty string for the blank surface; no value for
    // cells without a picture).
    static constexpr int PictureRole = Qt::UserRole + 1;

    explicit DataGridModel(DataEditSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The session's grid was loaded, sorted or changed: the view shows it afresh.
    void Reload();
    void CellsChanged();

    // The picture of a file, read once (a file that is no picture gives a null image).
    const QImage& Picture(const QString& file) const;

  private:
    DataEditSession& session_;
    mutable std::map<QString, QImage> pictures_;
};
