/*
 * Keeps what each account's investment positions are worth over time, in cents, as a row per day
 * on which the value changes; a day without a row has the value of the row before it. Each
 * position's quantities are kept beside it as spans. A written position or close is turned into
 * the worth before and after it, and the difference is added to the account's stored values from
 * the first day concerned. This needs the documents to hold the new state already, while the spans
 * still hold the old one. Reads take the stored rows and price nothing.
 */
#include "localbackend/store/projections/InvestmentValues.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace fenlark::localbackend {

using namespace sql;
using namespace Qt::Literals::StringLiterals;

namespace {

// The key allows one quantity per position and day, so a position's old spans have to be deleted
// before its new ones are inserted.
constexpr const char *kSpansSchema =
    "CREATE TABLE IF NOT EXISTS investment_spans (household TEXT NOT NULL, holding TEXT NOT NULL, day TEXT NOT NULL, "
    "account TEXT NOT NULL, security TEXT NOT NULL, quantity REAL NOT NULL, through TEXT NOT NULL, "
    "PRIMARY KEY (household, holding, day)) WITHOUT ROWID";
// Serves a written close, which has to find the positions in its security.
constexpr const char *kSpansBySecurity =
    "CREATE INDEX IF NOT EXISTS investment_spans_by_security ON investment_spans (household, security, holding)";
// Serves the questions whether an account still has positions and which accounts have some.
constexpr const char *kSpansByAccount = "CREATE INDEX IF NOT EXISTS investment_spans_by_account ON investment_spans (household, account)";
// Only the account's total is stored, not the part of each position. A position's part can
// therefore be changed only by knowing exactly what it was worth before.
constexpr const char *kValuesSchema =
    "CREATE TABLE IF NOT EXISTS investment_values (household TEXT NOT NULL, account TEXT NOT NULL, day TEXT NOT NULL, "
    "cents INTEGER NOT NULL, PRIMARY KEY (household, account, day)) WITHOUT ROWID";

// One quantity of a position from its day on, priced at closes up to `through` ("": any).
struct Span {
    QString day;
    double quantity = 0;
    QString through;
};

// A position as the values see it: its quantities, days ascending. Before the first, it holds none.
struct Held {
    std::vector<Span> spans;

    // The last span that begins on or before the day, or null before the first. With 5 from
    // 2024-01-10 and 8 from 2024-03-01, 2024-02-15 gives 5 and 2024-01-09 gives null. It stops at
    // the first later span and so relies on their ascending order.
    const Span *on(const QString &day) const
    {
        const Span *found = nullptr;
        for (const auto &s : spans) {
            if (s.day > day)
                break;
            found = &s;
        }
        return found;
    }
};

// A security's closes by day, ascending.
using Closes = std::map<QString, double>;

std::optional<double> closeOn(const Closes &closes, const QString &day)
{
    // The first close after the day; the one before it is the latest on or before the day. When
    // there is none before it, the security has no price yet.
    auto after = closes.upper_bound(day);
    if (after == closes.begin())
        return std::nullopt;
    return std::prev(after)->second;
}

qint64 worth(const Held &held, const Closes &closes, const QString &day)
{
    const Span *span = held.on(day);
    if (!span || span->quantity == 0)
        return 0;
    // After its last price day a position keeps the price of that day. With 10 units priced
    // through 2024-03-31 and closes of 12.50 on 2024-03-28 and 13.00 on 2024-04-02, 2024-04-05 is
    // still worth 12500 cents.
    const QString &at = !span->through.isEmpty() && span->through < day ? span->through : day;
    const auto close = closeOn(closes, at);
    return close ? InvestmentValues::positionCents(span->quantity, *close) : 0;
}

// The days from `from` on where the position's worth can change: its quantities' days and the
// closes up to its prices' last day.
void changeDays(const Held &held, const Closes &closes, const QString &from, std::set<QString> &days)
{
    for (const auto &s : held.spans)
        if (s.day >= from)
            days.insert(s.day);
    if (held.spans.empty())
        return;
    // Closes after the last day any quantity is priced through change nothing.
    bool unbounded = false;
    QString last;
    for (const auto &s : held.spans) {
        // One span without a last price day is enough to make every later close count.
        unbounded = unbounded || s.through.isEmpty();
        last = std::max(last, s.through);
    }
    // Closes before the first quantity are passed over, since nothing was held then; the one in
    // force on that day is found by the worth of the span's own day.
    for (auto c = closes.lower_bound(std::max(from, held.spans.front().day)); c != closes.end(); ++c) {
        if (!unbounded && c->first > last)
            break;
        days.insert(c->first);
    }
}

std::optional<SqliteError> failed(SqliteConnection &db) { return db.lastError(); }

// Appends to the position given, which must be empty, in the day order that its lookups rely on.
std::optional<SqliteError> loadHeld(SqliteConnection &db, const QString &household, const QString &holding, Held &held)
{
    SqliteStatement &st = db.cached("SELECT day, quantity, through FROM investment_spans WHERE household = ? AND holding = ? ORDER BY day");
    const Use use{st};
    st.bind(1, household).bind(2, holding);
    SqliteStatement::Step step;
    while ((step = st.step()) == SqliteStatement::Step::Row)
        held.spans.push_back({st.text(0), st.real(1), st.text(2)});
    return step == SqliteStatement::Step::Failed ? failed(db) : std::nullopt;
}

// The closes of `security` that price its positions from `from` on: the latest one before the
// earliest day any of `helds` is priced at (what that day had before a close of its own came or
// went), and all after it.
std::optional<SqliteError> loadCloses(SqliteConnection &db, const QString &household, const QString &security, QString from,
                                      std::initializer_list<const Held *> helds, Closes &closes)
{
    // A span priced only through an earlier day needs the closes around that day. If the change
    // starts on 2024-05-01 and a span is priced through 2024-03-31, loading starts from the latest
    // close before 2024-03-31.
    for (const Held *held : helds)
        for (const auto &s : held->spans)
            if (!s.through.isEmpty() && s.through < from)
                from = s.through;
    // Without an earlier close the coalesce gives an empty text, which sorts before every day, so
    // that all closes are loaded.
    SqliteStatement &st = db.cached(
        "SELECT day, amount FROM documents WHERE tbl = ?1 AND household = ?2 AND ref = ?3 AND day >= coalesce("
        "(SELECT max(day) FROM documents WHERE tbl = ?1 AND household = ?2 AND ref = ?3 AND day < ?4), '') ORDER BY day, id");
    const Use use{st};
    st.bind(1, kSecurityCloses).bind(2, household).bind(3, security).bind(4, from);
    SqliteStatement::Step step;
    // Of several closes on one day the greatest id wins, as it comes last and overwrites the
    // others. Closes without an amount are left out. The search for another close of the same day,
    // when a close is written, follows the same two rules.
    while ((step = st.step()) == SqliteStatement::Step::Row)
        if (!st.isNull(1) && !st.isNull(0))
            closes[st.text(0)] = st.real(1);
    return step == SqliteStatement::Step::Failed ? failed(db) : std::nullopt;
}

// The account's values from `from` on, with one position's worth changed from what `was` and
// `oldCloses` made it to what `is` and `newCloses` make it: the other positions' part of each
// stored value stays as it is.
std::optional<SqliteError> shift(SqliteConnection &db, const QString &household, const QString &account, const QString &from,
                                 const Held &was, const Closes &oldCloses, const Held &is, const Closes &newCloses)
{
    // The first day is always looked at, even if no quantity or close falls on it, because the
    // value may differ from there on.
    std::set<QString> days{from};
    changeDays(was, oldCloses, from, days);
    changeDays(is, newCloses, from, days);
    std::map<QString, qint64> rows;
    // The stored value in force as the loop goes: it begins with the last row before the first
    // day, or 0 when the account has none.
    qint64 carried = 0;
    {
        SqliteStatement &st = db.cached(
            "SELECT day, cents FROM investment_values WHERE household = ?1 AND account = ?2 AND day >= coalesce("
            "(SELECT max(day) FROM investment_values WHERE household = ?1 AND account = ?2 AND day < ?3), '') ORDER BY day");
        const Use use{st};
        st.bind(1, household).bind(2, account).bind(3, from);
        SqliteStatement::Step step;
        while ((step = st.step()) == SqliteStatement::Step::Row) {
            if (st.text(0) < from)
                carried = st.integer(1);
            else
                rows.emplace(st.text(0), st.integer(1));
        }
        if (step == SqliteStatement::Step::Failed)
            return failed(db);
    }
    // Rows made by other positions contain this position's worth too, so they have to be shifted
    // even on days when nothing of its own changes.
    for (const auto &row : rows)
        days.insert(row.first);
    // The new value of the day before. Before the first day nothing changes, so it starts equal to
    // the stored one.
    qint64 previous = carried;
    for (const QString &day : days) {
        const auto row = rows.find(day);
        if (row != rows.end())
            carried = row->second;
        // Take rows of 100000 on 2024-01-01 and 120000 on 2024-02-01 and a position worth 5000
        // more from 2024-01-15 on. That day has no row and gets one with 105000, as it differs
        // from 100000; the row of 2024-02-01 becomes 125000.
        const qint64 delta = worth(is, newCloses, day) - worth(was, oldCloses, day);
        const qint64 value = carried + delta;
        // A day without a row carries the one before: it needs one only when its value differs.
        if ((row != rows.end() && delta != 0) || (row == rows.end() && value != previous)) {
            SqliteStatement &st = db.cached("INSERT INTO investment_values (household, account, day, cents) VALUES (?, ?, ?, ?) "
                                            "ON CONFLICT (household, account, day) DO UPDATE SET cents = excluded.cents");
            const Use use{st};
            st.bind(1, household).bind(2, account).bind(3, day).bind(4, value);
            if (!st.run())
                return failed(db);
        }
        previous = value;
    }
    return std::nullopt;
}

// An account whose last position went holds nothing: its history goes with it.
std::optional<SqliteError> forgetIfEmpty(SqliteConnection &db, const QString &household, const QString &account)
{
    // Looks at the spans, so the position that went must already be deleted from them.
    SqliteStatement &st = db.cached("DELETE FROM investment_values WHERE household = ?1 AND account = ?2 "
                                    "AND NOT EXISTS (SELECT 1 FROM investment_spans WHERE household = ?1 AND account = ?2)");
    const Use use{st};
    st.bind(1, household).bind(2, account);
    return st.run() ? std::nullopt : failed(db);
}

// A position's quantities as its document gives them: those it held before ("earlier", each
// {asOf, quantity}), then its own from its day ("asOf"; none: from the start), all priced up to
// the bank's last price day of it ("pricedThrough"), if it names one.
std::optional<SqliteError> heldOf(SqliteConnection &db, const QString &id, const DocumentKeys &keys, Held &held)
{
    // Reads the document as it is stored now. The quantities it had before the write can no longer
    // be found here, only in the spans.
    SqliteStatement &st = db.cached("SELECT json_extract(body, '$.earlier'), json_extract(body, '$.pricedThrough') FROM documents "
                                    "WHERE id = ? AND tbl = ?");
    const Use use{st};
    st.bind(1, id).bind(2, kInvestmentHoldings);
    const SqliteStatement::Step step = st.step();
    if (step == SqliteStatement::Step::Failed)
        return failed(db);
    QString through;
    // Keyed by day, so the quantities come out ascending whatever their order in the document, and
    // of two for the same day the later in the list stays.
    std::map<QString, double> quantities;
    if (step == SqliteStatement::Step::Row) {
        through = st.isNull(1) ? QString() : st.text(1);
        if (!st.isNull(0))
            for (const auto &value : QJsonDocument::fromJson(st.text(0).toUtf8()).array()) {
                const QJsonObject earlier = value.toObject();
                const QJsonValue asOf = earlier.value(u"asOf"_s), quantity = earlier.value(u"quantity"_s);
                // An earlier quantity dated on or after the position's own day is dropped. With 8
                // as of 2024-03-01 and earlier ones of 5 on 2024-01-10 and 6 on 2024-03-05, the
                // spans are 5 from 2024-01-10 and 8 from 2024-03-01.
                if (asOf.isString() && quantity.isDouble() && std::isfinite(quantity.toDouble()) && asOf.toString() < keys.day)
                    quantities[asOf.toString()] = quantity.toDouble();
            }
    }
    // A missing or infinite quantity becomes 0, which ends what was held earlier. An empty day
    // sorts before every date and so holds from the start.
    quantities[keys.day] = keys.amount && std::isfinite(*keys.amount) ? *keys.amount : 0;
    for (const auto &[day, quantity] : quantities)
        held.spans.push_back({day, quantity, through});
    return std::nullopt;
}

// A position counts only with a household, an account and a security (its parent). Its day may be
// empty.
bool positioned(const DocumentKeys *keys) { return keys && !keys->household.isEmpty() && !keys->account.isEmpty() && !keys->parent.isEmpty(); }

// The first day two positions may be worth differently on; none when they are the same.
std::optional<QString> firstDifference(const Held &a, const Held &b)
{
    const std::size_t n = std::min(a.spans.size(), b.spans.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Span &x = a.spans[i], &y = b.spans[i];
        // Up to this pair the spans are equal, so the worth can differ at the earliest where the
        // first of the two begins: 2024-03-01 against 2024-03-15 gives 2024-03-01.
        if (x.day != y.day || x.quantity != y.quantity || x.through != y.through)
            return std::min(x.day, y.day);
    }
    // One is the beginning of the other, and the first span it lacks is where they part. Against
    // an empty position this is the other's first day.
    if (a.spans.size() != b.spans.size())
        return a.spans.size() > n ? a.spans[n].day : b.spans[n].day;
    return std::nullopt;
}

// A plain insert: a span left over from before on the same day would make it fail.
std::optional<SqliteError> keep(SqliteConnection &db, const QString &id, const DocumentKeys &keys, const Held &held)
{
    for (const auto &span : held.spans) {
        SqliteStatement &st = db.cached("INSERT INTO investment_spans (household, holding, day, account, security, quantity, through) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)");
        const Use use{st};
        st.bind(1, keys.household).bind(2, id).bind(3, span.day).bind(4, keys.account).bind(5, keys.parent);
        st.bind(6, span.quantity).bind(7, span.through);
        if (!st.run())
            return failed(db);
    }
    return std::nullopt;
}

std::optional<SqliteError> positionChanged(SqliteConnection &db, const QString &id, const DocumentKeys *before, const DocumentKeys *after)
{
    const bool was = positioned(before), is = positioned(after);
    // With household, account and security unchanged, the old and the new worth go to the same
    // values and can be settled in one shift from the first day they differ.
    const bool same = was && is && before->household == after->household && before->account == after->account
        && before->parent == after->parent;
    Held old;
    // The old quantities come from the spans, as the document has already been overwritten, and
    // are loaded before their rows are deleted.
    if (was) {
        if (auto error = loadHeld(db, before->household, id, old))
            return error;
        SqliteStatement &st = db.cached("DELETE FROM investment_spans WHERE household = ? AND holding = ?");
        const Use use{st};
        st.bind(1, before->household).bind(2, id);
        if (!st.run())
            return failed(db);
    }
    if (was && !same && !old.spans.empty()) {
        // Gone, or moved: every day it was held loses it.
        Closes closes;
        // This refers into the old position, which may be emptied only after its last use below.
        const QString &from = old.spans.front().day;
        if (auto error = loadCloses(db, before->household, before->parent, from, {&old}, closes))
            return error;
        // Shifting to an empty position takes its whole worth out of the old account. The closes
        // are the same on both sides, since only the position changed.
        if (auto error = shift(db, before->household, before->account, from, old, closes, Held{}, closes))
            return error;
        if (auto error = forgetIfEmpty(db, before->household, before->account))
            return error;
        // For the new account or security the position starts from nothing, so its whole worth is
        // added below.
        old = Held{};
    }
    // A deleted position, or one that lost its household, account or security, is finished here.
    if (!is)
        return std::nullopt;
    Held now;
    if (auto error = heldOf(db, id, *after, now))
        return error;
    // Stored even when nothing differs, because the old spans were deleted above.
    if (auto error = keep(db, id, *after, now))
        return error;
    const auto from = firstDifference(old, now);
    if (!from)
        return std::nullopt;
    Closes closes;
    // Both positions are passed, as either may be priced through a day earlier than the first
    // difference.
    if (auto error = loadCloses(db, after->household, after->parent, *from, {&old, &now}, closes))
        return error;
    return shift(db, after->household, after->account, *from, old, closes, now, closes);
}

// A close needs its day as well as its household and security; an account plays no part.
bool dated(const DocumentKeys *keys) { return keys && !keys->household.isEmpty() && !keys->parent.isEmpty() && !keys->day.isEmpty(); }

// A close written: the positions in its security change from its day on, as the closes stood
// before the write to as they stand now.
std::optional<SqliteError> closeChanged(SqliteConnection &db, const DocumentKeys *before, const DocumentKeys *after)
{
    std::vector<std::pair<QString, QString>> securities; // household, security
    if (dated(before))
        securities.emplace_back(before->household, before->parent);
    // A close that stays with its security is handled once, with both its states. One that moves
    // to another is taken from the first and added to the second, in a round of its own for each.
    if (dated(after) && !(dated(before) && before->household == after->household && before->parent == after->parent))
        securities.emplace_back(after->household, after->parent);
    for (const auto &pair : securities) {
        // Named, not bound: clang 14 takes no structured binding into a lambda.
        const QString &household = pair.first, &security = pair.second;
        const auto touches = [&](const DocumentKeys *keys) { return dated(keys) && keys->household == household && keys->parent == security; };
        // The earlier of the two days when the close changed its day: moved from 2024-03-10 to
        // 2024-03-05, values change from 2024-03-05 on.
        QString from;
        for (const DocumentKeys *keys : {before, after})
            if (touches(keys) && (from.isNull() || keys->day < from))
                from = keys->day;
        std::vector<std::pair<QString, QString>> positions; // holding, account
        {
            // A position has a row for each of its spans; DISTINCT lets it be shifted once, as a
            // second time would add the difference again.
            SqliteStatement &st =
                db.cached("SELECT DISTINCT holding, account FROM investment_spans WHERE household = ? AND security = ? ORDER BY holding");
            const Use use{st};
            st.bind(1, household).bind(2, security);
            SqliteStatement::Step step;
            while ((step = st.step()) == SqliteStatement::Step::Row)
                positions.emplace_back(st.text(0), st.text(1));
            if (step == SqliteStatement::Step::Failed)
                return failed(db);
        }
        for (const auto &[holding, account] : positions) {
            Held held;
            if (auto error = loadHeld(db, household, holding, held))
                return error;
            // Already contains the write, as it is read from the documents.
            Closes now;
            if (auto error = loadCloses(db, household, security, from, {&held}, now))
                return error;
            // The closes before the write are stored nowhere, so they are worked out backwards
            // from the present ones: first the new close is taken away, then the old one is put
            // back.
            Closes was = now;
            if (touches(after)) {
                // Another close of the same day, if any, stands where this one goes.
                Closes others;
                SqliteStatement &st = db.cached("SELECT amount FROM documents WHERE tbl = ? AND household = ? AND ref = ? AND day = ? "
                                                "AND id <> ? AND amount IS NOT NULL ORDER BY id DESC LIMIT 1");
                const Use use{st};
                st.bind(1, kSecurityCloses).bind(2, household).bind(3, security).bind(4, after->day).bind(5, after->id);
                const auto step = st.step();
                if (step == SqliteStatement::Step::Failed)
                    return failed(db);
                if (step == SqliteStatement::Step::Row)
                    was[after->day] = st.real(0);
                else
                    was.erase(after->day);
            }
            // Comes after the removal above, which on an unchanged day would otherwise erase it.
            // With a close going from 10.00 to 11.00, a position of 4 was worth 4000 cents and is
            // now worth 4400, so 400 is added.
            if (touches(before) && before->amount)
                was[before->day] = *before->amount;
            // The quantities are the same on both sides and only the closes differ. Several
            // positions on one account are shifted one after the other, each adding its own
            // difference to the stored values.
            if (auto error = shift(db, household, account, from, held, was, held, now))
                return error;
        }
    }
    return std::nullopt;
}

} // namespace

qint64 InvestmentValues::positionCents(double quantity, double close)
{
    const double amount = quantity * close;
    // A product that is not finite or beyond 1e13 counts as worth nothing, and does so in the old
    // and the new worth alike, so that the difference between them stays consistent.
    if (!std::isfinite(amount) || std::abs(amount) > 1e13)
        return 0;
    return centsOf(amount);
}

bool InvestmentValues::follows(const QString &table) const { return table == kInvestmentHoldings || table == kSecurityCloses; }

KeyColumns InvestmentValues::columns() const
{
    // The amount is the quantity in a position and the price in a close; the parent is the
    // security in both.
    return kHouseholdColumn | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Parent) | keyColumn(DocumentKey::Day) | kAmountColumn;
}

std::vector<const char *> InvestmentValues::schema() const { return {kSpansSchema, kSpansBySecurity, kSpansByAccount, kValuesSchema}; }

std::vector<const char *> InvestmentValues::tables() const { return {"investment_spans", "investment_values"}; }

std::optional<SqliteError> InvestmentValues::update(SqliteConnection &db, const DocumentChange &change)
{
    if (change.table == kInvestmentHoldings)
        return positionChanged(db, change.id, change.before, change.after);
    // Only two tables are followed, so what is not a position is a close.
    return closeChanged(db, change.before, change.after);
}

std::optional<SqliteError> InvestmentValues::rebuild(SqliteConnection &db)
{
    for (const char *statement : schema())
        if (!db.exec(statement))
            return db.lastError();
    // Both have to be empty first: the spans are inserted without regard to existing ones, and the
    // worth is added to whatever value is stored.
    if (!db.exec("DELETE FROM investment_spans") || !db.exec("DELETE FROM investment_values"))
        return db.lastError();
    // Each position as though it were written now, from the key columns as a write gives them.
    std::vector<std::pair<QString, DocumentKeys>> positions;
    {
        // Absent columns become empty texts, which is what the checks for a complete position
        // test. The closes need no pass of their own, as each position loads those it needs.
        SqliteStatement &st = db.cached("SELECT id, coalesce(household, ''), coalesce(account, ''), coalesce(ref, ''), "
                                        "coalesce(day, ''), amount FROM documents WHERE tbl = ? ORDER BY id");
        const Use use{st};
        st.bind(1, kInvestmentHoldings);
        SqliteStatement::Step step;
        while ((step = st.step()) == SqliteStatement::Step::Row) {
            DocumentKeys keys;
            keys.id = st.text(0);
            keys.household = st.text(1);
            keys.account = st.text(2);
            keys.parent = st.text(3);
            keys.day = st.text(4);
            if (!st.isNull(5))
                keys.amount = st.real(5);
            positions.emplace_back(keys.id, std::move(keys));
        }
        if (step == SqliteStatement::Step::Failed)
            return db.lastError();
    }
    // Without a state before, a position's whole worth is added, and the accounts' values build up
    // position by position.
    for (const auto &[id, keys] : positions)
        if (auto error = positionChanged(db, id, nullptr, &keys))
            return error;
    return std::nullopt;
}

std::vector<InvestmentValues::Point> InvestmentValues::read(const LocalDocumentStore &store, const QString &household,
                                                            const QString &account, const QString &through)
{
    std::vector<Point> out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        // What the values are made of: the account's positions and the household's closes.
        r.record(readOf(DocumentQuery::from(kInvestmentHoldings).inHousehold(household).where(DocumentKey::Account, account), true));
        r.record(readOf(DocumentQuery::from(kSecurityCloses).inHousehold(household), true));
        // Gives the days with a stored row up to the last one asked for, not every day; between
        // two points the earlier value holds.
        SqliteStatement &st = r.db.cached("SELECT day, cents FROM investment_values WHERE household = ? AND account = ? AND day <= ? ORDER BY day");
        const Use use{st};
        st.bind(1, household).bind(2, account).bind(3, through);
        SqliteStatement::Step step;
        while ((step = st.step()) == SqliteStatement::Step::Row)
            out.push_back({julianOf(st.bytes(0)), st.integer(1)});
        if (step == SqliteStatement::Step::Failed)
            r.fail("reading the investment values");
    });
    return out;
}

std::optional<qint64> InvestmentValues::valueOn(const LocalDocumentStore &store, const QString &household, const QString &account,
                                                const QString &day)
{
    std::optional<qint64> out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        // The positions are not limited by day, unlike the closes below: a position dated later
        // can name earlier quantities that count on this day. A close after the day cannot change
        // its value.
        r.record(readOf(DocumentQuery::from(kInvestmentHoldings).inHousehold(household).where(DocumentKey::Account, account), true));
        r.record(readOf(DocumentQuery::from(kSecurityCloses).inHousehold(household).days({}, day), true));
        // With rows of 50000 on 2024-01-10 and 52000 on 2024-02-01, 2024-01-20 gives 50000. A day
        // before the first row gives no value, which is not the same as 0.
        SqliteStatement &st = r.db.cached(
            "SELECT cents FROM investment_values WHERE household = ? AND account = ? AND day <= ? ORDER BY day DESC LIMIT 1");
        const Use use{st};
        st.bind(1, household).bind(2, account).bind(3, day);
        const auto step = st.step();
        if (step == SqliteStatement::Step::Row)
            out = st.integer(0);
        else if (step == SqliteStatement::Step::Failed)
            r.fail("reading an investment value");
    });
    return out;
}

QHash<QString, std::optional<qint64>> InvestmentValues::valuesOn(const LocalDocumentStore &store, const QString &household,
                                                                 const std::vector<QString> &accounts, const QString &day)
{
    QHash<QString, std::optional<qint64>> out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        r.record(readOf(DocumentQuery::from(kInvestmentHoldings).inHousehold(household), true));
        r.record(readOf(DocumentQuery::from(kSecurityCloses).inHousehold(household).days({}, day), true));
        // Each account looked up on its own: the household's positions, read for which accounts
        // hold some, cost more than the values.
        SqliteStatement &st = r.db.cached(
            "SELECT a.value, (SELECT v.cents FROM investment_values v WHERE v.household = ?1 AND v.account = a.value AND v.day <= ?2 "
            "ORDER BY v.day DESC LIMIT 1) FROM json_each(?3) a "
            "WHERE EXISTS (SELECT 1 FROM investment_spans s WHERE s.household = ?1 AND s.account = a.value)");
        const Use use{st};
        st.bind(1, household).bind(2, day).bind(3, jsonList(accounts));
        SqliteStatement::Step step;
        // An account with positions but no row up to the day is in the result without a value; one
        // without positions is not in it at all.
        while ((step = st.step()) == SqliteStatement::Step::Row)
            out.insert(st.text(0), st.isNull(1) ? std::nullopt : std::optional<qint64>(st.integer(1)));
        if (step == SqliteStatement::Step::Failed)
            r.fail("reading the investment values");
    });
    return out;
}

} // namespace fenlark::localbackend
