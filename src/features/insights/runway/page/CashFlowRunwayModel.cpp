/*
 * Holds the cash-flow figures for the checking runway and turns them into display texts. New data
 * enters through one setter, which works out the label of the month's last day, passes both to the
 * chart model and then announces the change. The texts are built on each read from the stored
 * data, so nothing else has to be kept in step.
 */
#include "features/insights/runway/page/CashFlowRunwayModel.h"

#include "features/insights/rules/CashFlowTexts.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace fenlark::insights {

namespace {

struct RunwayTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowRunwayModel)
};

} // namespace

CashFlowRunwayModel::CashFlowRunwayModel(QObject *parent)
    : QObject(parent)
    , m_chart(new RunwayChartModel(this))
{
}

void CashFlowRunwayModel::setIntel(std::optional<CashFlowIntel> intel)
{
    // Equal data stops here, so handing over the same reply again causes no redraw.
    if (intel == m_intel)
        return;
    m_intel = std::move(intel);
    m_endLabel = m_intel ? shortDateLabel(monthEnd(QString::fromUtf8(m_intel->month.view()), m_intel->daysInMonth))
                         : QString();
    // The label has to be ready before this call, and the chart is updated before changed goes
    // out, so a listener finds both models on the same data.
    m_chart->setIntel(m_intel, m_endLabel);
    Q_EMIT changed();
}

QString CashFlowRunwayModel::monthEnd(const QString &month, double daysInMonth)
{
    // A day count from the reply is a double: truncating one outside the int range is undefined.
    int day = 0;
    if (std::isfinite(daysInMonth) && daysInMonth >= 1 && daysInMonth < 32) {
        // The bounds above make the cast valid: 30.0 gives 30 and 31.9 gives 31.
        day = int(std::trunc(daysInMonth));
    } else {
        const QDate first = ui::DateText::monthOfKey(month);
        day = first.isValid() ? first.daysInMonth() : 0;
    }
    // Neither source gave a day, so the month key goes back without one.
    if (day == 0)
        return month;
    return QStringLiteral("%1-%2").arg(month).arg(day, 2, 10, QLatin1Char('0'));
}

QString CashFlowRunwayModel::title() const { return RunwayTr::tr("Checking runway"); }

std::vector<CashFlowRunwayModel::Figure> CashFlowRunwayModel::figureList() const
{
    // Without data the figures come from a default record, so there are still three rows to lay
    // out.
    const CashFlowIntel none;
    const CashFlowIntel &intel = m_intel ? *m_intel : none;
    return {{RunwayTr::tr("Checking today"), intel.checkingBalance, false},
            {RunwayTr::tr("Safe to spend"), intel.safeToSpend, true},
            {RunwayTr::tr("Projected · %1").arg(m_endLabel), intel.projectedEnd, false}};
}

QVariantList CashFlowRunwayModel::figures() const
{
    QVariantList out;
    for (const Figure &f : figureList()) {
        const QString amount = ui::MoneyText::full(f.value);
        // Only the label on show is upper case; the spoken text keeps the normal spelling.
        out.append(QVariantMap{{QStringLiteral("label"), f.label.toUpper()},
                               {QStringLiteral("spoken"), RunwayTr::tr("%1, %2").arg(f.label, amount)},
                               {QStringLiteral("amount"), amount},
                               {QStringLiteral("positive"), f.positive}});
    }
    return out;
}

QString CashFlowRunwayModel::actualKey() const { return RunwayTr::tr("actual"); }

QString CashFlowRunwayModel::projectedKey() const
{
    const qsizetype count = m_intel ? qsizetype(m_intel->markers.size()) : 0;
    return RunwayTr::tr("projected from %1 recurring series + your typical spending").arg(count);
}

} // namespace fenlark::insights
