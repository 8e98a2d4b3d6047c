/*
 * Turns one typed question into a worked-out Reply by matching it against a fixed, ordered table
 * of patterns. answer() tidies the text and tries each pattern in turn; the handler behind a match
 * reads the household's records and may still decline, in which case the search goes on, then
 * falls to the item the question was asked about, and last to a help text. Handlers build wording
 * through ReplyText, which keeps plain text and chip segments in step. Changes are described in
 * the reply as a proposal card, a reminder or a memory, and planOf() flattens the whole into JSON
 * for whoever carries it out.
 */
#include "localbackend/functions/assistant/Responder.h"

#include "localbackend/functions/assistant/AskerZone.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/ledger/CategoryFold.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/functions/savings/SavingsGoals.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::assistant {

namespace paths {
// Ids go in as query values, encoded: a path names only what the table below builds.
static QString withQuery(const QString &path, const QString &key, const QString &value)
{
    // The value is percent-encoded before QUrlQuery gets it, since QUrlQuery reads percent
    // sequences in what it is given as already encoded. An id of a&b comes out as
    // /categories?categoryId=a%26b, so it can't start a second query item.
    QUrlQuery query;
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return path + u'?' + query.toString(QUrl::FullyEncoded);
}
QString category(const QString &id) { return withQuery(u"/categories"_s, u"categoryId"_s, id); }
QString account(const QString &id) { return withQuery(u"/accounts"_s, u"accountId"_s, id); }
QString transaction(const QString &id) { return withQuery(u"/transactions"_s, u"transaction"_s, id); }
QString recurring() { return u"/recurring"_s; }
QString savings() { return u"/savings"_s; }
QString review() { return u"/review"_s; }
QString analytics() { return u"/analytics"_s; }
} // namespace paths

namespace {

QDate monthStart(const QDate &day) { return QDate(day.year(), day.month(), 1); }

// The reply's text as plain text and as runs with entity chips.
class ReplyText
{
public:
    // Text added after text is joined to the last run, so two text runs never stand side by side
    // and a new run starts only at the beginning or after a chip. QJsonArray hands out values, not
    // references into itself, so the last run is copied out, lengthened and put back with
    // replace().
    void add(const QString &text)
    {
        m_text += text;
        if (!m_segments.isEmpty() && m_segments.last().toObject().value(u"kind"_s) == u"text"_s) {
            QJsonObject last = m_segments.last().toObject();
            last.insert(u"text"_s, last.value(u"text"_s).toString() + text);
            m_segments.replace(m_segments.size() - 1, last);
        } else {
            m_segments.append(QJsonObject{{u"kind"_s, u"text"_s}, {u"text"_s, text}});
        }
    }
    // The label goes into the plain text as well as the chip. That keeps one rule true: the text
    // runs and chip labels, read in order, spell exactly the plain text. Emoji and colour are left
    // out of the object when empty, so a reader can test for the key.
    void chip(const QString &entity, const QString &id, const QString &label, const QString &path, const QString &emoji = {},
              const QString &color = {})
    {
        m_text += label;
        QJsonObject chip{{u"kind"_s, u"entity"_s}, {u"entity"_s, entity}, {u"id"_s, id}, {u"label"_s, label}, {u"path"_s, path}};
        if (!emoji.isEmpty())
            chip.insert(u"emoji"_s, emoji);
        if (!color.isEmpty())
            chip.insert(u"color"_s, color);
        m_segments.append(chip);
    }
    void category(const QJsonObject &c)
    {
        chip(u"category"_s, idOf(c), c.value(u"name"_s).toString(), paths::category(idOf(c)), c.value(u"icon"_s).toString(),
             c.value(u"color"_s).toString());
    }
    // Copies what has been gathered so far over the reply's text and segments. Call it after the
    // last add() or chip(); anything added later stays in this object and doesn't reach the reply.
    void into(Reply &reply) const
    {
        reply.text = m_text;
        reply.segments = m_segments;
    }

private:
    QString m_text;
    QJsonArray m_segments;
};

// A period the question names, counted in whole months from the asker's day.
struct Period {
    // Both ends are included, and first must not be after last, or months() returns an empty list.
    // A single month has the two equal, which categorySpending tests to word its step.
    QDate first, last; // first days of the first and last month
    QString words;     // "last month", "in March 2025"
    QStringList months() const
    {
        QStringList out;
        for (QDate m = first; m <= last; m = m.addMonths(1))
            out << monthKey(m);
        return out;
    }
};

// Calendar order matters: periodIn takes the position plus one as the month's number, so "march"
// at index 2 becomes 3.
const QStringList kMonthNames{u"january"_s, u"february"_s, u"march"_s,     u"april"_s,   u"may"_s,      u"june"_s,
                              u"july"_s,    u"august"_s,   u"september"_s, u"october"_s, u"november"_s, u"december"_s};

// Reads digits or an English number word, which must be lower case. Anything else gives 0, because
// indexOf returns -1 and one is added; digits too large for an int end there too. Callers clamp
// the result, so an unknown word counts as their lower bound of 1.
int countWord(const QString &word)
{
    static const QStringList words{u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s,
                                   u"seven"_s, u"eight"_s, u"nine"_s, u"ten"_s, u"eleven"_s, u"twelve"_s};
    bool isNumber = false;
    const int n = word.toInt(&isNumber);
    return isNumber ? n : int(words.indexOf(word)) + 1;
}

// The first wording found wins, and a question that names no period is about the current month so
// far. Expects lower-case text, since the searches and patterns here are case-sensitive. A period
// that includes the current month ends with it, not with December.
Period periodIn(const QString &lower, const QDate &today)
{
    const QDate thisMonth = monthStart(today);
    if (lower.contains(u"last month"_s))
        return {thisMonth.addMonths(-1), thisMonth.addMonths(-1), u"last month"_s};
    if (lower.contains(u"last year"_s))
        return {QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 1), u"last year"_s};
    if (lower.contains(u"this year"_s))
        return {QDate(today.year(), 1, 1), thisMonth, u"so far this year"_s};
    static const QRegularExpression lastN(u"(?:last|past) (\\d+|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve) months"_s);
    if (const auto m = lastN.match(lower); m.hasMatch()) {
        // The count covers whole months already over, so the current one is left out: asked on 15
        // May 2025, "last 3 months" runs from February to April. The clamp keeps the range between
        // one month and two years, and turns "last 0 months" into last month.
        const int n = std::clamp(countWord(m.captured(1)), 1, 24);
        return {thisMonth.addMonths(-n), thisMonth.addMonths(-1), wording::counted(n, u"last month"_s, u"over the last %1 months"_s)};
    }
    static const QRegularExpression named(u"\\bin (january|february|march|april|may|june|july|august|september|october|november|december)\\b"_s);
    if (const auto m = named.match(lower); m.hasMatch()) {
        QDate month(today.year(), int(kMonthNames.indexOf(m.captured(1))) + 1, 1);
        // A month still to come this year must mean last year's. In March 2025, "in May" is May
        // 2024, while "in March" stays March 2025; the year is put in the words so the asker can
        // see which was taken.
        if (month > thisMonth)
            month = month.addYears(-1);
        return {month, month, u"in %1"_s.arg(wording::date(month, u"MMMM yyyy"_s))};
    }
    return {thisMonth, thisMonth, u"this month"_s};
}

// A word as questions say it, added to `out`: lower case, a plural taken back to its singular.
void appendStem(QString &out, QStringView word)
{
    // A rough rule, not a dictionary: "groceries" becomes "grocery", "bills" becomes "bill" and
    // "business" stays. An odd stem such as "movy" from "movies" does no harm where both sides of
    // a comparison went through here, as both are bent the same way.
    const QString lower = word.toString().toLower();
    const QStringView w(lower);
    if (w.endsWith(u"ies"))
        out.append(w.chopped(3)).append(u'y');
    else if (w.endsWith(u's') && !w.endsWith(u"ss"))
        out.append(w.chopped(1));
    else
        out.append(w);
}

// Each word of `text` (letters, digits and apostrophes) taken back to its singular, one blank
// between words. Every question reads each category's name this way: no text is made per letter.
QString stemWords(const QString &text)
{
    const auto inWord = [](QChar c) { return c.isLetterOrNumber() || c == u'\''; };
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    // The loop has no step of its own; the two inner loops move i past separators and then past a
    // word. A start equal to i after them means only separators were left at the end of the text.
    for (qsizetype i = 0; i < n;) {
        while (i < n && !inWord(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && inWord(text[i]))
            ++i;
        if (i == start)
            continue;
        if (!out.isEmpty())
            out += u' ';
        appendStem(out, QStringView(text).sliced(start, i - start));
    }
    return out;
}

// Whether `name` begins a word of `text`.
bool beginsAWord(const QString &text, const QString &name)
{
    // Only the start of a word is checked, so "rent" is found in "rental" too. In "current rent"
    // the hit at index 3 is refused because a letter precedes it, and the search goes on from the
    // next character to the one at index 8. An empty name would match at once, which is why the
    // caller drops short stems first.
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1))
        if (at == 0 || !text[at - 1].isLetterOrNumber())
            return true;
    return false;
}

// The record of `docs` whose "name" the question mentions, as written or in the singular; the
// longest name first.
std::optional<QJsonObject> mentioned(const QList<QJsonObject> &docs, const QString &lower)
{
    // The question is stemmed once, outside the loop, and each name's stem is sought in both forms
    // of it. "Groceries" is sought as "grocery", which "spent on groceries" holds only once
    // stemmed.
    const QString stemmed = stemWords(lower);
    std::optional<QJsonObject> best;
    qsizetype bestSize = 0;
    for (const auto &d : docs) {
        const QString name = d.value(u"name"_s).toString();
        // Length is that of the full name, not of its stem. With "Dining" and "Dining Out" both in
        // the question the longer wins whatever the order of the list; of two equally long names
        // the earlier one stays. Skipping here also saves stemming names that could not win.
        if (name.size() <= bestSize)
            continue;
        const QString s = stemWords(name);
        // A stem of one or two characters would begin many unrelated words, so such a record can't
        // be found by its words, only through the question's focus.
        if (s.size() < 3)
            continue;
        if (beginsAWord(lower, s) || beginsAWord(stemmed, s)) {
            best = d;
            bestSize = name.size();
        }
    }
    return best;
}

// The item the question was asked from, when it is of the wanted kind. Its id comes in with the
// question, so the record is fetched through ctx.owned and can turn out to be absent; handlers
// treat that like no focus at all.
std::optional<QJsonObject> focused(const CallContext &ctx, const Question &q, const char *kind, const QString &table)
{
    if (!q.focus || q.focus->kind != QLatin1String(kind))
        return std::nullopt;
    return ctx.owned(table, q.focus->id);
}

QList<QJsonObject> expenseCategories(const CallContext &ctx)
{
    QList<QJsonObject> out = ctx.householdDocs(kCategories);
    // Only a type of exactly "Income" is removed. A category with no type reads as Expense and
    // stays.
    out.removeIf([](const QJsonObject &c) { return c.value(u"type"_s).toString(u"Expense"_s) == u"Income"_s; });
    return out;
}

// Words come before focus: a question asked from one category that names another is about the one
// named. Income categories can't be found by name here, but the focus isn't filtered by type.
std::optional<QJsonObject> categoryOf(const CallContext &ctx, const Question &q, const QString &lower)
{
    if (auto c = mentioned(expenseCategories(ctx), lower))
        return c;
    return focused(ctx, q, "category", kCategories);
}

// Adds up the months from first to last, both included, and rounds once at the end so that errors
// from adding doubles don't show. The sum can be below zero when refunds outweigh spending, and
// categorySpending words that case separately.
double spentOver(const CallContext &ctx, const QJsonObject &category, const Period &period)
{
    double total = 0;
    for (const auto &[month, amount] : categories::monthlySpent(ctx, category, false, monthKey(period.first), monthKey(period.last)))
        total += amount;
    return roundCents(total);
}

// Builds a card with a single series. Points are drawn from the list as it stands, so the caller
// settles their order and rounds the values.
QJsonObject chart(const QString &type, const QString &title, const QString &subtitle, const QString &series,
                  const std::vector<std::pair<QString, double>> &points)
{
    QJsonArray pts;
    for (const auto &[label, value] : points)
        pts.append(QJsonObject{{u"label"_s, label}, {u"value"_s, value}});
    return {{u"kind"_s, u"chart"_s},
            {u"title"_s, title},
            {u"subtitle"_s, subtitle},
            {u"chartType"_s, type},
            {u"series"_s, QJsonArray{QJsonObject{{u"name"_s, series}, {u"points"_s, pts}}}}};
}

using Match = QRegularExpressionMatch;
using Answer = std::function<std::optional<Reply>(const CallContext &, const Question &, const QString &lower, const Match &)>;

// ---- the answers ----

std::optional<Reply> rememberFact(const CallContext &, const Question &, const QString &, const Match &m)
{
    QString fact = m.captured(1).trimmed();
    // The first letter is raised in place below, which needs at least one character.
    if (fact.isEmpty())
        return std::nullopt;
    fact[0] = fact[0].toUpper();
    Reply reply;
    ReplyText text;
    text.add(u"Got it. I'll remember: %1"_s.arg(fact));
    text.into(reply);
    reply.steps = {u"Saved it to what I remember"_s};
    // The fact is only handed on here, through the reply and then planOf's "memory" key. It keeps
    // the asker's own capitals because the patterns run on the text before it is lower-cased.
    reply.memory = fact;
    reply.title = u"Something to remember"_s;
    return reply;
}

// Reads the day from the "when" group and the task from "what", and hands the reminder on in the
// reply. "Remind me in two days to pay rent." asked on 10 May gives "pay rent", due on 12 May at
// nine in the morning. Declines, leaving later patterns a chance, when the day can't be read or
// has passed.
std::optional<Reply> remindMe(const CallContext &, const Question &q, const QString &, const Match &m)
{
    QString what = m.captured(u"what"_s).trimmed();
    if (what.endsWith(u'.'))
        what.chop(1);
    if (what.isEmpty())
        return std::nullopt;
    const QString when = m.captured(u"when"_s).trimmed().toLower();
    // Tomorrow is the default, so it serves both "tomorrow" and a request that names no day; the
    // branches below only replace it.
    QDate day = q.today.addDays(1);
    if (when == u"today"_s)
        day = q.today;
    else if (when == u"next week"_s)
        day = q.today.addDays(7);
    else if (when.startsWith(u"in "_s))
        day = q.today.addDays(std::clamp(countWord(when.section(u' ', 1, 1)), 1, 365));
    else if (when.startsWith(u"on "_s))
        day = dayOfKey(when.mid(3));
    if (!day.isValid() || day < q.today)
        return std::nullopt;
    // Nine o'clock is taken in the asker's own zone and then stored as milliseconds since the
    // epoch, so the moment no longer depends on a zone. A double holds such a number exactly, and
    // JSON numbers are doubles in Qt.
    const QDateTime due(day, QTime(9, 0), askerZone(q.timeZone));
    const QString whenText = wording::date(day, u"MMM d, yyyy"_s) + u", 9:00 AM"_s;
    Reply reply;
    ReplyText text;
    text.add(u"I'll remind you to %1 on %2."_s.arg(what, whenText));
    text.into(reply);
    reply.steps = {u"Scheduled the reminder"_s};
    reply.reminder = QJsonObject{{u"text"_s, what}, {u"when"_s, whenText}, {u"dueAt"_s, double(due.toMSecsSinceEpoch())}};
    reply.title = u"Reminder: %1"_s.arg(what);
    return reply;
}

std::optional<Reply> proposeBudget(const CallContext &ctx, const Question &q, const QString &lower, const Match &m)
{
    // The name is looked for only in the words between "set" and "budget", not in the whole
    // question, and the focus is not used: a change of budget needs its category spelled out.
    const auto category = mentioned(expenseCategories(ctx), m.captured(1).toLower());
    bool isNumber = false;
    const double amount = QString(m.captured(2)).remove(u',').toDouble(&isNumber);
    if (!category || !isNumber || amount < 0 || amount > 1e9)
        return std::nullopt;
    const QString month = monthKey(q.today);
    // Kept optional so that "no budget yet" differs from "a budget of 0": the row carries "from"
    // only when a budget was found. Personal budgets are passed over because the change proposed
    // is to the joint one.
    std::optional<double> before;
    for (const auto &b : ctx.db.select(ctx.inHousehold(kBudgets).inMonth(month).where(DocumentKey::Category, idOf(*category))))
        if (!categories::isPersonal(b))
            before = b.value(u"amount"_s).toDouble();
    QJsonObject row{{u"categoryId"_s, idOf(*category)},
                    {u"category"_s, category->value(u"name"_s)},
                    {u"scope"_s, u"joint"_s},
                    {u"month"_s, month},
                    {u"to"_s, roundCents(amount)}};
    if (before)
        row.insert(u"from"_s, *before);
    Reply reply;
    ReplyText text;
    text.add(u"Here is the change to "_s);
    text.category(*category);
    text.add(u"'s budget for %1: %2. Apply it to set it."_s.arg(wording::date(monthStart(q.today), u"MMMM yyyy"_s), wording::money(amount)));
    text.into(reply);
    reply.steps = {u"Found the %1 category"_s.arg(category->value(u"name"_s).toString()), u"Prepared the budget change"_s};
    // The card only proposes: its status is "pending", and the budget row holds the ids, month and
    // amount needed to carry it out later. The summary repeats the same figures for reading.
    reply.cards.append(QJsonObject{{u"kind"_s, u"proposal"_s},
                                   {u"cardKind"_s, u"budget"_s},
                                   {u"status"_s, u"pending"_s},
                                   {u"summary"_s, u"Set the %1 budget to %2"_s.arg(category->value(u"name"_s).toString(), wording::money(amount))},
                                   {u"budgetRows"_s, QJsonArray{row}}});
    reply.title = u"%1 budget"_s.arg(category->value(u"name"_s).toString());
    Q_UNUSED(lower);
    return reply;
}

// The category every earlier reviewed row of the merchant was filed under, when there is one alone.
std::optional<QString> onlyCategoryOf(const CallContext &ctx, const QString &merchant, const QString &except)
{
    // A very short or empty name would match far too many rows by text to say anything about one
    // merchant.
    if (merchant.size() < 3)
        return std::nullopt;
    // The text match only narrows the rows; the loop then asks for the same full name, ignoring
    // case, so a merchant whose name merely contains this one doesn't count. At most 50 rows are
    // read, newest first, and the verdict rests on those.
    DocumentQuery query = ctx.inHousehold(kTransactions).where(DocumentKey::Status, u"reviewed"_s).orderNewestFirst().take(50);
    query.matching(TextMatch{merchant, {}, {}, {}, std::nullopt});
    QSet<QString> seen;
    for (const auto &t : ctx.db.select(query)) {
        if (idOf(t) == except)
            continue;
        const QString name = t.value(u"merchantName"_s).toString(t.value(u"description"_s).toString()).trimmed();
        if (name.compare(merchant, Qt::CaseInsensitive) == 0 && !t.value(u"categoryId"_s).toString().isEmpty())
            seen.insert(t.value(u"categoryId"_s).toString());
    }
    // The rows must agree. Three filed under groceries, groceries and dining give two ids and so
    // no answer, and a merchant with no filed rows gives none either.
    return seen.size() == 1 ? std::optional<QString>(*seen.begin()) : std::nullopt;
}

// Goes through the pending transactions, newest first, and proposes a category for each whose
// merchant has only ever been filed one way as far as onlyCategoryOf reads back. Nothing is
// re-filed here; the rows go on one card with both the old and the new category.
std::optional<Reply> clearReview(const CallContext &ctx, const Question &, const QString &, const Match &)
{
    constexpr int kMostRows = 25;
    QHash<QString, QJsonObject> categoriesById;
    for (const auto &c : ctx.householdDocs(kCategories))
        categoriesById.insert(idOf(c), c);
    const auto pending = ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Status, u"pending"_s).orderNewestFirst());
    QJsonArray rows;
    for (const auto &t : pending) {
        // The cap is on rows proposed, not rows looked at. Each row that gets past the sealed
        // check costs a query in onlyCategoryOf, so stopping at 25 also bounds the work when many
        // can be filed.
        if (rows.size() >= kMostRows)
            break;
        // A row in a sealed account and month is left off the card. The month is the first seven
        // characters of the date: "2025-03-14" gives "2025-03".
        if (ctx.isSealed(t.value(u"accountId"_s).toString(), t.value(u"date"_s).toString().left(7)))
            continue;
        const QString merchant = t.value(u"merchantName"_s).toString(t.value(u"description"_s).toString()).trimmed();
        const auto to = onlyCategoryOf(ctx, merchant, idOf(t));
        // Besides merchants without a clear history, this drops a category that is no longer in
        // the household's list and a row already filed where it would go, which would be a change
        // to nothing.
        if (!to || !categoriesById.contains(*to) || *to == t.value(u"categoryId"_s).toString())
            continue;
        rows.append(QJsonObject{{u"transactionId"_s, idOf(t)},
                                {u"fromCategoryId"_s, t.value(u"categoryId"_s).toString()},
                                {u"toCategoryId"_s, *to},
                                {u"date"_s, t.value(u"date"_s)},
                                {u"merchant"_s, merchant},
                                {u"amount"_s, t.value(u"amount"_s)},
                                {u"fromCategory"_s, categoriesById.value(t.value(u"categoryId"_s).toString()).value(u"name"_s).toString(u"Uncategorized"_s)},
                                {u"toCategory"_s, categoriesById.value(*to).value(u"name"_s)},
                                {u"reason"_s, u"Every other charge from %1 is filed there"_s.arg(merchant)}});
    }
    Reply reply;
    ReplyText text;
    // Three outcomes: nothing pending, pending but nothing to propose, and a card to apply. The
    // last names two counts, rows on the card out of all pending, so 25 of 60 tells the asker that
    // some will remain.
    if (pending.isEmpty())
        text.add(u"Needs review is clear: nothing is waiting."_s);
    else if (rows.isEmpty())
        text.add(u"%1 waiting in Needs review, none with a merchant I can file by its history. Open Needs review to go through them."_s
                     .arg(wording::counted(pending.size(), u"One transaction is"_s, u"%1 transactions are"_s)));
    else
        text.add(u"I can file %1 of the %2 waiting in Needs review by what their merchants were filed under before. Apply the card to re-file them."_s
                     .arg(rows.size())
                     .arg(pending.size()));
    text.into(reply);
    reply.steps = {u"Read what waits in Needs review"_s, u"Matched merchants with their earlier categories"_s};
    if (!rows.isEmpty())
        reply.cards.append(QJsonObject{{u"kind"_s, u"proposal"_s},
                                       {u"cardKind"_s, u"review"_s},
                                       {u"status"_s, u"pending"_s},
                                       {u"summary"_s, wording::counted(rows.size(), u"Re-file 1 transaction"_s, u"Re-file %1 transactions"_s)},
                                       {u"rows"_s, rows}});
    // Added whatever the outcome, so a reply without a proposal still leads to the page.
    reply.cards.append(QJsonObject{{u"kind"_s, u"link"_s}, {u"label"_s, u"Open Needs review"_s}, {u"path"_s, paths::review()}});
    reply.title = u"Clearing Needs review"_s;
    return reply;
}

std::optional<Reply> cutBack(const CallContext &ctx, const Question &q, const QString &, const Match &)
{
    constexpr int kMonths = 3, kTop = 5;
    // The three months end with the last full one: asked in May, they are February to April. The
    // current month would pull the averages down while it is still running.
    const QDate thisMonth = monthStart(q.today);
    // Spending by category as every page counts it: uncategorised spending is a category too.
    figures::MonthFigures months = figures::monthsFigures(ctx, monthKey(thisMonth.addMonths(-kMonths)), monthKey(thisMonth.addMonths(-1)));
    figures::CategoryFold(ctx).apply(months);
    // Refers into months rather than copying. The fold above changes those totals in place, so it
    // has to run before they are ranked.
    const std::map<QString, qint64> &spent = months.spentBy;
    QHash<QString, QJsonObject> byId;
    for (const auto &c : expenseCategories(ctx))
        byId.insert(idOf(c), c);
    // Without an Uncategorized category the fold keeps uncategorised spending under none, which
    // the pages name Uncategorized too.
    const auto nameOf = [&](const QString &category) {
        return category.isEmpty() ? u"Uncategorized"_s : byId.value(category).value(u"name"_s).toString();
    };
    // Keeps categories with net spending that are uncategorised or known expense categories, which
    // drops income and ids without a record. Rent is passed over by its name, so a category
    // renamed from "Rent" joins the ranking.
    std::vector<std::pair<QString, qint64>> ranked;
    for (const auto &[category, cents] : spent)
        if (cents > 0 && (category.isEmpty() || byId.contains(category)) && nameOf(category) != u"Rent"_s)
            ranked.emplace_back(category, cents);
    // Largest first, and equal amounts by id, so the same data gives the same order each time the
    // question is answered.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    // Taking the smaller of the two sizes makes this only ever shorten the list; a bare resize to
    // five would pad a short one with empty entries. The chart shows up to five while the sentence
    // names at most three.
    ranked.resize(std::min<std::size_t>(ranked.size(), kTop));
    Reply reply;
    ReplyText text;
    if (ranked.empty()) {
        text.add(u"There is no spending in the last three months to look at yet."_s);
    } else {
        text.add(u"Over the last three months your biggest spending was on "_s);
        for (std::size_t i = 0; i < ranked.size() && i < 3; ++i) {
            // Puts "and" before the last name and commas before the others: three names read "A, B
            // and C", two read "A and B".
            if (i > 0)
                text.add(i + 1 == std::min<std::size_t>(ranked.size(), 3) ? u" and "_s : u", "_s);
            if (ranked[i].first.isEmpty())
                text.add(nameOf(ranked[i].first));
            else
                text.category(byId.value(ranked[i].first));
            // Divides by three even if a category had spending in only one of the months: 450
            // spent in April alone reads as 150 a month.
            text.add(u" (%1 a month)"_s.arg(wording::money(amountOf(ranked[i].second) / kMonths)));
        }
        text.add(u". Those are the first places to look for savings."_s);
    }
    text.into(reply);
    std::vector<std::pair<QString, double>> points;
    for (const auto &[category, cents] : ranked)
        points.emplace_back(nameOf(category), roundCents(amountOf(cents) / kMonths));
    if (!points.empty())
        reply.cards.append(chart(u"hbar"_s, u"Where the money went"_s, u"Monthly average, last 3 months"_s, u"Spent"_s, points));
    reply.steps = {u"Added up spending by category"_s, u"Ranked the largest categories"_s};
    reply.suggestions = {u"How am I doing against my budgets this month?"_s};
    reply.title = u"Where to cut back"_s;
    return reply;
}

std::optional<Reply> budgetsThisMonth(const CallContext &ctx, const Question &q, const QString &, const Match &)
{
    const QString month = monthKey(q.today);
    auto figures = figures::monthFigures(ctx, month);
    // Has to run before the loop below asks for each category's spending, so that the table counts
    // by the folded categories.
    figures::CategoryFold(ctx).apply(figures);
    QHash<QString, QJsonObject> byId;
    for (const auto &c : ctx.householdDocs(kCategories))
        byId.insert(idOf(c), c);
    QJsonArray rows;
    int over = 0;
    for (const auto &b : ctx.db.select(ctx.inHousehold(kBudgets).inMonth(month))) {
        // Personal budgets and those whose category is gone are left out of both the table and the
        // count of those over. If no others exist, the reply says that no budgets are set.
        if (categories::isPersonal(b) || !byId.contains(b.value(u"categoryId"_s).toString()))
            continue;
        const QJsonObject category = byId.value(b.value(u"categoryId"_s).toString());
        // The budget with its carry-over, as the dashboard and the categories page give it.
        const double budget = categories::availableBudget(ctx, category, false, monthStart(q.today));
        const double spent = amountOf(figures.spentIn(idOf(category)));
        // Only more than the budget counts as over; spending it to the cent is still on track.
        if (spent > budget)
            ++over;
        rows.append(QJsonObject{{u"cells"_s, QJsonArray{category.value(u"name"_s).toString(), wording::money(budget), wording::money(spent)}},
                                {u"path"_s, paths::category(idOf(category))}});
    }
    Reply reply;
    ReplyText text;
    if (rows.isEmpty())
        text.add(u"There are no budgets set for %1 yet."_s.arg(wording::date(monthStart(q.today), u"MMMM"_s)));
    else if (over == 0)
        text.add(u"Every budget is on track for %1 so far."_s.arg(wording::date(monthStart(q.today), u"MMMM"_s)));
    else
        text.add(u"%1 over budget in %2 so far."_s.arg(wording::counted(over, u"One category is"_s, u"%1 categories are"_s),
                                                         wording::date(monthStart(q.today), u"MMMM"_s)));
    text.into(reply);
    // The columns must stay in the order in which each row's cells were filled above: category,
    // budget, spent.
    if (!rows.isEmpty())
        reply.cards.append(QJsonObject{{u"kind"_s, u"table"_s},
                                       {u"title"_s, u"Budgets this month"_s},
                                       {u"subtitle"_s, wording::date(monthStart(q.today), u"MMMM yyyy"_s)},
                                       {u"columns"_s, QJsonArray{QJsonObject{{u"label"_s, u"Category"_s}, {u"role"_s, u"primary"_s}},
                                                                 QJsonObject{{u"label"_s, u"Budget"_s}, {u"role"_s, u"detail"_s}},
                                                                 QJsonObject{{u"label"_s, u"Spent"_s}, {u"role"_s, u"value"_s}}}},
                                       {u"rows"_s, rows}});
    reply.steps = {u"Read this month's budgets"_s, u"Compared them with the month's spending"_s};
    reply.suggestions = {u"Where could we cut back?"_s};
    reply.title = u"Budgets this month"_s;
    return reply;
}

std::optional<Reply> categoryTrend(const CallContext &ctx, const Question &q, const QString &lower, const Match &)
{
    // The current month is one of the six, so five full months go into the average. The wording
    // below says "five months" and "Last 6 months" outright and has to change along with this
    // number.
    constexpr int kMonths = 6;
    const auto category = categoryOf(ctx, q, lower);
    if (!category)
        return std::nullopt;
    const QDate last = monthStart(q.today);
    const Period period{last.addMonths(-(kMonths - 1)), last, {}};
    const auto spent = categories::monthlySpent(ctx, *category, false, monthKey(period.first), monthKey(period.last));
    std::vector<std::pair<QString, double>> points;
    // Walks the months themselves rather than the amounts found, so a month without spending still
    // gets a point, at zero. That keeps six points in order, with the current month last, which
    // the average and the sentence rely on.
    for (const QString &month : period.months()) {
        const auto it = spent.find(month);
        points.emplace_back(wording::date(dayOfMonthKey(month), u"MMM"_s), it == spent.end() ? 0 : it->second);
    }
    double before = 0;
    // Stops one short, leaving out the unfinished current month. Months of 100, 0, 200, 0 and 200
    // add up to 500 and average 100, whatever this month holds.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        before += points[i].second;
    before /= kMonths - 1;
    Reply reply;
    ReplyText text;
    text.category(*category);
    text.add(u" averaged %1 a month over the five months before this one; this month so far: %2."_s.arg(wording::money(before),
                                                                                                          wording::money(points.back().second)));
    text.into(reply);
    reply.cards.append(chart(u"bar"_s, u"%1 by month"_s.arg(category->value(u"name"_s).toString()), u"Last 6 months"_s, u"Spent"_s, points));
    reply.steps = {u"Found the %1 category"_s.arg(category->value(u"name"_s).toString()), u"Added up each month's spending"_s};
    reply.title = u"%1 trend"_s.arg(category->value(u"name"_s).toString());
    return reply;
}

// Needs a category, from the words or the focus, and declines without one, so "what does my phone
// bill cost" can still reach the bill answer when no category matches. The period comes from
// periodIn and defaults to this month.
std::optional<Reply> categorySpending(const CallContext &ctx, const Question &q, const QString &lower, const Match &)
{
    const auto category = categoryOf(ctx, q, lower);
    if (!category)
        return std::nullopt;
    const Period period = periodIn(lower, q.today);
    const double spent = spentOver(ctx, *category, period);
    const QString name = category->value(u"name"_s).toString();
    Reply reply;
    ReplyText text;
    if (spent >= 0) {
        text.add(u"You spent %1 on "_s.arg(wording::money(spent)));
        text.category(*category);
        text.add(u" %1."_s.arg(period.words));
    } else {
        // Refunds can outweigh what was spent; a negative sum would read as an odd amount spent.
        text.add(u"Refunds on "_s);
        text.category(*category);
        text.add(u" came to %1 more than was spent %2."_s.arg(wording::money(-spent), period.words));
    }
    text.into(reply);
    reply.steps = {u"Found the %1 category"_s.arg(name),
                   period.first == period.last ? u"Added up %1's spending"_s.arg(wording::date(period.first, u"MMMM"_s))
                                               : u"Added up spending from %1 to %2"_s.arg(wording::date(period.first, u"MMMM"_s),
                                                                                        wording::date(period.last, u"MMMM"_s))};
    // These are worded so that the pattern table catches them if they are asked as they stand: the
    // first holds "trend" and the category's name, the second "budgets" followed by "month".
    reply.suggestions = {u"Show the %1 trend"_s.arg(name), u"How am I doing against my budgets this month?"_s};
    reply.title = u"%1 spending %2"_s.arg(name, period.words);
    return reply;
}

std::optional<Reply> accountAnswer(const CallContext &ctx, const Question &q, const QString &lower, const Match &)
{
    constexpr int kMonths = 6;
    // Both ways to an account, by name and by focus, go through this one object, so an account it
    // doesn't give can't be asked about by either.
    const AccountAccess access(ctx);
    const QList<QJsonObject> accounts = access.accounts();
    auto account = mentioned(accounts, lower);
    if (!account && q.focus && q.focus->kind == u"account"_s)
        account = access.account(q.focus->id);
    if (!account)
        return std::nullopt;
    const double balance = accountBalances(ctx, {*account}).value(idOf(*account));
    std::vector<std::pair<QString, double>> points;
    const QDate thisMonth = monthStart(q.today);
    // Each month's end as the accounts page counts a balance on a day.
    for (int i = kMonths - 1; i >= 1; --i) {
        // The last day of a month is found as the day before the first of the next. In May, i runs
        // from 5 to 1 and gives 31 December up to 30 April.
        const QDate end = thisMonth.addMonths(-i + 1).addDays(-1);
        points.emplace_back(wording::date(end, u"MMM"_s), amountOf(balanceCentsAt(ctx, *account, dayKey(end))));
    }
    // The sixth point is today's balance, the same figure the sentence gives, since the current
    // month has no end to read yet.
    points.emplace_back(wording::date(q.today, u"MMM"_s), balance);
    Reply reply;
    ReplyText text;
    text.chip(u"account"_s, idOf(*account), account->value(u"name"_s).toString(), paths::account(idOf(*account)));
    text.add(u" has a balance of %1."_s.arg(wording::money(balance)));
    text.into(reply);
    reply.cards.append(chart(u"line"_s, u"%1 balance"_s.arg(account->value(u"name"_s).toString()), u"End of each month"_s,
                             u"Balance"_s, points));
    reply.steps = {u"Found the account"_s, u"Followed its balance month by month"_s};
    reply.title = account->value(u"name"_s).toString();
    return reply;
}

std::optional<Reply> billAnswer(const CallContext &ctx, const Question &q, const QString &lower, const Match &)
{
    auto series = mentioned(ctx.householdDocs(kRecurringSeries), lower);
    if (!series)
        series = focused(ctx, q, "recurring", kRecurringSeries);
    if (!series)
        return std::nullopt;
    // The series as the recurring page dates it: its expected amount, last and next days.
    std::optional<recurring::SeriesState> state;
    // States are dated by the household's day, not by the question's, and cover all series at
    // once, so the one wanted is picked out by id and moved from the temporary list.
    for (auto &s : recurring::seriesStates(ctx, recurring::householdToday(ctx)))
        if (idOf(s.doc) == idOf(*series))
            state = std::move(s);
    if (!state)
        return std::nullopt; // dismissed: the page no longer shows it
    const QString name = series->value(u"name"_s).toString();
    QString cadence = recurring::cadenceLabel(state->doc.value(u"cadence"_s).toString(u"irregular"_s));
    if (!cadence.isEmpty())
        cadence[0] = cadence[0].toLower();
    Reply reply;
    ReplyText text;
    text.chip(u"recurring"_s, idOf(*series), name, paths::recurring());
    // Only the size is shown: the sign of the expected amount is dropped, as the sentence already
    // speaks of a bill.
    text.add(u" is %1, %2."_s.arg(wording::money(std::abs(recurring::expectedAmountOf(*state))), cadence));
    const QDate last = state->timing.lastSeen, next = state->timing.next;
    if (last.isValid())
        text.add(u" It was last paid on %1."_s.arg(wording::date(last, u"MMM d, yyyy"_s)));
    // A next day alone isn't enough; the series must also count as a forecast, or the reply would
    // promise a payment that isn't expected.
    if (next.isValid() && recurring::isForecast(*state))
        text.add(u" The next one is expected on %1."_s.arg(wording::date(next, u"MMM d, yyyy"_s)));
    text.into(reply);
    reply.steps = {u"Found the bill"_s, u"Read its payments"_s};
    reply.title = name;
    return reply;
}

std::optional<Reply> goalAnswer(const CallContext &ctx, const Question &q, const QString &lower, const Match &)
{
    auto goal = mentioned(ctx.householdDocs(kSavingsGoals), lower);
    if (!goal)
        goal = focused(ctx, q, "goal", kSavingsGoals);
    if (!goal)
        return std::nullopt;
    // What the savings page shows of it.
    const savings::Progress progress = savings::progressOf(ctx, {*goal}).value(idOf(*goal));
    const double target = goal->value(u"targetAmount"_s).toDouble();
    Reply reply;
    ReplyText text;
    text.chip(u"goal"_s, idOf(*goal), goal->value(u"name"_s).toString(), paths::savings());
    // Without a target above zero there is nothing to measure against, so the reply gives only
    // what was saved. With 250 put aside of 1000 it says 25% and 750 to go; at or past the target
    // it says so, and no negative remainder can appear.
    if (target > 0) {
        text.add(u" has %1 of its %2 target, %3%."_s.arg(wording::money(progress.current), wording::money(target))
                     .arg(std::lround(progress.percent)));
        text.add(progress.current >= target ? u" It has reached its target."_s
                                            : u" %1 to go."_s.arg(wording::money(target - progress.current)));
    } else {
        text.add(u" has %1 saved."_s.arg(wording::money(progress.current)));
    }
    text.into(reply);
    reply.steps = {u"Found the goal"_s, u"Added up what was put aside"_s};
    reply.title = goal->value(u"name"_s).toString();
    return reply;
}

// Finds the row from the focus first, and otherwise takes the newest transaction that matches the
// merchant named. It is also called by focusAnswer with an empty match, where the named group
// reads as an empty string and only the focus can supply a row.
std::optional<Reply> chargeAnswer(const CallContext &ctx, const Question &q, const QString &, const Match &m)
{
    std::optional<QJsonObject> row = focused(ctx, q, "transaction", kTransactions);
    const QString merchant = m.captured(u"merchant"_s).trimmed();
    if (!row && merchant.size() >= 3) {
        DocumentQuery query = ctx.inHousehold(kTransactions).orderNewestFirst().take(1);
        query.matching(TextMatch{merchant, {}, {}, {}, std::nullopt});
        const auto found = ctx.db.select(query);
        if (!found.isEmpty())
            row = found.first();
    }
    if (!row)
        return std::nullopt;
    const QString name = row->value(u"merchantName"_s).toString(row->value(u"description"_s).toString()).trimmed();
    // Looked up separately because a charge may have no category; the words "filed under" are then
    // left out and the sentence still ends well.
    const auto category = ctx.owned(kCategories, row->value(u"categoryId"_s).toString());
    Reply reply;
    ReplyText text;
    text.chip(u"transaction"_s, idOf(*row), name, paths::transaction(idOf(*row)));
    text.add(u" was %1 on %2"_s.arg(wording::money(std::abs(row->value(u"amount"_s).toDouble())),
                                    wording::date(dayOfKey(row->value(u"date"_s).toString()), u"MMM d, yyyy"_s)));
    if (category) {
        text.add(u", filed under "_s);
        text.category(*category);
    }
    text.add(u"."_s);
    text.into(reply);
    reply.steps = {u"Found the charge"_s};
    reply.title = name;
    return reply;
}

// How the month is going: what went out and came in so far, as the dashboard counts them.
std::optional<Reply> monthSoFar(const CallContext &ctx, const Question &q, const QString &, const Match &)
{
    // Uses the month's totals as they are, without the category fold that the budget and savings
    // answers need, since nothing here is split by category.
    const auto month = figures::monthFigures(ctx, monthKey(q.today));
    const QString name = wording::date(monthStart(q.today), u"MMMM"_s);
    Reply reply;
    ReplyText text;
    if (month.count == 0) {
        text.add(u"Nothing has come in or gone out yet in %1."_s.arg(name));
    } else {
        text.add(u"So far in %1 you've spent %2 and brought in %3"_s.arg(name, wording::money(amountOf(month.spent)),
                                                                        wording::money(amountOf(month.income))));
        const qint64 net = month.net();
        // The sign is put into words and the amount is shown positive. With 1000 in and 800 out
        // the sentence ends "200 more than went out"; the other way round it ends "200 less".
        text.add(net >= 0 ? u", %1 more than went out."_s.arg(wording::money(amountOf(net)))
                          : u", %1 less than went out."_s.arg(wording::money(amountOf(-net))));
    }
    text.into(reply);
    reply.steps = {u"Added up this month's spending and income"_s};
    reply.suggestions = {u"How am I doing against my budgets this month?"_s, u"Where could we cut back?"_s};
    reply.title = u"%1 so far"_s.arg(name);
    return reply;
}

struct Pattern {
    QRegularExpression question;
    Answer answer;
};

// The table is built once, on first use, and shared by later questions, so the patterns aren't
// compiled each time. They ignore case because they run on text that still has the asker's
// capitals.
const std::vector<Pattern> &patterns()
{
    const auto RE = [](const QString &pattern) { return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption); };
    // Order decides, as the first pattern whose handler gives a reply wins. The commands come
    // first and are tied to the start, so "Remind me to check my budget this month" is a reminder,
    // not a budget report. Loose words such as "cost" or "account" come later, and budgets stand
    // before trend and spending because such questions often share words. Place a new pattern
    // before any looser one that would also catch its questions.
    static const std::vector<Pattern> table = {
        Pattern{RE(u"^remember(?: that)? (.+)$"_s), Answer(&rememberFact)},
        Pattern{RE(u"^remind me(?: (?<when>today|tomorrow|next week|in \\w+ days?|on \\d{4}-\\d{2}-\\d{2}))? to (?<what>.+)$"_s), Answer(&remindMe)},
        Pattern{RE(u"^set (?:my |our |the )?(.+?) budget to \\$?([\\d,]+(?:\\.\\d{1,2})?)\\.?$"_s), Answer(&proposeBudget)},
        Pattern{RE(u"needs review"_s), Answer(&clearReview)},
        Pattern{RE(u"cut back|cut down|spend less|save money"_s), Answer(&cutBack)},
        Pattern{RE(u"budgets?\\b.*\\b(month|doing|track)|\\b(month|doing|track)\\b.*budgets?"_s), Answer(&budgetsThisMonth)},
        Pattern{RE(u"trend|over time|changed|changing"_s), Answer(&categoryTrend)},
        Pattern{RE(u"spen[dt]|spending|cost"_s), Answer(&categorySpending)},
        Pattern{RE(u"charge(?: (?:from|at|by) (?<merchant>.+?))?\\??$"_s), Answer(&chargeAnswer)},
        Pattern{RE(u"bill|subscription|due\\b"_s), Answer(&billAnswer)},
        Pattern{RE(u"goal|saving for"_s), Answer(&goalAnswer)},
        Pattern{RE(u"account|balance"_s), Answer(&accountAnswer)},
        Pattern{RE(u"^how (?:are we|am i|are things) (?:doing|going)(?: so far)?(?: this month)?(?: so far)?$|^how(?:'s| is) (?:this|the) month (?:going|looking)$"_s),
                Answer(&monthSoFar)},
    };
    return table;
}

// A question about an item whose words matched nothing: the item's own answer.
std::optional<Reply> focusAnswer(const CallContext &ctx, const Question &q, const QString &lower)
{
    if (!q.focus)
        return std::nullopt;
    // A category's own answer is its trend, not a single sum, as no period was asked for. The
    // handlers get an empty match, so one listed here must work without captured groups.
    static const std::map<QString, Answer> byKind = {{u"transaction"_s, Answer(&chargeAnswer)}, {u"category"_s, Answer(&categoryTrend)},
                                                     {u"account"_s, Answer(&accountAnswer)}, {u"recurring"_s, Answer(&billAnswer)},
                                                     {u"goal"_s, Answer(&goalAnswer)}};
    const auto it = byKind.find(q.focus->kind);
    return it == byKind.end() ? std::nullopt : it->second(ctx, q, lower, Match());
}

// The last resort, which has no way to decline, so answer() can return a Reply for any text. Its
// examples are questions and commands that the table recognises; keep them in line with the
// patterns.
Reply whatIAnswer()
{
    Reply reply;
    ReplyText text;
    text.add(u"I answer a fixed set of questions in English: what you spent on a category over a period (\"How much did I spend on "
             "groceries last month?\"), how the month is going, where you could cut back, how this month compares with your budgets, a category's trend, "
             "an account, a charge, a bill or a goal. I can also help clear Needs review, set a budget (\"Set my dining out budget "
             "to 300\"), remind you of something (\"Remind me tomorrow to pay rent\") and remember a fact (\"Remember that rent is "
             "due on the 1st\")."_s);
    text.into(reply);
    reply.suggestions = {u"How much did I spend on groceries last month?"_s, u"Where could we cut back?"_s, u"Help me clear Needs review"_s};
    reply.title = u"What I can answer"_s;
    return reply;
}

} // namespace

// Text, steps, suggestions and cards are written even when empty, while segments, reminder and
// memory appear only when set, so their presence says there is something to do. The title is not
// part of the plan; a caller that wants it takes it from the Reply.
QJsonObject planOf(const Reply &reply)
{
    QJsonObject plan{{u"text"_s, reply.text},
                     {u"steps"_s, QJsonArray::fromStringList(reply.steps)},
                     {u"suggestions"_s, QJsonArray::fromStringList(reply.suggestions)},
                     {u"cards"_s, reply.cards}};
    if (!reply.segments.isEmpty())
        plan.insert(u"segments"_s, reply.segments);
    if (reply.reminder)
        plan.insert(u"reminder"_s, *reply.reminder);
    if (reply.memory)
        plan.insert(u"memory"_s, *reply.memory);
    return plan;
}

Reply answer(const CallContext &ctx, const Question &question)
{
    // Runs of white space become one blank and closing question and exclamation marks go, because
    // several patterns are tied to the end of the text. A full stop stays, and the reminder and
    // budget commands deal with it themselves.
    QString plain = question.text.simplified();
    while (plain.endsWith(u'?') || plain.endsWith(u'!'))
        plain.chop(1);
    // Two forms go on: captures come from the one with the asker's capitals, so a remembered fact
    // keeps "DVD", while names and periods are sought in the lower-case one.
    const QString lower = plain.toLower();
    for (const auto &pattern : patterns()) {
        const auto match = pattern.question.match(plain);
        if (!match.hasMatch())
            continue;
        // A match isn't final. A handler that finds no record or can't read an amount returns
        // nothing, and the patterns after it get their turn.
        if (auto reply = pattern.answer(ctx, question, lower, match))
            return *reply;
    }
    if (auto reply = focusAnswer(ctx, question, lower))
        return *reply;
    return whatIAnswer();
}

} // namespace fenlark::localbackend::assistant
