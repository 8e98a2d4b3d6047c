#include "features/ledgerkit/feed/rules/FeedLabels.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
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

// A plain day "yyyy-MM-dd" as the number yyyyMMdd, looked up without hashing a text; 0 for any
// other text.
std::uint32_t plainDay(std::string_view key)
{
    if (key.size() != 10 || key[4] != '-' || key[7] != '-')
        return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i == 4 || i == 7)
            continue;
        if (key[i] < '0' || key[i] > '9')
            return 0;
        number = number * 10 + std::uint32_t(key[i] - '0');
    }
    return number;
}

// A year's plain days side by side (by month and day, 31 to a month): a feed asks for its days
// one after the other, so the next day's label is a neighbour of the last, not a lookup among
// tens of thousands.
struct YearLabels
{
    std::array<QString, 12 * 31> days;
    std::array<bool, 12 * 31> made{};
};

struct DayLabels
{
    std::string todayKey;
    std::unordered_map<std::uint32_t, std::unique_ptr<YearLabels>> years;
    std::uint32_t lastYear = ~std::uint32_t(0);
    YearLabels *last = nullptr;
    std::unordered_map<std::string, QString> labels;

    // The slot of a plain day yyyyMMdd; null when its month or day is out of range.
    std::pair<QString *, bool *> slot(std::uint32_t day)
    {
        const std::uint32_t month = day / 100 % 100;
        const std::uint32_t dayOfMonth = day % 100;
        if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31)
            return {nullptr, nullptr};
        if (day / 10000 != lastYear) {
            lastYear = day / 10000;
            auto &year = years[lastYear];
            if (!year)
                year = std::make_unique<YearLabels>();
            last = year.get();
        }
        const std::size_t at = (month - 1) * 31 + dayOfMonth - 1;
        return {&last->days[at], &last->made[at]};
    }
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
        cache.years.clear();
        cache.lastYear = ~std::uint32_t(0);
        cache.last = nullptr;
        cache.labels.clear();
        cache.todayKey = std::string(todayKey);
    }
    const std::uint32_t day = plainDay(dayKey);
    const auto [slot, made] = day != 0 ? cache.slot(day) : std::pair<QString *, bool *>{nullptr, nullptr};
    if (slot) {
        if (*made)
            return *slot;
    } else if (const auto found = cache.labels.find(std::string(dayKey)); found != cache.labels.end()) {
        return found->second;
    }
    const QDate date = parseDay(dayKey);
    QString label;
    if (!date.isValid())
        label = records::qstr(dayKey);
    else if (dayKey.starts_with(yearPrefix))
        label = feedWeekdayLabel(dayKey);
    else
        label = ui::DateText::weekdayDayWithYear(date);
    if (slot) {
        *slot = label;
        *made = true;
    } else {
        cache.labels.emplace(std::string(dayKey), label);
    }
    return label;
}

} // namespace fenlark::transactions
