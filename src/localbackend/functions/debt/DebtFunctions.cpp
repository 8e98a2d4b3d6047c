/*
 * Answers the questions the app asks about a household's debts: the list, the totals, the saved
 * plan, a comparison of payoff methods, a simulation, next steps, the extra needed for a target
 * month, and one debt with its payments. Most answers follow one path: check the arguments, load
 * the active debts, turn them into engine debts and run the payoff engine on those. The debt list
 * instead works on stored text, parsing each body twice and falling back to a decoded document
 * where the text cannot be passed on. Registration at the end ties each function to its name and
 * argument shape.
 */
#include "localbackend/functions/debt/DebtFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/debt/DebtChecks.h"
#include "localbackend/functions/debt/DebtWrites.h"
#include "localbackend/functions/debt/HouseholdDebts.h"
#include "localbackend/functions/debt/PayoffEngine.h"
#include "localbackend/functions/debt/PayoffSimulationText.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/StoredJson.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/ChildCounts.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {


// An object's stored fields in key order with `added` merged in where their keys sort: an added
// key stands for a stored one of the same name, and `skip` keys are left out. `added` is in key
// order; `put(i)` writes the i-th one's value. The bytes a QJsonObject of them would write.
template<typename Put>
void appendMerged(std::string &out, const QJsonObject &stored, std::initializer_list<QStringView> skip,
                  const std::vector<QLatin1StringView> &added, const Put &put)
{
    // A two-way merge that relies on both sides being sorted; QJsonObject iterates in key order.
    // With stored a, c and added b, c, it writes the stored a, then the added b, passes over the
    // stored c, and writes the added c in the closing loop.
    std::size_t next = 0;
    bool first = true;
    const auto open = [&] {
        out += first ? '{' : ',';
        first = false;
    };
    const auto putAdded = [&] {
        open();
        appendJsonUtf8(out, std::string_view(added[next].data(), std::size_t(added[next].size())));
        out += ':';
        put(next++);
    };
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        const QString key = it.key();
        // Added keys still waiting are not lost when a stored key is skipped: they go out before
        // the next kept key that sorts after them, or after the loop.
        if (std::find(skip.begin(), skip.end(), QStringView(key)) != skip.end())
            continue;
        while (next < added.size() && added[next] < key)
            putAdded();
        // The stored value is dropped here and next is left alone; the added value is written on a
        // later turn or by the loop at the end.
        if (next < added.size() && added[next] == key)
            continue;
        open();
        appendJsonString(out, key);
        out += ':';
        appendJsonText(out, it.value());
    }
    // Writes the added keys that sort after the last kept stored key, which is all of them when
    // the stored object is empty.
    while (next < added.size())
        putAdded();
    // If nothing was written, the opening brace is still missing, so both braces go out together.
    out += first ? "{}" : "}";
}

// Puts the text between quotes without escaping, so it may be used only for plain words like the
// source names here.
void appendText(std::string &out, const char *ascii)
{
    out += '"';
    out += ascii;
    out += '"';
}

// Where each payoff figure of a debt comes from, by field key: the stored sources with the
// three the page shows.
void appendFieldSources(std::string &out, const QJsonObject &d, const QJsonObject &account, bool linked)
{
    // The order of the tests sets the precedence: missing beats estimated, and both beat a match
    // with the provider. A stored rate of 19.99 that is listed as estimated stays "estimated" even
    // if the account reports 19.99.
    const auto source = [&](const QString &field, QLatin1StringView providerKey) {
        if (debts::lists(d, u"missingFields"_s, field))
            return "assumed";
        if (debts::lists(d, u"estimatedFields"_s, field))
            return "estimated";
        const QJsonValue reported = account.value(providerKey);
        // Without isDouble, an unreported figure would read as 0 and a stored 0 would be labelled
        // as the provider's.
        if (reported.isDouble() && reported.toDouble() == d.value(field).toDouble())
            return "provider";
        return "manual";
    };
    const char *texts[] = {linked ? "account" : "manual", source(u"interestRate"_s, "providerApr"_L1),
                           debts::paymentIsDerived(d) ? "derived" : source(u"minimumPayment"_s, "providerMinimumPayment"_L1)};
    // Must stay in key order for the merge and in step with the texts above, as both are read with
    // the same index.
    static const std::vector<QLatin1StringView> keys{"currentBalance"_L1, "interestRate"_L1, "minimumPayment"_L1};
    appendMerged(out, d.value(u"fieldSources"_s).toObject(), {}, keys, [&](std::size_t i) { appendText(out, texts[i]); });
}

// A debt as getDebts answers it: the stored document less its household and creation time,
// with its payoff figures, and for a linked debt its account and what it owes on it. Written as
// text in the stored document's key order, the figures merged in where they sort.
// The fields the list adds to a stored debt, in key order, with and without a linked account.
const std::vector<QLatin1StringView> &addedKeys(bool linked)
{
    // Has no currentBalance or linkedAccount, so the stored values of those two pass through the
    // merge untouched. Both lists must stay sorted. A new key also needs a branch in the put
    // lambda of both item writers, because their last branch writes any unmatched key as the total
    // paid.
    static const std::vector<QLatin1StringView> unlinkedKeys{"currentApr"_L1,       "estimatedPayoffMonths"_L1, "fieldSources"_L1,
                                                             "hasEstimatedRate"_L1, "progressPercent"_L1,       "promoAprApplies"_L1,
                                                             "remainingPrincipal"_L1, "totalPaid"_L1};
    static const std::vector<QLatin1StringView> linkedKeys{
        "currentApr"_L1,    "currentBalance"_L1,  "estimatedPayoffMonths"_L1, "fieldSources"_L1,       "hasEstimatedRate"_L1,
        "linkedAccount"_L1, "progressPercent"_L1, "promoAprApplies"_L1,       "remainingPrincipal"_L1, "totalPaid"_L1};
    return linked ? linkedKeys : unlinkedKeys;
}

void appendLinkedAccount(std::string &out, const QJsonObject &account)
{
    // The first field writes the opening brace and the later ones a comma, so this relies on
    // linkedAccountFields giving at least one field.
    bool firstField = true;
    for (const auto &[name, value] : debts::linkedAccountFields(account)) {
        out += std::exchange(firstField, false) ? '{' : ',';
        appendJsonUtf8(out, std::string_view(name.data(), std::size_t(name.size())));
        out += ':';
        appendJsonText(out, value);
    }
    out += '}';
}

void appendDebtItem(std::string &out, const QJsonObject &d, const debts::Linked *linked, double paid, const QDate &today)
{
    // The balance owed on the linked account replaces the stored one here, and from here on in the
    // progress, the remaining principal and the engine's figures.
    const double original = d.value(u"originalBalance"_s).toDouble();
    const double current = linked ? linked->owed : d.value(u"currentBalance"_s).toDouble();
    const bool rateUncertain = debts::lists(d, u"missingFields"_s, u"interestRate"_s)
                               || debts::lists(d, u"estimatedFields"_s, u"interestRate"_s);
    // An unlinked debt keeps what it stored of an account.
    const QJsonObject storedAccount = linked ? QJsonObject() : d.value(u"linkedAccount"_s).toObject();
    // The same list goes to the merge and to put, which turns the index it receives back into a
    // key.
    const std::vector<QLatin1StringView> &keys = addedKeys(linked != nullptr);
    // What the engine takes of the debt, read once: its months alone and whether a promotion runs.
    const payoff::Debt engine = debts::engineDebt(d, current, today);
    // Progress on an original 10,000 with 7,500 left is 25. With 12,000 left it would be -20 and
    // is held at 0, and an original of 0 gives 0 rather than a division by zero.
    const auto put = [&](std::size_t i) {
        const QLatin1StringView key = keys[i];
        if (key == "currentApr"_L1)
            appendJsonDouble(out, debts::aprInEffect(d, today));
        else if (key == "currentBalance"_L1)
            appendJsonDouble(out, current);
        else if (key == "estimatedPayoffMonths"_L1)
            appendJsonDouble(out, payoff::monthsAlone(engine));
        else if (key == "fieldSources"_L1)
            appendFieldSources(out, d, linked ? linked->account : storedAccount, linked || !storedAccount.isEmpty());
        else if (key == "hasEstimatedRate"_L1)
            out += rateUncertain ? "true" : "false";
        else if (key == "linkedAccount"_L1)
            appendLinkedAccount(out, linked->account);
        else if (key == "progressPercent"_L1)
            appendJsonDouble(out, original > 0 ? std::clamp(roundCents((original - current) / original * 100), 0.0, 100.0) : 0.0);
        else if (key == "promoAprApplies"_L1)
            out += engine.promoMonths > 0 ? "true" : "false";
        else if (key == "remainingPrincipal"_L1)
            appendJsonDouble(out, roundCents(current));
        else
            appendJsonDouble(out, roundCents(paid));
    };
    appendMerged(out, d, {u"householdId", u"_creationTime"}, keys, put);
}

// A stored debt as getDebts reads it: the fields its figures take, typed, straight from the
// stored text, and the parsed body whose other fields pass on as they are. Decoding each debt
// whole and looking its fields up cost more than the rest of the answer. The texts and objects
// are the parser's: they last until it parses again.
struct StoredDebt {
    // Points into the parser's last result, like the views below, so a later parse by the same
    // parser invalidates it.
    simdjson::dom::object object;
    std::string_view id, accountId;
    bool isActive = false;
    double originalBalance = 0, currentBalance = 0;
    // Holds its texts as QString copies rather than views, so getDebts can move it out and use it
    // after the parser has gone on to another body.
    debts::Terms terms;
    bool rateEstimated = false, paymentEstimated = false; // listed in its estimatedFields
    std::optional<simdjson::dom::object> fieldSources, storedAccount;
};

bool listsField(simdjson::dom::element list, std::string_view field)
{
    simdjson::dom::array array;
    // simdjson's get returns an error code, so a true result means the value is not an array, and
    // such a value lists nothing.
    if (list.get_array().get(array))
        return false;
    for (const auto element : array) {
        std::string_view text;
        // An element that is not text is passed over and does not end the search.
        if (!element.get_string().get(text) && text == field)
            return true;
    }
    return false;
}

double numberOr0(simdjson::dom::element value)
{
    double d = 0;
    return value.is_number() && !value.get_double().get(d) ? d : 0.0;
}

void readStoredDebt(StoredDebt &d)
{
    // Held aside until the loop ends, because the date is kept only beside a numeric promoApr, and
    // this way the result does not depend on which of the two fields comes first.
    std::string_view promoEnd;
    // One walk over the fields replaces a lookup for each. A field that is absent keeps the
    // default from StoredDebt, so a debt without isActive counts as inactive.
    for (const auto field : d.object) {
        const std::string_view key = field.key;
        const simdjson::dom::element value = field.value;
        std::string_view text;
        const bool isText = !value.get_string().get(text);
        if (key == "_id")
            d.id = isText ? text : std::string_view();
        else if (key == "accountId")
            d.accountId = isText ? text : std::string_view();
        else if (key == "isActive")
            d.isActive = value.is_bool() && bool(value.get_bool());
        else if (key == "originalBalance")
            d.originalBalance = numberOr0(value);
        else if (key == "currentBalance")
            d.currentBalance = numberOr0(value);
        else if (key == "interestRate")
            d.terms.interestRate = numberOr0(value);
        else if (key == "minimumPayment")
            d.terms.minimumPayment = numberOr0(value);
        else if (key == "promoApr")
            d.terms.promoApr = value.is_number() ? std::optional<double>(numberOr0(value)) : std::nullopt;
        else if (key == "promoAprEndDate")
            promoEnd = isText ? text : std::string_view();
        else if (key == "type")
            d.terms.type = isText ? QString::fromUtf8(text.data(), qsizetype(text.size())) : QString();
        else if (key == "missingFields") {
            // One list fills both flags, since the rate and the payment can each be missing
            // independently of the other.
            d.terms.rateMissing = listsField(value, "interestRate");
            d.terms.paymentMissing = listsField(value, "minimumPayment");
        } else if (key == "estimatedFields")
            d.rateEstimated = listsField(value, "interestRate");
        else if (key == "fieldSources")
            d.fieldSources = value.is_object() ? std::optional(value.get_object().value_unsafe()) : std::nullopt;
        else if (key == "linkedAccount")
            d.storedAccount = value.is_object() ? std::optional(value.get_object().value_unsafe()) : std::nullopt;
    }
    // Copies the date out of the parser's memory. Without a promotional rate it stays empty,
    // whatever the document stored.
    if (d.terms.promoApr)
        d.terms.promoAprEndDate = QString::fromUtf8(promoEnd.data(), qsizetype(promoEnd.size()));
}

// The stored object's fields in key order with `added` merged in, as appendMerged writes them
// from a decoded one; false when a stored value is not one appendStoredJson is sure of.
template<typename Put>
bool appendMergedStored(std::string &out, simdjson::dom::object stored, std::initializer_list<std::string_view> skip,
                        const std::vector<QLatin1StringView> &added, const Put &put)
{
    // The merge below compares neighbouring keys and would misplace or repeat added ones if the
    // stored keys were unsorted. Nothing has been written at this point, but the later failures
    // leave partial text in out, which the caller must cut off.
    if (!keysInOrder(stored))
        return false;
    std::size_t next = 0;
    bool first = true;
    const auto open = [&] {
        out += first ? '{' : ',';
        first = false;
    };
    const auto addedKey = [&](std::size_t i) { return std::string_view(added[i].data(), std::size_t(added[i].size())); };
    const auto putAdded = [&] {
        open();
        appendJsonUtf8(out, addedKey(next));
        out += ':';
        // Passes on whether the value could be written, since an added value may itself be merged
        // from stored text and fail.
        return put(next++);
    };
    for (const auto field : stored) {
        const std::string_view key = field.key;
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
            continue;
        while (next < added.size() && addedKey(next) < key)
            if (!putAdded())
                return false;
        if (next < added.size() && addedKey(next) == key)
            continue;
        open();
        appendJsonUtf8(out, key);
        out += ':';
        if (!appendStoredJson(out, field.value))
            return false;
    }
    while (next < added.size())
        if (!putAdded())
            return false;
    out += first ? "{}" : "}";
    return true;
}

// A provider's figure of an account as `reported.isDouble() ? reported.toDouble()` reads it.
std::optional<double> reportedOf(const debts::Linked *linked, const std::optional<simdjson::dom::object> &stored, const char *key)
{
    // A linked debt is judged by its live account alone; the account details stored in the debt
    // count only when it is unlinked.
    if (linked) {
        const QJsonValue reported = linked->account.value(QLatin1StringView(key));
        return reported.isDouble() ? std::optional(reported.toDouble()) : std::nullopt;
    }
    simdjson::dom::element value;
    // A repeated key is refused with the object by appendStoredJson, so the first is the one.
    if (!stored || stored->at_key(key).get(value) || !value.is_number())
        return std::nullopt;
    return numberOr0(value);
}

// appendDebtItem's answer for a debt read as stored text; false to write it decoded instead.
bool appendStoredDebtItem(std::string &out, const StoredDebt &d, const debts::Linked *linked, double paid, const payoff::Debt &engine,
                          int monthsAlone, const QDate &today)
{
    const double current = linked ? linked->owed : d.currentBalance;
    const bool rateUncertain = d.terms.rateMissing || d.rateEstimated;
    const std::optional<simdjson::dom::object> storedAccount = linked ? std::nullopt : d.storedAccount;
    // An empty stored object counts as no account, matching the isEmpty test in appendDebtItem.
    // Otherwise the balance of such a debt would be labelled "account".
    bool storedAccountShown = false;
    if (storedAccount)
        storedAccountShown = storedAccount->size() > 0;
    const std::vector<QLatin1StringView> &keys = addedKeys(linked != nullptr);
    // Returns false when the stored sources cannot be merged as text; put hands that on, and the
    // whole debt is then written from its decoded document.
    const auto sources = [&] {
        // Takes flags and figures already read into StoredDebt, so no list is searched again for
        // each source.
        const auto source = [&](bool missing, bool estimated, double stored, const char *providerKey) {
            if (missing)
                return "assumed";
            if (estimated)
                return "estimated";
            const auto reported = reportedOf(linked, storedAccount, providerKey);
            return reported && *reported == stored ? "provider" : "manual";
        };
        const char *texts[] = {linked || storedAccountShown ? "account" : "manual",
                               source(d.terms.rateMissing, d.rateEstimated, d.terms.interestRate, "providerApr"),
                               debts::paymentIsDerived(d.terms)
                                   ? "derived"
                                   : source(d.terms.paymentMissing, d.paymentEstimated, d.terms.minimumPayment,
                                            "providerMinimumPayment")};
        static const std::vector<QLatin1StringView> sourceKeys{"currentBalance"_L1, "interestRate"_L1, "minimumPayment"_L1};
        const auto put = [&](std::size_t i) {
            appendText(out, texts[i]);
            return true;
        };
        // With no stored sources there is nothing to merge, so the three pairs are written
        // directly, in the same key order the merge would give.
        if (!d.fieldSources) {
            out += '{';
            for (std::size_t i = 0; i < sourceKeys.size(); ++i) {
                out += i ? ",\"" : "\"";
                out += std::string_view(sourceKeys[i].data(), std::size_t(sourceKeys[i].size()));
                out += "\":";
                appendText(out, texts[i]);
            }
            out += '}';
            return true;
        }
        return appendMergedStored(out, *d.fieldSources, {}, sourceKeys, put);
    };
    // Returns true except where sources fails, as the other values are computed here and do not
    // depend on stored text being passed on.
    const auto put = [&](std::size_t i) {
        const QLatin1StringView key = keys[i];
        if (key == "currentApr"_L1)
            appendJsonDouble(out, debts::aprInEffect(d.terms, today));
        else if (key == "currentBalance"_L1)
            appendJsonDouble(out, current);
        else if (key == "estimatedPayoffMonths"_L1)
            appendJsonDouble(out, monthsAlone);
        else if (key == "fieldSources"_L1)
            return sources();
        else if (key == "hasEstimatedRate"_L1)
            out += rateUncertain ? "true" : "false";
        else if (key == "linkedAccount"_L1)
            appendLinkedAccount(out, linked->account);
        else if (key == "progressPercent"_L1) {
            // The same percentage as in appendDebtItem, and the two must change together: which of
            // them writes a debt depends on how its text is stored, not on its figures.
            const double original = d.originalBalance;
            appendJsonDouble(out, original > 0 ? std::clamp(roundCents((original - current) / original * 100), 0.0, 100.0) : 0.0);
        } else if (key == "promoAprApplies"_L1)
            out += engine.promoMonths > 0 ? "true" : "false";
        else if (key == "remainingPrincipal"_L1)
            appendJsonDouble(out, roundCents(current));
        else
            appendJsonDouble(out, roundCents(paid));
        return true;
    };
    return appendMergedStored(out, d.object, {"householdId", "_creationTime"}, keys, put);
}

// The debts' bodies one after another, each with the room the parser reads past its end, so
// that one parser reads each where it lies: a document of its own for each debt, and a padded
// copy of each body, cost half the answer.
class StoredDebts
{
public:
    // Keeps a reference for the shape checks, so the store must outlive this object.
    explicit StoredDebts(const LocalDocumentStore &store) : m_store(store) {}

    // Takes a copy of `body`; false (and nothing kept) for a body a select leaves out.
    bool add(QByteArrayView body, StoredDebt &d)
    {
        // Positions are kept as offsets because growing the text may move it, which would leave
        // pointers to earlier bodies dangling.
        const std::size_t at = m_text.size(), size = std::size_t(body.size());
        // A first body of 100 bytes takes 100 plus the padding, and the next one starts right
        // after that. The padding must exist before parsing, as simdjson may read past the end of
        // the body.
        m_text.resize(at + size + simdjson::SIMDJSON_PADDING);
        std::copy_n(body.data(), size, m_text.data() + at);
        // On failure the text shrinks back to where it was, so the spans and the text keep
        // matching.
        if (!parse(at, size, d)) {
            m_text.resize(at);
            return false;
        }
        m_spans.emplace_back(at, size);
        return true;
    }
    // Forgets the last body added.
    void dropLast()
    {
        // Needs at least one body, so call it only after an add that returned true. Cutting at the
        // start of the body removes its padding as well.
        m_text.resize(m_spans.back().first);
        m_spans.pop_back();
    }
    std::size_t size() const { return m_spans.size(); }
    // Parses the `i`-th body again; what an earlier parse found is gone then.
    bool read(std::size_t i, StoredDebt &d) { return parse(m_spans[i].first, m_spans[i].second, d); }
    // A copy without the padding, for the decoding path that needs a QByteArray of its own.
    QByteArray body(std::size_t i) const { return QByteArray(m_text.data() + m_spans[i].first, qsizetype(m_spans[i].second)); }

private:
    // Shared by add and read. The reset at the top matters because getDebts reuses one StoredDebt
    // for many bodies: without it, a field absent from this debt would keep the value of the one
    // before.
    bool parse(std::size_t at, std::size_t size, StoredDebt &d)
    {
        // Parsed whole, as a select does: a body damaged anywhere is no debt.
        d = StoredDebt();
        simdjson::dom::element root;
        // The false tells simdjson that the padding is already there, so it does not copy the
        // body. The order of the tests matters too: the shape check looks at d.object, which the
        // test before it fills in.
        if (m_parser.parse(m_text.data() + at, size, false).get(root) || root.get_object().get(d.object) || !m_store.fitsShape(kDebts, d.object))
            return false;
        readStoredDebt(d);
        return true;
    }

    const LocalDocumentStore &m_store;
    // One parser for every body, and each parse overwrites the result of the last. This is why
    // callers copy what they want to keep.
    simdjson::dom::parser m_parser;
    std::string m_text;
    // The start and length of each body, without its padding, in the order added. getDebts relies
    // on that order to match a body with its entries in the parallel lists.
    std::vector<std::pair<std::size_t, std::size_t>> m_spans;
};

// Works in two passes. The first keeps the wanted bodies and collects ids, accounts and terms, so
// that payments, accounts and payoff months can be worked out for all debts together. The second
// parses each body again and writes it with those figures.
TextResult getDebts(CallContext &ctx, const QJsonObject &args)
{
    const bool includeInactive = args.value(u"includeInactive"_s).toBool();
    StoredDebts stored(ctx.db);
    // What the figures take of each, kept past the parser's next body.
    QStringList ids;
    std::vector<QString> accountIds;
    std::vector<debts::Terms> terms;
    std::vector<double> storedBalances;
    // Without a household nothing is read, every list stays empty and the answer is "[]".
    if (!ctx.householdId.isEmpty()) {
        ctx.db.eachBody(ctx.inHousehold(kDebts), [&](QByteArrayView body) {
            StoredDebt d;
            if (!stored.add(body, d))
                return false;
            // The body was added before its activity was known, so it is taken out again. This
            // must come before the pushes below, or the lists would no longer line up with the
            // stored bodies.
            if (!includeInactive && !d.isActive) {
                stored.dropLast();
                return true;
            }
            // These four lists grow together, one entry for each kept body, and index i means the
            // same debt in all of them. The id and the account id are copied because their views
            // end with the next parse.
            ids.append(QString::fromUtf8(d.id.data(), qsizetype(d.id.size())));
            accountIds.push_back(QString::fromUtf8(d.accountId.data(), qsizetype(d.accountId.size())));
            terms.push_back(std::move(d.terms));
            storedBalances.push_back(d.currentBalance);
            return true;
        });
    }
    const std::size_t count = stored.size();
    const auto counted = ChildCounts::read(ctx.db, ctx.inHousehold(kDebtPayments), ids);
    const auto linked = debts::linkedAccounts(ctx, accountIds);
    const QDate today = debts::today(ctx);
    // Each debt's figures for the engine, and the months each takes alone, in one pass.
    std::vector<const debts::Linked *> accountOf(count, nullptr);
    std::vector<payoff::Debt> engine(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A debt whose account is not found gets a null pointer and is treated as unlinked, with
        // its stored balance. The pointers lead into linked, which is const and lives until the
        // answer is written.
        const auto account = linked.constFind(accountIds[i]);
        accountOf[i] = account != linked.cend() ? &*account : nullptr;
        engine[i] = debts::engineDebt(terms[i], accountOf[i] ? accountOf[i]->owed : storedBalances[i], today);
    }
    std::vector<int> months(count);
    payoff::monthsAloneEach(engine, months);
    std::string out = "[";
    // A starting size only, to save regrowing; longer answers still fit because the string grows
    // as needed.
    out.reserve(count * 640);
    StoredDebt d;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        // A debt with no entry has paid 0. Cents become an amount by division, so 12345 gives
        // 123.45.
        const auto paidCount = counted.constFind(ids[qsizetype(i)]);
        const double paid = paidCount != counted.cend() ? double(paidCount->cents) / 100.0 : 0.0;
        // Marks where this debt's text begins, so that a half-written attempt can be cut off
        // before the debt is written again. The comma before it stays.
        const std::size_t start = out.size();
        if (stored.read(i, d) && appendStoredDebtItem(out, d, accountOf[i], paid, engine[i], months[i], today))
            continue;
        // A field the text cannot be sure of: this debt is written from its decoded document.
        out.resize(start);
        // Uses the same account, paid total and day as the text path, but works out the engine
        // figures again from the decoded document.
        appendDebtItem(out, QJsonDocument::fromJson(stored.body(i)).object(), accountOf[i], paid, today);
    }
    out += ']';
    return out;
}

FunctionResult getDebtSummary(CallContext &ctx, const QJsonObject &)
{
    const auto list = debts::active(ctx);
    double total = 0, minimums = 0, weighted = 0;
    for (const auto &d : list) {
        const double balance = d.value(u"currentBalance"_s).toDouble();
        total += balance;
        minimums += d.value(u"minimumPayment"_s).toDouble();
        // Each rate counts by its balance: 1,000 at a working rate of 20 and 3,000 at 10 give
        // 50,000 / 4,000 = 12.5. The division further down is skipped when nothing is owed.
        weighted += balance * debts::workingRate(d);
    }
    // An extra of 0 prices the debts on their own payments alone. For an empty list the months are
    // set to 0 below rather than taken from the run.
    const auto atMinimums = payoff::run(debts::engineDebts(list, debts::today(ctx)), payoff::Method::Avalanche, 0);
    return QJsonValue(QJsonObject{{u"totalDebt"_s, roundCents(total)},
                                  {u"totalMinimumPayments"_s, roundCents(minimums)},
                                  {u"weightedAverageAPR"_s, total > 0 ? roundCents(weighted / total) : 0.0},
                                  {u"totalInterestIfMinimums"_s, roundCents(atMinimums.interest)},
                                  {u"activeDebtCount"_s, int(list.size())},
                                  {u"estimatedPayoffMonths"_s, list.isEmpty() ? 0 : atMinimums.months}});
}

FunctionResult getPayoffStrategy(CallContext &ctx, const QJsonObject &)
{
    auto plan = debts::savedPlan(ctx);
    // No saved plan is answered with null, which a client can tell apart from a plan with empty
    // fields.
    if (!plan)
        return QJsonValue(QJsonValue::Null);
    plan->remove(u"householdId"_s);
    plan->remove(u"_creationTime"_s);
    // An empty target means that none was chosen, so the key is left out instead of sent as an
    // empty text.
    if (plan->value(u"targetPayoffDate"_s).toString().isEmpty())
        plan->remove(u"targetPayoffDate"_s);
    return QJsonValue(*plan);
}

// One method's run with each debt's outcome, in the method's order.
QJsonObject methodRun(const CallContext &ctx, payoff::Method method, const QList<QJsonObject> &list,
                      const std::vector<payoff::Debt> &engine, const payoff::Totals &r, const std::vector<payoff::Outcome> &outcomes)
{
    QJsonArray perDebt;
    int position = 0;
    // payoffOrder yields indexes, which are used on list, engine and outcomes alike. All three
    // must hold the same debts in the same order.
    for (int i : payoff::payoffOrder(engine, method)) {
        QJsonObject outcome{{u"debtId"_s, list[i].value(u"_id"_s)},
                            {u"name"_s, list[i].value(u"name"_s).toString()},
                            {u"position"_s, ++position},
                            {u"startingBalance"_s, roundCents(engine[i].balance)},
                            {u"paymentUsed"_s, roundCents(engine[i].payment)},
                            {u"paymentWasDerived"_s, debts::paymentIsDerived(list[i])}};
        // A debt without a payoff month gets no date, so the client sees an absent key rather than
        // a made-up month. left(7) cuts a day such as 2027-04-01 down to 2027-04.
        if (outcomes[i].payoffMonth > 0)
            outcome.insert(u"payoffDate"_s, debts::monthAfter(ctx, outcomes[i].payoffMonth).left(7));
        perDebt.append(outcome);
    }
    QJsonObject out{{u"strategy"_s, QString::fromLatin1(payoff::methodKey(method))},
                    {u"totalInterestPaid"_s, roundCents(r.interest)},
                    {u"totalMonthsToPay"_s, r.months},
                    {u"totalPaid"_s, roundCents(r.paid)},
                    {u"allPaidOff"_s, r.allPaidOff},
                    {u"perDebt"_s, perDebt}};
    // A date is given only if the run clears everything and takes at least one month; with nothing
    // to pay off there is none.
    if (r.allPaidOff && r.months > 0)
        out.insert(u"debtFreeDate"_s, debts::monthAfter(ctx, r.months));
    return out;
}

FunctionResult comparePayoffMethods(CallContext &ctx, const QJsonObject &args)
{
    const auto checkedExtra = debtchecks::extra(args);
    if (!checkedExtra)
        return Unexpected(checkedExtra.error());
    // Read even when the caller sends an extra, but used only when the key is absent. An explicit
    // 0 therefore compares without any extra, whatever the plan says, and a negative saved extra
    // is raised to 0.
    const auto plan = debts::savedPlan(ctx);
    // Without an extra of its own the comparison prices the saved plan's.
    const double extra = args.contains(u"monthlyExtraPayment"_s) ? *checkedExtra
                         : plan                                  ? std::max(0.0, plan->value(u"monthlyExtraPayment"_s).toDouble())
                                                                 : 0.0;
    const auto list = debts::active(ctx);
    // Both methods run on the same engine debts and the same extra, so any difference in the
    // results comes from the order of payment alone.
    const auto engine = debts::engineDebts(list, debts::today(ctx));
    std::vector<payoff::Outcome> avalancheOutcomes, snowballOutcomes;
    const auto avalanche = payoff::run(engine, payoff::Method::Avalanche, extra, &avalancheOutcomes);
    const auto snowball = payoff::run(engine, payoff::Method::Snowball, extra, &snowballOutcomes);
    // Compared in rounded cents, with a tie going to avalanche: 1,200.004 against 1,200.001 is
    // 1,200.00 on both sides. The interest saved would then be slightly below zero, which is why
    // it is held at 0 further down.
    const bool avalancheWins = roundCents(avalanche.interest) <= roundCents(snowball.interest);
    const auto &best = avalancheWins ? avalanche : snowball;
    // The winner on interest may take longer than the other method. The months saved are then 0,
    // not a negative number.
    const auto &other = avalancheWins ? snowball : avalanche;
    const QString reason = avalancheWins ? u"Paying the highest rate first costs the least interest."_s
                                         : u"Clearing the smallest balances first costs less here and frees payments sooner."_s;
    return QJsonValue(QJsonObject{
        {u"hasDebts"_s, !list.isEmpty()},
        {u"monthlyExtraPayment"_s, extra},
        {u"avalanche"_s, methodRun(ctx, payoff::Method::Avalanche, list, engine, avalanche, avalancheOutcomes)},
        {u"snowball"_s, methodRun(ctx, payoff::Method::Snowball, list, engine, snowball, snowballOutcomes)},
        {u"verdict"_s, QJsonObject{{u"recommended"_s, avalancheWins ? u"avalanche"_s : u"snowball"_s},
                                   {u"interestSaved"_s, roundCents(std::max(0.0, other.interest - best.interest))},
                                   {u"monthsSaved"_s, std::max(0, other.months - best.months)},
                                   {u"reason"_s, reason}}}});
}

// Written as text: a plan of fifty debts over forty years is 24,000 debt-months.
TextResult getDebtPayoffSimulation(CallContext &ctx, const QJsonObject &args)
{
    // Both arguments are checked before any debt is loaded, so a refused call costs no reading.
    const auto method = debtchecks::method(args.value(u"strategy"_s));
    if (!method)
        return Unexpected(method.error());
    const auto extra = debtchecks::extra(args);
    if (!extra)
        return Unexpected(extra.error());
    const auto list = debts::active(ctx);
    return payoff::simulationText(list, debts::engineDebts(list, debts::today(ctx)), *method, *extra);
}

QJsonObject action(const char *kind, int priority, const QString &headline, const QString &detail, const QJsonValue &debtId)
{
    QJsonObject out{{u"kind"_s, QString::fromLatin1(kind)}, {u"priority"_s, priority}, {u"headline"_s, headline}, {u"detail"_s, detail}};
    // An undefined id leaves the key out, so an action that concerns no single debt can be built
    // here as well.
    if (!debtId.isUndefined())
        out.insert(u"debtId"_s, debtId);
    return out;
}

// Goes through the active debts and collects what each one calls for, adds one action for the plan
// as a whole, then sorts by priority. A single debt can give several actions, for instance a
// missing rate, an ending promotion and a payment due.
FunctionResult getDebtNextActions(CallContext &ctx, const QJsonObject &)
{
    const QDate day = debts::today(ctx);
    const auto list = debts::active(ctx);
    std::vector<std::pair<int, QJsonObject>> out;
    // The priority is read from the action before its contents move into the list, and is kept
    // beside it so that the sort need not look it up again.
    const auto add = [&](QJsonObject a) { out.emplace_back(a.value(u"priority"_s).toInt(), std::move(a)); };
    for (const auto &d : list) {
        const QString name = d.value(u"name"_s).toString();
        const QJsonValue id = d.value(u"_id"_s);
        // Balances up to the engine's paid-off limit count as cleared, not just an exact 0. Such a
        // debt gets this one action, and the continue skips the rest.
        const bool paidOff = d.value(u"currentBalance"_s).toDouble() <= payoff::kPaidOff;
        if (paidOff) {
            add(action("paid_off", 2, u"%1 is paid off"_s.arg(name), u"Mark it as inactive to take it out of the plan."_s, id));
            continue;
        }
        const bool rateMissing = debts::lists(d, u"missingFields"_s, u"interestRate"_s);
        // A payment of 0 counts as missing even when the list does not name it. The missing case
        // is tested before the estimated one, so a debt gets at most one of those two actions.
        const bool paymentMissing = debts::lists(d, u"missingFields"_s, u"minimumPayment"_s) || !(d.value(u"minimumPayment"_s).toDouble() > 0);
        if (rateMissing || paymentMissing)
            add(action("missing_data", 1, u"Add the real rate of "_s + name,
                       u"Its payoff date is an estimate until the rate and payment are known."_s, id));
        else if (debts::lists(d, u"estimatedFields"_s, u"interestRate"_s) || debts::lists(d, u"estimatedFields"_s, u"minimumPayment"_s))
            add(action("confirm_estimate", 2, u"Confirm the figures of "_s + name,
                       u"Its rate or minimum payment is an estimate: check them against a statement."_s, id));
        // left(10) keeps the day part, so a stored timestamp is read as its day.
        const QDate promoEnd = dayOfKey(d.value(u"promoAprEndDate"_s).toString().left(10));
        // The day and the rate go beside the sentence, so that a client words it in its own language.
        if (d.value(u"promoApr"_s).isDouble() && promoEnd.isValid() && promoEnd >= day && day.daysTo(promoEnd) <= 60) {
            // The ordinary rate, which is the one the sentence says the debt charges once the
            // promotion is over. The window is 0 to 60 days, both ends included: on 1 March, a
            // promotion ending on 30 April is still announced.
            const double rate = d.value(u"interestRate"_s).toDouble();
            QJsonObject promo = action("promo_expiring", 1, u"The promotional rate of %1 ends soon"_s.arg(name),
                                       u"From %1 it charges %2% APR: pay down what you can before then."_s.arg(
                                           wording::date(promoEnd, u"MMM d"_s), QString::number(rate, 'f', 2)),
                                       id);
            promo.insert(u"day"_s, dayKey(promoEnd));
            promo.insert(u"rate"_s, rate);
            add(std::move(promo));
        }
        const int due = d.value(u"paymentDueDay"_s).toInt();
        // An absent due day reads as 0 and ends this debt's turn, so a new check that does not
        // depend on the due day belongs above this line.
        if (due < 1)
            continue;
        // A due day past the end of the month falls on its last day: 31 becomes 30 in April.
        // Without the min the date would be invalid.
        QDate next(day.year(), day.month(), std::min(due, day.daysInMonth()));
        if (next < day) {
            // Counts from the first of the month, so the step is exactly one month, and then
            // clamps to the new month's length. On 29 January with a due day of 2, the next date
            // is 2 February, 4 days away, and the action is added.
            const QDate following = QDate(day.year(), day.month(), 1).addMonths(1);
            next = QDate(following.year(), following.month(), std::min(due, following.daysInMonth()));
        }
        if (day.daysTo(next) <= 7) {
            QJsonObject pay = action("payment_due", 2, u"Pay "_s + name,
                                     u"The minimum payment is due on %1."_s.arg(wording::date(next, u"MMM d"_s)), id);
            pay.insert(u"day"_s, dayKey(next));
            add(std::move(pay));
        }
    }
    // The extra goes where the saved plan's method sends it first.
    const auto plan = debts::savedPlan(ctx);
    // With no saved plan, or a strategy name that is not recognised, the avalanche method is
    // assumed.
    const payoff::Method method =
        payoff::methodNamed(plan ? plan->value(u"strategy"_s).toString() : QString()).value_or(payoff::Method::Avalanche);
    const auto engine = debts::engineDebts(list, debts::today(ctx));
    // A negative index means that no debt is left to target, and then no such action is added.
    if (const int i = payoff::firstTarget(engine, method); i >= 0) {
        const bool snowball = method == payoff::Method::Snowball;
        add(action("pay_extra_target", 3, u"Put extra toward "_s + list[i].value(u"name"_s).toString(),
                   snowball ? u"It is the smallest balance, so clearing it first frees its payment soonest."_s
                            : u"It carries the highest rate, so every extra dollar there saves the most interest."_s,
                   list[i].value(u"_id"_s)));
    }
    // Lower numbers come first. A stable sort keeps actions of equal priority in the order they
    // were added, so the answer does not shuffle between calls.
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QJsonArray reply;
    for (auto &[priority, a] : out)
        reply.append(a);
    return QJsonValue(reply);
}

// Finds the extra payment that clears the debts by a chosen month. It answers an empty object
// without a target, marks the target as not achievable if it is too near or out of reach, and
// otherwise gives the extra, how much that adds to the current one, and the month the debts end.
FunctionResult getRecommendedPlan(CallContext &ctx, const QJsonObject &args)
{
    const auto method = debtchecks::method(args.value(u"strategy"_s));
    if (!method)
        return Unexpected(method.error());
    const auto extraChecked = debtchecks::extra(args);
    if (!extraChecked)
        return Unexpected(extraChecked.error());
    const QDate now = debts::today(ctx);
    const auto target = debtchecks::target(args.value(u"targetPayoffDate"_s).toString(), now);
    if (!target)
        return Unexpected(target.error());
    if (target->isEmpty())
        return QJsonValue(QJsonObject{});
    // Dereferenced without a test because a non-empty target has already passed the same day
    // check.
    const QDate when = *debtchecks::day(*target);
    // From November 2025 to February 2026 this is 12 + 2 - 11 = 3. The current month passes the
    // target check but gives 0, which the branch below answers as too soon.
    const int monthsLeft = (when.year() - now.year()) * 12 + when.month() - now.month();
    const double extra = *extraChecked;
    const auto engine = debts::engineDebts(debts::active(ctx), now);
    const QString label = wording::date(when, u"MMMM yyyy"_s);
    QJsonObject priced{{u"targetPayoffDate"_s, *target}};
    if (monthsLeft < 1) {
        priced.insert(u"achievable"_s, false);
        priced.insert(u"tooSoon"_s, true);
        priced.insert(u"note"_s, u"Pick a month after this one."_s);
        return QJsonValue(QJsonObject{{u"target"_s, priced}});
    }
    // Each call is a full payoff run, so the number of calls decides what this function costs.
    const auto meets = [&](double x) {
        const auto r = payoff::run(engine, *method, x);
        return r.allPaidOff && r.months <= monthsLeft;
    };
    // The smallest whole-dollar extra that meets the month, found by halving.
    double high = 100'000;
    // The upper bound has to be proven first: the halving below assumes that high meets the month.
    if (!meets(high)) {
        priced.insert(u"achievable"_s, false);
        priced.insert(u"tooSoon"_s, false);
        priced.insert(u"note"_s, u"No realistic extra payment clears these debts by "_s + label + u"."_s);
        return QJsonValue(QJsonObject{{u"target"_s, priced}});
    }
    double low = 0;
    // Zero is tried on its own because the halving never tests its lower end; it takes for granted
    // that low falls short.
    if (meets(0)) {
        high = 0;
    } else {
        // Throughout the loop low misses the month and high meets it, so when they are 1 apart
        // high is the answer. If 129 is too little and 130 is enough, it ends with low at 129 and
        // high at 130. This rests on a larger extra never doing worse than a smaller one. From
        // 100,000 it takes about 17 runs.
        while (high - low > 1) {
            const double mid = std::floor((low + high) / 2);
            (meets(mid) ? high : low) = mid;
        }
    }
    // With 130 required and a current extra of 50, this is 80. With a current extra of 200 it is
    // 0, and the plan is then dated with the 200 actually being paid.
    const double additional = std::max(0.0, high - extra);
    priced.insert(u"achievable"_s, true);
    priced.insert(u"requiredMonthlyExtra"_s, high);
    priced.insert(u"additionalMonthlyExtra"_s, additional);
    // The month named is the one the plan is debt-free in, as the page dates it, which may come
    // well before the target.
    const double paying = additional > 0 ? high : extra;
    const QDate debtFreeMonth = dayOfKey(debts::monthAfter(ctx, payoff::run(engine, *method, paying).months));
    const QString debtFree = wording::date(debtFreeMonth, u"MMMM yyyy"_s);
    priced.insert(u"debtFreeMonth"_s, monthKey(debtFreeMonth));
    priced.insert(u"note"_s, additional > 0
                                 ? u"Paying $%1 extra a month clears your debts by %2."_s.arg(QString::number(high, 'f', 0), debtFree)
                                 : u"Your current plan clears your debts by %1."_s.arg(debtFree));
    return QJsonValue(QJsonObject{{u"target"_s, priced}});
}

FunctionResult getDebtById(CallContext &ctx, const QJsonObject &args)
{
    const auto owned = ctx.owned(kDebts, args.value(u"debtId"_s).toString());
    // An id that does not lead to a debt owned by this household is answered with null, not with a
    // refusal.
    if (!owned)
        return QJsonValue(QJsonValue::Null);
    const QJsonObject debt = debts::withAccounts(ctx, {*owned}).first();
    QJsonObject core;
    // Only the listed fields are copied, so a new stored field stays out of this answer until it
    // is named here. An absent one is left out rather than sent as null.
    for (const char *key : {"_id", "name", "type", "accountId", "originalBalance", "currentBalance", "interestRate", "minimumPayment",
                            "paymentDueDay", "isActive", "startDate", "notes", "linkedAccount"})
        if (debt.contains(QLatin1String(key)))
            core.insert(QLatin1String(key), debt.value(QLatin1String(key)));
    // The debt's own payments through their parent reference, newest first.
    auto rows = ctx.children(kDebtPayments, debt.value(u"_id"_s).toString());
    // The dates are compared as text, which follows the calendar for yyyy-MM-dd. Payments of the
    // same day keep the order they were read in.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"date"_s).toString() > b.value(u"date"_s).toString();
    });
    QJsonArray payments;
    double paid = 0, interest = 0;
    // Sums the unrounded amounts and rounds once at the end. The rows are changed in place,
    // dropping the fields that the answer leaves out.
    for (auto &row : rows) {
        paid += row.value(u"amount"_s).toDouble();
        interest += row.value(u"interestPaid"_s).toDouble();
        row.remove(u"householdId"_s);
        row.remove(u"debtId"_s);
        row.remove(u"_creationTime"_s);
        payments.append(row);
    }
    return QJsonValue(QJsonObject{{u"debt"_s, core},
                                  {u"payments"_s, payments},
                                  {u"totalPaid"_s, roundCents(paid)},
                                  {u"totalInterestPaid"_s, roundCents(interest)}});
}

} // namespace

void registerDebtFunctions(FunctionTable &t)
{
    const ArgSpec strategy{u"strategy"_s, ArgKind::String};
    const ArgSpec extra{u"monthlyExtraPayment"_s, ArgKind::Number};
    // The trailing true makes the argument optional. The comparison needs that, because it falls
    // back to the saved plan's extra when the key is absent.
    const ArgSpec optionalExtra{u"monthlyExtraPayment"_s, ArgKind::Number, true};
    const ArgSpec target{u"targetPayoffDate"_s, ArgKind::String};
    const ArgSpec debtId{u"debtId"_s, ArgKind::String};
    // {includeInactive?} -> [DebtItem]: each linked debt's balance is its account's, with
    // `linkedAccount` {accountId, name, type, institution, last4, balanceAutoSyncs, subtype?,
    // visibility?, providerApr?, providerMinimumPayment?, providerNextPaymentDueDate?,
    // providerLiabilitiesSyncedAt?}, `hasEstimatedRate` and `fieldSources` {field: "manual" |
    // "account" | "provider" | "estimated" | "assumed" | "derived"}.
    t.add(u"debts:getDebts"_s, textQuery({{u"includeInactive"_s, ArgKind::Boolean, true}}, getDebts));
    t.add(u"debts:getDebtSummary"_s, query({}, getDebtSummary));
    t.add(u"debts:getPayoffStrategy"_s, query({}, getPayoffStrategy));
    // {monthlyExtraPayment?} (else the saved plan's, else 0) -> {hasDebts, monthlyExtraPayment,
    // avalanche, snowball, verdict}; each run {strategy, totalInterestPaid, totalMonthsToPay,
    // totalPaid, allPaidOff, debtFreeDate? "yyyy-MM-dd", perDebt: [{debtId, name, position (1 is
    // paid off first), startingBalance, paymentUsed, paymentWasDerived, payoffDate? "yyyy-MM"}]
    // in payoff order}.
    t.add(u"debtPlan:comparePayoffMethods"_s, query({optionalExtra}, comparePayoffMethods));
    // {} -> [{kind: "missing_data" | "confirm_estimate" | "promo_expiring" | "payment_due" |
    // "paid_off" | "pay_extra_target", priority, headline, detail, debtId?}], by priority.
    t.add(u"debtPlan:getDebtNextActions"_s, query({}, getDebtNextActions));
    // The extra is required here and in the recommended plan, so neither looks at the saved plan:
    // the caller has to send the figure it wants priced.
    t.add(u"debts:getDebtPayoffSimulation"_s, textQuery({strategy, extra}, getDebtPayoffSimulation));
    t.add(u"debtPlan:getRecommendedPlan"_s, query({strategy, extra, target}, getRecommendedPlan));
    t.add(u"debts:getDebtById"_s, query({debtId}, getDebtById));
    // The functions that change debts join the same table from their own unit, so one call
    // registers the whole group.
    registerDebtWrites(t);
}

} // namespace fenlark::localbackend
