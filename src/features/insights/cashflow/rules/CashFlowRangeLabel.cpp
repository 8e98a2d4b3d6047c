#include "features/insights/cashflow/rules/CashFlowRangeLabel.h"

#include "ui/DateText.h"

#include <QDate>

namespace fenlark::insights {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString cashFlowRangeLabel(std::string_view startDay, std::string_view endDay)
{
    const QDate start = ui::DateText::dayOfKey(startDay);
    const QDate end = ui::DateText::dayOfKey(endDay);
    // Keys that do not read stay as they came, as machine text.
    if (!start.isValid() || !end.isValid())
        return fromView(startDay) + QStringLiteral(" - ") + fromView(endDay);
    return ui::DateText::dayRange(start, end);
}

} // namespace fenlark::insights
