/*
 * Feeds the mirror chart with months and derives the total and callout texts shown with it.
 * setMonths stores the buckets, pick and flags, rebuilds the rows, net total and focused row,
 * passes the buckets and pick to the chart and emits changed; the text getters compute from that
 * state when asked. A click travels the other way, from the chart through onChartPick to the
 * picked signal, and the stored pick changes only when setMonths is called with a new one.
 */
#include "features/insights/mirror/page/CashFlowSixMonthsModel.h"

#include "backend/records/QtText.h"
#include "features/insights/mirror/rules/CashFlowMirrorTexts.h"
#include "ui/FigureSentence.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::insights {

namespace {

struct SixTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowSixMonths)
};

using records::qstr;

// Nets closer to zero than half a cent count as zero when the callout's wording is chosen.
constexpr double kSixHalfCent = 0.005;

} // namespace

CashFlowSixMonthsModel::CashFlowSixMonthsModel(QObject *parent)
    : QObject(parent)
    , m_chart(new CashFlowMirrorChartModel(this))
{
    // The label callbacks capture this and read the stored buckets and current month when they
    // run, not when they are set here.
    m_chart->setOptions({.periodNoun = QStringLiteral("month"),
                         .trimLeadingEmpty = true,
                         .height = 220,
                         .tickLabel = [this](const MirrorRow &row) { return tickLabelOf(row); },
                         .fullLabel = [this](const MirrorRow &row) { return longLabelOf(row); },
                         .emptyText = SixTr::tr("No income or spending in this range.")});
    m_chart->setSelectable(true);
    connect(m_chart, &CashFlowMirrorChartModel::picked, this, &CashFlowSixMonthsModel::onChartPick);
}

void CashFlowSixMonthsModel::setMonths(std::vector<CashFlowBucket> buckets, bool isEstimate, QString currentMonthKey,
                                       std::optional<QString> pickedKey)
{
    m_buckets = std::move(buckets);
    m_isEstimate = isEstimate;
    m_currentMonthKey = std::move(currentMonthKey);
    m_pickedKey = std::move(pickedKey);
    m_rows = MirrorChartModel::build(m_buckets, true, QStringLiteral("period")).rows;
    m_netTotal = 0;
    for (const MirrorRow &row : m_rows)
        m_netTotal += row.net;
    // The focus is chosen from the rows just rebuilt, so this has to follow their assignment.
    m_focused = focusedMirrorRow(m_rows, m_pickedKey ? std::optional<QStringView>(*m_pickedKey) : std::nullopt);
    // Labels depend on the buckets and the current year: hand the chart its buckets last.
    m_chart->setBuckets(m_buckets);
    m_chart->setSelectedKey(m_pickedKey);
    Q_EMIT changed();
}

// Clicking the month already picked asks for the pick to be cleared. Nothing is stored here: the
// receiver of the signal decides, and m_pickedKey stays as it was until then.
void CashFlowSixMonthsModel::onChartPick(const QString &key)
{
    if (m_pickedKey == key)
        Q_EMIT picked(std::nullopt);
    else
        Q_EMIT picked(key);
}

// Reads the leading four digits, so "2025-06" gives 2025; a shorter key or one with another
// character there gives 0.
int CashFlowSixMonthsModel::currentYearOf(QStringView monthKey)
{
    if (monthKey.size() < 4)
        return 0;
    const QStringView digits = monthKey.left(4);
    for (QChar c : digits) {
        // isDigit also accepts digits of other scripts; the upper bound leaves only 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    }
    return digits.toInt();
}

// Finds the start date of the bucket with this key. When no bucket matches, the key is taken as a
// year and month, so "2025-06" becomes "2025-06-01".
QString CashFlowSixMonthsModel::monthDateOf(const QString &key) const
{
    for (const CashFlowBucket &bucket : m_buckets) {
        if (qstr(bucket.key.view()) == key)
            return qstr(bucket.startDate.view());
    }
    return key + QStringLiteral("-01");
}

QString CashFlowSixMonthsModel::longLabelOf(const MirrorRow &row) const
{
    return mirror::monthLongText(monthDateOf(row.key));
}

QString CashFlowSixMonthsModel::tickLabelOf(const MirrorRow &row) const
{
    return mirror::monthTickText(monthDateOf(row.key), currentYearOf(m_currentMonthKey));
}

QString CashFlowSixMonthsModel::title() const { return SixTr::tr("Last 6 months"); }

QString CashFlowSixMonthsModel::emptyText() const { return SixTr::tr("No income or spending in the last six months."); }

QString CashFlowSixMonthsModel::totalText() const
{
    if (m_rows.empty())
        return {};
    const QString text = SixTr::tr("Net %1").arg(mirror::netMoneyText(m_netTotal));
    // The approximation sign is added outside the translated text, so translations do not carry
    // it.
    return m_isEstimate ? QStringLiteral("\u2248 ") + text : text;
}

QString CashFlowSixMonthsModel::calloutTitle() const
{
    if (!m_focused)
        return {};
    const QString label = longLabelOf(*m_focused);
    // By the month its bucket starts in: the backend may key a month's bucket by its first day.
    const bool current = m_focused->key == m_currentMonthKey || monthDateOf(m_focused->key).left(7) == m_currentMonthKey;
    return current ? SixTr::tr("%1 \u00b7 so far").arg(label) : label;
}

// Returns the sentence with its %1 still in place, for the callers to split or fill. A net of
// -0.004 reads "Net", one of -20 reads "Overspent".
QString CashFlowSixMonthsModel::netSentence() const
{
    if (!m_focused)
        return {};
    return m_focused->net > 0 || std::abs(m_focused->net) < kSixHalfCent ? SixTr::tr("Net %1") : SixTr::tr("Overspent %1");
}

// The sentence is split around its figure, so the words before and after the amount can be shown
// apart from it; a translation may need words on either side.
QString CashFlowSixMonthsModel::calloutNetWord() const { return ui::FigureSentence::around(netSentence()).before; }

QString CashFlowSixMonthsModel::calloutNetTail() const { return ui::FigureSentence::around(netSentence()).after; }

// The four parts go in through one arg call, which substitutes them in a single pass, so a percent
// sign inside an inserted text is not taken for a placeholder.
QString CashFlowSixMonthsModel::calloutAccessibleText() const
{
    if (!m_focused)
        return {};
    //: The picked month, then its net, money in and money out: "May 2025, Net $500.00, In $900.00, Out $400.00".
    return SixTr::tr("%1, %2, %3, %4")
        .arg(calloutTitle(), netSentence().arg(netText(m_focused->net)), incomeSentence().arg(moneyText(m_focused->income)),
             spendSentence().arg(moneyText(m_focused->spend)));
}

// One translated sentence serves the word, the tail and the accessible text, so they cannot drift
// apart.
QString CashFlowSixMonthsModel::incomeSentence() { return SixTr::tr("In %1"); }

QString CashFlowSixMonthsModel::spendSentence() { return SixTr::tr("Out %1"); }

QString CashFlowSixMonthsModel::incomeWord() const { return ui::FigureSentence::around(incomeSentence()).before; }

QString CashFlowSixMonthsModel::incomeTail() const { return ui::FigureSentence::around(incomeSentence()).after; }

QString CashFlowSixMonthsModel::spendWord() const { return ui::FigureSentence::around(spendSentence()).before; }

QString CashFlowSixMonthsModel::spendTail() const { return ui::FigureSentence::around(spendSentence()).after; }

// The text is returned whatever m_isEstimate holds.
QString CashFlowSixMonthsModel::estimateNote() const
{
    return SixTr::tr("Some of these months are still being totalled, so they may still move.");
}

// Uses the same formatter as totalText, so the callout's net and the overall net are written
// alike.
QString CashFlowSixMonthsModel::netText(double amount) const { return mirror::netMoneyText(amount); }

QString CashFlowSixMonthsModel::moneyText(double amount) const { return ui::MoneyText::full(amount); }

} // namespace fenlark::insights
