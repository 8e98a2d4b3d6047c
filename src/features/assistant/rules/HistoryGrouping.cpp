/*
 * Sorts the assistant's threads into dated sections and words their times. sectionTitle picks a
 * heading by calendar day, sectionPositions gathers row indexes under equal headings, and
 * groupSections copies the rows into those sections. relativeTime goes by elapsed time instead, so
 * a thread from 23 hours ago can read "23h ago" under "Yesterday". Times are milliseconds since
 * the epoch held in doubles, and `now` is passed in, so results depend on no clock read here.
 */
#include "features/assistant/rules/HistoryGrouping.h"

#include "ui/DateText.h"

#include <QCoreApplication>

#include <cmath>
#include <set>

namespace fenlark::assistant::history {

namespace {

QDateTime momentOf(double lastMessageAt, const QTimeZone &zone)
{
    // NaN, infinities and huge values give an invalid date-time; converting them to qint64 could
    // be undefined.
    if (!std::isfinite(lastMessageAt) || std::abs(lastMessageAt) > 8.0e15)
        return {};
    // Rounds down, also before the epoch: -0.5 becomes -1, not 0.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(lastMessageAt)), zone);
}

} // namespace

std::vector<AssistantThreadRow> uniqueRows(const std::vector<AssistantThreadRow> &rows)
{
    std::vector<AssistantThreadRow> kept;
    std::set<std::string> seen;
    for (const AssistantThreadRow &row : rows)
        if (seen.insert(row.threadId).second)
            kept.push_back(row);
    return kept;
}

QString sectionTitle(double lastMessageAt, const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime moment = momentOf(lastMessageAt, zone);
    const QDate day = moment.date();
    // `now` is moved to the same zone first, so both dates come from one calendar.
    const QDate today = now.toTimeZone(zone).date();
    // Midnight to midnight: a day with a clock change still counts as one.
    const qint64 days = day.isValid() && today.isValid() ? day.daysTo(today) : 0;
    // Also takes rows without a usable date, counted as 0 above, and rows dated in the future,
    // whose count is negative.
    if (days < 1)
        return QCoreApplication::translate("AssistantHistory", "Today");
    if (days == 1)
        return QCoreApplication::translate("AssistantHistory", "Yesterday");
    // Today is day 0, so the seven days end at 6: on 30 March, 24 March still falls here and 23
    // March goes to the next section. In the same way 1 March, 29 days back, is the last before
    // month names begin.
    if (days <= 6)
        return QCoreApplication::translate("AssistantHistory", "Previous 7 days");
    if (days <= 29)
        return QCoreApplication::translate("AssistantHistory", "Previous 30 days");
    // The year in older titles matters for grouping as well: rows are joined by title text, and a
    // bare "March" would merge two years.
    return day.year() == today.year() ? ui::DateText::monthName(day) : ui::DateText::month(day);
}

std::vector<Section> groupSections(const std::vector<AssistantThreadRow> &rows, const QDateTime &now,
                                   const QTimeZone &zone)
{
    return groupSections(rows, [&](const AssistantThreadRow &row) { return sectionTitle(row.lastMessageAt, now, zone); });
}

std::vector<std::pair<QString, std::vector<std::size_t>>>
sectionPositions(const std::vector<AssistantThreadRow> &rows, const std::function<QString(const AssistantThreadRow &)> &titleOf)
{
    std::vector<std::pair<QString, std::vector<std::size_t>>> sections;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString title = titleOf(rows[i]);
        // A linear search keeps sections in first-seen order: titles A, B, A give A with 0 and 2,
        // then B with 1.
        auto it = std::find_if(sections.begin(), sections.end(), [&](const auto &s) { return s.first == title; });
        if (it == sections.end())
            sections.push_back({title, {i}});
        else
            it->second.push_back(i);
    }
    return sections;
}

std::vector<Section> groupSections(const std::vector<AssistantThreadRow> &rows,
                                   const std::function<QString(const AssistantThreadRow &)> &titleOf)
{
    std::vector<Section> sections;
    for (const auto &[title, positions] : sectionPositions(rows, titleOf)) {
        Section section{title, {}};
        // The positions index this same `rows`, so both steps must be given the identical vector.
        for (const std::size_t i : positions)
            section.rows.push_back(rows[i]);
        sections.push_back(std::move(section));
    }
    return sections;
}

QString relativeTime(double lastMessageAt, const QDateTime &now, const QTimeZone &zone)
{
    const double elapsed = (static_cast<double>(now.toMSecsSinceEpoch()) - lastMessageAt) / 1000.0;
    // Written as a negation so that NaN lands here too, along with times ahead of `now`.
    if (!(elapsed >= 60))
        return QCoreApplication::translate("AssistantHistory", "Just now");
    // The cast drops the remainder: 119 seconds read as 1m and 3599 as 59m.
    if (elapsed < 3600)
        return QCoreApplication::translate("AssistantHistory", "%1m ago").arg(static_cast<qint64>(elapsed / 60));
    if (elapsed < 86400)
        return QCoreApplication::translate("AssistantHistory", "%1h ago").arg(static_cast<qint64>(elapsed / 3600));
    const QDate day = momentOf(lastMessageAt, zone).date();
    return ui::DateText::dayInYear(day, now.toTimeZone(zone).date());
}

} // namespace fenlark::assistant::history
