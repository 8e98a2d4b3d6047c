/*
 * Supplies the edit panel's wording and small decisions as free functions without state. Two
 * constant tables pair each kind and cadence value with its label and icon name, and serve both
 * the option lists and the labels of the current choice. The other functions turn raw series,
 * amount, day and history data into display text, with fallbacks where the input can be empty or
 * unreadable.
 */
#include "features/recurring/panels/RecurringEditPanelRules.h"

#include "features/recurring/rules/RecurringSeriesEdit.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace fenlark::recurring {

namespace {

// Gives tr() the same RecurringEditPanel context that the tables' QT_TRANSLATE_NOOP marks use, so
// both kinds of text share one translation context.
struct PanelTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringEditPanel)
};

QString panelText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct PanelOptionSpec
{
    const char *value;
    const char *label;
    const char *lucide;
};

// QT_TRANSLATE_NOOP only marks the labels for extraction; the constant keeps the source text,
// which is translated when read. The order here is the order of the options.
constexpr PanelOptionSpec kKinds[] = {
    {"subscription", QT_TRANSLATE_NOOP("RecurringEditPanel", "Subscription"), "repeat"},
    {"bill", QT_TRANSLATE_NOOP("RecurringEditPanel", "Bill"), "receipt-text"},
    {"paycheck", QT_TRANSLATE_NOOP("RecurringEditPanel", "Paycheck"), "banknote"},
    {"transfer", QT_TRANSLATE_NOOP("RecurringEditPanel", "Transfer"), "arrow-left-right"},
    {"other", QT_TRANSLATE_NOOP("RecurringEditPanel", "Other recurring"), "calendar-clock"},
};

constexpr PanelOptionSpec kCadences[] = {
    {"weekly", QT_TRANSLATE_NOOP("RecurringEditPanel", "Weekly"), ""},
    {"biweekly", QT_TRANSLATE_NOOP("RecurringEditPanel", "Every 2 weeks"), ""},
    {"semimonthly", QT_TRANSLATE_NOOP("RecurringEditPanel", "Twice a month"), ""},
    {"fourweekly", QT_TRANSLATE_NOOP("RecurringEditPanel", "Every 4 weeks"), ""},
    {"monthly", QT_TRANSLATE_NOOP("RecurringEditPanel", "Monthly"), ""},
    {"quarterly", QT_TRANSLATE_NOOP("RecurringEditPanel", "Quarterly"), ""},
    {"semiannual", QT_TRANSLATE_NOOP("RecurringEditPanel", "Every 6 months"), ""},
    {"annual", QT_TRANSLATE_NOOP("RecurringEditPanel", "Yearly"), ""},
    {"irregular", QT_TRANSLATE_NOOP("RecurringEditPanel", "Irregular"), ""},
};

// Translates at each call, so the labels follow the translators installed at that moment. N comes
// from the array itself, so a new table entry needs no count changed.
template <std::size_t N>
std::vector<RecurringPanelOption> panelOptions(const PanelOptionSpec (&specs)[N])
{
    std::vector<RecurringPanelOption> out;
    out.reserve(N);
    for (const auto &spec : specs)
        out.push_back({QString::fromLatin1(spec.value), QCoreApplication::translate("RecurringEditPanel", spec.label),
                       QString::fromLatin1(spec.lucide)});
    return out;
}

// Matches the whole value, case included, and returns a pointer into the constant table, or null
// for a value it does not list.
template <std::size_t N>
const PanelOptionSpec *findPanelOption(const PanelOptionSpec (&specs)[N], const QString &value)
{
    const auto *found = std::find_if(std::begin(specs), std::end(specs), [&value](const PanelOptionSpec &spec) {
        return value == QLatin1StringView(spec.value);
    });
    return found == std::end(specs) ? nullptr : found;
}

} // namespace

std::vector<RecurringPanelOption> recurringKindOptions()
{
    return panelOptions(kKinds);
}

std::vector<RecurringPanelOption> recurringCadenceOptions()
{
    return panelOptions(kCadences);
}

QString kindTriggerIcon(const QString &kind)
{
    const PanelOptionSpec *spec = findPanelOption(kKinds, kind);
    return QString::fromLatin1(spec ? spec->lucide : "repeat");
}

QString kindTriggerLabel(const QString &kind)
{
    const PanelOptionSpec *spec = findPanelOption(kKinds, kind);
    return spec ? QCoreApplication::translate("RecurringEditPanel", spec->label) : kind;
}

QString cadenceTriggerLabel(const QString &cadence)
{
    const PanelOptionSpec *spec = findPanelOption(kCadences, cadence);
    return spec ? QCoreApplication::translate("RecurringEditPanel", spec->label) : cadence;
}

std::vector<RecurringLifecycleButton> lifecycleButtons(const std::optional<std::string> &lifecycle)
{
    const RecurringLifecycleButton pause{PanelTr::tr("Pause tracking"), QStringLiteral("paused")};
    const RecurringLifecycleButton resume{PanelTr::tr("Resume tracking"), QStringLiteral("active")};
    const RecurringLifecycleButton archive{PanelTr::tr("Archive"), QStringLiteral("archived")};
    // A series with no lifecycle counts as tracked, so it offers pause and archive. "archived"
    // offers only resume, and a set value other than that, such as "paused", offers resume and
    // archive.
    if (!lifecycle)
        return {pause, archive};
    if (*lifecycle == "archived")
        return {resume};
    return {resume, archive};
}

QString lifecycleToastTitle(const QString &lifecycle)
{
    if (lifecycle == u"active")
        return PanelTr::tr("Series resumed");
    if (lifecycle == u"paused")
        return PanelTr::tr("Series paused");
    // Values other than "active" and "paused" end here, not just "archived".
    return PanelTr::tr("Series archived");
}

QString amountDisplayText(const QString &amountText)
{
    // Text that cannot be read as an amount is shown as zero.
    return ui::MoneyText::full(readSeriesAmount(SeriesEditForm::Panel, amountText).value_or(0));
}

QString normalizedAmountText(const QString &amountText)
{
    const auto amount = readSeriesAmount(SeriesEditForm::Panel, amountText);
    // QString::number writes a dot and two decimals whatever the locale: an amount read as 12.5
    // becomes "12.50". Unreadable text is returned unchanged, so what the user typed is kept.
    return amount ? QString::number(*amount, 'f', 2) : amountText;
}

QString dayDisplayText(const QString &dayText)
{
    return dayText.isEmpty() ? PanelTr::tr("Choose day") : dayText;
}

QString askAboutLabel(const std::string &displayName)
{
    const QString trimmed = panelText(displayName).trimmed();
    return trimmed.isEmpty() ? PanelTr::tr("This item") : trimmed;
}

QString historyCountText(int count)
{
    return PanelTr::tr("%1 linked").arg(QString::number(count));
}

QString historyDateText(const std::string &date)
{
    const QDate day = ui::DateText::dayOfKey(date);
    return day.isValid() ? ui::DateText::dayWithYear(day) : panelText(date);
}

RecurringHistoryRowLook historyRowLook(const records::RecurringHistoryItem &item)
{
    RecurringHistoryRowLook look;
    look.title = panelText(item.merchantName ? item.merchantName->view() : item.description.view());
    // Both values go into one arg() call, so a percent sign in either is not taken for a
    // placeholder.
    look.subtitle = PanelTr::tr("%1 · %2").arg(historyDateText(item.date.str()), panelText(item.account.name.view()));
    look.amountText = ui::MoneyText::full(item.amount);
    // The limit is half a cent: 0.004 does not count as positive, while 0.01 does.
    look.isPositive = item.amount >= 0.005;
    look.icon = item.category.icon ? panelText(item.category.icon->view()) : QString();
    if (item.category.color)
        look.dotColor = ui::kit::colorFromHex(panelText(item.category.color->view()), ui::kit::HexDigits::ThreeOrSix);
    return look;
}

} // namespace fenlark::recurring
