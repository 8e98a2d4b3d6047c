/*
 * Turns cash-flow buckets into chart rows, axis ticks, a common net sign and a spoken summary.
 * MirrorChartModel::build replaces unusable amounts while it makes the rows, so the ticks, signs
 * and sentences that follow read only finite numbers. focusedMirrorRow then picks one of such rows
 * for the detail view. Nothing is kept between calls.
 */
#include "features/insights/rules/MirrorChartModel.h"

#include "platform/charts/NiceTicks.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

// Within half a cent a net neither kept nor overspent anything.
constexpr double kHalfCent = 0.005;

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}

// Runs on the raw bucket amounts, before finiteOrZero has replaced any; a NaN compares unequal to
// 0, so it has to be ruled out explicitly. Negative amounts count as money.
bool hasMoney(double income, double spend)
{
    return (std::isfinite(income) && income != 0) || (std::isfinite(spend) && spend != 0);
}

} // namespace

QString MirrorRow::accessibilityText(const ui::MoneyFormatter &money) const
{
    return QCoreApplication::translate("CashFlow", "%1: in %2, out %3, net %4.")
        .arg(label, ui::MoneyText::full(income, money), ui::MoneyText::full(spend, money), ui::MoneyText::formatMoney(net, money));
}

MirrorChartModel MirrorChartModel::build(const std::vector<CashFlowBucket> &buckets, bool trimLeadingEmpty,
                                         const QString &periodNoun, const ui::MoneyFormatter &money)
{
    MirrorChartModel model;

    auto start = buckets.begin();
    // Only the leading run is dropped; empty periods further on keep their place. When no bucket
    // has money the search returns end(), the rows stay empty and the summary says so.
    if (trimLeadingEmpty)
        start = std::find_if(buckets.begin(), buckets.end(),
                             [](const CashFlowBucket &bucket) { return hasMoney(bucket.income, bucket.spend); });
    model.rows.reserve(static_cast<std::size_t>(buckets.end() - start));
    for (auto it = start; it != buckets.end(); ++it)
        model.rows.push_back({QString::fromUtf8(it->key.view()), QString::fromUtf8(it->label.view()),
                              finiteOrZero(it->income), finiteOrZero(it->spend), finiteOrZero(it->netIncome)});

    double lo = 0;
    double hi = 0;
    double maxNet = 0;
    double minNet = 0;
    for (std::size_t i = 0; i < model.rows.size(); ++i) {
        const MirrorRow &row = model.rows[i];
        const double down = row.spend == 0 ? 0.0 : -row.spend; // a zero spend stays +0
        // Spending extends below zero, so it enters the range negated: income 1200, spend 950 and
        // net 250 span -950 to 1200. A negative spend extends upwards instead.
        const double rowLo = std::min({row.income, down, row.net});
        const double rowHi = std::max({row.income, down, row.net});
        // The first row seeds the extremes. Starting the nets from 0 instead would report a
        // minimum of 0 for nets of 100 and 50, where it is 50.
        lo = i == 0 ? rowLo : std::min(lo, rowLo);
        hi = i == 0 ? rowHi : std::max(hi, rowHi);
        maxNet = i == 0 ? row.net : std::max(maxNet, row.net);
        minNet = i == 0 ? row.net : std::min(minNet, row.net);
    }
    // Zero is forced into the range here, since the seeded extremes may both lie on one side of
    // it.
    model.ticks = charts::niceAxisTicks(std::min(lo, 0.0), hi >= 0 ? hi : 0.0, 4);

    // Nets of 100 and -30 are mixed and read Positive below; nets of 0.004 and -30 are not mixed
    // and read Negative, because 0.004 is within the half cent.
    model.netMixed = maxNet > kHalfCent && minNet < -kHalfCent;
    if (maxNet > kHalfCent)
        model.netUniformSign = MirrorNetSign::Positive;
    else
        model.netUniformSign = minNet < -kHalfCent ? MirrorNetSign::Negative : MirrorNetSign::Zero;

    // Returning here also protects front() and back() below, which must not be called on an empty
    // vector.
    if (model.rows.empty()) {
        model.summary = QCoreApplication::translate("CashFlow", "No income or spending in this %1 range.").arg(periodNoun);
        return model;
    }
    QStringList sentences;
    sentences << QCoreApplication::translate("CashFlow", "Income and spending by %1, %2 to %3.")
                     .arg(periodNoun, model.rows.front().label, model.rows.back().label);
    QStringList overspent;
    for (const MirrorRow &row : model.rows) {
        sentences << row.accessibilityText(money);
        if (row.net <= -kHalfCent)
            overspent << row.label;
    }
    if (!overspent.isEmpty())
        sentences << QCoreApplication::translate("CashFlow", "Spending ran past income in %1.").arg(overspent.join(QStringLiteral(", ")));
    else
        sentences << QCoreApplication::translate("CashFlow", "Every %1 kept money.").arg(periodNoun);
    model.summary = sentences.join(QLatin1Char(' '));
    return model;
}

std::optional<MirrorRow> focusedMirrorRow(const std::vector<MirrorRow> &rows, std::optional<QStringView> key)
{
    // A key that matches no row, for instance one whose period was trimmed away, is treated like
    // no key at all.
    if (key) {
        const auto picked =
            std::find_if(rows.begin(), rows.end(), [&](const MirrorRow &row) { return row.key == *key; });
        if (picked != rows.end())
            return *picked;
    }
    // Searching from the back makes the latest period with money win over earlier ones.
    const auto withMoney = std::find_if(rows.rbegin(), rows.rend(),
                                        [](const MirrorRow &row) { return row.income != 0 || row.spend != 0; });
    if (withMoney != rows.rend())
        return *withMoney;
    if (!rows.empty())
        return rows.back();
    return std::nullopt;
}

} // namespace fenlark::insights
