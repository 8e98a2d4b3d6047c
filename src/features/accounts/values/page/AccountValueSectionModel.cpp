/*
 * Builds the rows, tags and state of the values section from the store's entries and the rules
 * functions. The base calls refreshRows() and then refreshValues() on each refresh, and asks
 * mayDelete() both when a deletion is requested and when it is confirmed. The result of a deletion
 * leaves as a toast signal, so no error text is kept here and clearDeletionError() keeps its empty
 * default.
 */
#include "features/accounts/values/page/AccountValueSectionModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/rules/AccountValueRules.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/MoneyText.h"

#include <QStringList>
#include <QVariantMap>

namespace fenlark::accounts {

// One recorded value in the section; keyed by its id.
struct AccountValueSectionRow
{
    QString key;
    QString dateText;
    QString amountText;
    QString changeText;
    int changeTone = 0;
    // One map per tag, with the keys text, icon and isCurrent that refreshRows() writes.
    QVariantList tags;
    // Separate from deleteEnabled: a button can be shown but disabled, with deleteTooltip beside
    // it.
    bool showsDelete = false;
    bool deleteEnabled = false;
    QString deleteTooltip;
    QString deleteLabel;
    bool showsDivider = false;
    QString accessibleName;

    bool operator==(const AccountValueSectionRow &) const = default;
};

namespace {

listmodel::KeyedList<AccountValueSectionRow>::Roles accountValueSectionRoles()
{
    using listmodel::field;
    using R = AccountValueSectionRow;
    // These names are what a delegate binds to, so renaming one here means changing the QML that
    // reads it.
    return {{"valueId", field<&R::key>},
            {"dateText", field<&R::dateText>},
            {"amountText", field<&R::amountText>},
            {"changeText", field<&R::changeText>},
            {"changeTone", field<&R::changeTone>},
            {"tags", field<&R::tags>},
            {"showsDelete", field<&R::showsDelete>},
            {"deleteEnabled", field<&R::deleteEnabled>},
            {"deleteTooltip", field<&R::deleteTooltip>},
            {"deleteLabel", field<&R::deleteLabel>},
            {"showsDivider", field<&R::showsDivider>},
            {"accessibleName", field<&R::accessibleName>}};
}

} // namespace

AccountValueSectionModel::AccountValueSectionModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent)
    : AccountValueListBase(store, std::move(account), kCollapsedRows, parent)
    , m_rows(new listmodel::KeyedList<AccountValueSectionRow>(accountValueSectionRoles(), this))
{
    // The first fill waits until m_rows exists; the base constructor couldn't reach this class's
    // overrides.
    refresh();
}

AccountValueSectionModel::State AccountValueSectionModel::state() const
{
    // Translates the rules' enum into the one QML knows. The third argument says whether there are
    // entries, so the rules can tell an empty history from a filled one.
    switch (valueSectionState(account(), hasLoaded(), !entries().empty())) {
    case ValueSectionState::Loading:
        return State::Loading;
    case ValueSectionState::Hidden:
        return State::Hidden;
    case ValueSectionState::Shown:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        break;
    }
    return State::Shown;
}

void AccountValueSectionModel::refreshValues()
{
    set({.list = listValues(), .state = state(), .note = valueSectionNote(account(), entries()), .isEmpty = entries().empty()});
}

QString AccountValueSectionModel::confirmMessage() const
{
    // Also called with nothing pending, on each ordinary refresh, and then gives an empty text.
    return pending() ? sectionDeleteMessage(account(), *pending()) : QString();
}

listmodel::KeyedListModel *AccountValueSectionModel::rows() const
{
    return m_rows;
}

void AccountValueSectionModel::refreshRows()
{
    std::vector<AccountValueSectionRow> rows;
    const auto &list = entries();
    // Bounds the unchecked indexing below, so it must stay within the list's size.
    const std::size_t shown = visibleCount();
    for (std::size_t i = 0; i < shown; ++i) {
        const auto &entry = list[i];
        // The index counts in the full list. While collapsed, the last row is index 5 and its
        // older neighbour, index 6, is still within reach.
        const ValueChangeLine change = sectionChangeLine(list, i);
        QVariantList tags;
        for (const ValueTag &tag : sectionTags(account(), list, i))
            tags << QVariantMap{{QStringLiteral("text"), tag.text},
                                {QStringLiteral("icon"), tag.icon},
                                {QStringLiteral("isCurrent"), tag.isCurrent}};
        // Takes the same arguments as mayDelete(), so a row's enabled button and the check behind
        // a request follow one rule.
        const ValueDeleteButton remove = sectionDeleteButton(account(), list, i, deletionRunning(), canEdit());
        const QString date = accountsDateLabel(records::qstr(entry.date), true);
        const QString amount = ui::MoneyText::full(entry.value);
        // The values go in by position and must keep the field order of AccountValueSectionRow.
        // The spoken name joins date, amount and change; the tags are not part of it.
        rows.push_back({records::qstr(entry.id), date, amount, change.text, int(change.tone), tags, remove.shown,
                        remove.enabled, remove.tooltip, remove.label, i > 0,
                        QStringList{date, amount, change.text}.join(QStringLiteral(", "))});
    }
    m_rows->setRows(std::move(rows));
}

bool AccountValueSectionModel::mayDelete(std::size_t index) const
{
    return sectionDeleteButton(account(), entries(), index, deletionRunning(), canEdit()).enabled;
}

void AccountValueSectionModel::deletionEnded(const records::AccountValueEntry &entry,
                                             const std::optional<AccountValuesError> &failure)
{
    // The last argument of the toast marks it as destructive: true for a failure, false for a
    // success.
    if (failure) {
        Q_EMIT toast(AccountsTr::tr("Couldn't delete value"),
                     QString::fromStdString(failure->text(AccountsTr::tr("We couldn't delete this value. Please try again.").toStdString())), true);
        return;
    }
    // The entry is the copy taken at confirmation, so it can be described even after the store has
    // dropped it.
    Q_EMIT toast(AccountsTr::tr("Value deleted"), sectionDeletedDescription(account(), entry), false);
}

} // namespace fenlark::accounts
