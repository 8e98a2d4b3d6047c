/*
 * Turns the ISO month and day keys of transactions into US English headings and remembers each
 * result. Both label functions parse through `parseDay` and fall back to the key's own text when
 * it is no real date. Their caches are function statics without a lock, so calls must stay on one
 * thread.
 */
#include "features/transactions/feed/FeedLabels.h"

#include <QDate>
#include <QLocale>

#include <string>
#include <unordered_map>

namespace fenlark::transactions {

namespace {

const QLocale &usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QDate parseDay(std::string_view key)
{
    return QDate::fromString(QString::fromUtf8(key.data(), qsizetype(key.size())), QStringLiteral("yyyy-MM-dd"));
}

QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

struct DayLabels
{
    std::string todayKey;
    std::unordered_map<std::string, QString> labels;
};

} // namespace

QString feedMonthLabel(std::string_view monthKey)
{
    static std::unordered_map<std::string, QString> cache;
    const std::string key(monthKey);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // A month has no day to parse, so the first is added: "2024-03" becomes "2024-03-01" and reads
    // "March 2024".
    const QDate date = parseDay(key + "-01");
    const QString label = date.isValid() ? usEnglish().toString(date, QStringLiteral("MMMM yyyy")) : keyText(monthKey);
    cache.emplace(key, label);
    return label;
}

QString feedDayLabel(std::string_view dayKey, std::string_view todayKey, std::string_view yearPrefix)
{
    if (dayKey == todayKey)
        return QStringLiteral("Today");
    static DayLabels cache;
    // The year is left out relative to today, so a new today drops every label. `yearPrefix` is
    // not part of the key and must follow from `todayKey`.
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
        label = keyText(dayKey);
    else if (dayKey.starts_with(yearPrefix))
        label = usEnglish().toString(date, QStringLiteral("dddd, MMM d"));
    else
        label = usEnglish().toString(date, QStringLiteral("dddd, MMM d, yyyy"));
    cache.labels.emplace(key, label);
    return label;
}

} // namespace fenlark::transactions
