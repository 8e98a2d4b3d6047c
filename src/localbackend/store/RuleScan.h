#pragma once

#include "localbackend/store/DocumentQuery.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace fenlark::localbackend {

class LocalDocumentStore;
class SqliteConnection;

// A scan for what a categorisation rule matches, compared as data (nothing in `text` is a
// pattern): a merchant (the "merchantName", else the "description") equal to `text`, or a
// "description" that holds it, both as `ruleText` gives them; or an amount of `cents` either way
// round.
struct RuleMatch {
    enum class Kind { Merchant, Keyword, Amount };
    Kind kind = Kind::Merchant;
    QString text; // as `ruleText` gives it
    qint64 cents = 0;
};

struct RuleScan {
    QList<QJsonObject> matches;    // newest first
    QList<PagePosition> matchedAt; // each match's position, so that a scan can go on after any of them
    int scanned = 0;
    std::optional<PagePosition> last; // the last document looked at
    bool more = false;                // documents after it remain
};

// The query's documents newest first, after `query.after`: at most `scanLimit` of them are looked
// at, the scan ends at the `matchLimit`th match, and only the matches are decoded. The query
// names the table, the household and the accounts left out.
RuleScan scanRuleMatches(const LocalDocumentStore &store, DocumentQuery query, const RuleMatch &match, int scanLimit, int matchLimit);
// A text as a rule match compares it: without the blanks around it, case-folded.
QString ruleText(const QString &text);

// rule_text(text), `ruleText` in SQL, on every connection of a store.
bool addRuleTextFunction(SqliteConnection &db);

} // namespace fenlark::localbackend
