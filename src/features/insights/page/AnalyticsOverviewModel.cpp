/*
 * Turns one input into the overview's hero, watch list, trend figures and category list. rebuild
 * picks the page state; for Sections it computes a single month view and hands it, or the texts
 * drawn from it, to the child models, while in other states the children keep what they last held.
 * Each list section puts rows in a keyed list and its plain values through SectionValues::set.
 * User actions leave as signals and change nothing here; new content comes in through setInput.
 */
#include "features/insights/page/AnalyticsOverviewModel.h"

#include "features/insights/page/AnalyticsPageRules.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

namespace fenlark::insights {

// One segment of the hero's spending stack.
struct AnalyticsStackRow
{
    QString key;
    QString name;
    double amount = 0;
    QString colorText;
    bool isRest = false;
    double share = 0;

    bool operator==(const AnalyticsStackRow &) const = default;
};

// One row of a watch section.
struct AnalyticsWatchListRow
{
    QString key;
    bool isItem = false;
    QString categoryId;
    // The numeric value of the watch row's tone, cast in AnalyticsWatchSectionModel::set.
    int tone = 0;
    QString title;
    QString note;
    bool showsDivider = false;

    bool operator==(const AnalyticsWatchListRow &) const = default;
};

// The category rows cast one enum to the other by number, so both must list their kinds in the
// same order; this pins Refunds.
static_assert(int(AnalyticsOverviewModel::CategoryKind::Refunds) == int(CategoryRow::Kind::Refunds));

// One row of the category section.
struct AnalyticsCategoryListRow
{
    // Rows are filled by position in AnalyticsCategorySectionModel::set. Several neighbouring
    // fields are strings, so swapping two of them here would still compile and show the wrong
    // text.
    QString key;
    AnalyticsOverviewModel::CategoryKind kind = AnalyticsOverviewModel::CategoryKind::Slice;
    QString categoryId;
    QString title;
    QString subtitle;
    QString emoji;
    QString colorText;
    double amount = 0;
    QString trailingText;
    // Says whether the chip fields below mean anything; without a chip they hold the defaults of
    // an empty AnalyticsChangeChip.
    bool hasChip = false;
    QString chipText;
    bool chipIsUp = false;
    QString chipDescription;
    bool showsDivider = false;

    bool operator==(const AnalyticsCategoryListRow &) const = default;
};

namespace {

listmodel::KeyedList<AnalyticsStackRow>::Roles stackRoles()
{
    using R = AnalyticsStackRow;
    return FENLARK_LIST_ROLES(R, key, name, amount, colorText, isRest, share);
}

listmodel::KeyedList<AnalyticsWatchListRow>::Roles watchRoles()
{
    using R = AnalyticsWatchListRow;
    return FENLARK_LIST_ROLES(R, key, isItem, categoryId, tone, title, note, showsDivider);
}

listmodel::KeyedList<AnalyticsCategoryListRow>::Roles analyticsCategoryListRoles()
{
    using R = AnalyticsCategoryListRow;
    return FENLARK_LIST_ROLES(R, key, kind, categoryId, title, subtitle, emoji, colorText, amount, trailingText,
                                 hasChip, chipText, chipIsUp, chipDescription, showsDivider);
}

struct OverviewModelTr
{
    Q_DECLARE_TR_FUNCTIONS(AnalyticsOverview)
};

// There is no default label, so a compiler can warn when a new style is not handled. Full leaves
// the switch and takes the last line, as would a value outside the enum.
QString figureMoneyText(ui::PageMoneyStyle style, double amount)
{
    using ui::PageMoneyStyle;
    switch (style) {
    case PageMoneyStyle::Whole: return ui::MoneyText::formatWholeMoney(amount);
    case PageMoneyStyle::ApproximateWhole: return ui::MoneyText::approximateWholeMoney(amount);
    case PageMoneyStyle::SignedFull: return ui::MoneyText::signedCurrencyText(amount);
    case PageMoneyStyle::Headline: return ui::MoneyText::formatMoney(amount);
    case PageMoneyStyle::Full: break;
    }
    return ui::MoneyText::full(amount);
}

} // namespace

AnalyticsHeroModel::AnalyticsHeroModel(QObject *parent)
    : SectionObject(parent)
    , m_stack(new listmodel::KeyedList<AnalyticsStackRow>(stackRoles(), this))
{
}

listmodel::KeyedListModel *AnalyticsHeroModel::stack() const
{
    return m_stack;
}

// The rows go in before the values, so the list already holds the new segments when the values
// change.
void AnalyticsHeroModel::set(const AnalyticsHeroView &view, const std::vector<AnalyticsSpendSegment> &segments)
{
    std::vector<AnalyticsStackRow> rows;
    for (const auto &segment : segments) {
        // A segment without a colour gets an empty colorText.
        rows.push_back({QString::fromStdString(segment.id), segment.name, segment.amount,
                        QString::fromStdString(segment.color.value_or(std::string())), segment.isRest, segment.share});
    }
    m_stack->setRows(std::move(rows));

    // Starts from defaults on each call, so a view without a right figure clears the one shown
    // before.
    AnalyticsHeroValues values;
    values.leftLabel = view.left.label;
    values.leftAmount = view.left.amount;
    if (view.right) {
        values.hasRight = true;
        values.rightLabel = view.right->label;
        values.rightAmount = view.right->amount;
        values.rightStyle = view.right->style;
        values.rightAnimated = view.right->animated;
        values.rightText = figureMoneyText(view.right->style, view.right->amount);
        values.rightColor = view.right->color;
    }
    values.sentenceBefore = view.sentenceBefore;
    values.sentenceLead = view.sentenceLead;
    values.leadColor = view.leadColor;
    values.sentence = view.sentence;
    // The three parts are joined without separators, here and in sentenceMarkup, so any spaces
    // between them must be in the parts themselves. This copy stays plain text, without the
    // escaping the markup needs.
    values.spokenSentence = view.sentenceBefore + view.sentenceLead + view.sentence;
    values.showsStack = view.showsStack;
    values.stackLabel = spendStackAccessibleLabel(segments);
    values.projectionNote = view.projectionNote;
    values.showsComparison = view.showsComparison;
    values.usualTitle = view.usual.title;
    values.usualValue = view.usual.value;
    values.usualColor = view.usual.color;
    values.usualNote = view.usual.note;
    values.streakTitle = view.streak.title;
    values.streakValue = view.streak.value;
    values.streakNote = view.streak.note;
    values.accessibleLabel = view.accessibleLabel;
    SectionValues::set(std::move(values));
}

// Builds rich text in which only the lead has its own font and colour. Every part is escaped, so
// an ampersand or angle bracket in a text shows as itself instead of being read as markup.
QString AnalyticsHeroModel::sentenceMarkup(const QColor &leadColor, const QFont &leadFont) const
{
    const QString before = values().sentenceBefore.toHtmlEscaped();
    const QString rest = values().sentence.toHtmlEscaped();
    const QString &lead = values().sentenceLead;
    if (lead.isEmpty())
        return before + rest;
    // QFont reports a point size of -1 when its size was set in pixels, so the pixel size and the
    // "px" unit are used then.
    const qreal size = leadFont.pointSizeF() > 0 ? leadFont.pointSizeF() : leadFont.pixelSize();
    const QString unit = leadFont.pointSizeF() > 0 ? QStringLiteral("pt") : QStringLiteral("px");
    // The colour, lead and rest go in through one arg call, which fills its markers together. With
    // separate calls, a lead containing "%7" would be taken for the next marker.
    return before
        + QStringLiteral("<span style=\"font-family:'%1'; font-size:%2%3; font-weight:%4; color:%5\">%6</span>%7")
              .arg(leadFont.family().toHtmlEscaped())
              .arg(size)
              .arg(unit)
              .arg(leadFont.weight())
              .arg(leadColor.name(QColor::HexRgb), lead.toHtmlEscaped(), rest);
}

qreal AnalyticsHeroModel::segmentWidth(qreal barWidth, int count, qreal share, qreal gap, qreal minimum) const
{
    return spendStackSegmentWidth(barWidth, count, share, gap, minimum);
}

AnalyticsWatchSectionModel::AnalyticsWatchSectionModel(QObject *parent)
    : SectionObject(parent)
    , m_rows(new listmodel::KeyedList<AnalyticsWatchListRow>(watchRoles(), this))
{
}

listmodel::KeyedListModel *AnalyticsWatchSectionModel::rows() const
{
    return m_rows;
}

void AnalyticsWatchSectionModel::set(const WatchSectionView &view)
{
    std::vector<AnalyticsWatchListRow> rows;
    for (const auto &row : view.rows)
        rows.push_back({row.key, row.isItem, row.categoryId, int(row.tone), row.title, row.note, row.showsDivider});
    m_rows->setRows(std::move(rows));
    SectionValues::set({.title = view.title});
}

// No view resets every value to its default, so present turns false and an earlier figure leaves
// nothing behind.
void AnalyticsTrendFigureModel::set(const std::optional<TrendFigureView> &view)
{
    if (!view) {
        SectionValues::set({});
        return;
    }
    // A line takes at least two points: a single value still shows its amount and note, but
    // hasLine is false.
    SectionValues::set({.present = true,
                  .label = view->label,
                  .amountText = view->amountText,
                  .tone = view->tone,
                  .lineTone = view->lineTone,
                  .hasLine = view->values.size() >= 2,
                  .points = view->values,
                  .note = view->note});
}

AnalyticsTrendsSectionModel::AnalyticsTrendsSectionModel(QObject *parent)
    : SectionObject(parent)
    , m_netWorth(new AnalyticsTrendFigureModel(this))
    , m_investments(new AnalyticsTrendFigureModel(this))
{
    // The title is set once here, and set carries it over on later updates.
    SectionValues::set({.title = OverviewModelTr::tr("Trends · 3 months")});
}

void AnalyticsTrendsSectionModel::set(const TrendsSectionView &view)
{
    m_netWorth->set(view.netWorth);
    m_investments->set(view.investments);
    // The new values replace the whole set, so the title has to be read back and passed along;
    // left out, it would fall back to its default.
    SectionValues::set({.shown = view.shown(), .bothShown = view.netWorth && view.investments, .title = values().title});
}

AnalyticsCategorySectionModel::AnalyticsCategorySectionModel(QObject *parent)
    : SectionObject(parent)
    , m_rows(new listmodel::KeyedList<AnalyticsCategoryListRow>(analyticsCategoryListRoles(), this))
{
    SectionValues::set({.title = OverviewModelTr::tr("Spending by category")});
}

listmodel::KeyedListModel *AnalyticsCategorySectionModel::rows() const
{
    return m_rows;
}

void AnalyticsCategorySectionModel::set(const CategorySectionView &view)
{
    std::vector<AnalyticsCategoryListRow> rows;
    for (const auto &row : view.rows) {
        // Lets the row read chip fields without a branch; has_value below records whether the chip
        // was real.
        const AnalyticsChangeChip chip = row.chip.value_or(AnalyticsChangeChip{});
        rows.push_back({row.key, AnalyticsOverviewModel::CategoryKind(int(row.kind)), row.categoryId, row.title, row.subtitle, row.emoji,
                        row.colorText, row.amount, row.trailingText, row.chip.has_value(), chip.text, chip.isUp,
                        chip.description, row.showsDivider});
    }
    m_rows->setRows(std::move(rows));
    // The title set in the constructor is passed on again, as in the trends section.
    SectionValues::set({.title = values().title, .hasTotal = view.hasTotal, .total = view.total});
}

// Calling rebuild at the end gives the state and month name values that fit an empty input before
// the first setInput. The clock must be in place by then, since rebuild calls m_today for the
// Sections state.
AnalyticsOverviewModel::AnalyticsOverviewModel(std::function<QDate()> today, QObject *parent)
    : QObject(parent)
    , m_today(std::move(today))
    , m_hero(new AnalyticsHeroModel(this))
    , m_watch(new AnalyticsWatchSectionModel(this))
    , m_trends(new AnalyticsTrendsSectionModel(this))
    , m_categories(new AnalyticsCategorySectionModel(this))
{
    if (!m_today)
        m_today = [] { return platform::systemClock()->today(); };
    rebuild();
}

void AnalyticsOverviewModel::setInput(AnalyticsOverviewInput input)
{
    m_input = std::move(input);
    rebuild();
}

// Signals only when the width crosses the column threshold, so dragging a window edge does not
// notify at each step. The sections are not rebuilt, as their content does not depend on the
// width.
void AnalyticsOverviewModel::setContentWidth(qreal width)
{
    const bool two = showsTwoColumns(width);
    if (two == m_twoColumns)
        return;
    m_twoColumns = two;
    Q_EMIT twoColumnsChanged();
}

// False outside Sections, and also when the payload or its flag is absent.
bool AnalyticsOverviewModel::historyPending() const
{
    return m_state == State::Sections && m_input.payload && m_input.payload->historyPending.value_or(false);
}

// Uses the month name from the last rebuild, which outside Sections is the selected month's.
QString AnalyticsOverviewModel::skeletonLabel() const
{
    return OverviewModelTr::tr("Loading analytics for %1").arg(m_monthName);
}

QString AnalyticsOverviewModel::skeletonSpentLabel() const
{
    return OverviewModelTr::tr("Spent in %1").arg(m_monthName);
}

// An empty id, as a row without a category may carry, opens nothing.
void AnalyticsOverviewModel::openCategory(const QString &categoryId)
{
    if (!categoryId.isEmpty())
        Q_EMIT categoryRequested(categoryId);
}

void AnalyticsOverviewModel::openAccounts()
{
    Q_EMIT accountsRequested();
}

void AnalyticsOverviewModel::openInvestments()
{
    Q_EMIT investmentsRequested();
}

void AnalyticsOverviewModel::retry()
{
    Q_EMIT retryRequested();
}

// The month view is made afresh on every input: it depends on today as much as on the payload.
void AnalyticsOverviewModel::rebuild()
{
    // The cast goes by value, so State's enumerators must line up with what overviewState returns.
    m_state = State(overviewState(m_input));
    if (m_state == State::Sections) {
        // Sections name the displayed month, while the other states name the selected one. The two
        // can differ, so the loading labels speak of the month that was asked for.
        const std::string &month = m_input.displayedMonth;
        const MonthAnalytics analytics = MonthAnalytics::make(m_input.payload, month, m_today());
        m_monthName = monthNameLabel(month);
        const auto texts = OverviewMonthTexts::make(analytics.tense, m_monthName, analytics.previousMonth);
        // Hero, watch list and categories all read the same analytics object, so they agree on the
        // month and on today. The trends come straight from the input instead.
        m_hero->set(AnalyticsHeroView::make(analytics, m_monthName), analytics.spendStack);
        m_watch->set(WatchSectionView::make(analytics, m_monthName));
        m_trends->set(TrendsSectionView::make(m_input.netWorth, m_input.investments));
        m_categories->set(CategorySectionView::make(analytics, texts.emptyText, texts.comparisonLabel));
    } else {
        m_monthName = monthNameLabel(m_input.selectedMonth);
    }
    // Emitted after the children are filled, and on every input, even one that leaves the state
    // and month name as they were.
    Q_EMIT changed();
}

} // namespace fenlark::insights
