/*
 * Holds the hero's values and mirrors its legend entries into a keyed list, with each entry keyed
 * by its kind. A view equal to the current one changes nothing.
 */
#include "features/recurring/page/RecurringHeroModel.h"

namespace fenlark::recurring {

namespace {

using listmodel::field;

listmodel::KeyedList<hero::LegendEntry>::Roles legendEntryRoles()
{
    using E = hero::LegendEntry;
    return {{"kind", field<&E::kind>},
            {"shortLabel", field<&E::shortLabel>},
            {"amountText", field<&E::amountText>},
            {"tint", [](const E &e) { return QVariant(int(e.tint)); }}};
}

} // namespace

RecurringHeroModel::RecurringHeroModel(QObject *parent)
    : SectionObject(parent)
    , m_entries(legendEntryRoles(), [](const hero::LegendEntry &e) -> listmodel::ListKey { return e.kind; }, this)
{
}

void RecurringHeroModel::setView(hero::HeroView view)
{
    if (view == values())
        return;
    // The entries are copied out first, because the next step moves the view away.
    m_entries.setRows(view.entries);
    set(std::move(view));
}

} // namespace fenlark::recurring
