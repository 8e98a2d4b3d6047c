/*
 * Maps the sidebar's stages to their raw values and headings through one constant table. Lookups
 * by stage index the table with the enum value, so rows must keep the enum's order, while the
 * reverse lookup compares raw values row by row.
 */
#include "navigation/HouseholdStage.h"

#include <QCoreApplication>

#include <array>

namespace fenlark::navigation {

namespace {

struct StageInfo
{
    HouseholdStage first;
    const char16_t *second;
    const char *heading;
};

// One row per stage: its raw value and its sidebar heading.
constexpr std::array<StageInfo, 5> kStages{{
    {HouseholdStage::Home, u"home", QT_TRANSLATE_NOOP("NavItem", "Home")},
    {HouseholdStage::Review, u"review", QT_TRANSLATE_NOOP("NavItem", "Review")},
    {HouseholdStage::Accounts, u"accounts", QT_TRANSLATE_NOOP("NavItem", "Accounts")},
    {HouseholdStage::Plan, u"plan", QT_TRANSLATE_NOOP("NavItem", "Plan")},
    {HouseholdStage::Insights, u"insights", QT_TRANSLATE_NOOP("NavItem", "Insights")},
}};

} // namespace

QList<HouseholdStage> allHouseholdStages()
{
    QList<HouseholdStage> stages;
    for (const auto &entry : kStages)
        stages.append(entry.first);
    return stages;
}

QString rawValue(HouseholdStage stage)
{
    return QString::fromUtf16(kStages[static_cast<std::size_t>(stage)].second);
}

QString heading(HouseholdStage stage)
{
    // Translated at each call, so the result follows the translators installed at that time. The
    // context has to stay "NavItem", the one the table's headings are marked with.
    return QCoreApplication::translate("NavItem", kStages[static_cast<std::size_t>(stage)].heading);
}

std::optional<HouseholdStage> householdStageFromRawValue(QStringView raw)
{
    for (const auto &entry : kStages) {
        if (raw == QStringView(entry.second))
            return entry.first;
    }
    return std::nullopt;
}

} // namespace fenlark::navigation
