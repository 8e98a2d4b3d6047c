/*
 * Holds the state that lists of recorded values share and takes a deletion from request through
 * confirmation to the store's answer. Store signals, a new account, a changed edit right and the
 * show-all toggle all end in refresh(), which calls the derived list's hooks. The entries are read
 * from the store each time; the one kept here is the copy waiting for confirmation.
 */
#include "features/accounts/values/page/AccountValueListBase.h"

#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/rules/AccountValueRules.h"

#include <algorithm>

namespace fenlark::accounts {

using records::AccountValueEntry;

AccountValueListBase::AccountValueListBase(AccountValuesStore *store, records::BudgetAccount account, std::size_t limit,
                                           QObject *parent)
    : SectionObject(parent)
    , m_store(store)
    , m_account(std::move(account))
    , m_limit(limit)
{
    // A list without a store still works: the accessors below then give no entries and false.
    if (!store)
        return;
    // The braced list needs one common type, so a signal added here must have the same signature
    // as the others. No refresh() follows, because the derived hooks can't be called from this
    // constructor.
    for (auto signal : {&AccountValuesStore::valuesChanged, &AccountValuesStore::hasLoadedChanged,
                        &AccountValuesStore::loadErrorChanged, &AccountValuesStore::isDeletingChanged})
        connect(store, signal, this, &AccountValueListBase::refresh);
}

AccountValueListBase::~AccountValueListBase() = default;

void AccountValueListBase::setAccount(const records::BudgetAccount &account)
{
    if (account == m_account)
        return;
    m_account = account;
    refresh();
}

void AccountValueListBase::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    refresh();
}

AccountValuesStore *AccountValueListBase::store() const
{
    return m_store;
}

const std::vector<AccountValueEntry> &AccountValueListBase::entries() const
{
    // Static, so that the returned reference outlives the call when there is no store.
    static const std::vector<AccountValueEntry> none;
    return m_store ? m_store->values() : none;
}

bool AccountValueListBase::hasLoaded() const
{
    return m_store && m_store->hasLoaded();
}

bool AccountValueListBase::deletionRunning() const
{
    return m_store && m_store->isDeleting();
}

std::size_t AccountValueListBase::visibleCount() const
{
    return visibleValueCount(entries().size(), m_showsAll, m_limit);
}

bool AccountValueListBase::showsUpdateButton() const
{
    return m_canEdit && isManuallyValued(m_account);
}

bool AccountValueListBase::showsShowAll() const
{
    // With a limit of 8, 8 entries show no button and 9 do.
    return entries().size() > m_limit;
}

AccountValueListValues AccountValueListBase::listValues() const
{
    AccountValueListValues v;
    v.showsUpdateButton = showsUpdateButton();
    v.showsAll = m_showsAll;
    v.showsShowAll = showsShowAll();
    v.showAllTitle = v.showsShowAll ? showAllValuesTitle(m_showsAll, entries().size()) : QString();
    v.isConfirming = m_pending.has_value();
    v.pendingValueId = m_pending ? QString::fromStdString(m_pending->id) : QString();
    v.confirmMessage = confirmMessage();
    return v;
}

void AccountValueListBase::toggleShowsAll()
{
    m_showsAll = !m_showsAll;
    refresh();
}

void AccountValueListBase::updateValue()
{
    // Checks the button's own conditions again, so a call from a view that lags behind asks for
    // nothing.
    if (showsUpdateButton())
        Q_EMIT updateValueRequested();
}

// An unknown id, or a row that may not be deleted now, changes nothing: an earlier pending value
// stays.
void AccountValueListBase::requestDeletion(const QString &valueId)
{
    const auto &list = entries();
    const std::string id = valueId.toStdString();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id && mayDelete(i)) {
            // A copy, so the confirmation text doesn't depend on the store keeping its list
            // unchanged.
            m_pending = list[i];
            // Comes before refreshValues(), so the confirmation and the cleared error reach the
            // view together.
            clearDeletionError();
            refreshValues();
            return;
        }
    }
}

void AccountValueListBase::cancelDeletion()
{
    if (!m_pending)
        return;
    m_pending.reset();
    refreshValues();
}

void AccountValueListBase::confirmDeletion(const QString &valueId)
{
    // Ends the confirmation first. The value is then found by the id passed in, since m_pending is
    // empty from here on.
    cancelDeletion();
    const auto &list = entries();
    const std::string id = valueId.toStdString();
    const auto it = std::find_if(list.begin(), list.end(), [&](const AccountValueEntry &v) { return v.id == id; });
    // Checked again: the list or the account may have changed while the sheet was up.
    if (it == list.end() || !mayDelete(std::size_t(it - list.begin())) || !m_store)
        return;
    // Copied because the deletion may change the list that the iterator points into; the answer
    // still needs the entry.
    const AccountValueEntry entry = *it;
    clearDeletionError();
    refreshValues();
    // The answer may come after this list is gone; the guarded pointer is then null and the answer
    // is dropped.
    QPointer<AccountValueListBase> self(this);
    m_store->deleteValue(entry.id, [self, entry](const std::optional<AccountValuesError> &failure) {
        if (self)
            self->deletionEnded(entry, failure);
    });
}

void AccountValueListBase::refresh()
{
    // A pending value that has left the list closes its confirmation. This goes before the hooks,
    // as listValues() reads m_pending.
    if (m_pending && !std::any_of(entries().begin(), entries().end(), [&](const auto &v) { return v.id == m_pending->id; }))
        m_pending.reset();
    refreshRows();
    refreshValues();
}

} // namespace fenlark::accounts
