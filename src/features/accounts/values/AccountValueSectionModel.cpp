/*
 * Presents an account's recorded values as the rows, note and messages of a section. The base
 * class holds the store, the account, the expanded flag and the value awaiting confirmation; this
 * class adds the section's own rules and texts. buildRows turns the visible entries into role
 * values, and deletionEnded reports the outcome of a confirmed deletion as a toast.
 */
#include "features/accounts/values/AccountValueSectionModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/AccountValueRules.h"
#include "ui/MoneyText.h"

#include <QStringList>
#include <QVariantMap>

namespace fenlark::accounts {

namespace {

// buildRows fills its cells by position, so the two orders must match: a role added or moved here
// needs the same change there.
const std::vector<QByteArray> kSectionRoles{"valueId", "dateText", "amountText", "changeText", "changeTone", "tags",
                                     "showsDelete", "deleteEnabled", "deleteTooltip", "deleteLabel", "showsDivider", "accessibleName"};

} // namespace

AccountValueSectionModel::AccountValueSectionModel(AccountValuesStore *store, records::BudgetAccount account, QObject *parent)
    : AccountValueListBase(store, std::move(account), kCollapsedRows, kSectionRoles, parent)
{
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    refresh();
}

AccountValueSectionModel::State AccountValueSectionModel::state() const
{
    switch (valueSectionState(account(), hasLoaded(), !values().empty())) {
    case ValueSectionState::Loading:
        return State::Loading;
    case ValueSectionState::Hidden:
        return State::Hidden;
    case ValueSectionState::Shown:
        break;
    }
    return State::Shown;
}

QString AccountValueSectionModel::note() const
{
    return valueSectionNote(account(), values());
}

QString AccountValueSectionModel::confirmMessage() const
{
    // Empty while no deletion awaits confirmation.
    return pending() ? sectionDeleteMessage(account(), *pending()) : QString();
}

std::vector<std::vector<QVariant>> AccountValueSectionModel::buildRows() const
{
    std::vector<std::vector<QVariant>> rows;
    const auto &list = values();
    // Caps only the rows that are built. The rules below still get the whole list with the index,
    // so they can look at entries beyond the last visible row.
    const std::size_t shown = visibleCount();
    for (std::size_t i = 0; i < shown; ++i) {
        const auto &entry = list[i];
        const ValueChangeLine change = sectionChangeLine(list, i);
        QVariantList tags;
        for (const ValueTag &tag : sectionTags(account(), list, i))
            tags << QVariantMap{{QStringLiteral("text"), tag.text},
                                {QStringLiteral("icon"), tag.icon},
                                {QStringLiteral("isCurrent"), tag.isCurrent}};
        const ValueDeleteButton remove = sectionDeleteButton(account(), list, i, deletionRunning(), canEdit());
        const QString date = accountsDateLabel(records::qstr(entry.date), true);
        const QString amount = ui::MoneyText::full(entry.value);
        // The `i > 0` cell is showsDivider: three rows give false, true, true, so no line is drawn
        // above the first.
        rows.push_back({records::qstr(entry.id), date, amount, change.text, int(change.tone), tags, remove.shown,
                        remove.enabled, remove.tooltip, remove.label, i > 0,
                        QStringList{date, amount, change.text}.join(QStringLiteral(", "))});
    }
    return rows;
}

// Asks the same rule that enables the row's button, with the current state, so the button and the
// actual permission cannot disagree. `index` counts in values().
bool AccountValueSectionModel::mayDelete(std::size_t index) const
{
    return sectionDeleteButton(account(), values(), index, deletionRunning(), canEdit()).enabled;
}

// `entry` is handed in, so the text does not depend on the live list, which may already have
// dropped the value.
void AccountValueSectionModel::deletionEnded(const records::AccountValueEntry &entry,
                                             const std::optional<AccountValuesError> &failure)
{
    if (failure) {
        Q_EMIT toast(AccountsTr::tr("Couldn't delete value"),
                     QString::fromStdString(failure->text("We couldn't delete this value. Please try again.")), true);
        return;
    }
    Q_EMIT toast(AccountsTr::tr("Value deleted"), sectionDeletedDescription(account(), entry), false);
}

} // namespace fenlark::accounts
