#pragma once

#include "localbackend/functions/FunctionTable.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::localbackend {

// A document as the app reads it: without the household it is filed under.
QJsonObject publicDoc(QJsonObject doc);
QJsonArray publicList(const QList<QJsonObject> &docs);

// Lookups that transaction records need: each account, category and tag of the caller's
// household is read (by id, through the index) when a row first names it, once per call.
class LedgerRecords
{
public:
    explicit LedgerRecords(const CallContext &ctx);
    ~LedgerRecords();
    LedgerRecords(const LedgerRecords &) = delete;
    LedgerRecords &operator=(const LedgerRecords &) = delete;

    QJsonObject category(const QString &id) const
    {
        const auto it = m_categoryRecords.constFind(id);
        if (it != m_categoryRecords.constEnd())
            return *it;
        const auto &c = lookup(m_categories, QStringLiteral("categories"), id);
        return *m_categoryRecords.insert(
            id, c ? publicDoc(*c)
                  : QJsonObject{{QStringLiteral("_id"), QStringLiteral("")}, {QStringLiteral("name"), QStringLiteral("Uncategorized")}, {QStringLiteral("type"), QStringLiteral("Expense")}, {QStringLiteral("isActive"), true}});
    }

    static QJsonObject tag(const QJsonObject &t)
    {
        return {{QStringLiteral("_id"), t.value(QStringLiteral("_id"))}, {QStringLiteral("id"), t.value(QStringLiteral("_id"))}, {QStringLiteral("name"), t.value(QStringLiteral("name"))},
                {QStringLiteral("color"), t.value(QStringLiteral("color"))}};
    }

    QJsonObject transaction(const QJsonObject &t) const
    {
        QJsonObject out = publicDoc(t);
        out.insert(QStringLiteral("account"), account(t.value(QStringLiteral("accountId"))));
        out.insert(QStringLiteral("category"), category(t.value(QStringLiteral("categoryId")).toString()));
        QJsonArray tagList;
        for (const auto &id : t.value(QStringLiteral("tagIds")).toArray())
            if (const auto &found = lookup(m_tags, QStringLiteral("tags"), id.toString()))
                tagList.append(tag(*found));
        out.insert(QStringLiteral("tags"), tagList);
        if (!out.contains(QStringLiteral("categoryLines")))
            out.insert(QStringLiteral("categoryLines"), QJsonArray());
        if (!out.contains(QStringLiteral("isCategorySplit")))
            out.insert(QStringLiteral("isCategorySplit"), false);
        // The name a person gave the row is the name it shows.
        const QString given = t.value(QStringLiteral("displayNameOverride")).toString().trimmed();
        if (!given.isEmpty())
            out.insert(QStringLiteral("displayName"), given);
        return out;
    }

    // The same record written as JSON text into `out`, byte for byte as the record's object
    // would be: a page's rows each cost a copy of the document and an object for every account,
    // category and tag they name, when built as objects first.
    void appendTransaction(std::string &out, const QJsonObject &t) const;
    // The same record from the document's stored text, without decoding it: the text's own
    // values are passed on as they are kept, which is as appendTransaction writes them. False,
    // with nothing written, for a text this cannot pass on so (keys out of the order the store's
    // writer keeps, an id that is no text): the caller then decodes it.
    bool appendTransactionText(std::string &out, std::string_view body) const;

    // The accounts the caller sees, read in one go (AccountAccess::accounts) by a page whose
    // rows name many: none of them is then looked up on its own.
    void knowAccounts(const QList<QJsonObject> &seen) const { know(m_accounts, seen); }
    // The same for the household's categories and tags, read in one go by whoever has them.
    void knowCategories(const QList<QJsonObject> &all) const { know(m_categories, all); }
    void knowTags(const QList<QJsonObject> &all) const { know(m_tags, all); }

    QJsonObject accountSummary(const QString &id) const
    {
        const QJsonObject a = lookup(m_accounts, QStringLiteral("accounts"), id).value_or(QJsonObject());
        return {{QStringLiteral("_id"), id}, {QStringLiteral("name"), a.value(QStringLiteral("name")).toString()}, {QStringLiteral("type"), a.value(QStringLiteral("type")).toString()},
                {QStringLiteral("last4"), a.value(QStringLiteral("last4")).toString()}};
    }

    QJsonObject categorySummary(const QString &id) const
    {
        const QJsonObject c = category(id);
        QJsonObject out{{QStringLiteral("_id"), c.value(QStringLiteral("_id"))}, {QStringLiteral("name"), c.value(QStringLiteral("name"))}, {QStringLiteral("type"), c.value(QStringLiteral("type"))}};
        for (const auto &key : {QStringLiteral("color"), QStringLiteral("icon")})
            if (c.contains(key))
                out.insert(key, c.value(key));
        return out;
    }

private:
    using Cache = QHash<QString, std::optional<QJsonObject>>;

    // The account as a transaction record names it.
    QJsonObject account(const QJsonValue &id) const
    {
        const QString key = id.toString();
        const auto it = id.isString() ? m_accountRecords.constFind(key) : m_accountRecords.constEnd();
        if (it != m_accountRecords.constEnd())
            return *it;
        const QJsonObject a = lookup(m_accounts, QStringLiteral("accounts"), key).value_or(QJsonObject());
        const QJsonObject record{{QStringLiteral("_id"), id},
                                 {QStringLiteral("name"), a.value(QStringLiteral("name")).toString()},
                                 {QStringLiteral("type"), a.value(QStringLiteral("type")).toString()},
                                 {QStringLiteral("issuer"), a.value(QStringLiteral("issuer")).toString()},
                                 {QStringLiteral("last4"), a.value(QStringLiteral("last4")).toString()}};
        if (id.isString())
            m_accountRecords.insert(key, record);
        return record;
    }

    static void know(Cache &cache, const QList<QJsonObject> &docs)
    {
        for (const auto &d : docs)
            cache.insert(d.value(QStringLiteral("_id")).toString(), d);
    }

    const std::optional<QJsonObject> &lookup(Cache &cache, const QString &table, const QString &id) const
    {
        auto it = cache.constFind(id);
        if (it == cache.constEnd())
            it = cache.insert(id, m_ctx.owned(table, id));
        return *it;
    }

    struct TextReader;
    // What a transaction record adds is made of.
    struct RecordFacts {
        QJsonValue accountId;
        QString categoryId, given; // `given`: the display name a person gave, trimmed
        std::vector<QString> tagIds;
        bool hasLines = false, hasSplit = false;
    };
    static bool adds(int which, const RecordFacts &facts);
    void appendAdded(std::string &out, int which, const RecordFacts &facts) const;

    const CallContext &m_ctx;
    mutable std::unique_ptr<TextReader> m_reader; // made when a text is first read
    mutable Cache m_accounts, m_categories, m_tags;
    // Built once per id and call: a page's rows name few accounts and categories, and building a
    // QJsonObject costs more than anything else a row takes.
    mutable QHash<QString, QJsonObject> m_accountRecords, m_categoryRecords;
    // Their texts, once per id and call; "" for a tag the caller cannot see.
    mutable QHash<QString, std::string> m_accountTexts, m_categoryTexts, m_tagTexts;
};

// What the transaction functions of every feature share, so that a row, a page and a cursor read
// the same everywhere.
using RowRecord = std::function<QJsonObject(const QJsonObject &)>;
// A transaction as the app reads it (its account, category and tags filled in); the look-ups are
// kept for the one call, which `ctx` must outlive.
RowRecord transactionRecords(const CallContext &ctx);
// One newest-first page of `query` after the cursor in the arguments' `paginationOpts`.
FunctionResult newestFirstPage(const CallContext &ctx, DocumentQuery query, const QJsonObject &args, const RowRecord &row);
// The same page written as text, each document's record appended by `row`: for pages whose rows
// would cost more built as objects than read.
using RowText = std::function<void(std::string &out, const QJsonObject &document)>;
// The transaction records as text (LedgerRecords::appendTransaction); as `transactionRecords`.
RowText transactionTexts(const CallContext &ctx);
TextResult newestFirstPageText(const CallContext &ctx, DocumentQuery query, const QJsonObject &args, const RowText &row);
// The argument shapes the transaction functions of every feature share: a split line as a write
// takes it, and a page request (`paginationOpts`, as a standard client sends it).
ArgSpec splitLineShape();
ArgSpec paginationArg();
// A page's cursor: the position of its last row, as opaque text, and back.
QString pageCursor(const PagePosition &position);
std::optional<PagePosition> cursorPosition(const QString &cursor);

} // namespace fenlark::localbackend
