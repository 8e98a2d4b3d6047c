#include "features/ledgerkit/feed/rules/FeedLabels.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace fenlark::transactions {

namespace {

struct LabelTr
{
    Q_DECLARE_TR_FUNCTIONS(FeedLabels)
};

QDate parseDay(std::string_view key)
{
    return ui::DateText::dayOfKey(key);
}

struct DayLabels
{
    std::string todayKey;
    std::unordered_map<std::string, QString> labels;
};

} // namespace

std::string_view feedMonthKey(std::string_view date)
{
    return date.substr(0, std::min<std::size_t>(7, date.size()));
}

QString feedMonthLabel(std::string_view monthKey)
{
    static std::unordered_map<std::string, QString> cache;
    const std::string key(monthKey);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    const QDate date = parseDay(key + "-01");
    const QString label = date.isValid() ? ui::DateText::month(date) : records::qstr(monthKey);
    cache.emplace(key, label);
    return label;
}

QString feedWeekdayLabel(std::string_view dayKey)
{
    static std::unordered_map<std::string, QString> cache;
    const std::string key(dayKey);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    const QDate date = parseDay(dayKey);
    const QString label = date.isValid() ? ui::DateText::weekdayDay(date) : records::qstr(dayKey);
    cache.emplace(key, label);
    return label;
}

QString feedDayLabel(std::string_view dayKey, std::string_view todayKey, std::string_view yearPrefix)
{
    if (dayKey == todayKey)
        return LabelTr::tr("Today");
    static DayLabels cache;
    if (cache.todayKey != todayKey) {
        cache.labels.clear();
        cache.todayKey = std::string(todayKey);
    }
    const std::string key(dayKey);
    if (const auto found = cache.labels.find(key); found != cache.labels.end())
        return found->second;
    const QDate date = parseDay(dayKey);
    QString label;
    if (!date.isValid())
        label = records::qstr(dayKey);
    else if (dayKey.starts_with(yearPrefix))
        label = feedWeekdayLabel(dayKey);
    else
        label = ui::DateText::weekdayDayWithYear(date);
    cache.labels.emplace(key, label);
    return label;
}

} // namespace fenlark::transactions
