#include "features/recurring/form/EditRecurringSeriesRules.h"

#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace fenlark::recurring::form {

namespace {

using records::qstr;

QString formTr(const char *text)
{
    return QCoreApplication::translate("EditRecurringSeries", text);
}

const SeriesOption *find(const std::vector<SeriesOption> &options, std::string_view value)
{
    for (const auto &option : options)
        if (value == option.value)
            return &option;
    return nullptr;
}

// The whole text as a number in the C syntax (sign, point, exponent); blanks or any other
// character make it unreadable.
std::optional<double> readNumber(const std::string &text)
{
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const char *first = text.data();
    const char *last = first + text.size();
    // from_chars takes no leading "+", which the C syntax allows.
    if (*first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// An optional sign and decimal digits only.
std::optional<long long> readWholeNumber(std::string_view text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = qstr(text);
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const long long value = t.toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

} // namespace

std::vector<SeriesOption> kindOptions()
{
    return {{"subscription", formTr("Subscription"), "repeat"},
            {"bill", formTr("Bill"), "file-text"},
            {"paycheck", formTr("Paycheck"), "banknote"},
            {"transfer", formTr("Transfer"), "arrow-left-right"},
            {"other", formTr("Other recurring"), "history"}};
}

std::vector<SeriesOption> cadenceOptions()
{
    return {{"weekly", formTr("Weekly"), ""},
            {"biweekly", formTr("Every 2 weeks"), ""},
            {"semimonthly", formTr("Twice a month"), ""},
            {"fourweekly", formTr("Every 4 weeks"), ""},
            {"monthly", formTr("Monthly"), ""},
            {"quarterly", formTr("Quarterly"), ""},
            {"semiannual", formTr("Every 6 months"), ""},
            {"annual", formTr("Yearly"), ""},
            {"irregular", formTr("Irregular"), ""}};
}

QString kindLabel(std::string_view kind)
{
    const auto options = kindOptions();
    const auto *option = find(options, kind);
    return option ? option->label : qstr(kind);
}

const char *kindIcon(std::string_view kind)
{
    const auto options = kindOptions();
    const auto *option = find(options, kind);
    return option ? option->icon : "repeat";
}

QString cadenceLabel(std::string_view cadence)
{
    const auto options = cadenceOptions();
    const auto *option = find(options, cadence);
    return option ? option->label : qstr(cadence);
}

bool hasDayOfMonth(std::string_view cadence)
{
    return cadence == "monthly";
}

QString amountFieldText(double amount)
{
    return QString::asprintf("%.2f", amount);
}

QString dayFieldText(const std::optional<std::int64_t> &day)
{
    return day ? QString::number(*day) : QString();
}

QString askAboutLabel(std::string_view displayName)
{
    const std::string_view trimmed = records::trimmedWhitespaceAndNewlines(displayName);
    return trimmed.empty() ? formTr("This item") : qstr(trimmed);
}

backend::BackendArgs SeriesUpdate::arguments(std::string_view seriesId) const
{
    backend::BackendArgs args;
    args.set("seriesId", std::string(seriesId));
    args.setIfGiven("customName", customName);
    args.setIfGiven("kind", kind);
    args.setIfGiven("cadence", cadence);
    args.setIfGiven("expectedAmount", expectedAmount);
    args.setIfGiven("expectedDayOfMonth", expectedDayOfMonth);
    return args;
}

std::variant<QString, SeriesUpdate> seriesUpdate(const records::RecurringSeriesItem &series, const SeriesInput &input)
{
    const std::string name = input.name.toStdString();
    const std::string_view trimmedName = records::trimmedWhitespaceAndNewlines(name);
    if (trimmedName.empty())
        return formTr("Enter a name.");

    // A decimal comma reads as a point.
    const std::optional<double> amount = readNumber(QString(input.amountText).replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
    if (!amount || !std::isfinite(*amount) || *amount <= 0)
        return formTr("Enter an amount greater than zero.");

    std::optional<long long> day;
    if (hasDayOfMonth(input.cadence)) {
        const std::string dayText = input.dayText.toStdString();
        const std::string_view trimmedDay = records::trimmedWhitespace(dayText);
        if (!trimmedDay.empty()) {
            day = readWholeNumber(trimmedDay);
            if (!day || *day < 1 || *day > 31)
                return formTr("Day of month must be between 1 and 31.");
        }
    }

    SeriesUpdate update;
    if (trimmedName != records::trimmedWhitespaceAndNewlines(series.displayName.view()))
        update.customName = std::string(trimmedName);
    if (input.kind != series.kind.view())
        update.kind = input.kind;
    if (input.cadence != series.cadence.view())
        update.cadence = input.cadence;
    if (*amount != series.expectedAmount)
        update.expectedAmount = *amount;
    // No day is no change: a stored day is never cleared from here.
    if (day && (!series.expectedDayOfMonth || *series.expectedDayOfMonth != *day))
        update.expectedDayOfMonth = double(*day);
    return update;
}

QString historyDateLabel(std::string_view day)
{
    const QString text = qstr(day);
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // The whole text must be the day: the reader takes "2025-3-7" too.
    if (!date.isValid() || date.toString(QStringLiteral("yyyy-MM-dd")) != text)
        return text;
    return QLocale().toString(date, formTr("MMM d, yyyy"));
}

} // namespace fenlark::recurring::form
