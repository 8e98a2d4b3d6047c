/*
 * Supplies the lane tests with input data and a way to read a lane's rows back. The fake list
 * stands in for the recurring series source: a test sets a list or an error, and the matching
 * signal tells the lane under test to read it again. The builders fill records and JSON with fixed
 * values, so that a test spells out only the ids and fields it is about and can compare against
 * known texts. column() closes the loop by turning one role of a model into strings.
 */
#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/TransferSuggestion.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::inbox::testing {

// The recurring series as the lanes read them, fed by hand.
class FakeSeriesList : public recurring::RecurringSeriesList
{
public:
    // An empty optional means that no list has come yet, which differs from a list without
    // entries. The fake begins in that state.
    const std::optional<std::vector<records::RecurringSeriesItem>> &series() const override { return m_series; }
    const std::optional<std::string> &loadErrorMessage() const override { return m_error; }
    void start() override {}

    void setSeries(std::optional<std::vector<records::RecurringSeriesItem>> series)
    {
        // The value is stored before the signal goes out, because a directly connected slot reads
        // series() while the signal is being emitted. The error is left alone, so a test can have
        // a list and an error at once.
        m_series = std::move(series);
        Q_EMIT seriesChanged();
    }
    void setError(std::optional<std::string> error)
    {
        m_error = std::move(error);
        Q_EMIT loadErrorMessageChanged();
    }

private:
    std::optional<std::vector<records::RecurringSeriesItem>> m_series;
    std::optional<std::string> m_error;
};

inline records::RecurringSeriesItem series(const std::string &id, const std::string &status = "detected",
                                           const std::string &kind = "subscription")
{
    records::RecurringSeriesItem item;
    item.id = id;
    item.displayName = "Series " + id;
    item.direction = "outflow";
    item.kind = kind;
    item.cadenceLabel = "Monthly";
    // The amount is positive although the direction is outflow; the sign a lane shows comes from
    // the direction.
    item.expectedAmount = 15.99;
    item.lastSeenDate = "2025-02-10";
    item.nextExpectedDate = "2025-03-10";
    item.occurrenceCount = 6;
    item.confidence = 0.9;
    item.status = status;
    return item;
}

inline records::TransferSuggestion transfer(const std::string &outflowId, const std::string &label = "Credit Card Payment",
                                            const std::string &description = "AUTOPAY")
{
    records::TransferSuggestion suggestion;
    suggestion.outflowTxnId = outflowId;
    // Derived from the outflow id, so "o1" pairs with "in_o1" and two transfers with different ids
    // share neither side.
    suggestion.inflowTxnId = "in_" + outflowId;
    suggestion.amount = 250;
    suggestion.outflowDate = "2025-03-04";
    suggestion.inflowDate = "2025-03-05";
    suggestion.description = description;
    suggestion.suggestedLabel = label;
    suggestion.fromAccount.name = "Checking";
    suggestion.toAccount.name = "Visa";
    return suggestion;
}

// A bill of 450 that a reserve of 300 covers but for 150, as the release feed sends it.
inline std::string billJson(const std::string &accrualId, const std::string &transactionId)
{
    // The ids are pasted in without escaping, so they must not contain quotes or backslashes. The
    // three figures belong together: 450 - 300 = 150.
    return R"({"accrualId":")" + accrualId + R"(","accrualName":"Car insurance","categoryId":"cat_ins","transactionId":")"
           + transactionId + R"(","transactionDate":"2025-03-04","description":"GEICO","amount":450,"expectedAmount":450,)"
           R"("nextDueDate":"2026-03-04","reserveBalance":300,"shortfall":150})";
}

// One role of every row of a lane list, in order.
inline QStringList column(const listmodel::KeyedListModel &rows, const QByteArray &role)
{
    // Values are compared as text: a bool role reads "true" or "false", and a role the model
    // doesn't know would give empty strings rather than an error.
    QStringList values;
    for (int r = 0; r < rows.count(); ++r)
        values << rows.value(r, role).toString();
    return values;
}

} // namespace fenlark::inbox::testing
