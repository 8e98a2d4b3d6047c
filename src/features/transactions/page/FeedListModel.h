#pragma once

#include "features/transactions/page/FeedView.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <vector>

namespace fenlark::transactions {

// The feed flattened for the page's list: a day header, then its rows, month after month; the
// month of each item is its section, so the month header stays pinned while its days scroll.
// A new feed, a selection or a question marker changes only the items that differ.
class FeedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ledger page makes its feed.")

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "day" or "row"
        KeyRole,
        MonthRole,
        DayLabelRole,
        FirstInMonthRole,
        RowRole,
        SelectedRole,
        OpenQuestionRole,
        AccessibleTitleRole, // title, "pending", "open question", account
    };
    Q_ENUM(Role)

    explicit FeedListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setFeed(const FeedView &feed);
    void setSelection(const std::set<std::string> &selected);
    void setOpenQuestions(const std::set<std::string> &ids);
    // The row's prepared values for the view, as QML reads them.
    static QVariantMap rowValues(const FeedRow &row);
    static QString accessibleTitle(const FeedRow &row, bool hasOpenQuestion);

private:
    struct Item
    {
        std::string key; // "day:<id>" or the row id
        std::string month;
        bool isRow = false;
        QString dayLabel;
        bool isFirstInMonth = false;
        FeedRow row;
        bool operator==(const Item &) const = default;
    };
    void changeFlag(const std::set<std::string> &before, const std::set<std::string> &after, int role);

    std::vector<Item> m_items;
    std::set<std::string> m_selected;
    std::set<std::string> m_openQuestions;
};

} // namespace fenlark::transactions
