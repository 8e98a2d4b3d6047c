/*
 * Turns the store's recorded values into display rows and one set of values for the card. The base
 * class drives it: each refresh rebuilds the rows, then the values, and both read the entries
 * straight from the store. A failed deletion leaves its text in m_deleteError, which reaches the
 * view with the next refreshValues().
 */
#include "features/accounts/values/page/AccountValueCardModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/rules/AccountValueRules.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/MoneyText.h"

#include <QStringList>

namespace fenlark::accounts {

// One recorded value on the card; keyed by its id.
struct AccountValueCardRow
{
    QString key;
    QString dateText;
    QString sourceLabel;
    QString amountText;
    QString changeText;
    int changeTone = 0;
    bool canDelete = false;
    bool isDeleting = false;
    bool showsDivider = false;
    QString accessibleName;

    bool operator==(const AccountValueCardRow &) const = default;
};

namespace {

listmodel::KeyedList<AccountValueCardRow>::Roles accountValueCardRoles()
{
    using listmodel::field;
    using R = AccountValueCardRow;
    // The key goes out as valueId, the same id text that requestDeletion() and confirmDeletion()
    // look up in the entries.
    return {{"valueId", field<&R::key>},
            {"dateText", field<&R::dateText>},
            {"sourceLabel", field<&R::sourceLabel>},
            {"amountText", field<&R::amountText>},
            {"changeText", field<&R::changeText>},
            {"changeTone", field<&R::changeTone>},
            {"canDelete", field<&R::canDelete>},
            {"isDeleting", field<&R::isDeleting>},
            {"showsDivider", field<&R::showsDivider>},
            {"accessibleName", field<&R::accessibleName>}};
}

} // namespace

AccountValueCardModel::AccountValueCardModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent)
    : AccountValueListBase(store, std::move(account), kCollapsedRows, parent)
    , m_rows(new listmodel::KeyedList<AccountValueCardRow>(accountValueCardRoles(), this))
{
    // Has to run here, not in the base constructor: refreshRows() is virtual and needs m_rows,
    // which exists only now.
    refresh();
}

AccountValueCardModel::Body AccountValueCardModel::body() const
{
    // Entries win over everything else, so a load error that comes while 3 values are known still
    // gives List, with the error text going out beside it.
    if (!entries().empty())
        return Body::List;
    // Without a store hasLoaded() is false, so the body is Loading.
    if (!hasLoaded())
        return Body::Loading;
    return loadError().isEmpty() ? Body::Empty : Body::Failed;
}

QString AccountValueCardModel::loadError() const
{
    return store() ? store()->loadError() : QString();
}

void AccountValueCardModel::refreshValues()
{
    set({.list = listValues(), .body = body(), .loadError = loadError(), .emptyText = cardEmptyText(account()),
         .deleteError = m_deleteError});
}

QString AccountValueCardModel::confirmMessage() const
{
    // listValues() asks for this on every refresh, so having nothing pending is the normal case
    // and gives an empty text.
    return pending() ? cardDeleteMessage(account(), entries(), *pending()) : QString();
}

void AccountValueCardModel::retry()
{
    if (store())
        store()->retryNow();
}

listmodel::KeyedListModel *AccountValueCardModel::rows() const
{
    return m_rows;
}

void AccountValueCardModel::refreshRows()
{
    std::vector<AccountValueCardRow> rows;
    const auto &list = entries();
    // Must not exceed the list's size, as the loop indexes without a check.
    const std::size_t shown = visibleCount();
    // Stays empty while no deletion runs, and an empty optional equals no id, so no row is then
    // marked as deleting.
    const std::optional<std::string> deleting = store() ? store()->deletingId() : std::nullopt;
    for (std::size_t i = 0; i < shown; ++i) {
        const auto &entry = list[i];
        // Gets the whole list, not the visible part: the last collapsed row, index 7, can still be
        // measured against index 8.
        const ValueChangeLine change = cardChangeLine(list, i);
        const QString date = cardDateText(records::qstr(entry.date));
        const QString source = cardSourceLabel(account(), entry);
        const QString amount = ui::MoneyText::full(entry.value);
        QStringList spoken{date};
        // A value without a source label is read out as date, amount, change, with no empty part
        // between the commas.
        if (!source.isEmpty())
            spoken << source;
        spoken << amount << change.text;
        // Filled by position, so the order must follow the fields of AccountValueCardRow. The
        // first row gets no divider.
        rows.push_back({records::qstr(entry.id), date, source, amount, change.text, int(change.tone), mayDelete(i),
                        deleting == entry.id, i > 0, spoken.join(QStringLiteral(", "))});
    }
    m_rows->setRows(std::move(rows));
}

bool AccountValueCardModel::mayDelete(std::size_t index) const
{
    return cardCanDelete(account(), entries(), index, deletionRunning(), canEdit());
}

void AccountValueCardModel::clearDeletionError()
{
    // Leaves the view alone: both callers in the base run refreshValues() right after.
    m_deleteError.clear();
}

void AccountValueCardModel::deletionEnded(const records::AccountValueEntry &, const std::optional<AccountValuesError> &failure)
{
    // A success leaves m_deleteError as it is; it was cleared when the deletion was confirmed. The
    // rows follow the store's own signals.
    if (failure)
        m_deleteError = QString::fromStdString(failure->text(AccountsTr::tr("Couldn't delete that value. Try again.").toStdString()));
    refreshValues();
}

} // namespace fenlark::accounts
