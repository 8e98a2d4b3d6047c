/*
 * Writes a payoff simulation as one JSON string by running the engine twice over the same inputs.
 * The first run gives the totals that stand at the head of the object; the second hands each month
 * to a sink that appends its rows to the same text. The unchanging start of each debt's row is
 * built once beforehand and copied in by index.
 */
#include "localbackend/functions/debt/PayoffSimulationText.h"

#include "localbackend/store/JsonText.h"
#include "localbackend/store/Money.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::payoff {

namespace {


} // namespace

std::string simulationText(const QList<QJsonObject> &list, std::span<const Debt> engine, Method method, double extra)
{
    // `{"debtId":…,"debtName":…,"balance":`, the same every month.
    std::vector<std::string> openings;
    openings.reserve(std::size_t(list.size()));
    std::size_t firstMonth = 64;
    for (const auto &d : list) {
        std::string &o = openings.emplace_back("{\"debtId\":");
        appendJsonString(o, d.value(u"_id"_s).toString());
        o += ",\"debtName\":";
        appendJsonString(o, d.value(u"name"_s).toString());
        o += ",\"balance\":";
        firstMonth += o.size() + 110;
    }
    // The totals come first, so the run is counted once before it is written.
    const Totals totals = run(engine, method, extra);
    std::string out;
    out.reserve(160 + firstMonth);
    {
    // The enclosing block ends this writer's life before `out` is returned; no line here appends
    // the closing brace by hand.
    JsonObjectText o(out);
    o.ascii("strategy", methodKey(method))
        .number("totalInterestPaid", roundCents(totals.interest))
        .number("totalMonthsToPay", totals.months)
        .number("totalPaid", roundCents(totals.paid));
    std::string &months = o.field("monthlyBreakdown");
    months += '[';
    const MonthSink sink = [&](int month, std::span<const MonthRow> rows) {
        const std::size_t before = months.size();
        if (month > 1)
            months += ',';
        JsonObjectText m(months);
        m.number("month", month);
        std::string &debts = m.field("debts");
        debts += '[';
        double paid = 0, interest = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto &row = rows[i];
            // Summed unrounded and turned into cents once a month, so a total may differ from the
            // rows shown: three payments of 10.004 appear as 10.00 each but total 30.01.
            paid += row.payment;
            interest += row.interest;
            if (i)
                months += ',';
            months += openings[i];
            // The figures put together in one buffer.
            char text[4 * kJsonCentsMost + 96];
            // The fixed pieces below come to at most 65 characters, within the 96 set aside. No
            // append checks the bound, so longer keys need a larger buffer.
            char *w = text;
            const auto put = [&w](std::string_view piece) { w = std::copy(piece.begin(), piece.end(), w); };
            w = writeJsonCents(w, centsOf(row.balance));
            put(",\"payment\":");
            w = writeJsonCents(w, centsOf(row.payment));
            put(",\"interestCharge\":");
            w = writeJsonCents(w, centsOf(row.interest));
            put(",\"principalPaid\":");
            // Negative when the payment doesn't cover the interest: 25 paid against 30 charged
            // gives -5.00.
            w = writeJsonCents(w, centsOf(row.payment - row.interest));
            put(row.balance <= kPaidOff ? ",\"isPaidOff\":true}" : ",\"isPaidOff\":false}");
            months.append(text, w);
        }
        months += ']';
        m.money("totalPayment", centsOf(paid)).money("totalInterestThisMonth", centsOf(interest));
        // A plan's balances mostly fall, so a later month is seldom longer than the first: room
        // for the rest, with a little over for a balance that grows a digit.
        if (month == 1) {
            // With `first` at 1,000 and 12 months, the room added is 11 times 1,015, plus 64:
            // 11,229 characters.
            const std::size_t first = months.size() - before + 2;
            months.reserve(months.size() + (first + first / 64) * std::size_t(std::max(0, totals.months - 1)) + 64);
        }
    };
    run(engine, method, extra, nullptr, &sink);
    months += ']';
    }
    return out;
}

} // namespace fenlark::localbackend::payoff
