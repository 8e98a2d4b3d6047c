/*
 * Finds the built-in preset that a free-form institution name stands for, and derives the letters
 * drawn for a name. Names and aliases are compared in one form, made by `normalizedKey`: `match`
 * scans the table for an equal key first and then, if allowed, for whole words. `preset` puts a
 * bounded cache behind a mutex in front of `match`. The table is built on first use and not
 * changed afterwards, so pointers into it can be handed out.
 */
#include "ui/kit/InstitutionBrand.h"

#include <QCache>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace fenlark::ui::kit::institutions {

namespace {

QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}

std::vector<InstitutionPreset> makePresets()
{
    const auto row = [](const char *id, const char *name, QColor color, bool artwork, QStringList aliases) {
        const QString display = QString::fromUtf8(name);
        // The values are positional and must follow the field order of InstitutionPreset. The
        // monogram is derived from the display name, so a row doesn't state it.
        return InstitutionPreset{QString::fromLatin1(id), display, color, artwork, std::move(aliases), monogramFor(display)};
    };
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    return {
        row("chase", "Chase", rgb(0.067, 0.478, 0.792), true, {s("chase"), s("jpmorgan chase"), s("j.p. morgan chase")}),
        row("bank-of-america", "Bank of America", rgb(0.004, 0.129, 0.412), true, {s("bank of america"), s("bofa")}),
        row("wells-fargo", "Wells Fargo", rgb(0.843, 0.118, 0.157), true, {s("wells fargo")}),
        row("american-express", "American Express", rgb(0.18, 0.467, 0.737), true, {s("american express"), s("amex")}),
        row("capital-one", "Capital One", rgb(0, 0.29, 0.502), false, {s("capital one")}),
        row("citi", "Citi", rgb(0.02, 0.427, 0.682), false, {s("citi"), s("citibank")}),
        row("discover", "Discover", rgb(1, 0.376, 0), true, {s("discover")}),
        row("us-bank", "U.S. Bank", rgb(0.09, 0.29, 0.494), false, {s("u s bank"), s("us bank"), s("u.s. bank")}),
        row("pnc", "PNC", rgb(0.929, 0.51, 0.129), true, {s("pnc"), s("pnc bank")}),
        row("ally", "Ally", rgb(0.396, 0.012, 0.376), false, {s("ally"), s("ally bank")}),
        row("apple", "Apple", QColor(Qt::black), true, {s("apple"), s("apple card")}),
        row("goldman-sachs", "Goldman Sachs", rgb(0.451, 0.6, 0.776), false,
            {s("goldman sachs"), s("marcus"), s("marcus by goldman sachs")}),
        row("x-money", "X Money", QColor(Qt::black), true, {s("x money"), s("x payments")}),
    };
}

// Marks count because a decomposed accent is a letter followed by a combining mark, which would
// otherwise split the word.
bool isWordCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return QChar::isLetterOrNumber(c);
    }
}

} // namespace

std::span<const InstitutionPreset> presets()
{
    static const std::vector<InstitutionPreset> table = makePresets();
    return table;
}

QString normalizedKey(QStringView name)
{
    // The spaces around "and" make "A&B" come out as "a and b"; surplus spaces collapse in the
    // loop below.
    const QString lowered = name.toString().toLower().replace(QLatin1Char('&'), QLatin1String(" and "));
    QString key;
    key.reserve(lowered.size());
    bool pendingSpace = false;
    // Code points, not UTF-16 units, so that a character stored as a surrogate pair is classified
    // whole.
    for (char32_t c : lowered.toUcs4()) {
        if (!isWordCharacter(c)) {
            // Separators before the first word are dropped here; one after the last word stays
            // pending and is never written.
            pendingSpace = !key.isEmpty();
            continue;
        }
        if (pendingSpace)
            key.append(QLatin1Char(' '));
        pendingSpace = false;
        key.append(QString::fromUcs4(&c, 1));
    }
    return key;
}

const InstitutionPreset *match(QStringView name, bool exactOnly)
{
    const QString key = normalizedKey(name);
    if (key.isEmpty())
        return nullptr;
    for (const InstitutionPreset &p : presets()) {
        if (normalizedKey(p.name) == key)
            return &p;
        for (const QString &alias : p.aliases)
            if (normalizedKey(alias) == key)
                return &p;
    }
    if (exactOnly)
        return nullptr;
    // Padding both sides turns a substring search into a whole-word search: "bank" is found in "
    // first bank " but not in " first banking ".
    const QString padded = QLatin1Char(' ') + key + QLatin1Char(' ');
    for (const InstitutionPreset &p : presets()) {
        for (const QString &alias : p.aliases) {
            const QString word = normalizedKey(alias);
            // Short aliases and "apple" name other things too often inside longer names.
            if (word.size() < 4 || word == QLatin1String("apple"))
                continue;
            if (padded.contains(QLatin1Char(' ') + word + QLatin1Char(' ')))
                return &p;
        }
    }
    return nullptr;
}

const InstitutionPreset *preset(const QString &name, bool exactOnly)
{
    static QMutex mutex;
    // Values are indices into the table, -1 for no match.
    static QCache<QString, int> cache(512);
    // The flag is part of the key because the same name can have a loose match and no exact one.
    const QString key = (exactOnly ? QStringLiteral("1|") : QStringLiteral("0|")) + name;
    const std::span<const InstitutionPreset> table = presets();
    {
        const QMutexLocker lock(&mutex);
        if (const int *index = cache.object(key))
            return *index < 0 ? nullptr : &table[std::size_t(*index)];
    }
    // The lock is not held during the search. Two threads may both miss on one name, but they find
    // the same entry and the later insert replaces the earlier.
    const InstitutionPreset *found = match(name, exactOnly);
    const QMutexLocker lock(&mutex);
    // The cache owns the int. Each entry has the default cost of 1, so up to 512 are kept.
    cache.insert(key, new int(found ? int(found - table.data()) : -1));
    return found;
}

QString monogramFor(QStringView name)
{
    const QString trimmed = name.trimmed().toString();
    // The empty test is needed because `all_of` is true for an empty range.
    const bool shortCapitals = trimmed.size() <= 3 && !trimmed.isEmpty() &&
                               std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isUpper(); });
    if (shortCapitals)
        return trimmed;
    QString letters;
    for (const QString &word : trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.front().isUpper())
            letters.append(word.front());
        if (letters.size() == 2)
            break;
    }
    // With no capitalised word, "river bank" gives "R"; text without a letter or digit gives an
    // empty string.
    if (letters.isEmpty()) {
        for (QChar c : trimmed) {
            if (c.isLetterOrNumber())
                return QString(c.toUpper());
        }
    }
    return letters;
}

} // namespace fenlark::ui::kit::institutions
