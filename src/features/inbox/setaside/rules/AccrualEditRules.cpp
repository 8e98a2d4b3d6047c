/*
 * Turns a stored set-aside into form texts, judges those texts and turns them into the arguments
 * of an update. The draft keeps the text as typed, so each rule parses it anew: plainDecimalOf
 * reads the amount, intervalMonths the schedule, and monthlyPreview divides one by the other. The
 * checks and the arguments use the same readers, so a text means the same in the preview, on save
 * and in the call. accrualUpdateArgs expects a draft that accrualRefusal let through, because it
 * silently leaves out a value it can't use.
 */
#include "features/inbox/setaside/rules/AccrualEditRules.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountEntry.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace fenlark::inbox {

namespace {

struct EditTr
{
    Q_DECLARE_TR_FUNCTIONS(AccrualEditPanel)
};

// Only spaces and tabs: the amount and interval fields are one line.
QString trimmedOfSpaces(const QString &text)
{
    // The two ends close in on each other and stop where they meet, so a text of blanks alone
    // gives an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// Escapes before adding the tags, so that a "<" or "&" in the text is shown and not read as
// markup.
QString bold(const QString &text)
{
    return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>");
}

QString dayKey(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> dayOf(const QString &text)
{
    const QDate date = ui::DateText::dayOfKey(text);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

const std::vector<AccrualFrequency> &accrualFrequencies()
{
    // The values are what the draft stores and the update sends, so they aren't translated. The
    // labels are only marked for translation here: the table is built once, and translating in it
    // would freeze the language of the first call.
    static const std::vector<AccrualFrequency> table{
        {"annual", QT_TRANSLATE_NOOP("AccrualEditPanel", "Annual"), 12},
        {"semiannual", QT_TRANSLATE_NOOP("AccrualEditPanel", "Every 6 months"), 6},
        {"quarterly", QT_TRANSLATE_NOOP("AccrualEditPanel", "Quarterly"), 3},
        {"monthly", QT_TRANSLATE_NOOP("AccrualEditPanel", "Monthly"), 1},
        {"custom", QT_TRANSLATE_NOOP("AccrualEditPanel", "Custom"), std::nullopt},
    };
    return table;
}

// The context must equal the one in the table's marks, or the lookup finds nothing and the source
// text is shown.
QString accrualFrequencyLabel(const AccrualFrequency &frequency)
{
    return QCoreApplication::translate("AccrualEditPanel", frequency.label);
}

AccrualDraft accrualDraftOf(const AccrualItem &item, QDate today)
{
    AccrualDraft draft;
    draft.name = QString::fromStdString(item.name.str());
    draft.frequency = QString::fromStdString(item.frequency.str());
    // Whole months, the fraction dropped; what is no number of months starts empty.
    const double months = item.intervalMonths;
    // The bound keeps the conversion to qint64 within range. An interval of 2.9 opens as "2", and
    // NaN leaves the text empty.
    if (std::isfinite(months) && std::abs(months) < 1e9)
        draft.customInterval = QString::number(qint64(std::trunc(months)));
    if (item.expectedAmount && std::isfinite(*item.expectedAmount))
        draft.amount = QString::number(*item.expectedAmount, 'f', QLocale::FloatingPointShortest);
    // Follows the presence of the amount, not its text: an amount that is present but not finite
    // opens as an empty field with this flag off.
    draft.notSureYet = !item.expectedAmount.has_value();
    draft.nextDueDate = dayKey(dayOf(QString::fromStdString(item.nextDueDate.str())).value_or(today));
    return draft;
}

std::optional<int> wholeNumberOf(const QString &text)
{
    // The pattern settles the shape and toInt the range: " +6 " gives 6, "6.0" and an empty text
    // give none, and "3000000000" matches but does not fit an int, so it gives none too.
    static const QRegularExpression shape(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = trimmedOfSpaces(text);
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Reads with the C locale whatever the user's own, which matches the form accrualDraftOf writes.
// Blanks are cut here, by the same rule as in the interval field.
std::optional<double> plainDecimalOf(const QString &text)
{
    ui::AmountEntry::Rules rules;
    rules.signs = true;
    rules.trims = false;
    rules.centsFit = false;
    return ui::AmountEntry::read(trimmedOfSpaces(text), QLocale::c(), rules).amount;
}

std::optional<int> intervalMonths(const AccrualDraft &draft)
{
    for (const AccrualFrequency &frequency : accrualFrequencies()) {
        if (draft.frequency != QLatin1String(frequency.value))
            continue;
        // "quarterly" gives 3 even when the custom text says "7"; "custom" with "7" gives 7. Zero
        // and negative numbers are passed on, so callers must check the range themselves.
        return frequency.months ? frequency.months : wholeNumberOf(draft.customInterval);
    }
    return std::nullopt;
}

std::optional<double> monthlyPreview(const AccrualDraft &draft)
{
    if (draft.notSureYet)
        return std::nullopt;
    const std::optional<double> amount = plainDecimalOf(draft.amount);
    const std::optional<int> months = intervalMonths(draft);
    // Refusing zero months here also guards the division: 1200 over 12 months gives 100. The upper
    // limits are not applied, so 1200 over 240 months previews 5 although accrualRefusal turns
    // that interval down.
    if (!amount || *amount <= 0 || !months || *months <= 0)
        return std::nullopt;
    return *amount / *months;
}

AccrualPreview accrualPreview(const AccrualDraft &draft)
{
    if (const std::optional<double> monthly = monthlyPreview(draft)) {
        // A monthly value exists only when both readers succeeded on this same draft, so both
        // results can be dereferenced without a further check.
        const int months = *intervalMonths(draft);
        const QString amount = bold(ui::MoneyText::full(*plainDecimalOf(draft.amount)));
        const QString perMonth = bold(EditTr::tr("%1/mo").arg(ui::MoneyText::full(*monthly)));
        // tr() fills in %n with the months and picks the plural form, leaving %1 and %2 for the
        // two bold money texts.
        const QString sentence = EditTr::tr("%1 every %n month(s) → %2 set aside", nullptr, months);
        return {true, sentence.arg(amount, perMonth)};
    }
    // A blank amount is treated like "not sure yet" and gets the longer explanation; a typed text
    // that can't be used, such as "abc" or "0", gets the short hint below.
    if (draft.notSureYet || trimmedOfSpaces(draft.amount).isEmpty())
        return {false, EditTr::tr("No amount yet — we'll track the schedule and start setting aside once the first bill teaches us the "
                              "amount.")
                           .toHtmlEscaped()};
    return {false, EditTr::tr("Enter an amount to preview the monthly set-aside.").toHtmlEscaped()};
}

std::optional<AccrualRefusal> accrualRefusal(const AccrualDraft &draft)
{
    // Uses the same trimming as accrualUpdateArgs, so a name that passes is not sent empty.
    if (draft.name.trimmed().isEmpty())
        return AccrualRefusal{EditTr::tr("Name required"), EditTr::tr("Give this expense a name, like State Farm or Property tax.")};
    const std::optional<int> months = intervalMonths(draft);
    // The fixed frequencies pass by their table months, so this refuses a bad custom text or a
    // frequency that is not in the table.
    if (!months || *months < 1)
        return AccrualRefusal{EditTr::tr("Check the schedule"), EditTr::tr("The interval must be a whole number of months, at least 1.")};
    if (*months > kMaxIntervalMonths)
        return AccrualRefusal{EditTr::tr("Check the schedule"), EditTr::tr("The interval can be at most %1 months.").arg(kMaxIntervalMonths)};
    // A blank amount passes without "not sure yet". Both upper limits are inclusive: 120 months
    // and an amount of exactly 1e12 are accepted.
    if (!draft.notSureYet && !trimmedOfSpaces(draft.amount).isEmpty()) {
        const std::optional<double> amount = plainDecimalOf(draft.amount);
        if (!amount || *amount <= 0)
            return AccrualRefusal{EditTr::tr("Check the amount"), EditTr::tr("Enter an amount greater than zero, or choose “not sure yet”.")};
        if (*amount > kMaxExpectedAmount)
            return AccrualRefusal{EditTr::tr("Check the amount"),
                                  EditTr::tr("Enter an amount of at most %1.").arg(ui::MoneyText::full(kMaxExpectedAmount))};
    }
    return std::nullopt;
}

backend::BackendArgs accrualUpdateArgs(const std::string &accrualId, const AccrualDraft &draft)
{
    backend::BackendArgs args;
    args.set("accrualId", accrualId);
    args.set("name", draft.name.trimmed().toStdString());
    args.set("frequency", draft.frequency.toStdString());
    args.set("nextDueDate", draft.nextDueDate.toStdString());
    // A fixed frequency is sent without a number of months, even though the draft's custom text
    // holds one.
    if (draft.frequency == QLatin1String("custom"))
        if (const std::optional<int> months = intervalMonths(draft))
            args.set("intervalMonths", double(*months));
    // There are three outcomes: "not sure yet" asks for the amount to be cleared, a positive
    // amount is sent, and a blank one adds neither argument.
    if (draft.notSureYet) {
        args.set("clearExpectedAmount", true);
    } else if (const std::optional<double> amount = plainDecimalOf(draft.amount); amount && *amount > 0) {
        args.set("expectedAmount", *amount);
    }
    return args;
}

// The monthly amount is passed in and not worked out here, so the caller must have taken it from
// this same draft.
QString accrualSavedDescription(const AccrualDraft &draft, std::optional<double> monthly)
{
    const QString name = draft.name.trimmed();
    if (!monthly)
        return name;
    // Both texts are filled in by one arg() call, so a "%2" inside a name is left as it is.
    return EditTr::tr("%1 · %2/mo").arg(name, ui::MoneyText::full(*monthly));
}

} // namespace fenlark::inbox
