/*
 * Opens a series' editable fields as text, checks what was typed and works out which fields to
 * send. The check stops at the first refusal, and only a form that passes all of them is compared
 * with the series. That comparison formats the stored series again with the function that opened
 * the fields, so an untouched field equals its opening text. The resulting changes then turn
 * themselves into the backend's arguments.
 */
#include "features/recurring/rules/RecurringSeriesEdit.h"

#include "ui/controls/AmountEntry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>

namespace fenlark::recurring {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no translation.
constexpr const char *kEditContext = "RecurringSeriesEdit";

// With the default of -1 Qt treats the text as having no count and leaves any %n as it stands.
QString editTr(const char *text, int n = -1)
{
    return QCoreApplication::translate(kEditContext, text, nullptr, n);
}

// Space and tab alone count as blank; a line break or a no-break space stays in the text.
bool isEditBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimmedEditBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isEditBlank(text.at(start)))
        ++start;
    while (end > start && isEditBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString editText(const records::Text &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString composedText(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// The finder starts at 0 and returns -1 past the end, so each positive result closes one grapheme,
// and an empty text counts 0.
qsizetype editGraphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The amount text as the form reads it: the panel forgives the blanks around it.
QString editAmountText(SeriesEditForm form, const QString &text)
{
    return form == SeriesEditForm::Panel ? trimmedEditBlanks(text) : text;
}

// A whole number of at most 64 bits: an optional sign and ASCII digits, nothing else.
std::optional<qint64> readWholeDay(const QString &text)
{
    // \z matches at the very end only, where $ would also let a final line break through.
    static const QRegularExpression whole(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Digits alone do not ensure a fit: a number beyond 64 bits fails the conversion and gives
    // none.
    return ok ? std::optional(value) : std::nullopt;
}

// Holds untranslated source texts; they are translated when a refusal is made, so these static
// tables do not fix a language.
struct EditTexts
{
    const char *emptyName;
    const char *longName;
    const char *badAmount;
    const char *largeAmount;
    const char *badDay;
};

const EditTexts &editTextsOf(SeriesEditForm form)
{
    static const EditTexts panel{
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Enter a name"),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Use a name of at most %n characters"),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Enter an amount greater than zero"),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Enter a smaller amount"),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Day of month must be 1–31"),
    };
    static const EditTexts route{
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Enter a name."),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Use a name of at most %n characters."),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Enter an amount greater than zero."),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Enter a smaller amount."),
        QT_TRANSLATE_NOOP("RecurringSeriesEdit", "Day of month must be between 1 and 31."),
    };
    return form == SeriesEditForm::Panel ? panel : route;
}

SeriesEdit editRefused(QString message)
{
    return {std::move(message), {}};
}

} // namespace

// QString::number writes a decimal point in every locale, which is the form readSeriesAmount takes
// back.
SeriesEditFields seriesEditFields(const records::RecurringSeriesItem &series)
{
    return {
        editText(series.displayName),
        editText(series.kind),
        editText(series.cadence),
        QString::number(series.expectedAmount, 'f', 2),
        series.expectedDayOfMonth ? QString::number(*series.expectedDayOfMonth) : QString(),
    };
}

bool SeriesEditChanges::isEmpty() const
{
    return !customName && !kind && !cadence && !expectedAmount && !expectedDayOfMonth;
}

backend::BackendArgs SeriesEditChanges::arguments(const std::string &seriesId) const
{
    const auto text = [](const std::optional<QString> &value) {
        return value ? std::optional(value->toStdString()) : std::nullopt;
    };
    backend::BackendArgs args;
    args.set("seriesId", seriesId)
        .setIfGiven("customName", text(customName))
        .setIfGiven("kind", text(kind))
        .setIfGiven("cadence", text(cadence))
        .setIfGiven("expectedAmount", expectedAmount)
        .setIfGiven("expectedDayOfMonth", expectedDayOfMonth);
    return args;
}

std::optional<double> readSeriesAmount(SeriesEditForm form, const QString &typed)
{
    QString text = editAmountText(form, typed);
    const qsizetype commas = text.count(u',');
    if (commas > 0) {
        static const QRegularExpression decimalComma(QStringLiteral(",[0-9]{1,2}\\z"));
        // "12,5" goes on as "12.5", while "1,234" has three digits after its comma and is refused
        // instead of being read as 1.234.
        if (commas > 1 || !decimalComma.match(text).hasMatch())
            return std::nullopt;
        text.replace(u',', u'.');
    }
    ui::AmountEntry::Rules rules;
    rules.signs = true;
    rules.exponent = true;
    // The panel's blanks are already gone at this point, and the route form is meant to forgive
    // none.
    rules.trims = false;
    rules.centsFit = false;
    return ui::AmountEntry::read(text, QLocale::c(), rules).amount;
}

QString limitedSeriesName(const QString &name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    // After the loop, end is the position behind the last grapheme allowed, counted in UTF-16
    // units as left() needs it. A name that runs out of boundaries earlier is returned whole.
    for (int count = 0; count < kSeriesNameMaxLength; ++count) {
        const qsizetype next = finder.toNextBoundary();
        if (next <= 0)
            return name;
        end = next;
    }
    return end < name.size() ? name.left(end) : name;
}

SeriesEdit seriesEdit(SeriesEditForm form, const records::RecurringSeriesItem &series, const SeriesEditFields &fields)
{
    const EditTexts &texts = editTextsOf(form);

    const QString name = fields.name.trimmed();
    if (name.isEmpty())
        return editRefused(editTr(texts.emptyName));
    // A stored name that is already longer is not the user's doing and blocks nothing.
    const bool renamed = composedText(name) != composedText(editText(series.displayName).trimmed());
    // The length is checked on a real rename only, so a series with an overlong stored name can
    // still have its amount corrected.
    if (renamed && editGraphemeCount(name) > kSeriesNameMaxLength)
        return editRefused(editTr(texts.longName, kSeriesNameMaxLength));

    const auto amount = readSeriesAmount(form, fields.amountText);
    // Written as a negated comparison so that a NaN would be refused too.
    if (!amount || !(*amount > 0))
        return editRefused(editTr(texts.badAmount));
    if (*amount > kSeriesAmountMax)
        return editRefused(editTr(texts.largeAmount));

    // Taken from the field and not from the stored series, so a switch to monthly can send a day
    // in the same save.
    const bool monthly = fields.cadence == u"monthly";
    std::optional<qint64> day;
    // With a weekly cadence and "45" as the day, the panel refuses the save while the route form
    // ignores the text.
    if (form == SeriesEditForm::Panel || monthly) {
        const QString dayText = trimmedEditBlanks(fields.dayText);
        if (!dayText.isEmpty()) {
            day = readWholeDay(dayText);
            if (!day || *day < 1 || *day > 31)
                return editRefused(editTr(texts.badDay));
        }
    }

    const SeriesEditFields opened = seriesEditFields(series);
    SeriesEditChanges changes;
    // Composed forms serve the comparison alone; the name is sent as typed, trimmed.
    if (renamed)
        changes.customName = name;
    if (composedText(fields.kind) != composedText(opened.kind))
        changes.kind = fields.kind;
    if (composedText(fields.cadence) != composedText(opened.cadence))
        changes.cadence = fields.cadence;
    // Both tests are needed. For a stored 12.5, opened as "12.50", typing "12.5" changes the text
    // but not the number, so nothing is sent.
    if (editAmountText(form, fields.amountText) != opened.amountText && *amount != series.expectedAmount)
        changes.expectedAmount = *amount;
    // A stored series without a day differs from any given one, so its first day is sent; an empty
    // field leaves the stored day alone.
    if (monthly && day && series.expectedDayOfMonth != day)
        changes.expectedDayOfMonth = double(*day);
    return {std::nullopt, changes};
}

} // namespace fenlark::recurring
