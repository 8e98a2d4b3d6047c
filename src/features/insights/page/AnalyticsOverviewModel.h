#pragma once

#include "features/insights/page/AnalyticsOverviewRules.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/PageMoneyStyle.h"
#include "ui/page/PageTone.h"
#include "ui/page/SectionObject.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The analytics overview's view models: one per part of the card and the sections, each
// re-filled from the month view whenever the overview's input changes, and the overview itself,
// which chooses between the figures, the failure notice and the placeholder. Main thread only.
namespace fenlark::insights {

struct AnalyticsCategoryListRow;
struct AnalyticsStackRow;
struct AnalyticsWatchListRow;

// The hero card's values: its two figures, the pace sentence, the spend stack's label, the
// projection note and the two blocks under its hairline.
struct AnalyticsHeroValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, leftLabel);
    FENLARK_VALUE(double, leftAmount);
    FENLARK_VALUE(bool, hasRight);
    FENLARK_VALUE(QString, rightLabel);
    FENLARK_VALUE(double, rightAmount);
    FENLARK_VALUE(fenlark::ui::money::PageMoneyStyle, rightStyle);
    FENLARK_VALUE(bool, rightAnimated);
    // The right figure's final text.
    FENLARK_VALUE(QString, rightText);
    FENLARK_VALUE(fenlark::insights::figure::AnalyticsFigureColor, rightColor);
    FENLARK_VALUE(QString, sentenceBefore);
    FENLARK_VALUE(QString, sentenceLead);
    FENLARK_VALUE(fenlark::insights::figure::AnalyticsFigureColor, leadColor);
    FENLARK_VALUE(QString, sentence);
    FENLARK_VALUE(QString, spokenSentence); // the whole pace sentence, read out
    FENLARK_VALUE(bool, showsStack);
    FENLARK_VALUE(QString, stackLabel);
    FENLARK_VALUE(QString, projectionNote);
    FENLARK_VALUE(bool, showsComparison);
    FENLARK_VALUE(QString, usualTitle);
    FENLARK_VALUE(QString, usualValue);
    FENLARK_VALUE(fenlark::insights::figure::AnalyticsFigureColor, usualColor);
    FENLARK_VALUE(QString, usualNote);
    FENLARK_VALUE(QString, streakTitle);
    FENLARK_VALUE(QString, streakValue);
    FENLARK_VALUE(QString, streakNote);
    FENLARK_VALUE(QString, accessibleLabel);
    bool operator==(const AnalyticsHeroValues &) const = default;
};

// The hero card, and its spend stack's segments.
class AnalyticsHeroModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<AnalyticsHeroModel, AnalyticsHeroValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::AnalyticsHeroValues)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *stack READ stack CONSTANT FINAL)

public:
    explicit AnalyticsHeroModel(QObject *parent = nullptr);

    void set(const AnalyticsHeroView &view, const std::vector<AnalyticsSpendSegment> &segments);
    listmodel::KeyedListModel *stack() const;

    // The pace sentence as rich text, its pieces escaped: the lead figure in `leadFont` and
    // `leadColor`, then the rest in the text's own face.
    Q_INVOKABLE QString sentenceMarkup(const QColor &leadColor, const QFont &leadFont) const;
    // A segment's width in a bar `barWidth` wide of `count` segments.
    Q_INVOKABLE qreal segmentWidth(qreal barWidth, int count, qreal share, qreal gap, qreal minimum) const;

private:
    listmodel::KeyedList<AnalyticsStackRow> *m_stack;
};

struct AnalyticsWatchValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    bool operator==(const AnalyticsWatchValues &) const = default;
};

// "What to watch" (or "What stood out"): the watch items, the insights, or one note.
class AnalyticsWatchSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<AnalyticsWatchSectionModel, AnalyticsWatchValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::AnalyticsWatchValues)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AnalyticsWatchSectionModel(QObject *parent = nullptr);

    void set(const WatchSectionView &view);
    listmodel::KeyedListModel *rows() const;

private:
    listmodel::KeyedList<AnalyticsWatchListRow> *m_rows;
};

// One figure of "Trends · 3 months"; `present` false when its history is missing.
struct AnalyticsTrendFigureValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, present);
    FENLARK_VALUE(QString, label);
    FENLARK_VALUE(QString, amountText);
    FENLARK_VALUE(fenlark::ui::tone::PageTone, tone);
    FENLARK_VALUE(fenlark::ui::tone::PageTone, lineTone);
    // Two points or more: the sparkline drawn through `points`.
    FENLARK_VALUE(bool, hasLine);
    FENLARK_VALUE(QList<qreal>, points);
    FENLARK_VALUE(QString, note);
    bool operator==(const AnalyticsTrendFigureValues &) const = default;
};

class AnalyticsTrendFigureModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<AnalyticsTrendFigureModel, AnalyticsTrendFigureValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::AnalyticsTrendFigureValues)

public:
    using SectionObject::SectionObject;

    void set(const std::optional<TrendFigureView> &view);
};

struct AnalyticsTrendsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, shown);
    FENLARK_VALUE(bool, bothShown);
    FENLARK_VALUE(QString, title);
    bool operator==(const AnalyticsTrendsValues &) const = default;
};

// "Trends · 3 months": shown when either figure is; the line between them when both are.
class AnalyticsTrendsSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<AnalyticsTrendsSectionModel, AnalyticsTrendsValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::AnalyticsTrendsValues)
    Q_PROPERTY(fenlark::insights::AnalyticsTrendFigureModel *netWorth READ netWorth CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsTrendFigureModel *investments READ investments CONSTANT FINAL)

public:
    explicit AnalyticsTrendsSectionModel(QObject *parent = nullptr);

    void set(const TrendsSectionView &view);
    AnalyticsTrendFigureModel *netWorth() const { return m_netWorth; }
    AnalyticsTrendFigureModel *investments() const { return m_investments; }

private:
    AnalyticsTrendFigureModel *m_netWorth;
    AnalyticsTrendFigureModel *m_investments;
};

struct AnalyticsCategoryValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(bool, hasTotal);
    FENLARK_VALUE(double, total);
    bool operator==(const AnalyticsCategoryValues &) const = default;
};

// "Spending by category": the slices, or the empty text, and the refunds row.
class AnalyticsCategorySectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<AnalyticsCategorySectionModel, AnalyticsCategoryValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::AnalyticsCategoryValues)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AnalyticsCategorySectionModel(QObject *parent = nullptr);

    void set(const CategorySectionView &view);
    listmodel::KeyedListModel *rows() const;

private:
    listmodel::KeyedList<AnalyticsCategoryListRow> *m_rows;
};

// The overview tab of the analytics page: the figures of the month displayed in the hero and
// the three sections, dimmed while another month loads; else the failure notice or the
// placeholder. It asks for navigation through its signals.
class AnalyticsOverviewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the analytics page")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString monthName READ monthName NOTIFY changed FINAL)
    Q_PROPERTY(bool twoColumns READ twoColumns NOTIFY twoColumnsChanged FINAL)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY changed FINAL)
    Q_PROPERTY(bool historyPending READ historyPending NOTIFY changed FINAL)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString skeletonLabel READ skeletonLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString skeletonSpentLabel READ skeletonSpentLabel NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsHeroModel *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsWatchSectionModel *watch READ watch CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsTrendsSectionModel *trends READ trends CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsCategorySectionModel *categories READ categories CONSTANT FINAL)

public:
    enum class State { Sections = int(AnalyticsOverviewState::Sections), Failure, Skeleton };
    Q_ENUM(State)
    // What a row of "Spending by category" is.
    enum class CategoryKind { Slice = int(CategoryRow::Kind::Slice), Empty, Refunds };
    Q_ENUM(CategoryKind)

    explicit AnalyticsOverviewModel(std::function<QDate()> today, QObject *parent = nullptr);

    void setInput(AnalyticsOverviewInput input);
    const AnalyticsOverviewInput &input() const { return m_input; }
    // The measured width of the content column.
    Q_INVOKABLE void setContentWidth(qreal width);

    State state() const { return m_state; }
    QString monthName() const { return m_monthName; }
    bool twoColumns() const { return m_twoColumns; }
    bool dimmed() const { return m_state == State::Sections && m_input.isRefreshing; }
    bool historyPending() const;
    QString failureMessage() const { return m_input.errorMessage.value_or(QString()); }
    QString skeletonLabel() const;
    QString skeletonSpentLabel() const;
    AnalyticsHeroModel *hero() const { return m_hero; }
    AnalyticsWatchSectionModel *watch() const { return m_watch; }
    AnalyticsTrendsSectionModel *trends() const { return m_trends; }
    AnalyticsCategorySectionModel *categories() const { return m_categories; }

    // A watch item or a slice (an empty id does nothing); the two trend figures; "Try again".
    Q_INVOKABLE void openCategory(const QString &categoryId);
    Q_INVOKABLE void openAccounts();
    Q_INVOKABLE void openInvestments();
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();
    void twoColumnsChanged();
    void categoryRequested(const QString &categoryId);
    void accountsRequested();
    void investmentsRequested();
    void retryRequested();

private:
    void rebuild();

    std::function<QDate()> m_today;
    AnalyticsOverviewInput m_input;
    State m_state = State::Skeleton;
    QString m_monthName;
    bool m_twoColumns = true; // the column starts at 1100 points, before it is measured
    AnalyticsHeroModel *m_hero;
    AnalyticsWatchSectionModel *m_watch;
    AnalyticsTrendsSectionModel *m_trends;
    AnalyticsCategorySectionModel *m_categories;
};

} // namespace fenlark::insights
