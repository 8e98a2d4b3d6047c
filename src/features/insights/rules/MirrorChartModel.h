#pragma once

#include "features/insights/records/CashFlowDashboards.h"
#include "ui/MoneyText.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// What the income-against-spending mirror chart draws, built from the backend's buckets: one
// row per period, the value-axis ticks, the sign the nets share and one spoken summary. A pure
// function of its inputs, rebuilt whenever the view reads it.
namespace fenlark::insights {

// One period; identity `key`. Amounts that are not finite read as 0.
struct MirrorRow
{
    QString key;
    QString label;
    double income = 0;
    double spend = 0; // positive for spending
    double net = 0;

    const QString &id() const { return key; }
    // "May: in $1,200.00, out $950.00, net +$250.00."
    QString accessibilityText(const ui::MoneyFormatter &money = ui::MoneyText::sharedFormatter()) const;

    bool operator==(const MirrorRow &) const = default;
};

enum class MirrorNetSign { Positive, Negative, Zero };

struct MirrorChartModel
{
    std::vector<MirrorRow> rows; // oldest first, in the buckets' order
    std::vector<double> ticks;   // ascending, through zero
    bool netMixed = false;       // some period kept money and some overspent
    MirrorNetSign netUniformSign = MirrorNetSign::Zero; // Positive when the nets are mixed
    QString summary;

    // `trimLeadingEmpty` starts the rows at the first bucket with any income or spending;
    // `periodNoun` ("month", "period") names one period in the summary.
    static MirrorChartModel build(const std::vector<CashFlowBucket> &buckets, bool trimLeadingEmpty,
                                  const QString &periodNoun,
                                  const ui::MoneyFormatter &money = ui::MoneyText::sharedFormatter());

    bool operator==(const MirrorChartModel &) const = default;
};

// The row a period detail shows: the one with `key`, else the last with any income or spending,
// else the last; none without rows.
std::optional<MirrorRow> focusedMirrorRow(const std::vector<MirrorRow> &rows, std::optional<QStringView> key);

} // namespace fenlark::insights
