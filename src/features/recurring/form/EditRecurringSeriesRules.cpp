#include "features/recurring/form/EditRecurringSeriesRules.h"

#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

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

QString askAboutLabel(std::string_view displayName)
{
    const std::string_view trimmed = records::trimmedWhitespaceAndNewlines(displayName);
    return trimmed.empty() ? formTr("This item") : qstr(trimmed);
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
