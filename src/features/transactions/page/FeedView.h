#pragma once

#include <QColor>
#include <QString>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// The ledger's feed as its views draw it: months of days of prepared rows, with the numbers
// and id sets the page reads. The feed builder fills it; the list model flattens it.
namespace fenlark::transactions {

struct FeedPill
{
    QString id;
    QString name;
    QString icon;
    QColor text;
    QColor fill;
    QColor border;
    QColor dot;
    bool operator==(const FeedPill &) const = default;
};

struct FeedTag
{
    QString id;
    QString name;
    QColor color;
    bool operator==(const FeedTag &) const = default;
};

struct FeedRow
{
    std::string id;
    std::string type;       // the transaction's type text
    std::string categoryId; // its category's id, for the row picker
    QString title;
    bool isPending = false;
    QString accountName;
    std::vector<FeedTag> tags; // the tags shown
    int extraTagCount = 0;
    std::vector<FeedPill> pills;
    bool isSplit = false;
    bool isTransfer = false;
    bool isLinked = false;
    QString amountText;
    bool isInflow = false;
    bool operator==(const FeedRow &) const = default;
};

struct FeedDay
{
    std::string id;
    QString label;
    bool isFirstInMonth = false;
    std::vector<FeedRow> rows;
    bool operator==(const FeedDay &) const = default;
};

struct FeedMonth
{
    std::string id;
    QString label;
    double income = 0;
    double outflow = 0;
    double net = 0;
    QString scopeNote;
    std::vector<FeedDay> days;
    bool operator==(const FeedMonth &) const = default;
};

struct FeedView
{
    std::vector<FeedMonth> months;
    std::size_t visibleCount = 0;
    double visibleTotal = 0;
    std::set<std::string> selectableIds;
    std::set<std::string> tailIds; // the last loaded rows: showing one pages on

    const FeedRow *row(const std::string &id) const;
    bool operator==(const FeedView &) const = default;
};

} // namespace fenlark::transactions
