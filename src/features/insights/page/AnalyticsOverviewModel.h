#pragma once

#include "features/insights/page/AnalyticsOverviewRules.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/PageMoneyStyle.h"
#include "ui/page/PageTone.h"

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

// The hero card: its two figures, the pace sentence, the spend stack, the projection note and
// the two blocks under its hairline.
class AnalyticsHeroModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the analytics overview")
    Q_PROPERTY(QString leftLabel READ leftLabel NOTIFY changed FINAL)
    Q_PROPERTY(double leftAmount READ leftAmount NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRight READ hasRight NOTIFY changed FINAL)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY changed FINAL)
    Q_PROPERTY(double rightAmount READ rightAmount NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::ui::money::PageMoneyStyle rightStyle READ rightStyle NOTIFY changed FINAL)
    Q_PROPERTY(bool rightAnimated READ rightAnimated NOTIFY changed FINAL)
    Q_PROPERTY(QString rightText READ rightText NOTIFY changed FINAL)
    Q_PROPERTY(int rightColor READ rightColor NOTIFY changed FINAL)
    Q_PROPERTY(QString sentenceLead READ sentenceLead NOTIFY changed FINAL)
    Q_PROPERTY(int leadColor READ leadColor NOTIFY changed FINAL)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed FINAL)
    Q_PROPERTY(bool showsStack READ showsStack NOTIFY changed FINAL)
    Q_PROPERTY(QString stackLabel READ stackLabel NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *stack READ stack CONSTANT FINAL)
    Q_PROPERTY(QString projectionNote READ projectionNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsComparison READ showsComparison NOTIFY changed FINAL)
    Q_PROPERTY(QString usualTitle READ usualTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString usualValue READ usualValue NOTIFY changed FINAL)
    Q_PROPERTY(int usualColor READ usualColor NOTIFY changed FINAL)
    Q_PROPERTY(QString usualNote READ usualNote NOTIFY changed FINAL)
    Q_PROPERTY(QString streakTitle READ streakTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString streakValue READ streakValue NOTIFY changed FINAL)
    Q_PROPERTY(QString streakNote READ streakNote NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed FINAL)

public:
    explicit AnalyticsHeroModel(QObject *parent = nullptr);

    void set(const AnalyticsHeroView &view, const std::vector<AnalyticsSpendSegment> &segments);
    const AnalyticsHeroView &view() const { return m_view; }

    QString leftLabel() const { return m_view.left.label; }
    double leftAmount() const { return m_view.left.amount; }
    bool hasRight() const { return m_view.right.has_value(); }
    QString rightLabel() const;
    double rightAmount() const;
    ui::PageMoneyStyle rightStyle() const;
    bool rightAnimated() const;
    QString rightText() const; // the figure's final text
    int rightColor() const;
    QString sentenceLead() const { return m_view.sentenceLead; }
    int leadColor() const { return int(m_view.leadColor); }
    QString sentence() const { return m_view.sentence; }
    bool showsStack() const { return m_view.showsStack; }
    QString stackLabel() const { return m_stackLabel; }
    listmodel::KeyedListModel *stack() const;
    QString projectionNote() const { return m_view.projectionNote; }
    bool showsComparison() const { return m_view.showsComparison; }
    QString usualTitle() const { return m_view.usual.title; }
    QString usualValue() const { return m_view.usual.value; }
    int usualColor() const { return int(m_view.usual.color); }
    QString usualNote() const { return m_view.usual.note; }
    QString streakTitle() const { return m_view.streak.title; }
    QString streakValue() const { return m_view.streak.value; }
    QString streakNote() const { return m_view.streak.note; }
    QString accessibleLabel() const { return m_view.accessibleLabel; }

    // The pace sentence as rich text, its pieces escaped: the lead figure in `leadFont` and
    // `leadColor`, then the rest in the text's own face.
    Q_INVOKABLE QString sentenceMarkup(const QColor &leadColor, const QFont &leadFont) const;
    // A segment's width in a bar `barWidth` wide of `count` segments.
    Q_INVOKABLE qreal segmentWidth(qreal barWidth, int count, qreal share, qreal gap, qreal minimum) const;

Q_SIGNALS:
    void changed();

private:
    AnalyticsHeroView m_view;
    std::vector<double> m_shares;
    QString m_stackLabel;
    listmodel::KeyedList<AnalyticsStackRow> *m_stack;
};

// "What to watch" (or "What stood out"): the watch items, the insights, or one note.
class AnalyticsWatchSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the analytics overview")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AnalyticsWatchSectionModel(QObject *parent = nullptr);

    void set(const WatchSectionView &view);
    QString title() const { return m_title; }
    listmodel::KeyedListModel *rows() const;

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    listmodel::KeyedList<AnalyticsWatchListRow> *m_rows;
};

// One figure of "Trends · 3 months"; `present` false when its history is missing.
class AnalyticsTrendFigureModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the analytics overview")
    Q_PROPERTY(bool present READ present NOTIFY changed FINAL)
    Q_PROPERTY(QString label READ label NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::ui::tone::PageTone tone READ tone NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::ui::tone::PageTone lineTone READ lineTone NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLine READ hasLine NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> values READ values NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)

public:
    using QObject::QObject;

    void set(const std::optional<TrendFigureView> &view);
    bool present() const { return m_view.has_value(); }
    QString label() const { return m_view ? m_view->label : QString(); }
    QString amountText() const { return m_view ? m_view->amountText : QString(); }
    ui::PageTone tone() const { return m_view ? m_view->tone : ui::PageTone::Muted; }
    ui::PageTone lineTone() const { return m_view ? m_view->lineTone : ui::PageTone::Muted; }
    bool hasLine() const { return m_view && m_view->values.size() >= 2; }
    QList<qreal> values() const { return m_view ? m_view->values : QList<qreal>(); }
    QString note() const { return m_view ? m_view->note : QString(); }

Q_SIGNALS:
    void changed();

private:
    std::optional<TrendFigureView> m_view;
};

// "Trends · 3 months": shown when either figure is; the line between them when both are.
class AnalyticsTrendsSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the analytics overview")
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(bool bothShown READ bothShown NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsTrendFigureModel *netWorth READ netWorth CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsTrendFigureModel *investments READ investments CONSTANT FINAL)

public:
    explicit AnalyticsTrendsSectionModel(QObject *parent = nullptr);

    void set(const TrendsSectionView &view);
    bool shown() const { return m_view.shown(); }
    bool bothShown() const { return m_view.netWorth && m_view.investments; }
    QString title() const;
    AnalyticsTrendFigureModel *netWorth() const { return m_netWorth; }
    AnalyticsTrendFigureModel *investments() const { return m_investments; }

Q_SIGNALS:
    void changed();

private:
    TrendsSectionView m_view;
    AnalyticsTrendFigureModel *m_netWorth;
    AnalyticsTrendFigureModel *m_investments;
};

// "Spending by category": the slices, or the empty text, and the refunds row.
class AnalyticsCategorySectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the analytics overview")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool hasTotal READ hasTotal NOTIFY changed FINAL)
    Q_PROPERTY(double total READ total NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AnalyticsCategorySectionModel(QObject *parent = nullptr);

    void set(const CategorySectionView &view);
    QString title() const;
    bool hasTotal() const { return m_hasTotal; }
    double total() const { return m_total; }
    listmodel::KeyedListModel *rows() const;

Q_SIGNALS:
    void changed();

private:
    bool m_hasTotal = false;
    double m_total = 0;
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
