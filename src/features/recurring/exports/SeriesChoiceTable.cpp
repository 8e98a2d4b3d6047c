/*
 * Holds the kinds and cadences in two constant tables and answers from them: the choice lists walk
 * a table from top to bottom, while the label and icon lookups go through one exact search. Labels
 * stay untranslated in the tables and are translated on each call, so a call made after a language
 * change returns the new text. An unknown value is no error: the label functions hand back its raw
 * text.
 */
#include "features/recurring/exports/SeriesChoiceTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace fenlark::recurring {

namespace {

// Plain pointers to string literals let the table be constexpr; a QString is built only when a
// caller asks for one.
struct KindSpec
{
    const char *value;
    const char *label;
    const char *panelIcon;
    const char *formIcon;
};

// The order here is the order offered. QT_TRANSLATE_NOOP only marks a label for extraction, so its
// context must stay the one translated() passes, or no translation is found.
constexpr KindSpec kKinds[] = {
    {"subscription", QT_TRANSLATE_NOOP("SeriesChoices", "Subscription"), "repeat", "repeat"},
    {"bill", QT_TRANSLATE_NOOP("SeriesChoices", "Bill"), "receipt-text", "file-text"},
    {"paycheck", QT_TRANSLATE_NOOP("SeriesChoices", "Paycheck"), "banknote", "banknote"},
    {"transfer", QT_TRANSLATE_NOOP("SeriesChoices", "Transfer"), "arrow-left-right", "arrow-left-right"},
    {"other", QT_TRANSLATE_NOOP("SeriesChoices", "Other recurring"), "calendar-clock", "history"},
};

struct CadenceSpec
{
    const char *value;
    const char *label;
};

constexpr CadenceSpec kCadences[] = {
    {"weekly", QT_TRANSLATE_NOOP("SeriesChoices", "Weekly")},
    {"biweekly", QT_TRANSLATE_NOOP("SeriesChoices", "Every 2 weeks")},
    {"semimonthly", QT_TRANSLATE_NOOP("SeriesChoices", "Twice a month")},
    {"fourweekly", QT_TRANSLATE_NOOP("SeriesChoices", "Every 4 weeks")},
    {"monthly", QT_TRANSLATE_NOOP("SeriesChoices", "Monthly")},
    {"quarterly", QT_TRANSLATE_NOOP("SeriesChoices", "Quarterly")},
    {"semiannual", QT_TRANSLATE_NOOP("SeriesChoices", "Every 6 months")},
    {"annual", QT_TRANSLATE_NOOP("SeriesChoices", "Yearly")},
    {"irregular", QT_TRANSLATE_NOOP("SeriesChoices", "Irregular")},
};

QString translated(const char *label)
{
    return QCoreApplication::translate("SeriesChoices", label);
}

// Compares exactly and without building a QString: "bill" finds its row, "Bill" gives null. The
// result points into the static table, so it stays valid after the return.
template<class Spec, std::size_t N>
const Spec *find(const Spec (&specs)[N], QStringView value)
{
    const auto *found = std::find_if(std::begin(specs), std::end(specs),
                                     [value](const Spec &spec) { return value == QLatin1StringView(spec.value); });
    return found == std::end(specs) ? nullptr : found;
}

const char *iconOf(const KindSpec &spec, SeriesKindIcons icons)
{
    return icons == SeriesKindIcons::Form ? spec.formIcon : spec.panelIcon;
}

} // namespace

std::vector<SeriesChoice> seriesKindChoices(SeriesKindIcons icons)
{
    std::vector<SeriesChoice> choices;
    choices.reserve(std::size(kKinds));
    for (const KindSpec &spec : kKinds)
        choices.push_back({QString::fromLatin1(spec.value), translated(spec.label), QString::fromLatin1(iconOf(spec, icons))});
    return choices;
}

std::vector<SeriesChoice> seriesCadenceChoices()
{
    std::vector<SeriesChoice> choices;
    choices.reserve(std::size(kCadences));
    for (const CadenceSpec &spec : kCadences)
        choices.push_back({QString::fromLatin1(spec.value), translated(spec.label), QString()});
    return choices;
}

QString seriesKindLabel(QStringView kind)
{
    const KindSpec *spec = find(kKinds, kind);
    return spec ? translated(spec->label) : kind.toString();
}

QString seriesKindIcon(QStringView kind, SeriesKindIcons icons)
{
    const KindSpec *spec = find(kKinds, kind);
    // The fallback is the same for both icon sets, so an unknown kind looks like a subscription.
    return QString::fromLatin1(spec ? iconOf(*spec, icons) : "repeat");
}

QString seriesCadenceLabel(QStringView cadence)
{
    const CadenceSpec *spec = find(kCadences, cadence);
    return spec ? translated(spec->label) : cadence.toString();
}

} // namespace fenlark::recurring
