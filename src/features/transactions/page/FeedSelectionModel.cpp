/*
 * Lays page state over a transactions feed without copying its entries: roles in its own number
 * range are answered here and the others go on to the source model. The selection and question
 * sets hold entry ids, not positions, so they stay valid when entries move. When a set changes,
 * the differing ids are looked up in the feed and announced from this proxy. Changes of the feed
 * itself also raise a revision counter.
 */
#include "features/transactions/page/FeedSelectionModel.h"

#include "features/transactions/feed/page/TransactionsFeedModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace fenlark::transactions {

namespace {

// Gives the accessible texts the translation context TransactionRow, rather than the context of
// this class that its own tr would use.
struct SelectionTr
{
    Q_DECLARE_TR_FUNCTIONS(TransactionRow)
};

using Feed = TransactionsFeedModel;

} // namespace

FeedSelectionModel::FeedSelectionModel(QObject *parent)
    : QIdentityProxyModel(parent)
{
}

void FeedSelectionModel::setFeed(TransactionsFeedModel *feed)
{
    // Drops the old feed's connections first, so that its later changes no longer raise the
    // revision.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = feed;
    setSourceModel(feed);
    if (!feed)
        return;
    const auto changed = [this] {
        ++m_revision;
        Q_EMIT revisionChanged();
    };
    // Connected after setSourceModel, so the proxy's own handlers run before the revision is
    // raised, as Qt calls slots in connection order. Selection and question changes are emitted by
    // the proxy, not the feed, and leave the revision alone.
    connect(feed, &QAbstractItemModel::modelReset, this, changed);
    connect(feed, &QAbstractItemModel::rowsInserted, this, changed);
    connect(feed, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(feed, &QAbstractItemModel::layoutChanged, this, changed);
    connect(feed, &QAbstractItemModel::dataChanged, this, changed);
}

QVariantMap FeedSelectionModel::monthTexts(const QString &monthKey) const
{
    if (m_source)
        return m_source->monthTexts(monthKey.toStdString());
    // Without a feed the keys are still present with empty texts, so bindings do not read
    // undefined values.
    return {{QStringLiteral("label"), QString()},      {QStringLiteral("incomeText"), QString()},
            {QStringLiteral("outflowText"), QString()}, {QStringLiteral("netText"), QString()},
            {QStringLiteral("scopeNote"), QString()},   {QStringLiteral("isFirst"), true}};
}

bool FeedSelectionModel::isRow(const QModelIndex &index) const
{
    // Names the base class to read the source's role directly, bypassing the override below, which
    // itself calls this method.
    return QIdentityProxyModel::data(index, Feed::KindRole).value<Feed::Kind>() == Feed::Kind::Row;
}

std::string FeedSelectionModel::rowId(const QModelIndex &index) const
{
    return QIdentityProxyModel::data(index, Feed::EntryIdRole).toString().toStdString();
}

QVariant FeedSelectionModel::data(const QModelIndex &index, int role) const
{
    // The range test relies on the added roles being consecutive; a new one must sit between these
    // two or the test has to be widened.
    if (role < SelectedRole || role > AccessibleTitleRole)
        return QIdentityProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const bool row = isRow(index);
    switch (role) {
    case SelectedRole: return row && m_selected.count(rowId(index)) > 0;
    case OpenQuestionRole: return row && m_openQuestions.count(rowId(index)) > 0;
    case AccessibleTitleRole: {
        if (!row)
            return QIdentityProxyModel::data(index, Feed::LabelRole);
        QString title = QIdentityProxyModel::data(index, Feed::TitleRole).toString();
        if (QIdentityProxyModel::data(index, Feed::IsPendingRole).toBool())
            title = SelectionTr::tr("%1, pending").arg(title);
        if (m_openQuestions.count(rowId(index)))
            title = SelectionTr::tr("%1, open question").arg(title);
        // Passing both values in one arg call keeps a "%2" inside the title from being replaced by
        // the account name.
        return SelectionTr::tr("%1, %2").arg(title, QIdentityProxyModel::data(index, Feed::AccountNameRole).toString());
    }
    default: return {};
    }
}

QHash<int, QByteArray> FeedSelectionModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(SelectedRole, "isSelected");
    names.insert(OpenQuestionRole, "hasOpenQuestion");
    names.insert(AccessibleTitleRole, "accessibleTitle");
    return names;
}

void FeedSelectionModel::flagsChanged(const std::set<std::string> &before, const std::set<std::string> &after,
                                      const QList<int> &roles)
{
    if (!m_source)
        return;
    std::vector<std::string> flipped;
    // Needs both ranges sorted, which std::set provides. From {a, b} to {b, c} it yields a and c.
    // Ids the feed has no entry for are skipped below.
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(flipped));
    for (const std::string &id : flipped)
        if (const auto entry = m_source->entryOf(id)) {
            const QModelIndex at = index(*entry, 0);
            Q_EMIT dataChanged(at, at, roles);
        }
}

void FeedSelectionModel::setSelection(const std::set<std::string> &selected)
{
    if (selected == m_selected)
        return;
    // Swapped in before the signal, since data reads m_selected while views handle it.
    const std::set<std::string> before = std::exchange(m_selected, selected);
    flagsChanged(before, m_selected, {SelectedRole});
}

void FeedSelectionModel::setBulkMode(bool on)
{
    if (on == m_isBulkMode)
        return;
    m_isBulkMode = on;
    // This is the notify signal of the selection property, which is computed from the bulk mode;
    // the set of selected ids is not involved.
    Q_EMIT selectionChanged();
}

void FeedSelectionModel::setOpenQuestions(const std::set<std::string> &ids)
{
    if (ids == m_openQuestions)
        return;
    const std::set<std::string> before = std::exchange(m_openQuestions, ids);
    // The accessible title contains the question marker, so it is announced too; a selection
    // change does not affect the title.
    flagsChanged(before, m_openQuestions, {OpenQuestionRole, AccessibleTitleRole});
}

} // namespace fenlark::transactions
