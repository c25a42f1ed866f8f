#include "ui/dataedit/datagriddelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "ui/dataedit/datagridmodel.h"

DataGridDelegate::DataGridDelegate(const DataGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* DataGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    // Every character typed shows as typed: a number column refuses a text that is not a whole
    // number when it is stored, rather than dropping characters and storing another number.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("EditText"));
    edit->setFrame(false);
    return edit;
}

bool DataGridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && ArrowKey) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            key->modifiers() == Qt::NoModifier) {
            auto* editor = qobject_cast<QWidget*>(object);
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor);
            ArrowKey(key->key() == Qt::Key_Up);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void DataGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant picture = index.data(DataGridModel::PictureRole);
    if (!picture.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A gobo cell: the white surface, the picture scaled into a square of 95 % of the cell's
    // width, the name at the top.
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const QImage& image = model_.Picture(picture.toString());
    const QFontMetrics metrics(option.font);
    const int text = metrics.height() + 2;
    const int side =
        std::max(0, std::min(option.rect.width() * 95 / 100, option.rect.height() - text - 2));
    if (!image.isNull() && side > 0) {
        const QRect square(option.rect.center().x() - side / 2, option.rect.top() + text, side,
                           side);
        painter->drawImage(square, image);
    }
    painter->setPen(Qt::black);
    painter->drawText(option.rect.adjusted(2, 1, -2, 0), Qt::AlignHCenter | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_Selected) {
        QColor select = option.palette.highlight().color();
        select.setAlpha(70);
        painter->fillRect(option.rect, select);
    }
    painter->restore();
}
