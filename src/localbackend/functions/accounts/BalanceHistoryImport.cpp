/*
 * Imports pasted older balances of loans and values of investment accounts, and updates an
 * account's own details. parseBalanceHistory turns the paste into rows without touching the store;
 * the two import functions then check account, amounts and days, look up the days already kept and
 * hand everything to writeByDay. Checks come before the first write throughout, so a refused call
 * changes nothing. updateAccount follows the same order by itself, gathering its fields for one
 * patch at the end. registerBalanceHistoryFunctions puts the three functions in the table under
 * the names they are called by.
 */
#include "localbackend/functions/accounts/BalanceHistoryImport.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace historyimport {

constexpr int kMaxLines = 120;
constexpr qsizetype kMaxBytes = 16 * 1024;
constexpr double kLargest = 1e12;
// Enough of a bad line to recognise it, not the whole paste.
constexpr qsizetype kQuotedLength = 40;

QString quoted(const QString &text)
{
    return text.size() > kQuotedLength ? text.left(kQuotedLength) + u"…"_s : text;
}

// Takes the short or the full English name in any case, and "sept" as a fourth spelling for index
// 8. Other cuts such as "janu" name no month. The result is 1 to 12, as QDate wants it.
std::optional<int> monthNamed(const QString &name)
{
    static const QStringList months{u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"may"_s, u"jun"_s,
                                    u"jul"_s, u"aug"_s, u"sep"_s, u"oct"_s, u"nov"_s, u"dec"_s};
    static const QStringList full{u"january"_s, u"february"_s, u"march"_s,     u"april"_s,   u"may"_s,      u"june"_s,
                                  u"july"_s,    u"august"_s,   u"september"_s, u"october"_s, u"november"_s, u"december"_s};
    const QString lower = name.toLower();
    for (int i = 0; i < 12; ++i)
        if (lower == months[i] || lower == full[i] || (i == 8 && lower == u"sept"_s))
            return i + 1;
    return std::nullopt;
}

// The date at the start of a line: its text, the day it names (invalid when it names none) and
// where the rest of the line starts; none when the line does not start like a date.
struct DateAtStart {
    QString text;
    QDate date;
    qsizetype end = 0;
};

// Tells two failures apart. "hello" matches no pattern and gives nullopt, while "02/30/2026"
// matches and gives its text with an invalid date, so the caller can quote exactly what is not a
// day. In the slashed form the month comes first: "01/31/2026" is January 31.
std::optional<DateAtStart> dateAtStart(const QString &line)
{
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})"_s);
    static const QRegularExpression us(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})"_s);
    static const QRegularExpression named(u"^([A-Za-z]{3,9})\\.? +(\\d{1,2}), *(\\d{4})"_s);
    if (const auto m = iso.match(line); m.hasMatch())
        return DateAtStart{m.captured(0), QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()), m.capturedEnd(0)};
    if (const auto m = us.match(line); m.hasMatch())
        return DateAtStart{m.captured(0), QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()), m.capturedEnd(0)};
    if (const auto m = named.match(line); m.hasMatch()) {
        const auto month = monthNamed(m.captured(1));
        // An unknown month name leaves the date invalid instead of returning nullopt, so "Foo 5,
        // 2026" is reported as not a date.
        return DateAtStart{m.captured(0), month ? QDate(m.captured(3).toInt(), *month, m.captured(2).toInt()) : QDate(),
                           m.capturedEnd(0)};
    }
    return std::nullopt;
}

// Reads one amount strictly, refusing the whole text when any part of it does not fit.
// "-$1,234.50" gives sign "-", digits "1,234" and ".50", so -1234.5; "12,34" fails because a comma
// must be followed by three digits.
std::optional<double> amountOf(QString text)
{
    text = text.trimmed();
    // An amount with commas may be pasted in quotes, as in "52,000.00" from a spreadsheet; one
    // pair is taken off.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2).trimmed();
    static const QRegularExpression amount(u"^([-+\u2212]?)\\$?([-+\u2212]?)(\\d{1,3}(?:,\\d{3})+|\\d{1,13})(\\.\\d{1,6})?$"_s);
    const auto m = amount.match(text);
    // The sign may stand before or after the dollar sign, but not in both places: "-$5" and "$-5"
    // pass, "-$-5" does not.
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(2).isEmpty()))
        return std::nullopt;
    QString digits = m.captured(3) + m.captured(4);
    digits.remove(u',');
    bool ok = false;
    double value = QLocale::c().toDouble(digits, &ok);
    // The pattern alone is no limit: 13 plain digits reach past a trillion, and comma groups may
    // go on without end. The test comes before the sign is applied, so it bounds both directions.
    if (!ok || !std::isfinite(value) || value > kLargest)
        return std::nullopt;
    const QString sign = m.captured(1) + m.captured(2);
    // Besides "+", the pattern lets through the hyphen and the typographic minus U+2212, and both
    // negate.
    if (!sign.isEmpty() && sign != u"+"_s)
        value = -value;
    return value;
}

bool isHeading(const QString &line)
{
    static const QRegularExpression heading(u"^\"?date\"?\\s*[,;\\t]\\s*\"?(value|balance|amount)\"?$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return heading.match(line).hasMatch();
}

} // namespace historyimport

} // namespace

// Works in two passes: the size and line limits first, then the lines in order, stopping at the
// first fault. Because every day in the result is distinct, writeByDay can count new days by
// simply going through the rows.
Expected<std::vector<BalanceHistoryRow>, QString> parseBalanceHistory(const QString &text)
{
    using namespace historyimport;
    // Measured in UTF-8 bytes; QString's own size counts UTF-16 units, which would let text
    // outside ASCII run past the limit.
    if (text.toUtf8().size() > kMaxBytes)
        return Unexpected(u"Paste at most 16 KB of text."_s);
    const QStringList lines = text.split(u'\n');
    int filled = 0;
    for (const auto &line : lines)
        if (!line.trimmed().isEmpty())
            ++filled;
    if (filled > kMaxLines)
        return Unexpected(u"Paste at most 120 lines."_s);
    std::vector<BalanceHistoryRow> rows;
    QHash<QDate, int> seen;
    bool first = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Counts blank lines and the heading too, so the number matches what the person sees in
        // the paste.
        const int number = int(i + 1);
        // Trimming also drops the carriage return left when lines ending in CRLF are split at the
        // newline.
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        // The exchange stands on the left so that the first filled line clears the flag whether or
        // not it is a heading. A "date,value" line further down is therefore treated as data and
        // refused for having no date.
        if (std::exchange(first, false) && isHeading(line))
            continue;
        const auto date = dateAtStart(line);
        if (!date)
            return Unexpected(u"Line %1: \"%2\" does not start with a date."_s.arg(number).arg(quoted(line.section(u',', 0, 0))));
        if (!date->date.isValid())
            return Unexpected(u"Line %1: %2 is not a date"_s.arg(number).arg(date->text));
        qsizetype at = date->end;
        // Steps over spaces and not tabs, because a tab is itself a separator.
        while (at < line.size() && line.at(at) == u' ')
            ++at;
        QString rest = line.mid(at);
        if (rest.isEmpty() || !(rest.front() == u',' || rest.front() == u';' || rest.front() == u'\t'))
            return Unexpected(u"Line %1: put a comma between the date and the amount."_s.arg(number));
        rest = rest.mid(1);
        const auto amount = amountOf(rest);
        if (!amount)
            return Unexpected(u"Line %1: \"%2\" is not an amount."_s.arg(number).arg(quoted(rest.trimmed())));
        if (const auto earlier = seen.constFind(date->date); earlier != seen.constEnd())
            return Unexpected(u"Line %1: %2 is already on line %3."_s.arg(number).arg(date->text).arg(*earlier));
        seen.insert(date->date, number);
        rows.push_back({number, date->date, *amount});
    }
    if (rows.empty())
        return Unexpected(u"Paste at least one date and amount."_s);
    return rows;
}

namespace {

namespace historyimport {

constexpr int kMaxValuesPerAccount = 2000;
constexpr qsizetype kMaxName = 40;
constexpr qsizetype kMaxIssuer = 100;

// The day in the computer's local time zone, taken from the context's clock so that checks and
// defaults follow the same time as the call.
QDate today(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

// A missing `accountId` reads as an empty string and goes through the same lookup. The refusal's
// wording knows two cases, "Loan" and everything else as an investment account, so a further type
// passed here needs a sentence of its own.
Expected<QJsonObject, FunctionFailure> accountOfType(const CallContext &ctx, const QJsonObject &args, const QString &type)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    if (account->value(u"type"_s).toString() != type)
        return Unexpected(refuse(u"WRONG_ACCOUNT_TYPE"_s, type == u"Loan"_s ? u"Only a loan keeps statement balances."_s
                                                                            : u"Only an investment account keeps values."_s));
    return *account;
}

// Puts the parser's sentence under the code INVALID_HISTORY, the same code the import functions
// use for their own checks on rows.
Expected<std::vector<BalanceHistoryRow>, FunctionFailure> pasted(const QJsonObject &args)
{
    auto rows = parseBalanceHistory(args.value(u"csv"_s).toString());
    if (!rows)
        return Unexpected(refuse(u"INVALID_HISTORY"_s, rows.error()));
    return std::move(*rows);
}

// The pasted rows written to `table`: a day already kept takes the new amount, others are added;
// all of them or, past the cap, none.
FunctionResult writeByDay(CallContext &ctx, const QString &table, const QString &amountKey, const QString &accountId,
                          qsizetype kept, const QHash<QString, QString> &byDay, const std::vector<BalanceHistoryRow> &rows, const QString &full)
{
    // The sealed months are checked for all rows before the first write. Refusing inside the write
    // loop would come after earlier rows had been handed to the store.
    const SealedMonths sealed = ctx.sealedMonths();
    for (const auto &row : rows)
        if (const auto refused = sealed.refuseDay(accountId, dayKey(row.date), u"line %1 can't go into it"_s.arg(row.line)))
            return Unexpected(*refused);
    qsizetype added = 0;
    for (const auto &row : rows)
        added += byDay.contains(dayKey(row.date)) ? 0 : 1;
    // Replaced days take no room. With 1,990 kept and 15 rows of which 5 match kept days, `added`
    // is 10 and the total of 2,000 is allowed; one more new day would refuse the whole paste. An
    // account already at the cap can still have its kept days corrected.
    if (kept + added > kMaxValuesPerAccount)
        return Unexpected(refuse(u"TOO_MANY_VALUES"_s, full));
    for (const auto &row : rows) {
        // A day already kept is patched with just these two fields, so its source becomes "import"
        // whatever it was before. The household, account and day are needed only for a new
        // document.
        const QJsonObject fields{{amountKey, roundCents(row.amount)}, {u"source"_s, u"import"_s}};
        if (const auto same = byDay.constFind(dayKey(row.date)); same != byDay.constEnd()) {
            ctx.db.patch(table, *same, fields);
        } else {
            QJsonObject doc = fields;
            doc.insert(u"householdId"_s, ctx.householdId);
            doc.insert(u"accountId"_s, accountId);
            doc.insert(u"date"_s, dayKey(row.date));
            ctx.db.insert(table, doc);
        }
    }
    // Counts replaced days as well as added ones.
    return QJsonValue(double(rows.size()));
}

// A loan's older statement balances: amounts owed, each before the balance the loan shows now.
// They are history only; the current balance stays as it is.
FunctionResult importLoanHistory(CallContext &ctx, const QJsonObject &args)
{
    const auto account = accountOfType(ctx, args, u"Loan"_s);
    if (!account)
        return Unexpected(account.error());
    const auto rows = pasted(args);
    if (!rows)
        return Unexpected(rows.error());
    // The limit is the day of the loan's current balance, or today when the account has no
    // readable one.
    QDate current = dayOfKey(account->value(u"loanBalanceAsOf"_s).toString());
    if (!current.isValid())
        current = today(ctx);
    for (const auto &row : *rows) {
        if (row.amount <= 0)
            return Unexpected(refuse(u"INVALID_HISTORY"_s, u"Line %1: enter the amount owed as a positive number."_s.arg(row.line)));
        // The current balance's own day is refused too: with a current day of 2026-03-31, a row
        // for 2026-03-30 passes and one for 2026-03-31 does not.
        if (row.date >= current)
            return Unexpected(refuse(u"INVALID_HISTORY"_s, u"Line %1: %2 is not before the current balance's date, %3."_s.arg(row.line)
                                                               .arg(dayKey(row.date), dayKey(current))));
    }
    const QString id = account->value(u"_id"_s).toString();
    const auto existing = ctx.db.select(ctx.inHousehold(kLoanBalanceHistory).where(DocumentKey::Account, id));
    // Day key to document id, which is how writeByDay tells a replacement from an addition. The
    // keys must come from the same form dayKey writes, or a kept day would be added a second time.
    QHash<QString, QString> byDay;
    for (const auto &e : existing)
        byDay.insert(e.value(u"date"_s).toString(), e.value(u"_id"_s).toString());
    return writeByDay(ctx, kLoanBalanceHistory, u"balance"_s, id, existing.size(), byDay, *rows,
                      u"This loan already keeps 2,000 balances; there is no room for these."_s);
}

// An investment account's older values. A linked account's values must come before the first
// one its bank reported; an account kept by hand takes its newest value as its balance.
FunctionResult importValueHistory(CallContext &ctx, const QJsonObject &args)
{
    const auto account = accountOfType(ctx, args, u"Investment"_s);
    if (!account)
        return Unexpected(account.error());
    const auto rows = pasted(args);
    if (!rows)
        return Unexpected(rows.error());
    const QString id = account->value(u"_id"_s).toString();
    const auto existing = ctx.db.select(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id));
    QString firstReported;
    QHash<QString, QString> byDay;
    for (const auto &e : existing) {
        const QString day = e.value(u"date"_s).toString();
        byDay.insert(day, e.value(u"_id"_s).toString());
        // Finds the earliest bank day by comparing keys as text, which relies on them sorting in
        // day order. It stays empty when no kept value came from the bank.
        if (e.value(u"source"_s).toString() == u"bank"_s && (firstReported.isEmpty() || day < firstReported))
            firstReported = day;
    }
    const bool synced = isProviderSynced(*account);
    for (const auto &row : *rows) {
        // Zero is allowed here, unlike for a loan: an investment account can be worth nothing.
        if (row.amount < 0)
            return Unexpected(refuse(u"INVALID_HISTORY"_s, u"Line %1: a value can't be negative."_s.arg(row.line)));
        if (row.date > today(ctx))
            return Unexpected(refuse(u"INVALID_HISTORY"_s, u"Line %1: %2 hasn't come yet."_s.arg(row.line).arg(dayKey(row.date))));
        // Keeps the paste clear of the bank's own values, so a linked account's bank rows are not
        // overwritten. Until the bank has reported a value, a linked account is bound just by
        // today, as one kept by hand is.
        if (synced && !firstReported.isEmpty() && dayKey(row.date) >= firstReported)
            return Unexpected(refuse(u"INVALID_HISTORY"_s, u"Line %1: %2 is not before the first value your bank reported, %3."_s
                                                               .arg(row.line).arg(dayKey(row.date), firstReported)));
    }
    return writeByDay(ctx, kAccountValues, u"value"_s, id, existing.size(), byDay, *rows,
                      u"This account already keeps 2,000 values; there is no room for these."_s);
}

bool isKnownAccountType(const QString &type)
{
    static const QStringList types{u"Checking"_s, u"Savings"_s,    u"Credit Card"_s, u"Loan"_s,
                                   u"Investment"_s, u"Asset"_s, u"Cash"_s,        u"Other"_s};
    return types.contains(type);
}

// An empty text passes, which lets the digits be left blank or cleared.
bool isLast4(const QString &text)
{
    static const QRegularExpression digits(u"^[0-9]{0,4}$"_s);
    return digits.match(text).hasMatch();
}

// Validates everything into `fields` and patches once at the end. Optional arguments that are
// absent add nothing to the patch. The order of the inserts matters, since a later insert under
// the same key replaces the earlier one.
FunctionResult updateAccount(CallContext &ctx, const QJsonObject &args)
{
    const AccountAccess access(ctx);
    const auto account = access.account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QString name = args.value(u"name"_s).toString().trimmed();
    // Counts code points, so an emoji that takes two UTF-16 units in a QString is one character of
    // the 40.
    if (name.isEmpty() || name.toUcs4().size() > kMaxName)
        return Unexpected(refuse(u"INVALID_NAME"_s, u"An account name has 1 to 40 characters."_s));
    const QString type = args.value(u"type"_s).toString();
    if (!isKnownAccountType(type))
        return Unexpected(refuse(u"INVALID_TYPE"_s, u"Pick one of the account types."_s));
    const QString visibility = args.value(u"visibility"_s).toString();
    if (visibility != u"shared"_s && visibility != u"private"_s)
        return Unexpected(refuse(u"INVALID_VISIBILITY"_s, u"An account is shared with the household or private."_s));
    const QString issuer = args.value(u"issuer"_s).toString().trimmed();
    if (issuer.toUcs4().size() > kMaxIssuer)
        return Unexpected(refuse(u"INVALID_ISSUER"_s, u"An institution name has at most 100 characters."_s));
    const QString last4 = args.value(u"last4"_s).toString().trimmed();
    if (!isLast4(last4))
        return Unexpected(refuse(u"INVALID_LAST4"_s, u"The last digits are at most four digits."_s));
    QJsonObject fields{{u"name"_s, name}, {u"type"_s, type}, {u"visibility"_s, visibility}, {u"issuer"_s, issuer},
                       {u"last4"_s, last4}, {u"isActive"_s, args.value(u"isActive"_s).toBool()}};
    // Made private by someone, it is theirs; another member's private account is not seen at all.
    if (visibility == u"private"_s && access.ownerOf(*account).isEmpty())
        fields.insert(u"ownerUserId"_s, ctx.identity->userId);
    if (args.contains(u"subtype"_s)) {
        const QString subtype = args.value(u"subtype"_s).toString();
        if (type != u"Asset"_s || !(subtype == u"home"_s || subtype == u"vehicle"_s || subtype == u"other"_s))
            return Unexpected(refuse(u"INVALID_SUBTYPE"_s, u"Only an asset is a home, a vehicle or another kind."_s));
        fields.insert(u"subtype"_s, subtype);
    }
    // Gives nullopt for text that is not a day. The dereferences of day() further down depend on
    // the date loop below having refused such text first.
    const auto day = [&](const QString &key) -> std::optional<QDate> {
        const QDate d = dayOfKey(args.value(key).toString());
        return d.isValid() ? std::optional(d) : std::nullopt;
    };
    for (const auto &key : {u"openingBalance"_s, u"statementBalance"_s, u"creditLimit"_s})
        if (args.contains(key) && !categories::isSaneAmount(args.value(key)))
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter an amount of at most a trillion."_s));
    for (const auto &key : {u"openingBalanceDate"_s, u"statementBalanceDate"_s})
        if (args.contains(key) && (!day(key) || *day(key) > today(ctx)))
            return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a real day that has come."_s));
    if (args.contains(u"openingBalance"_s))
        fields.insert(u"openingBalance"_s, roundCents(args.value(u"openingBalance"_s).toDouble()));
    if (args.contains(u"openingBalanceDate"_s))
        fields.insert(u"openingBalanceDate"_s, dayKey(*day(u"openingBalanceDate"_s)));
    if (args.contains(u"statementBalance"_s)) {
        if (type != u"Loan"_s)
            return Unexpected(refuse(u"NOT_A_LOAN"_s, u"Only a loan has a statement balance."_s));
        // What is owed, kept as the loan's negative balance.
        const QDate asOf = args.contains(u"statementBalanceDate"_s) ? *day(u"statementBalanceDate"_s) : today(ctx);
        // Comes after the opening balance has been inserted, so a statement balance wins when both
        // are sent. An amount owed of 15000 is stored as -15000, and so is -15000, since abs drops
        // the sign first.
        fields.insert(u"openingBalance"_s, -roundCents(std::abs(args.value(u"statementBalance"_s).toDouble())));
        fields.insert(u"openingBalanceDate"_s, dayKey(asOf));
        fields.insert(u"loanBalanceSource"_s, u"statement"_s);
        // importLoanHistory reads this day back as the limit that older balances must come before.
        fields.insert(u"loanBalanceAsOf"_s, dayKey(asOf));
    }
    if (args.contains(u"creditLimit"_s)) {
        // The general amount check above lets negative numbers through, because an opening balance
        // may be one; a limit below 0 is refused here.
        if (type != u"Credit Card"_s || args.value(u"creditLimit"_s).toDouble() < 0)
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Only a credit card has a credit limit, of 0 or more."_s));
        fields.insert(u"creditLimit"_s, roundCents(args.value(u"creditLimit"_s).toDouble()));
    }
    ctx.db.patch(kAccounts, account->value(u"_id"_s).toString(), fields);
    return QJsonValue(QJsonValue::Null);
}

} // namespace historyimport

} // namespace

void registerBalanceHistoryFunctions(FunctionTable &t)
{
    using namespace historyimport;
    const ArgSpec accountId{u"accountId"_s, ArgKind::String};
    // Past the body's own cap, which it words for the person.
    const ArgSpec csv = ArgSpec{u"csv"_s, ArgKind::String}.upTo(4 * kMaxBytes);
    t.add(u"loanBalances:importHistory"_s, writeMutation({accountId, csv}, importLoanHistory));
    t.add(u"accountValues:importValueHistory"_s, writeMutation({accountId, csv}, importValueHistory));
    // The trailing true marks the argument as one that may be left out. updateAccount tests these
    // with contains, so absent and empty are different things: an absent date is skipped, an empty
    // one is refused.
    const auto optional = [](const char16_t *name, ArgKind kind) { return ArgSpec{QString::fromUtf16(name), kind, true}; };
    t.add(u"accounts:updateAccount"_s,
          writeMutation({accountId,
                         {u"visibility"_s, ArgKind::String},
                         {u"name"_s, ArgKind::String},
                         {u"type"_s, ArgKind::String},
                         optional(u"subtype", ArgKind::String),
                         {u"issuer"_s, ArgKind::String},
                         {u"last4"_s, ArgKind::String},
                         optional(u"openingBalance", ArgKind::Number),
                         optional(u"openingBalanceDate", ArgKind::String),
                         optional(u"statementBalance", ArgKind::Number),
                         optional(u"statementBalanceDate", ArgKind::String),
                         optional(u"creditLimit", ArgKind::Number),
                         {u"isActive"_s, ArgKind::Boolean}},
                        updateAccount));
}

} // namespace fenlark::localbackend
