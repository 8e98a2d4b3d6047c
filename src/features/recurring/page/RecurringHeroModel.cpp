#include "features/recurring/page/RecurringHeroModel.h"

namespace fenlark::recurring {

namespace {

std::vector<backend::RecordRole<hero::LegendEntry>> entryRoles()
{
    using E = hero::LegendEntry;
    return {{"kind", [](const E &e) { return QVariant(QString::fromStdString(e.kind)); }},
            {"shortLabel", [](const E &e) { return QVariant(e.shortLabel); }},
            {"amountText", [](const E &e) { return QVariant(e.amountText); }},
            {"tint", [](const E &e) { return QVariant(int(e.tint)); }}};
}

} // namespace

RecurringHeroModel::RecurringHeroModel(QObject *parent)
    : SectionObject(parent)
    , m_entries(entryRoles(), [](const hero::LegendEntry &e) -> std::string_view { return e.kind; }, this)
{
}

void RecurringHeroModel::setView(hero::HeroView view)
{
    if (view == values())
        return;
    m_entries.setRows(view.entries);
    set(std::move(view));
}

} // namespace fenlark::recurring
