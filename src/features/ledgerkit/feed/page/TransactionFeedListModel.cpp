/*
 * Serves a feed's entries to QML as a flat list and announces changes as narrowly as it can, so
 * that views keep their delegates and scroll position where possible. The owner supplies the
 * entries, the selected ids and the open-question ids; data() combines them with the bulk, dark
 * and account-name settings when a role is read. Nothing derived is cached, so a setter stores its
 * new value first and then announces the roles that depend on it. A new role that depends on one
 * of these settings must be added to that setter's announcement.
 */
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"

#include "backend/records/QtText.h"
#include "features/ledgerkit/feed/rules/PillColors.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace fenlark::transactions {

namespace {

// Gives the free functions and the model's texts the "TransactionFeed" translation context; the
// model's own tr() would look them up under its class name.
struct FeedTr
{
    Q_DECLARE_TR_FUNCTIONS(TransactionFeed)
};

// A missing note and one of nothing but spaces both come out empty, so callers need a single
// check.
QString noteOf(const records::BudgetTransaction &transaction)
{
    return transaction.note ? records::qstr(transaction.note->view()).trimmed() : QString();
}

bool isRow(const TransactionFeedItem &item)
{
    return item.kind == TransactionFeedItem::Kind::Row;
}

bool contains(const std::set<std::string> &ids, const std::string &id)
{
    return ids.find(id) != ids.end();
}

} // namespace

TransactionFeedListModel::TransactionFeedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

TransactionFeedListModel::Tap TransactionFeedListModel::tapOf(bool isBulkMode, bool isSelectable)
{
    // Outside bulk mode a row opens even when it is not selectable; that flag matters for
    // selection alone.
    if (!isBulkMode)
        return Tap::Open;
    return isSelectable ? Tap::ToggleSelection : Tap::Nothing;
}

bool TransactionFeedListModel::isSplitRow(const records::BudgetTransaction &transaction)
{
    // The flag is not enough: a transaction marked as split but without lines has no badges to
    // show.
    return transaction.isCategorySplit && !transaction.categoryLines.empty();
}

bool TransactionFeedListModel::isInflow(const records::BudgetTransaction &transaction)
{
    // Zero and tiny positive amounts do not count as money in: 0.004 is false, 0.01 is true.
    return transaction.amount >= 0.005;
}

QVariantList TransactionFeedListModel::pillValues(const std::vector<CategoryPillModel> &pills, bool isDark)
{
    // The colour pairs hold the light value at 0 and the dark one at 1; the dot has a single
    // colour for both. Each pill must have its colours set, as they are read without a check.
    const int appearance = isDark ? 1 : 0;
    QVariantList values;
    for (const CategoryPillModel &pill : pills)
        values << QVariantMap{{QStringLiteral("id"), records::qstr(pill.id)},
                              {QStringLiteral("name"), pill.name},
                              {QStringLiteral("icon"), pill.icon.value_or(QString())},
                              {QStringLiteral("text"), pill.colors->text[appearance]},
                              {QStringLiteral("fill"), pill.colors->fill[appearance]},
                              {QStringLiteral("border"), pill.colors->border[appearance]},
                              {QStringLiteral("dot"), pill.colors->dot}};
    return values;
}

// Title, category and amount are spoken for each row, the other pieces when they apply. A pending
// row tagged "home" and "trip" ends in "pending, tagged home, trip".
QString TransactionFeedListModel::accessibilityLabel(const TransactionFeedItem &row, bool hasOpenQuestion, bool isBulkMode)
{
    const records::BudgetTransaction &t = row.transaction;
    QStringList pieces{records::qstr(t.resolvedTitle()), records::qstr(t.category->name)};
    if (row.splitBreakdown)
        pieces << FeedTr::tr("split: %1").arg(*row.splitBreakdown);
    pieces << ui::MoneyText::receivedOrSpent(t.amount);
    if (t.isPending.value_or(false))
        pieces << FeedTr::tr("pending");
    if (const QString note = noteOf(t); !note.isEmpty())
        pieces << note;
    if (!t.tags.empty()) {
        QStringList names;
        for (const auto &tag : t.tags)
            names << records::qstr(tag->name);
        pieces << FeedTr::tr("tagged %1").arg(names.join(QStringLiteral(", ")));
    }
    if (hasOpenQuestion)
        pieces << FeedTr::tr("open question");
    if (isBulkMode && !row.isSelectable)
        pieces << FeedTr::tr("can't be selected");
    return pieces.join(QStringLiteral(", "));
}

// Chooses the smallest announcement that fits. Entries are matched by id and position, so a
// removal, a reordering or an insertion before the end falls through to a reset.
void TransactionFeedListModel::setItems(std::vector<TransactionFeedItem> items)
{
    if (items == m_items)
        return;
    const auto sameId = [](const TransactionFeedItem &a, const TransactionFeedItem &b) { return a.id == b.id; };
    // The size test must come before std::equal, which reads as many new entries as there are old
    // ones. Filling an empty list counts as a reset, not as growth.
    const bool grows = !m_items.empty() && items.size() > m_items.size()
                       && std::equal(m_items.begin(), m_items.end(), items.begin(), sameId);
    const bool sameIds = items.size() == m_items.size() && std::equal(m_items.begin(), m_items.end(), items.begin(), sameId);
    if (!grows && !sameIds) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        return;
    }
    // The entries both lists hold keep their places; those that changed say so.
    const std::size_t kept = m_items.size();
    // Collected before the move below, while the old and new entries can still be compared. A
    // longer feed often changes a kept entry: more rows in the last month leave its header's id
    // alone but alter its total.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < kept; ++i)
        if (!(m_items[i] == items[i]))
            changed.push_back(i);
    if (grows) {
        // The last row is inclusive: growing from 3 entries to 5 announces rows 3 to 4.
        beginInsertRows({}, int(kept), int(items.size()) - 1);
        m_items = std::move(items);
        endInsertRows();
    } else {
        m_items = std::move(items);
    }
    // Sent once the new entries are in place, because views read data() in response. No roles are
    // named, which tells views to reread them all.
    for (std::size_t i : changed)
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
}

void TransactionFeedListModel::setSelectedIds(std::set<std::string> ids)
{
    if (ids == m_selected)
        return;
    // The new set is stored before the announcement, and the old one kept to find the rows that
    // differ.
    std::set<std::string> before = std::exchange(m_selected, std::move(ids));
    // Outside bulk mode no row reports itself selected, so there is nothing to announce;
    // setBulkMode() announces the role when the mode turns on.
    if (m_bulkMode)
        announceRows(before, m_selected, {IsSelectedRole});
}

void TransactionFeedListModel::setOpenQuestionIds(std::set<std::string> ids)
{
    if (ids == m_openQuestions)
        return;
    std::set<std::string> before = std::exchange(m_openQuestions, std::move(ids));
    // The spoken label mentions the open question, so it changes together with the mark.
    announceRows(before, m_openQuestions, {HasOpenQuestionRole, AccessibleNameRole});
}

// Headers are skipped, so their ids find nothing. The pointer leads into the model's own entries
// and must not be kept across setItems().
const records::BudgetTransaction *TransactionFeedListModel::transactionOf(std::string_view id) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [id](const TransactionFeedItem &item) { return isRow(item) && item.id == id; });
    return found == m_items.end() ? nullptr : &found->transaction;
}

void TransactionFeedListModel::setBulkMode(bool on)
{
    if (on == m_bulkMode)
        return;
    m_bulkMode = on;
    Q_EMIT isBulkModeChanged();
    // The mode decides whether selection shows, what a tap does and whether the label says that a
    // row can't be selected.
    announceAllRows({IsSelectedRole, AccessibleNameRole, TapRole});
}

void TransactionFeedListModel::setDark(bool dark)
{
    if (dark == m_isDark)
        return;
    m_isDark = dark;
    Q_EMIT isDarkChanged();
    // Pills are the one role that data() resolves by appearance.
    announceAllRows({PillsRole});
}

void TransactionFeedListModel::setShowsAccountNames(bool shows)
{
    if (shows == m_showsAccountNames)
        return;
    m_showsAccountNames = shows;
    announceAllRows({AccountNameRole, AccessibleNameRole});
}

void TransactionFeedListModel::setListWidth(qreal width)
{
    if (width == m_listWidth)
        return;
    // The column flag is compared before and after, so its signal is sent just when the width
    // crosses 420: 400 to 410 sends none, 410 to 420 does, as the limit itself counts as wide.
    const bool wasWide = hasWideCategoryColumn();
    m_listWidth = width;
    Q_EMIT listWidthChanged();
    if (wasWide != hasWideCategoryColumn())
        Q_EMIT hasWideCategoryColumnChanged();
}

void TransactionFeedListModel::announceRows(const std::set<std::string> &before, const std::set<std::string> &after,
                                            const QList<int> &roles)
{
    for (int i = 0; i < int(m_items.size()); ++i) {
        const TransactionFeedItem &item = m_items[std::size_t(i)];
        // Going from {a, b} to {b, c} announces a and c, while b stays quiet. Ids without a row in
        // the list are ignored.
        if (isRow(item) && contains(before, item.id) != contains(after, item.id))
            Q_EMIT dataChanged(index(i), index(i), roles);
    }
}

void TransactionFeedListModel::announceAllRows(const QList<int> &roles)
{
    // One range covers the whole list, headers included. An empty list has no first or last index
    // to name.
    if (!m_items.empty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), roles);
}

int TransactionFeedListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant TransactionFeedListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, rows out of range and indexes of another model before the vector
    // is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TransactionFeedItem &item = m_items[std::size_t(index.row())];
    const records::BudgetTransaction &t = item.transaction;
    // Headers share the item type but have no transaction behind them, so roles that follow
    // account, category or title test this first.
    const bool row = isRow(item);
    switch (role) {
    // The cast goes by number, so this enum and the item's own must keep their kinds in the same
    // order.
    case KindRole: return QVariant::fromValue(Kind(int(item.kind)));
    case EntryIdRole: return QString::fromStdString(item.id);
    case LabelRole: return item.label;
    case TotalTextRole: return item.kind == TransactionFeedItem::Kind::MonthHeader ? ui::MoneyText::full(item.total) : QString();
    case TitleRole: return row ? records::qstr(t.resolvedTitle()) : QString();
    case IsPendingRole: return t.isPending.value_or(false);
    // Empty as well when account names are switched off, so a delegate can hide the text by its
    // emptiness.
    case AccountNameRole: return row && m_showsAccountNames ? records::qstr(t.account->name) : QString();
    case NoteRole: return noteOf(t);
    case IsSplitRole: return row && isSplitRow(t);
    case SplitBreakdownRole: return item.splitBreakdown.value_or(QString());
    case SplitAccessibleNameRole: return FeedTr::tr("Split: %1").arg(item.splitBreakdown.value_or(QString()));
    case TagsRole: {
        QVariantList tags;
        // The limit of two goes together with the count in ExtraTagTextRole; changing one without
        // the other would miscount the tags left out.
        for (std::size_t i = 0; i < std::min<std::size_t>(t.tags.size(), 2); ++i)
            tags << QVariantMap{{QStringLiteral("name"), records::qstr(t.tags[i]->name)},
                                {QStringLiteral("color"), markColor(t.tags[i]->color.view())}};
        return tags;
    }
    // Five tags show two and "+3"; two or fewer give empty text.
    case ExtraTagTextRole: return t.tags.size() > 2 ? FeedTr::tr("+%1").arg(t.tags.size() - 2) : QString();
    case CategoryNameRole: return row ? records::qstr(t.category->name) : QString();
    case PillsRole: return pillValues(item.pills, m_isDark);
    case AmountTextRole: return row ? ui::MoneyText::full(t.amount) : QString();
    case IsInflowRole: return isInflow(t);
    case AmountAccessibleNameRole: return row ? ui::MoneyText::receivedOrSpent(t.amount) : QString();
    case AccessibleNameRole:
        // For a header the spoken text is simply its label.
        return row ? accessibilityLabel(item, contains(m_openQuestions, item.id), m_bulkMode) : item.label;
    case IsSelectableRole: return item.isSelectable;
    case IsSelectedRole: return row && m_bulkMode && contains(m_selected, item.id);
    case HasOpenQuestionRole: return row && contains(m_openQuestions, item.id);
    // A header ignores taps in both modes.
    case TapRole: return QVariant::fromValue(row ? tapOf(m_bulkMode, item.isSelectable) : Tap::Nothing);
    default: return {};
    }
}

// Delegates bind to these names, so renaming one here means changing the QML that uses it, and a
// role left out cannot be reached by name.
QHash<int, QByteArray> TransactionFeedListModel::roleNames() const
{
    return {{KindRole, "kind"},
            {EntryIdRole, "entryId"},
            {LabelRole, "label"},
            {TotalTextRole, "totalText"},
            {TitleRole, "title"},
            {IsPendingRole, "isPending"},
            {AccountNameRole, "accountName"},
            {NoteRole, "note"},
            {IsSplitRole, "isSplit"},
            {SplitBreakdownRole, "splitBreakdown"},
            {SplitAccessibleNameRole, "splitAccessibleName"},
            {TagsRole, "tags"},
            {ExtraTagTextRole, "extraTagText"},
            {CategoryNameRole, "categoryName"},
            {PillsRole, "pills"},
            {AmountTextRole, "amountText"},
            {IsInflowRole, "isInflow"},
            {AmountAccessibleNameRole, "amountAccessibleName"},
            {AccessibleNameRole, "accessibleName"},
            {IsSelectableRole, "isSelectable"},
            {IsSelectedRole, "isSelected"},
            {HasOpenQuestionRole, "hasOpenQuestion"},
            {TapRole, "tap"}};
}

} // namespace fenlark::transactions
