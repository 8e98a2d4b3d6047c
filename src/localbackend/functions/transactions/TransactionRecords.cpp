#include "localbackend/functions/transactions/TransactionRecords.h"

#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

QJsonObject publicDoc(QJsonObject doc)
{
    doc.remove(u"householdId"_s);
    return doc;
}

QJsonArray publicList(const QList<QJsonObject> &docs)
{
    QJsonArray out;
    for (const auto &d : docs)
        out.append(publicDoc(d));
    return out;
}

namespace {

// A page's cursor is the position of its last row (day and id), as opaque text; the client only
// hands back what it was given.
QString cursorOf(const PagePosition &position)
{
    return u"k"_s + QString::fromLatin1((position.day + u'\n' + position.id).toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

std::optional<PagePosition> positionOf(const QString &cursor)
{
    if (!cursor.startsWith(u'k'))
        return std::nullopt;
    auto bytes = QByteArray::fromBase64Encoding(cursor.mid(1).toLatin1(),
                                                QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    const QStringList parts = QString::fromUtf8(bytes.decoded).split(u'\n');
    if (parts.size() != 2)
        return std::nullopt;
    return PagePosition{parts[0], parts[1]};
}

// One page of a newest-first query (day, then id, descending) from the index, after the
// cursor in `paginationOpts`, and where it ended.
struct PageRead {
    LocalDocumentStore::Page page;
    PagePosition end;
};

Expected<PageRead, FunctionFailure> readPage(const CallContext &ctx, DocumentQuery query, const QJsonObject &args)
{
    const QJsonObject opts = args.value(u"paginationOpts"_s).toObject();
    const QJsonValue numItems = opts.value(u"numItems"_s);
    const QJsonValue cursor = opts.value(u"cursor"_s);
    if (!numItems.isDouble() || !(numItems.toDouble() >= 0) || !(cursor.isString() || cursor.isNull()))
        return Unexpected(FunctionFailure{u"ArgumentValidationError: Value does not match validator.\nPath: .paginationOpts\n"
                                          "Validator: v.object({numItems: v.float64(), cursor: v.union(v.string(), v.null())})"_s,
                                          std::nullopt});
    std::optional<PagePosition> after;
    if (cursor.isString()) {
        after = positionOf(cursor.toString());
        if (!after)
            return Unexpected(FunctionFailure{u"InvalidCursor: the cursor does not belong to this query."_s, std::nullopt});
    }
    const int size = int(std::min(numItems.toDouble(), 8192.0));
    PageRead out{ctx.db.page(query.continueAfter(after), size), {}};
    // Past the last row nothing follows; an empty page stays where it was.
    const auto &rows = out.page.rows;
    out.end = rows.isEmpty() ? after.value_or(PagePosition{})
                             : PagePosition{DocumentKeys::of(query.table, rows.last()).day, rows.last().value(u"_id"_s).toString()};
    return out;
}

} // namespace

void LedgerRecords::appendTransaction(std::string &out, const QJsonObject &t) const
{
    // What the record adds to the document's own keys, in key order (the order a QJsonObject
    // keeps, which the text follows): the account, category and tags always, the display name
    // when one was given, the lines and the split flag when the document has none.
    enum Added { Account, Category, CategoryLines, DisplayName, IsCategorySplit, Tags, Count };
    static const QString kAdded[Count] = {u"account"_s, u"category"_s, u"categoryLines"_s, u"displayName"_s, u"isCategorySplit"_s, u"tags"_s};
    const QString given = t.value(u"displayNameOverride"_s).toString().trimmed();
    const auto adds = [&](int which) {
        switch (which) {
        case CategoryLines:
        case IsCategorySplit: return !t.contains(kAdded[which]);
        case DisplayName: return !given.isEmpty();
        default: return true;
        }
    };
    const auto cachedText = [](QHash<QString, std::string> &texts, const QString &id, const auto &make) -> const std::string & {
        auto it = texts.constFind(id);
        if (it == texts.constEnd())
            it = texts.insert(id, make());
        return *it;
    };
    const auto write = [&](int which) {
        switch (which) {
        case Account: {
            const QJsonValue id = t.value(u"accountId"_s);
            if (!id.isString()) {
                appendJsonText(out, account(id));
                break;
            }
            out += cachedText(m_accountTexts, id.toString(), [&] { return jsonText(account(id)); });
            break;
        }
        case Category: {
            const QString id = t.value(u"categoryId"_s).toString();
            out += cachedText(m_categoryTexts, id, [&] { return jsonText(category(id)); });
            break;
        }
        case CategoryLines: out += "[]"; break;
        case DisplayName: appendJsonString(out, given); break;
        case IsCategorySplit: out += "false"; break;
        case Tags: {
            out += '[';
            bool first = true;
            for (const auto &id : t.value(u"tagIds"_s).toArray()) {
                const std::string &text = cachedText(m_tagTexts, id.toString(), [&] {
                    const auto &found = lookup(m_tags, u"tags"_s, id.toString());
                    return found ? jsonText(tag(*found)) : std::string();
                });
                if (text.empty())
                    continue;
                if (!first)
                    out += ',';
                first = false;
                out += text;
            }
            out += ']';
            break;
        }
        }
    };
    bool first = true;
    const auto key = [&](const QString &k) {
        if (!first)
            out += ',';
        first = false;
        appendJsonString(out, k);
        out += ':';
    };
    out += '{';
    int next = 0;
    for (auto it = t.begin(); it != t.end(); ++it) {
        const QString k = it.key();
        if (k == u"householdId"_s)
            continue;
        for (; next < Count && kAdded[next] < k; ++next)
            if (adds(next)) {
                key(kAdded[next]);
                write(next);
            }
        key(k);
        if (next < Count && kAdded[next] == k && adds(next))
            write(next);
        else
            appendJsonText(out, it.value());
        if (next < Count && kAdded[next] == k)
            ++next;
    }
    for (; next < Count; ++next)
        if (adds(next)) {
            key(kAdded[next]);
            write(next);
        }
    out += '}';
}

RowRecord transactionRecords(const CallContext &ctx)
{
    return [ledger = std::make_shared<const LedgerRecords>(ctx)](const QJsonObject &t) { return ledger->transaction(t); };
}

RowText transactionTexts(const CallContext &ctx)
{
    return [ledger = std::make_shared<const LedgerRecords>(ctx)](std::string &out, const QJsonObject &t) { ledger->appendTransaction(out, t); };
}

FunctionResult newestFirstPage(const CallContext &ctx, DocumentQuery query, const QJsonObject &args, const RowRecord &row)
{
    const auto read = readPage(ctx, std::move(query), args);
    if (!read)
        return Unexpected(read.error());
    QJsonArray rows;
    for (const auto &document : read->page.rows)
        rows.append(row(document));
    return QJsonValue(QJsonObject{{u"page"_s, rows}, {u"isDone"_s, !read->page.hasMore}, {u"continueCursor"_s, cursorOf(read->end)}});
}

TextResult newestFirstPageText(const CallContext &ctx, DocumentQuery query, const QJsonObject &args, const RowText &row)
{
    const auto read = readPage(ctx, std::move(query), args);
    if (!read)
        return Unexpected(read.error());
    // The keys in the order a QJsonObject keeps them, so the text reads as the object's would.
    std::string out = "{\"continueCursor\":";
    appendJsonString(out, cursorOf(read->end));
    out += read->page.hasMore ? ",\"isDone\":false,\"page\":[" : ",\"isDone\":true,\"page\":[";
    for (qsizetype i = 0; i < read->page.rows.size(); ++i) {
        if (i)
            out += ',';
        row(out, read->page.rows.at(i));
    }
    out += "]}";
    return out;
}

ArgSpec splitLineShape()
{
    return objectShape({{u"categoryId"_s, ArgKind::String}, {u"amount"_s, ArgKind::Number}});
}

ArgSpec paginationArg()
{
    return ArgSpec{u"paginationOpts"_s, ArgKind::Object}.with({{u"numItems"_s, ArgKind::Number},
                                                              {u"cursor"_s, ArgKind::String, false, true},
                                                              {u"endCursor"_s, ArgKind::String, true, true},
                                                              {u"id"_s, ArgKind::Number, true},
                                                              {u"maximumRowsRead"_s, ArgKind::Number, true},
                                                              {u"maximumBytesRead"_s, ArgKind::Number, true}});
}

QString pageCursor(const PagePosition &position) { return cursorOf(position); }

std::optional<PagePosition> cursorPosition(const QString &cursor) { return positionOf(cursor); }

} // namespace fenlark::localbackend
