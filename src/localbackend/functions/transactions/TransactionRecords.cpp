/*
 * Reads transactions page by page, newest first, and turns each stored row into the record a
 * client gets, either as a JSON object or directly as JSON text. A page function lets readPage
 * decode the cursor and fetch the rows, hands each row to a callback, and returns the list with a
 * cursor for the next call. The text callbacks share a LedgerRecords, which gathers a row's facts
 * from a QJsonObject or from stored text and then merges the added keys in through appendMerged.
 * Its caches keep the account, category and tag texts from row to row.
 */
#include "localbackend/functions/transactions/TransactionRecords.h"

#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QStringList>

#include <simdjson.h>

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

QJsonObject publicDoc(QJsonObject doc)
{
    // The document came in by value, so the caller's own copy keeps its household id.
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
    // With day "a" and id "b" the encoded bytes are "a", a line feed and "b", which gives "kYQpi".
    // The line feed separates the parts, so neither may contain one. An empty position still gives
    // a cursor, "kCg==", which positionOf reads back as two empty parts.
    return u"k"_s + QString::fromLatin1((position.day + u'\n' + position.id).toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

std::optional<PagePosition> positionOf(const QString &cursor)
{
    // Undoes cursorOf step by step and returns none as soon as the text cannot have come from it:
    // no leading "k", bad Base64, or not exactly two parts.
    if (!cursor.startsWith(u'k'))
        return std::nullopt;
    // Without AbortOnBase64DecodingErrors Qt would skip invalid characters and decode the rest, so
    // a damaged cursor could pass as some other position.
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
    // The position the next page continues after; the page functions send it out through cursorOf.
    PagePosition end;
};

Expected<PageRead, FunctionFailure> readPage(const CallContext &ctx, DocumentQuery query, const QJsonObject &args)
{
    const QJsonObject opts = args.value(u"paginationOpts"_s).toObject();
    const QJsonValue numItems = opts.value(u"numItems"_s);
    const QJsonValue cursor = opts.value(u"cursor"_s);
    // The negated comparison also turns away NaN, which a plain "< 0" would let through. A missing
    // paginationOpts reads as an empty object and fails here too, and a cursor that is left out is
    // undefined, not null, so it is refused as well.
    if (!numItems.isDouble() || !(numItems.toDouble() >= 0) || !(cursor.isString() || cursor.isNull()))
        return Unexpected(FunctionFailure{u"ArgumentValidationError: Value does not match validator.\nPath: .paginationOpts\n"
                                          "Validator: v.object({numItems: v.float64(), cursor: v.union(v.string(), v.null())})"_s,
                                          std::nullopt});
    // Stays empty for a null cursor, which asks for the first page.
    std::optional<PagePosition> after;
    if (cursor.isString()) {
        after = positionOf(cursor.toString());
        if (!after)
            return Unexpected(FunctionFailure{u"InvalidCursor: the cursor does not belong to this query."_s, std::nullopt});
    }
    // The cap is applied while the number is still a double, because converting one too large for
    // an int is undefined. So 1e12 becomes 8192, 2.7 becomes 2, and 0 stays 0.
    const int size = int(std::min(numItems.toDouble(), 8192.0));
    PageRead out{ctx.db.page(query.continueAfter(after), size), {}};
    // Past the last row nothing follows; an empty page stays where it was.
    const auto &rows = out.page.rows;
    // The day is taken through DocumentKeys for the query's table rather than from a fixed field,
    // so the same code serves tables that keep their day differently. On an empty page the
    // incoming position is kept, or an empty one if there was none.
    out.end = rows.isEmpty() ? after.value_or(PagePosition{})
                             : PagePosition{DocumentKeys::of(query.table, rows.last()).day, rows.last().value(u"_id"_s).toString()};
    return out;
}

} // namespace

namespace {

// What a transaction record adds to the document's own keys, in key order (the order a
// QJsonObject keeps, which the text follows): the account, category and tags always, the display
// name when one was given, the lines and the split flag when the document has none.
enum Added { Account, Category, CategoryLines, DisplayName, IsCategorySplit, Tags, AddedCount };
// Indexed by Added, so both lists must change together. The names must also stay in ascending
// order, since appendMerged walks them once alongside the sorted keys.
constexpr std::string_view kAdded[AddedCount] = {"account", "category", "categoryLines", "displayName", "isCategorySplit", "tags"};

// The QString and string_view overloads let appendMerged serve both sources of keys. For ASCII
// keys the two comparisons give the same order, so both routes place the added names alike.
bool addedBefore(int which, const QString &key) { return QLatin1StringView(kAdded[which].data(), qsizetype(kAdded[which].size())) < key; }
bool addedBefore(int which, std::string_view key) { return kAdded[which] < key; }
bool addedIs(int which, const QString &key) { return QLatin1StringView(kAdded[which].data(), qsizetype(kAdded[which].size())) == key; }
bool addedIs(int which, std::string_view key) { return kAdded[which] == key; }

// The document's keys, each with how its value is written, merged with what the record adds.
// `each(visit)` calls visit(key, writeValue) for every key but the household, in order.
template <class Each, class Adds, class Write>
void appendMerged(std::string &out, const Each &each, const Adds &adds, const Write &write)
{
    // A single pass over two sorted lists; it relies on `each` visiting its keys in ascending
    // order, each once.
    bool first = true;
    const auto key = [&](auto k) {
        if (!first)
            out += ',';
        first = false;
        // Chosen at compile time by the key's type: the added names and the keys of stored text
        // are UTF-8 views, those of a QJsonObject are QStrings.
        if constexpr (std::is_same_v<decltype(k), std::string_view>)
            appendJsonUtf8(out, k);
        else
            appendJsonString(out, k);
        out += ':';
    };
    out += '{';
    // The first added name not yet dealt with; the names before it have been written or passed
    // over.
    int next = 0;
    each([&](const auto &k, const auto &writeValue) {
        // Writes the added names that sort before this key. At "categoryId", "category" goes out
        // first, but "categoryLines" waits, because "L" sorts after "I".
        for (; next < AddedCount && addedBefore(next, k); ++next)
            if (adds(next)) {
                key(std::string_view(kAdded[next]));
                write(next);
            }
        key(k);
        // When the document already has a key of this name, the added value replaces it if adds()
        // says so; otherwise the document's own value stays. A stored "tags" is therefore
        // replaced, while stored "categoryLines" are kept.
        if (next < AddedCount && addedIs(next, k) && adds(next))
            write(next);
        else
            writeValue();
        // Steps past the name just met; otherwise the loop above would write it a second time at
        // the next key.
        if (next < AddedCount && addedIs(next, k))
            ++next;
    });
    // Adds the names that sort after the document's last key; for an empty document that is all
    // that apply.
    for (; next < AddedCount; ++next)
        if (adds(next)) {
            key(std::string_view(kAdded[next]));
            write(next);
        }
    out += '}';
}

} // namespace

// Kept between calls so the buffers are reused. Each call overwrites them, so views into the
// parser or the text hold only until the next row is read.
struct LedgerRecords::TextReader {
    simdjson::ondemand::parser parser;
    std::string padded; // the text with the room the parser reads past its end
};

LedgerRecords::LedgerRecords(const CallContext &ctx) : m_ctx(ctx) {}

// Defined here, where TextReader is complete, because deleting it through a std::unique_ptr needs
// the full type.
LedgerRecords::~LedgerRecords() = default;

// Writes only the value; appendMerged has already written the key and colon. Although const, it
// fills the caches without a lock, so one LedgerRecords must not be used from two threads at once.
void LedgerRecords::appendAdded(std::string &out, int which, const RecordFacts &facts) const
{
    // Makes the text for an id the first time and reuses it after that, so fifty rows of one
    // account serialize it once. The reference points into the hash and must be used before the
    // next insert.
    const auto cachedText = [](QHash<QString, std::string> &texts, const QString &id, const auto &make) -> const std::string & {
        auto it = texts.constFind(id);
        if (it == texts.constEnd())
            it = texts.insert(id, make());
        return *it;
    };
    switch (which) {
    case Account: {
        const QJsonValue &id = facts.accountId;
        // A missing or non-text id has no key to cache under, so its account is written afresh.
        if (!id.isString()) {
            appendJsonText(out, account(id));
            break;
        }
        out += cachedText(m_accountTexts, id.toString(), [&] { return jsonText(account(id)); });
        break;
    }
    case Category: out += cachedText(m_categoryTexts, facts.categoryId, [&] { return jsonText(category(facts.categoryId)); }); break;
    case CategoryLines: out += "[]"; break;
    case DisplayName: appendJsonString(out, facts.given); break;
    case IsCategorySplit: out += "false"; break;
    case Tags: {
        out += '[';
        bool first = true;
        for (const QString &id : facts.tagIds) {
            // An id with no tag behind it is cached as an empty text, which marks it as unknown
            // for later rows too.
            const std::string &text = cachedText(m_tagTexts, id, [&] {
                const auto &found = lookup(m_tags, u"tags"_s, id);
                return found ? jsonText(tag(*found)) : std::string();
            });
            if (text.empty())
                continue;
            // The comma is decided after unknown tags are skipped, so of ids a, b and c with b
            // unknown, the list holds a and c with one comma between them.
            if (!first)
                out += ',';
            first = false;
            out += text;
        }
        out += ']';
        break;
    }
    }
}

void LedgerRecords::appendTransaction(std::string &out, const QJsonObject &t) const
{
    RecordFacts facts;
    facts.accountId = t.value(u"accountId"_s);
    facts.categoryId = t.value(u"categoryId"_s).toString();
    for (const auto &id : t.value(u"tagIds"_s).toArray())
        facts.tagIds.push_back(id.toString());
    // A name of spaces only, or a value that is not text, ends up empty and adds no displayName.
    facts.given = t.value(u"displayNameOverride"_s).toString().trimmed();
    // Presence is what counts, not the value: a stored null still counts as the document's own and
    // is passed on unchanged.
    facts.hasLines = t.contains(u"categoryLines"_s);
    facts.hasSplit = t.contains(u"isCategorySplit"_s);
    appendMerged(
        out,
        [&](const auto &visit) {
            for (auto it = t.begin(); it != t.end(); ++it) {
                const QString k = it.key();
                if (k == u"householdId"_s)
                    continue;
                visit(k, [&] { appendJsonText(out, it.value()); });
            }
        },
        [&](int which) { return adds(which, facts); }, [&](int which) { appendAdded(out, which, facts); });
}

// Both routes ask this same rule, so a row gets the same added keys from an object as from text.
// Account, category and tags fall to the default and are added to every record.
bool LedgerRecords::adds(int which, const RecordFacts &facts)
{
    switch (which) {
    case CategoryLines: return !facts.hasLines;
    case IsCategorySplit: return !facts.hasSplit;
    case DisplayName: return !facts.given.isEmpty();
    default: return true;
    }
}

// Passes most values on as stored instead of parsing and rewriting them. Nothing is appended to
// `out` until the whole body has been read, so after false it is unchanged and the caller can use
// appendTransaction for that row.
bool LedgerRecords::appendTransactionText(std::string &out, std::string_view body) const
{
    if (!m_reader)
        m_reader = std::make_unique<TextReader>();
    TextReader &r = *m_reader;
    r.padded.assign(body);
    // simdjson reads in blocks past the end of the text, so the buffer needs this spare room;
    // iterate gets the true length and the padded size separately.
    r.padded.append(simdjson::SIMDJSON_PADDING, '\0');
    simdjson::ondemand::document doc;
    simdjson::ondemand::object object;
    if (r.parser.iterate(r.padded.data(), body.size(), r.padded.size()).get(doc) || doc.get_object().get(object))
        return false;
    // Each key with its value's text as kept; the facts the record adds from.
    struct Field {
        std::string_view key, value;
        std::string written; // a value written anew rather than passed on
    };
    std::vector<Field> fields;
    fields.reserve(32);
    RecordFacts facts;
    // Undefined is what QJsonObject::value gives for a missing key, so a row without an account is
    // treated as in appendTransaction; a default QJsonValue would be null.
    facts.accountId = QJsonValue(QJsonValue::Undefined);
    const auto textOf = [](simdjson::ondemand::value &v, QString &into) {
        std::string_view s;
        if (v.get_string().get(s))
            return false;
        into = QString::fromUtf8(s.data(), qsizetype(s.size()));
        return true;
    };
    for (auto field : object) {
        std::string_view key;
        simdjson::ondemand::value value;
        if (field.unescaped_key().get(key) || field.value().get(value))
            return false;
        // The store's writer keeps the keys in order, each once and in ASCII, as a QJsonObject does.
        if ((!fields.empty() && !(fields.back().key < key))
            || std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            return false;
        simdjson::ondemand::json_type type;
        if (value.type().get(type))
            return false;
        Field f{key, {}, {}};
        if (type == simdjson::ondemand::json_type::object) {
            simdjson::ondemand::object inner;
            // The raw text covers the value up to its closing brace, nested parts included, and is
            // a view into r.padded.
            if (value.get_object().get(inner) || inner.raw_json().get(f.value))
                return false;
        } else if (type == simdjson::ondemand::json_type::array && key == "tagIds") {
            // Read for the record's tags, so written anew: a list of texts reads the same so.
            simdjson::ondemand::array ids;
            if (value.get_array().get(ids))
                return false;
            f.written = "[";
            for (auto id : ids) {
                simdjson::ondemand::value v;
                QString tag;
                if (id.get(v) || !textOf(v, tag))
                    return false;
                // More than the opening bracket means an id came before, as even an empty id adds
                // two quotes.
                if (f.written.size() > 1)
                    f.written += ',';
                appendJsonString(f.written, tag);
                facts.tagIds.push_back(std::move(tag));
            }
            f.written += ']';
        } else if (type == simdjson::ondemand::json_type::array) {
            simdjson::ondemand::array inner;
            if (value.get_array().get(inner) || inner.raw_json().get(f.value))
                return false;
        } else {
            // The raw token can include the white space up to the next token, which the loop
            // trims. A number keeps its stored digits this way, with no trip through a double.
            f.value = value.raw_json_token();
            while (!f.value.empty() && (f.value.back() == ' ' || f.value.back() == '\n' || f.value.back() == '\r' || f.value.back() == '\t'))
                f.value.remove_suffix(1);
            const bool isText = type == simdjson::ondemand::json_type::string;
            if (key == "accountId") {
                facts.accountId = QJsonValue(QString());
                QString id;
                if (!isText || !textOf(value, id))
                    return false; // an account id that is no text is written from the object
                facts.accountId = QJsonValue(id);
            } else if (key == "categoryId" && isText) {
                // A category id that is not text never gets here and leaves the fact empty, just
                // as toString() does in appendTransaction.
                if (!textOf(value, facts.categoryId))
                    return false;
            } else if (key == "displayNameOverride" && isText) {
                if (!textOf(value, facts.given))
                    return false;
                facts.given = facts.given.trimmed();
            }
        }
        facts.hasLines = facts.hasLines || key == "categoryLines";
        facts.hasSplit = facts.hasSplit || key == "isCategorySplit";
        fields.push_back(std::move(f));
    }
    appendMerged(
        out,
        [&](const auto &visit) {
            for (const Field &f : fields) {
                if (f.key == "householdId")
                    continue;
                // `written` is at least "[]" when used, so empty means the stored text is passed
                // on. The view is taken only now because moving a Field into the vector can move a
                // short string's characters.
                visit(f.key, [&] { out += f.written.empty() ? f.value : std::string_view(f.written); });
            }
        },
        [&](int which) { return adds(which, facts); }, [&](int which) { appendAdded(out, which, facts); });
    return true;
}

RowRecord transactionRecords(const CallContext &ctx)
{
    // The callable holds the ledger by shared pointer, so its copies use the same object and its
    // caches.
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
    // Mirrors newestFirstPage but builds the text directly. `row` must append exactly one JSON
    // value for each document, since the commas are set here.
    const auto read = readPage(ctx, std::move(query), args);
    if (!read)
        return Unexpected(read.error());
    // The keys in the order a QJsonObject keeps them, so the text reads as the object's would.
    std::string out;
    {
        // `o` writes into `out`, and the inner block ends it before `out` is returned.
        JsonObjectText o(out);
        o.text("continueCursor", cursorOf(read->end));
        o.field("isDone") += read->page.hasMore ? "false" : "true";
        std::string &list = o.field("page");
        list += '[';
        for (qsizetype i = 0; i < read->page.rows.size(); ++i) {
            if (i)
                list += ',';
            row(list, read->page.rows.at(i));
        }
        list += ']';
    }
    return out;
}

ArgSpec splitLineShape()
{
    return objectShape({{u"categoryId"_s, ArgKind::String}, {u"amount"_s, ArgKind::Number}});
}

ArgSpec paginationArg()
{
    // The cursor must be given but may be null, which matches the check in readPage. Only numItems
    // and cursor are read there; the other options are accepted without affecting the page.
    return ArgSpec{u"paginationOpts"_s, ArgKind::Object}.with({{u"numItems"_s, ArgKind::Number},
                                                              {u"cursor"_s, ArgKind::String, false, true},
                                                              {u"endCursor"_s, ArgKind::String, true, true},
                                                              {u"id"_s, ArgKind::Number, true},
                                                              {u"maximumRowsRead"_s, ArgKind::Number, true},
                                                              {u"maximumBytesRead"_s, ArgKind::Number, true}});
}

QString pageCursor(const PagePosition &position) { return cursorOf(position); }

// The inverse of pageCursor for positions without a line feed; none for text that is not such a
// cursor.
std::optional<PagePosition> cursorPosition(const QString &cursor) { return positionOf(cursor); }

} // namespace fenlark::localbackend
