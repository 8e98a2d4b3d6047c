#include "localbackend/store/RuleScan.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace fenlark::localbackend {

using namespace sql;

namespace {

// rule_text(text): ruleText in SQL, so that a rule's value and a document's text are compared
// the same way in both.
void ruleTextFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    // Most texts are ASCII, where trimming and folding are byte by byte: a scan calls this for
    // every row it looks at.
    if (std::all_of(text, text + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        const char *begin = text, *end = text + size;
        while (begin < end && blank(*begin))
            ++begin;
        while (end > begin && blank(end[-1]))
            --end;
        std::string folded(begin, end);
        for (char &c : folded)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        sqlite3_result_text(context, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray folded = ruleText(QString::fromUtf8(text, size)).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// The condition a rule's match puts on a document; its value is bound as ?1. A merchant is read
// from the row's category lines, which keep it trimmed ("merchantName", else "description"):
// most rows a scan looks at do not match, and their bodies are then never read or parsed.
const char *ruleCondition(RuleMatch::Kind kind)
{
    switch (kind) {
    case RuleMatch::Kind::Merchant:
        return "(SELECT rule_text(merchant) FROM document_lines INDEXED BY document_lines_by_id WHERE id = documents.id LIMIT 1) = ?1";
    case RuleMatch::Kind::Keyword: return "instr(rule_text(body ->> '$.description'), ?1) > 0";
    case RuleMatch::Kind::Amount: return "round(abs(amount) * 100) = ?1";
    }
    return "0";
}

} // namespace

bool addRuleTextFunction(SqliteConnection &db) { return db.addScalar("rule_text", 1, ruleTextFunction); }

QString ruleText(const QString &text) { return text.trimmed().toCaseFolded(); }

RuleScan scanRuleMatches(const LocalDocumentStore &store, DocumentQuery query, const RuleMatch &match, int scanLimit, int matchLimit)
{
    RuleScan scan;
    store.read([&](const LocalDocumentStore::Reading &r) {
        query.newestFirst = true;
        query.limit = std::max(0, scanLimit) + 1; // one more tells whether rows remain
        // A bound on the day as well, so that the index is entered at the position instead of
        // walked to it from the newest row: a run's later batches start deep in the history.
        if (query.after)
            query.dayTo = query.dayTo ? std::min(*query.dayTo, query.after->day) : query.after->day;
        const Where where = whereOf(query);
        // The day index gives the rows in their order; a row that does not match is never decoded,
        // and its body is read only where the condition needs it (a body is never NULL).
        SqliteStatement &statement = r.db.cached(std::string("SELECT day, id, CASE WHEN ") + ruleCondition(match.kind)
                                                 + " THEN body END FROM documents INDEXED BY documents_by_day" + where.sql + orderOf(query));
        const Use use{statement};
        if (match.kind == RuleMatch::Kind::Amount)
            statement.bind(1, match.cents);
        else
            statement.bind(1, match.text);
        bindAll(statement, where.values, 2);
        statement.bind(int(where.values.size()) + 2, qint64(query.limit));
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            if (scan.scanned == scanLimit || int(scan.matches.size()) == matchLimit) {
                scan.more = true;
                break;
            }
            ++scan.scanned;
            scan.last = PagePosition{statement.text(0), statement.text(1)};
            if (!statement.isNull(2)) {
                QJsonObject match = r.decode(query.table, statement.bytes(2));
                if (match.isEmpty())
                    continue; // damaged: counted, left out
                scan.matches.append(std::move(match));
                scan.matchedAt.append(*scan.last);
            }
        }
        if (step == SqliteStatement::Step::Failed)
            r.fail("matching a rule");
        // What changes below the last row looked at cannot change the scan.
        DocumentRead read = readOf(query);
        if (scan.more && scan.last) {
            read.key = DocumentKey::Day;
            read.low = scan.last->day;
        }
        r.record(std::move(read));
    });
    return scan;
}

} // namespace fenlark::localbackend
