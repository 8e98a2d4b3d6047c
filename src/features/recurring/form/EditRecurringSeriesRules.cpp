/*
 * Builds the form's lists of kinds and cadences anew on each call, so their labels are in the
 * language current at that moment, and derives labels, icons and the day rule from raw values.
 * Lookups search such a list for an exact match; on a miss the callers fall back to the raw text
 * or to a default icon.
 */
#include "features/recurring/form/EditRecurringSeriesRules.h"

#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

namespace fenlark::recurring::form {

namespace {

using records::qstr;

// Gives the free functions a tr(), with "EditRecurringSeries" as the context their translations
// are filed under.
struct FormTr
{
    Q_DECLARE_TR_FUNCTIONS(EditRecurringSeries)
};

// The result points into options, so callers hold the list in a local for as long as they use it.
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
    return {{"subscription", FormTr::tr("Subscription"), "repeat"},
            {"bill", FormTr::tr("Bill"), "file-text"},
            {"paycheck", FormTr::tr("Paycheck"), "banknote"},
            {"transfer", FormTr::tr("Transfer"), "arrow-left-right"},
            {"other", FormTr::tr("Other recurring"), "history"}};
}

std::vector<SeriesOption> cadenceOptions()
{
    return {{"weekly", FormTr::tr("Weekly"), ""},
            {"biweekly", FormTr::tr("Every 2 weeks"), ""},
            {"semimonthly", FormTr::tr("Twice a month"), ""},
            {"fourweekly", FormTr::tr("Every 4 weeks"), ""},
            {"monthly", FormTr::tr("Monthly"), ""},
            {"quarterly", FormTr::tr("Quarterly"), ""},
            {"semiannual", FormTr::tr("Every 6 months"), ""},
            {"annual", FormTr::tr("Yearly"), ""},
            {"irregular", FormTr::tr("Irregular"), ""}};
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
    // The icon points to a string literal and so outlives the local list.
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
    // "semimonthly" gives false too: it is a cadence of its own.
    return cadence == "monthly";
}

QString askAboutLabel(std::string_view displayName)
{
    const std::string_view trimmed = records::trimmedWhitespaceAndNewlines(displayName);
    // A name of nothing but spaces trims to empty and also gives "This item".
    return trimmed.empty() ? FormTr::tr("This item") : qstr(trimmed);
}

QString historyDateLabel(std::string_view day)
{
    const QString text = qstr(day);
    const QDate date = ui::DateText::dayOfKey(day);
    return date.isValid() ? ui::DateText::dayWithYear(date) : text;
}

} // namespace fenlark::recurring::form
