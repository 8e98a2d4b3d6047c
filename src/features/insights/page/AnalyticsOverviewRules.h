#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/MonthAnalytics.h"
#include "features/insights/rules/TrendCalendar.h"
#include "ui/page/PageMoneyStyle.h"
#include "ui/page/PageTone.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

// What the analytics overview says, from one month view: the hero's figures and sentences, the
// rows of its three sections, and which of content, failure notice or placeholder it shows.
// Pure functions; the views only draw them.
namespace fenlark::insights {

namespace figure {
Q_NAMESPACE
QML_NAMED_ELEMENT(AnalyticsFigureColor)

// The colour of a hero figure: the strong ink or one of the tones.
enum class AnalyticsFigureColor { Ink, Positive, Negative, Warning };
Q_ENUM_NS(AnalyticsFigureColor)
} // namespace figure

using figure::AnalyticsFigureColor;

// A captioned hero figure; `amount` is drawn in `style`, counting to new values when `animated`.
struct HeroFigure
{
    QString label;
    double amount = 0;
    ui::PageMoneyStyle style = ui::PageMoneyStyle::Full;
    bool animated = true;
    AnalyticsFigureColor color = AnalyticsFigureColor::Ink;

    bool operator==(const HeroFigure &) const = default;
};

// One of the two blocks under the hero's hairline.
struct HeroStatBlock
{
    QString title;
    QString value;
    AnalyticsFigureColor color = AnalyticsFigureColor::Ink;
    QString note;

    bool operator==(const HeroStatBlock &) const = default;
};

struct AnalyticsHeroView
{
    HeroFigure left;
    std::optional<HeroFigure> right;
    // The pace sentence: `sentenceBefore` (none in English), `sentenceLead` (a bold figure in
    // `leadColor`, often empty), then `sentence`.
    QString sentenceBefore;
    QString sentenceLead;
    AnalyticsFigureColor leadColor = AnalyticsFigureColor::Ink;
    QString sentence;
    bool showsStack = false;
    QString projectionNote; // empty: none
    bool showsComparison = false;
    HeroStatBlock usual;
    HeroStatBlock streak;
    QString accessibleLabel;

    bool operator==(const AnalyticsHeroView &) const = default;

    static AnalyticsHeroView make(const MonthAnalytics &analytics, const QString &monthName);
};

// A whole percent as the hero writes it: halves away from zero; "—" for one that is not finite
// or too large to be a figure anyone reads.
QString heroPercentText(double percent);

// The widths of the spend stack's segments in a bar `width` wide: the room left between the
// gaps shared by `shares` (percent), no segment narrower than `minimum`.
qreal spendStackSegmentWidth(qreal width, int count, double share, qreal gap, qreal minimum);
QList<qreal> spendStackWidths(const std::vector<double> &shares, qreal width, qreal gap, qreal minimum);
// "Spending by category: " and each segment's name and whole amount, joined by ", ".
QString spendStackAccessibleLabel(const std::vector<AnalyticsSpendSegment> &segments);

// One row of "What to watch": a watch item (a button to its category) or a note row.
struct WatchRow
{
    QString key;
    bool isItem = false;
    QString categoryId;
    ui::PageTone tone = ui::PageTone::Muted;
    QString title;
    QString note;
    bool showsDivider = false;

    bool operator==(const WatchRow &) const = default;
};

struct WatchSectionView
{
    QString title;
    std::vector<WatchRow> rows;

    bool operator==(const WatchSectionView &) const = default;

    static WatchSectionView make(const MonthAnalytics &analytics, const QString &monthName);
};

// One figure of "Trends · 3 months".
struct TrendFigureView
{
    QString label;
    QString amountText;
    ui::PageTone tone = ui::PageTone::Muted;
    // The sparkline's colour: positive, negative, or muted for the slate.
    ui::PageTone lineTone = ui::PageTone::Muted;
    QList<qreal> values; // fewer than two: no line, the space kept
    QString note;        // empty: none

    bool operator==(const TrendFigureView &) const = default;

    static TrendFigureView make(const QString &label, const TrendStat &stat, const QString &note);
};

struct TrendsSectionView
{
    std::optional<TrendFigureView> netWorth;
    std::optional<TrendFigureView> investments;

    bool shown() const { return netWorth || investments; }
    bool operator==(const TrendsSectionView &) const = default;

    static TrendsSectionView make(const std::optional<TrendStat> &netWorth, const std::optional<TrendStat> &investments);
};

// One row of "Spending by category": a slice, the empty text, or the refunds row.
struct CategoryRow
{
    enum class Kind { Slice, Empty, Refunds };

    QString key;
    Kind kind = Kind::Slice;
    QString categoryId; // empty: not a button
    QString title;
    QString subtitle;
    QString emoji;
    QString colorText; // the slice's category colour as sent
    double amount = 0; // counted for a slice
    QString trailingText; // the refunds' fixed amount
    std::optional<AnalyticsChangeChip> chip;
    bool showsDivider = false;

    bool operator==(const CategoryRow &) const = default;
};

struct CategorySectionView
{
    bool hasTotal = false;
    double total = 0;
    std::vector<CategoryRow> rows;

    bool operator==(const CategorySectionView &) const = default;

    static CategorySectionView make(const MonthAnalytics &analytics, const QString &emptyText,
                                    const QString &comparisonLabel);
};

// The texts of the category section that follow from the month's tense and the month before.
struct OverviewMonthTexts
{
    QString comparisonLabel;
    QString emptyText;

    bool operator==(const OverviewMonthTexts &) const = default;

    static OverviewMonthTexts make(AnalyticsMonthTense tense, const QString &monthName,
                                   const std::optional<std::string> &previousMonth);
};

// What the overview shows, decided in this order: the month's figures when the last payload
// applied is of the month displayed, the failure notice while connected, else the placeholder.
enum class AnalyticsOverviewState { Sections, Failure, Skeleton };

struct AnalyticsOverviewInput
{
    std::optional<AnalyticsDashboardPayload> payload; // the store's last applied
    std::string displayedMonth;
    std::string selectedMonth;
    bool isRefreshing = false;
    std::optional<QString> errorMessage;
    bool connected = false;
    std::optional<TrendStat> netWorth;
    std::optional<TrendStat> investments;
};

AnalyticsOverviewState overviewState(const AnalyticsOverviewInput &input);

} // namespace fenlark::insights
