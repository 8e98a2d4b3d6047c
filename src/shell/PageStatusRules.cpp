/*
 * Builds the sidebar's status values and reads the month texts its rules work from. Nothing here
 * keeps state.
 */
#include "shell/PageStatusRules.h"

#include "ui/MoneyText.h"

#include <QDate>
#include <QStringList>

#include <utility>

namespace fenlark::shell::status {

namespace {

using Tone = RailStatus::Tone;
namespace MoneyText = ui::MoneyText;

} // namespace

// A compact text with its whole form as the label, left out where it would repeat the text.
RailStatus amountStatus(double amount, const QString &sentence, Tone tone)
{
    RailStatus s;
    s.text = sentence.arg(MoneyText::compactWhole(amount));
    s.tone = tone;
    const QString whole = sentence.arg(MoneyText::whole(amount));
    if (whole != s.text)
        s.label = whole;
    return s;
}

RailStatus plainStatus(QString text, Tone tone)
{
    RailStatus s;
    s.text = std::move(text);
    s.tone = tone;
    return s;
}

std::optional<int> monthNumber(QStringView text)
{
    bool ok = false;
    // Parsed as a number, so "02" gives 2 as "2" does, while "13" and an empty text give none.
    const int month = text.toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    return month;
}

QString lastDayOfMonth(const QString &monthKey)
{
    const QStringList parts = monthKey.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    bool yearOk = false;
    bool monthOk = false;
    // Parts after the second are ignored, so "2024-02-15" is read as "2024-02".
    const int year = parts.size() >= 2 ? parts.at(0).toInt(&yearOk, 10) : 0;
    const int month = parts.size() >= 2 ? parts.at(1).toInt(&monthOk, 10) : 0;
    if (!yearOk || !monthOk)
        return monthKey + QStringLiteral("-31");
    const QDate first(year, month, 1);
    // A key can parse and still name no month: "2024-13" makes an invalid date and gives
    // "2024-13-31", while "2023-02" gives "2023-02-28".
    const int days = first.isValid() ? first.daysInMonth() : 31;
    return QString::asprintf("%04d-%02d-%02d", year, month, days);
}

} // namespace fenlark::shell::status
