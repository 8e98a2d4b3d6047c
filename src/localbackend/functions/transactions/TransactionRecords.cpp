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

RowRecord transactionRecords(const CallContext &ctx)
{
    return [ledger = std::make_shared<const LedgerRecords>(ctx)](const QJsonObject &t) { return ledger->transaction(t); };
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
