#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/TransferSuggestion.h"
#include "features/inbox/records/AccrualItem.h"
#include "features/inbox/records/AccrualReleaseSuggestion.h"
#include "features/inbox/records/InboxReceipt.h"
#include "features/inbox/records/InferredAccrual.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The wording, icons and figures of the inbox's transfers, recurring and set-aside lanes.
namespace fenlark::inbox::lanes {

// The fallback description of a failed action's toast.
QString tryAgain();
// "MMM d" in the year of `todayKey` ("yyyy-MM-dd"), else "MMM d, yyyy"; the text as it is when
// it is not a day key.
QString dayLabel(std::string_view dayKey, std::string_view todayKey);
QString money(double amount);

// --- Possible transfers

QString transferIcon(const records::TransferSuggestion &suggestion);
// "Checking → Visa".
QString transferRoute(const records::TransferSuggestion &suggestion);
InboxReceipt transferReceipt(const records::TransferSuggestion &suggestion);

// --- Recurring detected

enum class ChipTone { Neutral, Positive };
struct KindChip
{
    QString text;
    ChipTone tone = ChipTone::Neutral;
};
struct ConfidenceDots
{
    int filled = 1; // 1 to 3
    int percent = 0; // 0 to 100
};

QString seriesIcon(std::string_view kind);
KindChip kindChip(std::string_view kind);
// "Overdue" or "Ended"; empty for a series that is neither missed nor ended.
QString statusBadge(std::string_view status);
QString seriesDetail(const records::RecurringSeriesItem &series, std::string_view todayKey);
// The expected amount, negative unless the series is an inflow.
double signedSeriesAmount(const records::RecurringSeriesItem &series);
// A confidence outside 0 to 1 (or not a number) counts as its nearest bound.
ConfidenceDots confidenceDots(double confidence);
QString confidenceTooltip(std::int64_t occurrences, double confidence);
QString confidenceLabel(double confidence);
// The series still to decide: without those confirmed or suppressed (in the lane's overrides,
// else by their own status), detected first, then missed, then ended, then the rest, each
// group in the store's order.
std::vector<const records::RecurringSeriesItem *> visibleSeries(const std::vector<records::RecurringSeriesItem> &series,
                                                                const std::map<std::string, std::string> &overrides);

// --- Set-asides

// Months between a set-aside's bills: annual 12, semiannual 6, quarterly 3, monthly 1, custom the
// typed whole number of months (none when it is not at least 1); none for any other frequency.
std::optional<int> frequencyMonths(std::string_view frequency, std::optional<int> customMonths = std::nullopt);
// The expected amount spread over the months of the frequency; none where those are none.
std::optional<double> monthlyAmount(double expectedAmount, std::string_view frequency, std::optional<int> customMonths = std::nullopt);

QString releaseTitle(const AccrualReleaseSuggestion &release);
QString releaseDetail(const AccrualReleaseSuggestion &release, std::string_view todayKey);
// "Jan" to "Dec", in the user's language, from the month of a "yyyy-MM-dd" text; empty when it has none.
QString shortMonthName(std::string_view date);
QString cadencePhrase(const InferredAccrual &inferred);
QString inferredDetail(const InferredAccrual &inferred, std::string_view todayKey);
QString perMonth(double amount);
QString trackedDetail(const AccrualItem &item, std::string_view todayKey);
// The funding bar's filled part, 0 to 1.
double fundedFraction(double fundedPercent);
// The monthly figure, or "Learning" while the set-aside has none.
QString trackedMonthly(const AccrualItem &item);
QString trackedReserved(const AccrualItem &item);
QString trackedEditName(const AccrualItem &item);

} // namespace fenlark::inbox::lanes
