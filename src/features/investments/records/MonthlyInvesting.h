/*
 * Carries one month of investing from the backend: the sums, the values around it and a list of
 * events. Decoding goes through jsonFields, which ties every member to its JSON key, and event
 * kinds have a spelling table so that unknown ones become Other. The answer to a sync request
 * stands apart from the month: it is only decoded and has no comparison.
 */
#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/SharedText.h"

#include <optional>
#include <vector>

namespace fenlark::investments {

// One event of an investing month; its key is also what marks it seen.
// What an event is; any other kind the backend sends is Other.
enum class InvestingEventKind { LargePurchase, LargeSale, NewFee, FeesUp, Withdrawal, Other };

// Chosen by the enum type alone; the value passed is ignored.
constexpr auto backendSpellings(InvestingEventKind)
{
    // The 5 counts the pairs and has to grow with them. Other is left out of the pairs, since it
    // is the fallback.
    return records::EnumSpellings<InvestingEventKind, 5>{{{{InvestingEventKind::LargePurchase, "large_purchase"},
                                                           {InvestingEventKind::LargeSale, "large_sale"},
                                                           {InvestingEventKind::NewFee, "new_fee"},
                                                           {InvestingEventKind::FeesUp, "fees_up"},
                                                           {InvestingEventKind::Withdrawal, "withdrawal"}}},
                                                         InvestingEventKind::Other};
}

struct InvestingEvent
{
    records::Text key;
    // Keeps the received text next to the enum, so a kind read as Other is not lost.
    records::Spelled<InvestingEventKind> kind;
    records::Text title;
    records::Text detail;
    double amount = 0;
    records::SharedText date; // "yyyy-MM-dd"
    std::optional<records::Text> transactionId;
    std::optional<records::SharedText> accountName;
    // Part of the comparison below, so an event that turns seen makes its whole month unequal to
    // an earlier copy.
    bool seen = false;

    bool operator==(const InvestingEvent &) const = default;

    template<class R = InvestingEvent>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("key", &R::key), required("kind", &R::kind), required("title", &R::title),
                         required("detail", &R::detail), required("amount", &R::amount), required("date", &R::date),
                         optional("transactionId", &R::transactionId), optional("accountName", &R::accountName),
                         required("seen", &R::seen));
    }
};

// One calendar month of investing activity.
struct MonthlyInvesting
{
    records::Text month; // "yyyy-MM"
    // The sums below start at 0, so they can't tell a month without investments from a quiet one;
    // this flag can.
    bool hasInvestments = false;
    double contributions = 0;
    double withdrawals = 0;
    // Sent by the backend, not worked out from the two sums above.
    double netInvested = 0;
    double dividends = 0;
    double fees = 0;
    double bought = 0;
    double sold = 0;
    // Either end value may be missing, and so may the changes; an absent change is not a change of
    // 0.
    std::optional<double> startValue;
    std::optional<double> endValue;
    std::optional<double> valueChange;
    std::optional<double> marketChange;
    std::vector<InvestingEvent> events;

    bool operator==(const MonthlyInvesting &) const = default;

    template<class R = MonthlyInvesting>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("month", &R::month), required("hasInvestments", &R::hasInvestments),
                         required("contributions", &R::contributions), required("withdrawals", &R::withdrawals),
                         required("netInvested", &R::netInvested), required("dividends", &R::dividends),
                         required("fees", &R::fees), required("bought", &R::bought), required("sold", &R::sold),
                         optional("startValue", &R::startValue), optional("endValue", &R::endValue),
                         optional("valueChange", &R::valueChange), optional("marketChange", &R::marketChange),
                         required("events", &R::events));
    }
};

// What a sync request answers: whether a sync was started.
struct InvestmentSyncRequestResult
{
    bool scheduled = false;

    template<class R = InvestmentSyncRequestResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The records above use fieldList; this one asks for decoding alone, so don't count on
        // encoding it.
        return decodeOnlyFieldList(required("scheduled", &R::scheduled));
    }
};

} // namespace fenlark::investments
