/*
 * Describes the investment overview as the backend sends it, in plain records that nest from the
 * household down to single positions. Each record pairs its members with their JSON names in
 * jsonFields, where exactly the std::optional members are listed as optional, and compares by
 * value. Enumerated texts are kept as received and read into enums on demand or beside their text,
 * so an unknown value survives and falls to a catch-all. The few methods derive answers from the
 * members and change nothing.
 */
#pragma once

#include "backend/records/InvestmentAssetClass.h"
#include "backend/records/RecordFields.h"
#include "backend/records/SharedText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::investments {

// The asset class a record's text names; a text that names none counts as `other`.
inline records::InvestmentAssetClass assetClassOf(std::string_view raw)
{
    // The result alone can't tell an unknown text from one that really names the other class;
    // compare the raw text if that matters.
    return records::investmentAssetClassFromRaw(raw).value_or(records::InvestmentAssetClass::Other);
}

// One position in one account.
struct InvestmentHolding
{
    records::Text id;
    std::optional<records::SharedText> tickerSymbol;
    std::optional<records::SharedText> securityName;
    records::SharedText assetClass; // an InvestmentAssetClass raw text, or whatever the backend sent
    double quantity = 0;
    // Absent means no price was given, which differs from a price of 0, also in the comparison
    // below.
    std::optional<double> price;
    std::optional<records::SharedText> priceAsOf; // "yyyy-MM-dd"
    double value = 0;
    // Cost basis, gain and gainPercent are each optional on their own, so one may be there without
    // the others.
    std::optional<double> costBasis;
    std::optional<double> gain;
    double weight = 0; // a fraction
    std::optional<double> gainPercent;

    // Compares every member, so a new field is covered at once. A NaN in any double makes a record
    // unequal even to its own copy.
    bool operator==(const InvestmentHolding &) const = default;

    template<class R = InvestmentHolding>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The quoted names are the backend's keys and must match them to the letter. A new member
        // has to be added here by hand, or decoding leaves it at its default.
        return fieldList(required("_id", &R::id), optional("tickerSymbol", &R::tickerSymbol),
                         optional("securityName", &R::securityName), required("assetClass", &R::assetClass),
                         required("quantity", &R::quantity), optional("price", &R::price), optional("priceAsOf", &R::priceAsOf),
                         required("value", &R::value), optional("costBasis", &R::costBasis), optional("gain", &R::gain),
                         required("weight", &R::weight), optional("gainPercent", &R::gainPercent));
    }
};

// One security combined across every account that holds it.
struct InvestmentSecurity
{
    records::Text key;
    std::optional<records::SharedText> tickerSymbol;
    std::optional<records::SharedText> securityName;
    records::SharedText assetClass;
    double quantity = 0;
    double value = 0;
    std::optional<double> costBasis;
    std::optional<double> gain;
    double weight = 0;
    // A count held as a double. Narrowing it to int needs the checks that
    // InvestmentAllocationCoverage::accountCount makes.
    double accountCount = 0;
    std::optional<double> price;
    std::optional<records::SharedText> priceAsOf;
    std::optional<double> gainPercent;
    // Must be "yyyy-MM-dd", since expiredOptionYear compares it as text and takes its first four
    // characters.
    std::optional<records::SharedText> optionExpiresOn;

    bool operator==(const InvestmentSecurity &) const = default;

    // The year an option expired in, before `todayKey` ("yyyy-MM-dd"); none when it is no
    // option, expires today or later.
    std::optional<std::string> expiredOptionYear(std::string_view todayKey) const;

    template<class R = InvestmentSecurity>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("key", &R::key), optional("tickerSymbol", &R::tickerSymbol),
                         optional("securityName", &R::securityName), required("assetClass", &R::assetClass),
                         required("quantity", &R::quantity), required("value", &R::value), optional("costBasis", &R::costBasis),
                         optional("gain", &R::gain), required("weight", &R::weight), required("accountCount", &R::accountCount),
                         optional("price", &R::price), optional("priceAsOf", &R::priceAsOf),
                         optional("gainPercent", &R::gainPercent), optional("optionExpiresOn", &R::optionExpiresOn));
    }
};

// One asset class's part of a whole. The same type serves a single account and the household, so a
// slice has meaning only together with the list it stands in.
struct InvestmentAllocationSlice
{
    // Raw text; assetClassOf reads it into the enum.
    records::SharedText assetClass;
    double value = 0;
    double weight = 0;

    bool operator==(const InvestmentAllocationSlice &) const = default;

    template<class R = InvestmentAllocationSlice>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("assetClass", &R::assetClass), required("value", &R::value), required("weight", &R::weight));
    }
};

// A value and an account count that go with the overview's allocation.
struct InvestmentAllocationCoverage
{
    double value = 0;
    double accounts = 0; // a count

    bool operator==(const InvestmentAllocationCoverage &) const = default;

    // The count as a whole number: a value that is no finite count counts 0.
    int accountCount() const;

    template<class R = InvestmentAllocationCoverage>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("value", &R::value), required("accounts", &R::accounts));
    }
};

// An estimated value with the day it is for. Accounts and the overview hold it as a separate
// optional member beside the reported value, so neither overwrites the other.
struct InvestmentValueEstimate
{
    double value = 0;
    records::SharedText asOf; // "yyyy-MM-dd"
    std::optional<double> positions;

    bool operator==(const InvestmentValueEstimate &) const = default;

    template<class R = InvestmentValueEstimate>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("value", &R::value), required("asOf", &R::asOf), optional("positions", &R::positions));
    }
};

// One entry of InvestmentCheck::positions. Its securityKey is required and names this entry, apart
// from the check's own optional securityKey.
struct InvestmentCheckPosition
{
    records::Text securityKey;
    records::Text label;
    double weight = 0;

    bool operator==(const InvestmentCheckPosition &) const = default;

    template<class R = InvestmentCheckPosition>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("securityKey", &R::securityKey), required("label", &R::label), required("weight", &R::weight));
    }
};

// One worth-a-look finding.
// What a check is about; any other kind the backend sends is Other, and kept, as the check's id
// names it.
enum class InvestmentCheckKind { PositionsBalanceMismatch, ExpiredOption, Other };

// The parameter has no name because only its type matters: it selects this overload for the enum.
constexpr auto backendSpellings(InvestmentCheckKind)
{
    // The 2 counts the pairs and has to grow with them. Other has no spelling of its own and is
    // what any further text falls to.
    return records::EnumSpellings<InvestmentCheckKind, 2>{
        {{{InvestmentCheckKind::PositionsBalanceMismatch, "positions_balance_mismatch"}, {InvestmentCheckKind::ExpiredOption, "expired_option"}}},
        InvestmentCheckKind::Other};
}

struct InvestmentCheck
{
    // Holds the text as well as the enum, so id() can tell two unknown kinds apart though both
    // read as Other.
    records::Spelled<InvestmentCheckKind> kind;
    records::Text title;
    records::Text message;
    // Every member from here down may be absent, whatever the kind; test each before use.
    std::optional<double> positionsTotal;
    std::optional<double> balancesTotal;
    std::optional<double> difference;
    // An absent list and an empty one are different values and compare unequal.
    std::optional<std::vector<records::Text>> staleAccountIds;
    std::optional<std::vector<records::Text>> refreshItemIds;
    std::optional<records::Text> securityKey;
    std::optional<records::SharedText> expiresOn;
    std::optional<double> value;
    std::optional<std::vector<InvestmentCheckPosition>> positions;
    std::optional<double> combinedWeight;

    bool operator==(const InvestmentCheck &) const = default;

    // The kind, with ":" and the security key when there is one (also an empty one).
    std::string id() const;

    template<class R = InvestmentCheck>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("kind", &R::kind), required("title", &R::title), required("message", &R::message),
                         optional("positionsTotal", &R::positionsTotal), optional("balancesTotal", &R::balancesTotal),
                         optional("difference", &R::difference), optional("staleAccountIds", &R::staleAccountIds),
                         optional("refreshItemIds", &R::refreshItemIds), optional("securityKey", &R::securityKey),
                         optional("expiresOn", &R::expiresOn), optional("value", &R::value),
                         optional("positions", &R::positions), optional("combinedWeight", &R::combinedWeight));
    }
};

// The holdings status of an account, read from its text.
enum class InvestmentAccountStatus { Manual, Ready, Empty, NeedsConsent, Pending, Unavailable, Unrecognized };

// Text outside the six known spellings gives Unrecognized, so there is no failure to handle. The
// spellings are lower case, with an underscore in "needs_consent".
InvestmentAccountStatus investmentAccountStatusFromText(std::string_view text);

// One investment account with its positions.
struct InvestmentAccountSummary
{
    records::Text accountId;
    records::Text name;
    std::optional<records::SharedText> institution;
    std::optional<records::SharedText> subtype;
    std::optional<records::Text> last4;
    bool synced = false;
    std::optional<records::Text> itemId;
    records::SharedText visibility;
    double value = 0;
    // A double holds whole milliseconds exactly far beyond present dates, so nothing is lost.
    std::optional<double> valueAsOf; // epoch ms
    records::SharedText status;
    bool holdingsStale = false;
    std::optional<double> holdingsUpdatedAt; // epoch ms
    // The newest price date, with the oldest beside it. priceDatesLine shows both only when they
    // differ.
    std::optional<records::SharedText> pricesAsOf;
    std::optional<records::SharedText> oldestPriceAsOf;
    double holdingsValue = 0;
    // May be below zero: balanceMismatchLine then reports positions that add up to more than the
    // balance.
    double unpricedValue = 0;
    std::vector<InvestmentHolding> holdings;
    std::vector<InvestmentAllocationSlice> allocation;
    std::optional<InvestmentValueEstimate> estimate;
    std::optional<bool> canShowHoldings; // absent: allowed

    bool operator==(const InvestmentAccountSummary &) const = default;

    // Parsed anew on each call, so it follows any change of the status text.
    InvestmentAccountStatus holdingsStatus() const { return investmentAccountStatusFromText(status.view()); }
    // Only an explicit false forbids. Code that must tell absent from true has to read the member
    // itself.
    bool mayShowHoldings() const { return canShowHoldings.value_or(true); }

    template<class R = InvestmentAccountSummary>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // Holdings, allocation and estimate are described by their own jsonFields, so changing a
        // key there changes the shape of this record too.
        return fieldList(required("accountId", &R::accountId), required("name", &R::name),
                         optional("institution", &R::institution), optional("subtype", &R::subtype),
                         optional("last4", &R::last4), required("synced", &R::synced), optional("itemId", &R::itemId),
                         required("visibility", &R::visibility), required("value", &R::value),
                         optional("valueAsOf", &R::valueAsOf), required("status", &R::status),
                         required("holdingsStale", &R::holdingsStale), optional("holdingsUpdatedAt", &R::holdingsUpdatedAt),
                         optional("pricesAsOf", &R::pricesAsOf), optional("oldestPriceAsOf", &R::oldestPriceAsOf),
                         required("holdingsValue", &R::holdingsValue), required("unpricedValue", &R::unpricedValue),
                         required("holdings", &R::holdings), required("allocation", &R::allocation),
                         optional("estimate", &R::estimate), optional("canShowHoldings", &R::canShowHoldings));
    }
};

// The household's investment accounts, their securities, allocation and findings.
struct InvestmentsOverview
{
    // Held as sent, not summed from the accounts; nothing here keeps the two in step.
    double totalValue = 0;
    std::optional<InvestmentValueEstimate> estimatedTotal;
    std::vector<InvestmentAccountSummary> accounts;
    std::vector<InvestmentAllocationSlice> allocation;
    InvestmentAllocationCoverage allocationCoverage;
    std::vector<InvestmentSecurity> securities;
    // Test for presence first: no list is distinct from an empty list.
    std::optional<std::vector<InvestmentCheck>> checks;

    bool operator==(const InvestmentsOverview &) const = default;

    // Null when no account has the id, so check before use. The pointer is borrowed from accounts:
    // it must not outlive this overview or a change to that vector.
    const InvestmentAccountSummary *account(std::string_view accountId) const;

    template<class R = InvestmentsOverview>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("totalValue", &R::totalValue), optional("estimatedTotal", &R::estimatedTotal),
                         required("accounts", &R::accounts), required("allocation", &R::allocation),
                         required("allocationCoverage", &R::allocationCoverage), required("securities", &R::securities),
                         optional("checks", &R::checks));
    }
};

} // namespace fenlark::investments
