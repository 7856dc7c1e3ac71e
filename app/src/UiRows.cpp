/*
 * Mirrors the child count of one UiElement in count_ and hands out the rows' elements through the
 * bridge by name. Until refresh() runs, rowCount() and data() keep answering with the old count,
 * so views see a change only when it is announced.
 */
#include "UiRows.h"

#include "UiBridge.h"
#include "UiElement.h"

UiRows::UiRows(UiBridge& bridge, const UiElement& list, QObject* parent)
    : QAbstractListModel(parent), bridge_(bridge), list_(list), count_(list.count()) {}

int UiRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

// A list's rows are "<list>[i]"; a panel's children have names of their own.
QString UiRows::rowName(int index) const {
    // An index without a child still gets a name: index 3 of "list" gives "list[3]", and row(3) an
    // inert element.
    const UiElement* child = list_.childAt(index);
    return child->exists() ? child->name()
                           : list_.name() + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QVariant UiRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count_) return {};
    switch (role) {
        case RowNameRole: return rowName(index.row());
        case RowRole:
        case ElementRole: return QVariant::fromValue(row(index.row()));
        default: return {};
    }
}

QHash<int, QByteArray> UiRows::roleNames() const {
    return {{RowNameRole, "rowName"}, {RowRole, "row"}, {ElementRole, "element"}};
}

UiElement* UiRows::row(int index) const { return bridge_.element(rowName(index)); }

void UiRows::refresh() {
    const int now = list_.count();
    if (now == count_) return;
    if (now > count_) {
        // Growing from 3 to 5 announces rows 3 to 4; count_ must change between the begin and end
        // calls.
        beginInsertRows(QModelIndex(), count_, now - 1);
        count_ = now;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), now, count_ - 1);
        count_ = now;
        endRemoveRows();
    }
    Q_EMIT countChanged();
}
