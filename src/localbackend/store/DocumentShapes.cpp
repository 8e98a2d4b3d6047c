/*
 * Decides whether a stored document has the fields, of the right JSON kinds, that the readers of
 * its table rely on. One table of shapes serves two checks, one over Qt's JSON objects and one
 * over simdjson's parsed form, and a rule changed in one has to be changed in the other for them
 * to agree. Both want a text "_id", take null as absent, ignore fields the shape does not name,
 * and ask nothing more of a table without a shape.
 */
#include "localbackend/store/DocumentShapes.h"

#include "localbackend/store/TableNames.h"

#include <QHash>
#include <QJsonValue>

#include <cstdint>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// There is no kind for null, since both checks deal with null before they ask for a field's kind.
enum class Kind { Text, Number, Flag, List, Object };

// The name is a bare pointer, so it has to point at text that lives as long as the shapes do, as
// the literals below do.
struct Field {
    const char *name;
    Kind kind;
    bool required;
};

// A `need` field must be present and not null. A `may` field can be left out, but once it has a
// value, that value must be of the given kind.
constexpr Field need(const char *name, Kind kind) { return {name, kind, true}; }
constexpr Field may(const char *name, Kind kind) { return {name, kind, false}; }

using Shape = std::vector<Field>;

// What the app and the backend's functions read of each table the app lists: the fields that say
// what a row is, which every write gives it, and the kinds of the others the readers take.
const QHash<QString, Shape> &shapes()
{
    using enum Kind;
    // Built on the first call and shared from then on. A field's place in its list is also its bit
    // in the simdjson check's 64-bit mask, so a shape can have at most 64 fields; the longest
    // here, transactions, has 19. A name may stand only once in a list, as that check stops at the
    // first match. Adding a `need` field makes every row without it fail, so existing rows must
    // have it first.
    static const QHash<QString, Shape> table{
        {kAccounts,
         {need("householdId", Text), need("name", Text), need("type", Text), may("issuer", Text), may("last4", Text),
          may("openingBalance", Number), may("isActive", Flag), may("subtype", Text), may("openingBalanceDate", Text),
          may("creditLimit", Number), may("syncProvider", Text), may("visibility", Text), may("ownerUserId", Text),
          may("providerBalance", Number), may("providerStatementBalance", Number), may("providerMinimumPayment", Number),
          may("externalConnectionId", Text)}},
        {kTransactions,
         {need("householdId", Text), need("accountId", Text), need("amount", Number), need("date", Text), may("type", Text),
          may("description", Text), may("month", Text), may("categoryId", Text), may("merchantName", Text), may("note", Text),
          may("isPending", Flag), may("isTransfer", Flag), may("transferAccountId", Text), may("linkedTransactionId", Text),
          may("recurringSeriesId", Text), may("reviewStatus", Text), may("clearedStatus", Text), may("tagIds", List),
          may("categoryLines", List)}},
        {kCategories,
         {need("householdId", Text), need("name", Text), need("type", Text), may("isActive", Flag), may("categoryGroupId", Text),
          may("color", Text), may("icon", Text), may("isDefault", Flag), may("isSystem", Flag), may("parentCategoryId", Text)}},
        {kCategoryGroups,
         {need("householdId", Text), need("name", Text), need("type", Text), may("sortOrder", Number), may("isDefault", Flag),
          may("isActive", Flag)}},
        {kBudgets, {need("householdId", Text), need("categoryId", Text), need("month", Text), need("amount", Number), may("scope", Text),
                    may("userId", Text)}},
        {kDebts,
         {need("householdId", Text), need("name", Text), need("type", Text), need("currentBalance", Number), may("originalBalance", Number),
          may("minimumPayment", Number), may("interestRate", Number), may("isActive", Flag), may("startDate", Text),
          may("accountId", Text), may("paymentDueDay", Number), may("termMonths", Number), may("promoApr", Number),
          may("promoAprEndDate", Text), may("missingFields", List)}},
        {kDebtPayments, {need("householdId", Text), need("debtId", Text), need("amount", Number), need("date", Text),
                         may("principalPaid", Number), may("interestPaid", Number), may("escrowPaid", Number), may("feesPaid", Number)}},
        {kSavingsGoals, {need("householdId", Text), need("name", Text), need("targetAmount", Number), may("accountId", Text),
                         may("targetDate", Text), may("color", Text), may("icon", Text), may("isActive", Flag),
                         may("fundingTarget", Object), may("baselineAmount", Number)}},
        {kSavingsContributions, {need("householdId", Text), need("goalId", Text), need("amount", Number), need("date", Text),
                                 may("accountId", Text), may("transactionId", Text), may("type", Text), may("note", Text)}},
        {kTags, {need("householdId", Text), need("name", Text), may("color", Text)}},
        {kRecurringSeries, {need("householdId", Text), need("name", Text), may("accountId", Text), may("categoryId", Text),
                            may("amount", Number), may("cadence", Text), may("direction", Text), may("status", Text),
                            may("kind", Text), may("dayOfMonth", Number)}},
        {kInvestmentHoldings, {need("householdId", Text), need("accountId", Text), need("securityId", Text), need("quantity", Number),
                               may("asOf", Text), may("costBasis", Number), may("earlier", List), may("pricedThrough", Text)}},
        {kInvestmentSecurities, {need("householdId", Text), need("name", Text), may("tickerSymbol", Text), may("assetClass", Text)}},
        {kAccountValues,
         {need("householdId", Text), need("accountId", Text), need("date", Text), need("value", Number), may("source", Text)}},
        {kReviewRules, {need("householdId", Text), need("matchType", Text), need("matchValue", Text), may("categoryId", Text),
                        may("priority", Number), may("hitCount", Number), may("createdAt", Number), may("source", Text),
                        may("action", Text)}},
        {kAccruals, {need("householdId", Text), need("name", Text), may("categoryId", Text), may("expectedAmount", Number),
                     may("balance", Number), may("status", Text)}},
        {kReconciliations, {need("householdId", Text), need("accountId", Text), need("month", Text), may("status", Text),
                            may("statementEndBalance", Number), may("systemEndBalance", Number), may("difference", Number)}},
    };
    return table;
}

// Qt reports whole and fractional numbers alike as double, so 5 and 5.5 are both a Number. Nothing
// is converted: the text "5" is not one.
bool isKind(const QJsonValue &value, Kind kind)
{
    switch (kind) {
    case Kind::Text: return value.isString();
    case Kind::Number: return value.isDouble();
    case Kind::Flag: return value.isBool();
    case Kind::List: return value.isArray();
    case Kind::Object: return value.isObject();
    }
    // Reached only by a value outside the enum; every listed kind returns from the switch.
    return false;
}

// Must answer as the Qt version does. simdjson keeps signed, unsigned and floating numbers apart,
// and `is_number` accepts all three.
bool isKind(simdjson::dom::element value, Kind kind)
{
    switch (kind) {
    case Kind::Text: return value.is_string();
    case Kind::Number: return value.is_number();
    case Kind::Flag: return value.is_bool();
    case Kind::List: return value.is_array();
    case Kind::Object: return value.is_object();
    }
    return false;
}

} // namespace

bool fitsDocumentShape(const QString &table, const QJsonObject &document)
{
    if (!document.value(u"_id"_s).isString())
        return false;
    // A table without a shape is accepted on its "_id" alone, so a newly listed table goes
    // unchecked until it gets an entry above.
    const auto found = shapes().constFind(table);
    if (found == shapes().cend())
        return true;
    for (const Field &field : *found) {
        const QJsonValue value = document.value(QLatin1StringView(field.name));
        // Qt gives an undefined value for a field that is absent, so absent and null take the same
        // path. A tag with a null "color" fits; one with a null "name" does not, because the name
        // is required.
        if (value.isUndefined() || value.isNull()) {
            if (field.required)
                return false;
        } else if (!isKind(value, field.kind)) {
            return false;
        }
    }
    return true;
}

bool fitsDocumentShape(const QString &table, simdjson::dom::object document)
{
    const auto found = shapes().constFind(table);
    // Looked up once before the loop. Null stands for a table without a shape, for which the loop
    // only looks for "_id".
    const Shape *shape = found == shapes().cend() ? nullptr : &*found;
    // One pass over the fields: a page of a search or an export checks thousands of rows.
    bool hasId = false;
    // Bit i is set once field i of the shape was found with a value of its kind.
    std::uint64_t seen = 0;
    for (const auto entry : document) {
        if (entry.key == "_id") {
            if (!entry.value.is_string())
                return false;
            hasId = true;
            continue;
        }
        // A null field is skipped without setting its bit, so a required one still counts as
        // missing after the loop.
        if (!shape || entry.value.is_null())
            continue;
        for (std::size_t i = 0; i < shape->size(); ++i) {
            if (entry.key != (*shape)[i].name)
                continue;
            // One value of the wrong kind settles the answer, whether the field is required or
            // not.
            if (!isKind(entry.value, (*shape)[i].kind))
                return false;
            // The one is widened to 64 bits before the shift; a plain int could not be shifted to
            // the higher places.
            seen |= std::uint64_t{1} << i;
            break;
        }
    }
    // Can be told only after the loop, as "_id" may stand anywhere among the fields.
    if (!hasId)
        return false;
    // For a tag, household, name and color are bits 0, 1 and 2. A document with only household and
    // color leaves `seen` at 1 | 4 = 5; the name's bit, 2, is not in it, so the document is
    // refused. A missing color alone leaves 3 and passes.
    if (shape)
        for (std::size_t i = 0; i < shape->size(); ++i)
            if ((*shape)[i].required && !(seen & (std::uint64_t{1} << i)))
                return false;
    return true;
}

} // namespace fenlark::localbackend
