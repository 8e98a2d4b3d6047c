#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace fenlark::localbackend {

// The keys a document is indexed by besides its table and household: what functions select by.
enum class DocumentKey { Id, Account, Category, Day, Status, Person, Parent };

// A set of the columns a document is selected or summed by: one bit per key, one for the amount,
// and for what the store's projections follow besides: the household, the category lines, the
// text and the tags.
using KeyColumns = unsigned;
constexpr KeyColumns keyColumn(DocumentKey key) { return 1u << unsigned(key); }
constexpr KeyColumns kAmountColumn = 1u << 7;
constexpr KeyColumns kHouseholdColumn = 1u << 8;
constexpr KeyColumns kLinesColumn = 1u << 9;
constexpr KeyColumns kTextColumn = 1u << 10;
constexpr KeyColumns kTagsColumn = 1u << 11;
constexpr KeyColumns kAllKeyColumns = ~0u;

struct TableKeys;

// The indexed values of one document, taken from the fields its table declares (TableKeys.h;
// empty: the field is absent).
struct DocumentKeys {
    QString id;
    QString household;
    QString account;
    QString category;
    QString day;    // by default "date", else "month"
    QString status; // by default "status"
    QString person; // by default "userId"
    // The document this one belongs to, on tables whose documents have one (a payment's debt, a
    // message's thread). Children are found through it, never through a key copied from the
    // parent, which goes stale when the parent changes.
    QString parent;
    std::optional<double> amount;
    // What a text search finds the document by, one a line; "" on tables that declare none.
    QString text;
    // Its tag ids, each between blanks (" a b "); "" without tags.
    QString tags;
    // The categories the document counts for, with the amount it gives each, kept in their own
    // index, which a category's rows and sums are read through; empty on tables that declare
    // none. Each line also carries what the insights sum by: the kind of money (`kind`), the
    // merchant and the amount in cents.
    struct Line {
        QString category;
        double amount = 0;
        QString kind;     // "expense", "refund", "income" or "transfer"
        QString merchant; // the merchant's name, else the description, trimmed
        qint64 cents = 0;
        bool operator==(const Line &) const = default;
    };
    std::vector<Line> lines;

    // Through the keys `table` is declared with (declaredTableKeys), else the common fields.
    static DocumentKeys of(const QString &table, const QJsonObject &document);
    static DocumentKeys of(const TableKeys &declared, const QJsonObject &document);
    // A time in milliseconds since the epoch as a text that sorts as the time does (a day key).
    static QString timeKey(double msSinceEpoch);
    const QString &value(DocumentKey key) const;
    // The same table columns and category lines: everything but the text and the tags, which a
    // text index keeps. Limited to `columns`, the id and the household are compared still; the
    // category lines go with the category.
    bool sameColumns(const DocumentKeys &other, KeyColumns columns = kAllKeyColumns) const;
    bool operator==(const DocumentKeys &) const = default;
};

// What differs between two images of one document.
KeyColumns changedColumns(const DocumentKeys &before, const DocumentKeys &after);

// Where a newest-first page ended: its last row.
struct PagePosition {
    QString day;
    QString id;
};

// A text search over documents: those whose text (`DocumentKeys::text`) holds `text` in any
// case, whose account or category is one of the given ids, that carry one of the given tags
// ("tagIds"), or whose amount is `cents` either way round. Any one of them is enough.
struct TextMatch {
    QString text;
    std::vector<QString> accounts, categories, tags;
    std::optional<qint64> cents;
};

// Which documents of one table a function reads, in SQL: scoped to a household, limited by the
// indexed keys, in id order or newest first (day, then id, descending).
//
//     db.select(DocumentQuery::from(u"transactions"_s).inHousehold(h).inMonth(month));
struct DocumentQuery {
    QString table;
    std::optional<QString> household; // nothing: every household
    std::vector<std::pair<DocumentKey, QString>> equal;
    std::optional<QString> dayFrom, dayTo; // inclusive
    bool newestFirst = false;
    std::optional<PagePosition> after; // newest first: the rows after this one
    int limit = -1;                    // < 0: all
    std::optional<TextMatch> match;
    // Documents of these accounts are left out (on the accounts table: these accounts).
    std::vector<QString> outside;
    // Only documents of these accounts (empty: of any; on the accounts table: these accounts),
    // through the account index: one read for many accounts. Selects, pages and counts follow
    // it; the projections' sums do not.
    std::vector<QString> within;
    // Only documents that have these keys: a sum by a key is then read from that key's index,
    // which holds no others, instead of from every document's row.
    std::vector<DocumentKey> present;
    // Only documents whose stored text holds this (empty: any), as the store writes it (compact
    // JSON, a field as "key":value): a read of a few rows among many narrowed in the database
    // before any body is handed on. The caller still checks each row's fields. Selects and
    // bodies follow it; counts and sums, which read the keys alone, do not.
    QString holds;

    static DocumentQuery from(const QString &table);
    DocumentQuery &inHousehold(const QString &householdId);
    DocumentQuery &where(DocumentKey key, const QString &value);
    // Either bound may be empty: open on that side.
    DocumentQuery &days(const QString &from, const QString &to);
    // The days of a "yyyy-MM" month, and the month key itself.
    DocumentQuery &inMonth(const QString &month);
    DocumentQuery &orderNewestFirst();
    DocumentQuery &continueAfter(const std::optional<PagePosition> &position);
    DocumentQuery &take(int count);
    // The text is looked up in the store's text index; the other ways to match are tried on each
    // row the rest of the query selects, in order.
    DocumentQuery &matching(TextMatch textMatch);
    DocumentQuery &outsideAccounts(std::vector<QString> accountIds);
    DocumentQuery &inAccounts(std::vector<QString> accountIds);
    DocumentQuery &having(DocumentKey key);
    DocumentQuery &holding(const QString &text);
};

} // namespace fenlark::localbackend
