#include "navigation/HouseholdStage.h"

#include <array>

namespace fenlark::navigation {

namespace {

constexpr std::array<std::pair<HouseholdStage, const char16_t *>, 5> kStages{{
    {HouseholdStage::Home, u"home"},
    {HouseholdStage::Review, u"review"},
    {HouseholdStage::Accounts, u"accounts"},
    {HouseholdStage::Plan, u"plan"},
    {HouseholdStage::Insights, u"insights"},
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

std::optional<HouseholdStage> householdStageFromRawValue(QStringView raw)
{
    for (const auto &entry : kStages) {
        if (raw == QStringView(entry.second))
            return entry.first;
    }
    return std::nullopt;
}

} // namespace fenlark::navigation
