/*
 * Builds the texts, icons and figures of the lanes from backend records, with no state of its own.
 * Callers pass today's day key in, so the date texts depend on their arguments and not on a clock
 * read here. The longer detail lines are put together from the small helpers, mainly dayLabel()
 * and money(), and leave out the parts a record lacks. Statuses, kinds and frequencies arrive as
 * plain strings, and each function has its own answer for one it does not know.
 */
#include "features/inbox/lanes/rules/LaneTexts.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fenlark::inbox::lanes {

using records::qstr;

namespace {

struct LaneTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxLanes)
};

// The sort key of visibleSeries(), lowest first. A status not named here gets 3 and so comes after
// the ended ones.
int statusRank(std::string_view status)
{
    if (status == "detected")
        return 0;
    if (status == "missed")
        return 1;
    if (status == "ended")
        return 2;
    return 3;
}

} // namespace

QString tryAgain()
{
    return LaneTr::tr("Please try again.");
}

QString dayLabel(std::string_view dayKey, std::string_view todayKey)
{
    // The key is parsed first, so the year comparison below only sees a valid day.
    const QDate day = ui::DateText::dayOfKey(dayKey);
    if (!day.isValid())
        return qstr(dayKey);
    // A day key starts with its four-digit year.
    const bool thisYear = todayKey.size() >= 4 && dayKey.substr(0, 4) == todayKey.substr(0, 4);
    // With today at "2025-01-02", "2025-03-05" is shown without its year and "2024-12-31" with it,
    // though that day is nearer. A today key shorter than four characters puts the year on every
    // label.
    return thisYear ? ui::DateText::day(day) : ui::DateText::dayWithYear(day);
}

QString money(double amount)
{
    return ui::MoneyText::full(amount);
}

// --- Possible transfers

QString transferIcon(const records::TransferSuggestion &suggestion)
{
    return suggestion.isCardPayment() ? QStringLiteral("credit-card") : QStringLiteral("repeat");
}

QString transferRoute(const records::TransferSuggestion &suggestion)
{
    // Both names go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" inside the first account's name would be taken for a place to fill.
    return LaneTr::tr("%1 → %2").arg(qstr(suggestion.fromAccount.name), qstr(suggestion.toAccount.name));
}

InboxReceipt transferReceipt(const records::TransferSuggestion &suggestion)
{
    InboxReceipt receipt;
    // The outflow's id stands for the pair, as it does in the transfers lane's rows and settled
    // ids.
    receipt.id = suggestion.outflowTxnId.str();
    receipt.kind = InboxReceipt::Kind::Transfer;
    // The transaction's own description names the receipt, and the suggested label steps in when
    // that is empty.
    receipt.name = suggestion.description.empty() ? suggestion.suggestedLabel.str() : suggestion.description.str();
    receipt.note = LaneTr::tr("%1 · excluded from spending").arg(transferRoute(suggestion)).toStdString();
    receipt.amount = suggestion.amount;
    return receipt;
}

// --- Recurring detected

QString seriesIcon(std::string_view kind)
{
    if (kind == "paycheck")
        return QStringLiteral("banknote");
    if (kind == "subscription")
        return QStringLiteral("repeat");
    if (kind == "bill")
        return QStringLiteral("receipt-text");
    if (kind == "transfer")
        return QStringLiteral("arrow-left-right");
    return QStringLiteral("calendar-clock");
}

// Only a paycheck gets the positive tone; the others keep the default, Neutral. A subscription has
// an icon of its own in seriesIcon() but reads "Recurring" here, like any unknown kind.
KindChip kindChip(std::string_view kind)
{
    if (kind == "paycheck")
        return {LaneTr::tr("Paycheck"), ChipTone::Positive};
    if (kind == "bill")
        return {LaneTr::tr("Bill")};
    if (kind == "transfer")
        return {LaneTr::tr("Transfer")};
    return {LaneTr::tr("Recurring")};
}

QString statusBadge(std::string_view status)
{
    if (status == "missed")
        return LaneTr::tr("Overdue");
    if (status == "ended")
        return LaneTr::tr("Ended");
    return {};
}

QString seriesDetail(const records::RecurringSeriesItem &series, std::string_view todayKey)
{
    // A missed or ended series shows when it was last seen, any other when it is next expected.
    const bool lapsed = series.status == "missed" || series.status == "ended";
    QString text = lapsed ? LaneTr::tr("%1 · Last seen %2").arg(qstr(series.cadenceLabel), dayLabel(series.lastSeenDate, todayKey))
                          : LaneTr::tr("%1 · Next expected %2").arg(qstr(series.cadenceLabel), dayLabel(series.nextExpectedDate, todayKey));
    // Each optional part wraps the text built so far, so a missing account or category leaves no
    // stray separator. With both, the line reads cadence, date, account, category.
    if (series.account)
        text = LaneTr::tr("%1 · %2").arg(text, qstr(series.account->name));
    if (series.categoryName)
        text = LaneTr::tr("%1 · %2").arg(text, qstr(*series.categoryName));
    return text;
}

double signedSeriesAmount(const records::RecurringSeriesItem &series)
{
    // The sign comes from the direction alone: a stored 50 or -50 gives 50 for an inflow and -50
    // for anything else.
    const double magnitude = std::fabs(series.expectedAmount);
    return series.direction == "inflow" ? magnitude : -magnitude;
}

ConfidenceDots confidenceDots(double confidence)
{
    // NaN is caught first because std::clamp would hand it through, and turning it into an int is
    // undefined.
    const double c = std::isnan(confidence) ? 0.0 : std::clamp(confidence, 0.0, 1.0);
    // The dots go by the unrounded value: 0.796 shows as 80 percent but fills two dots, as it is
    // below 0.8. Even a confidence of 0 fills one dot.
    return {c >= 0.8 ? 3 : c >= 0.55 ? 2 : 1, int(std::round(c * 100))};
}

QString confidenceTooltip(std::int64_t occurrences, double confidence)
{
    // The plural count of tr() is an int, so a negative count becomes 0 and one too large stops at
    // the int maximum.
    const int n = int(std::clamp<std::int64_t>(occurrences, 0, std::numeric_limits<int>::max()));
    return LaneTr::tr("Seen %n time(s) · %1% confidence", nullptr, n).arg(confidenceDots(confidence).percent);
}

QString confidenceLabel(double confidence)
{
    return LaneTr::tr("%1% confidence").arg(confidenceDots(confidence).percent);
}

// The result points into `series`, so it holds only while that vector lives and is not changed.
std::vector<const records::RecurringSeriesItem *> visibleSeries(const std::vector<records::RecurringSeriesItem> &series,
                                                                const std::map<std::string, std::string> &overrides)
{
    std::vector<std::pair<int, const records::RecurringSeriesItem *>> ranked;
    for (const auto &item : series) {
        const auto found = overrides.find(item.id.str());
        // An override replaces the item's own status for the ranking too, not just for the hiding.
        const std::string_view status = found != overrides.end() ? std::string_view(found->second) : std::string_view(item.status);
        if (status == "suppressed" || status == "confirmed")
            continue;
        ranked.emplace_back(statusRank(status), &item);
    }
    // The sort must be stable to keep the store's order within a rank: ended, detected A, missed,
    // detected B becomes A, B, missed, ended.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<const records::RecurringSeriesItem *> visible;
    for (const auto &entry : ranked)
        visible.push_back(entry.second);
    return visible;
}

// --- Set-asides

std::optional<int> frequencyMonths(std::string_view frequency, std::optional<int> customMonths)
{
    if (frequency == "annual")
        return 12;
    if (frequency == "semiannual")
        return 6;
    if (frequency == "quarterly")
        return 3;
    if (frequency == "monthly")
        return 1;
    // Asking for at least 1 also keeps monthlyAmount() from dividing by zero.
    if (frequency == "custom" && customMonths && *customMonths >= 1)
        return customMonths;
    return std::nullopt;
}

std::optional<double> monthlyAmount(double expectedAmount, std::string_view frequency, std::optional<int> customMonths)
{
    const auto months = frequencyMonths(frequency, customMonths);
    if (!months)
        return std::nullopt;
    // An expected 1200 that is annual gives 100 a month, and 250 with a custom 5 months gives 50.
    return expectedAmount / *months;
}

QString releaseTitle(const AccrualReleaseSuggestion &release)
{
    return LaneTr::tr("Pay %1 from the reserve").arg(qstr(release.accrualName));
}

QString releaseDetail(const AccrualReleaseSuggestion &release, std::string_view todayKey)
{
    const QString day = dayLabel(release.transactionDate, todayKey);
    const QString description = qstr(release.description);
    // The smaller figure is shown, so the reserve is not said to cover more than the bill: a bill
    // of 300 with 200 in reserve reads as 200 covered. Without a shortfall the whole balance is
    // given.
    if (release.shortfall > 0)
        return LaneTr::tr("%1 · %2 · reserve covers %3 of it")
            .arg(day, description, money(std::min(release.amount, release.reserveBalance)));
    return LaneTr::tr("%1 · %2 · %3 set aside").arg(day, description, money(release.reserveBalance));
}

QString shortMonthName(std::string_view date)
{
    const auto first = date.find('-');
    if (first == std::string_view::npos)
        return {};
    // Cuts out what lies between the first and second dash: "2025-03-14" gives "03". Without a
    // second dash the rest of the text is taken, so "2025-03" works too.
    std::string_view piece = date.substr(first + 1);
    piece = piece.substr(0, piece.find('-'));
    int month = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), month);
    // The number must use up the whole piece, so "3x" is refused, and the range check lets only
    // real months through to the name lookup.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || month < 1 || month > 12)
        return {};
    return ui::DateText::shortNameOfMonth(month);
}

QString cadencePhrase(const InferredAccrual &inferred)
{
    const QString amount = money(inferred.expectedAmount);
    if (inferred.cadence == "annual")
        return LaneTr::tr("looks annual (~%1 every %2)").arg(amount, shortMonthName(inferred.nextDueDate));
    if (inferred.cadence == "semiannual")
        return LaneTr::tr("looks like a twice-a-year bill (~%1)").arg(amount);
    // Every cadence other than annual and semiannual is worded as quarterly.
    return LaneTr::tr("looks quarterly (~%1)").arg(amount);
}

QString inferredDetail(const InferredAccrual &inferred, std::string_view todayKey)
{
    QString text = LaneTr::tr("%1 · next %2").arg(cadencePhrase(inferred), dayLabel(inferred.nextDueDate, todayKey));
    if (inferred.categoryName)
        text = LaneTr::tr("%1 · %2").arg(text, qstr(*inferred.categoryName));
    return text;
}

QString perMonth(double amount)
{
    return LaneTr::tr("%1/mo").arg(money(amount));
}

QString trackedDetail(const AccrualItem &item, std::string_view todayKey)
{
    QString text = LaneTr::tr("Due %1").arg(dayLabel(item.nextDueDate, todayKey));
    if (item.categoryName)
        text = LaneTr::tr("%1 · %2").arg(text, qstr(*item.categoryName));
    // The balance is shown against a target only when an expected amount is known, for example 200
    // of 600.
    if (item.expectedAmount)
        text = LaneTr::tr("%1 · %2 of %3").arg(text, money(item.balance), money(*item.expectedAmount));
    return text;
}

double fundedFraction(double fundedPercent)
{
    // std::clamp would pass NaN on, so it is turned into an empty bar here. Otherwise 150 fills
    // the bar and -5 leaves it empty.
    if (std::isnan(fundedPercent))
        return 0;
    return std::clamp(fundedPercent, 0.0, 100.0) / 100.0;
}

QString trackedMonthly(const AccrualItem &item)
{
    return item.monthlyAccrual > 0 ? perMonth(item.monthlyAccrual) : LaneTr::tr("Learning");
}

QString trackedReserved(const AccrualItem &item)
{
    return LaneTr::tr("%1 reserved").arg(money(item.balance));
}

QString trackedEditName(const AccrualItem &item)
{
    return LaneTr::tr("Edit %1 set-aside").arg(qstr(item.name));
}

} // namespace fenlark::inbox::lanes
