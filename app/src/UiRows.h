// The rows of a core list element (or the children of a panel) as a QML list model: one entry
// per row, by position.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class UiBridge;
class UiElement;

// Rows are named by position ("<list>[i]"), so a delegate keeps showing whatever row sits at its
// index: the model only inserts or removes at the end when the row count changes, and the
// delegates' elements signal their own content changes.
class UiRows : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("UiElement.h")
    QML_ELEMENT
    QML_UNCREATABLE("row models come from an element's rows property")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // "row" and "element" are the same object: a list's row, or a panel's child.
    enum Role { RowNameRole = Qt::UserRole + 1, RowRole, ElementRole };

    UiRows(UiBridge& bridge, const UiElement& list, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return count_; }

    Q_INVOKABLE UiElement* row(int index) const;

    // Follows the list's current row count.
    void refresh();

Q_SIGNALS:
    void countChanged();

private:
    QString rowName(int index) const;

    UiBridge& bridge_;
    const UiElement& list_;
    int count_ = 0;
};
