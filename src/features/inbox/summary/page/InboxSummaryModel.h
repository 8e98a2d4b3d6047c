#pragma once

#include "features/inbox/summary/page/InboxLaneChoiceModel.h"
#include "features/inbox/summary/rules/InboxSummaryRules.h"
#include "ui/page/PageTone.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::inbox {

// The inbox's summary card and lane filter over the page's plain state: the filter, the lanes'
// counts, whether every feed has delivered and the visit's baseline. It decides the card's
// state, texts and progress, the lane figures and the filter pills; a figure or a pill reports
// the filter it chooses through filterChosen, and the page sets it.
class InboxSummaryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs (InboxFilter values; counts as the backend and the stores give them, clamped here).
    Q_PROPERTY(int filter READ filterValue WRITE setFilterValue NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double pendingCount READ pendingCount WRITE setPendingCount NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double transferCount READ transferCount WRITE setTransferCount NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double recurringCount READ recurringCount WRITE setRecurringCount NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double setAsideCount READ setAsideCount WRITE setSetAsideCount NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool isLoaded READ isLoaded WRITE setIsLoaded NOTIFY inputsChanged FINAL)
    // The visit's baseline; below 0 (or not a number) while none was taken.
    Q_PROPERTY(double sessionBaseline READ sessionBaselineValue WRITE setSessionBaselineValue NOTIFY inputsChanged FINAL)

    // What the card draws.
    Q_PROPERTY(State state READ state NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString iconName READ iconName NOTIFY summaryChanged FINAL)
    Q_PROPERTY(bool iconIsHeavy READ iconIsHeavy NOTIFY summaryChanged FINAL)
    Q_PROPERTY(fenlark::ui::tone::PageTone iconTone READ iconTone NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString toReviewText READ toReviewText NOTIFY summaryChanged FINAL)
    // The figure and its line read as one.
    Q_PROPERTY(QString totalAccessibleText READ totalAccessibleText NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString clearTitle READ clearTitle CONSTANT FINAL)
    Q_PROPERTY(bool showsCleared READ showsCleared NOTIFY summaryChanged FINAL)
    Q_PROPERTY(double clearedValue READ clearedValue NOTIFY summaryChanged FINAL)
    Q_PROPERTY(double clearedMax READ clearedMax NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString clearedText READ clearedText NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString clearedLabel READ clearedLabel CONSTANT FINAL)
    Q_PROPERTY(bool showsPills READ showsPills NOTIFY summaryChanged FINAL)
    Q_PROPERTY(fenlark::inbox::InboxLaneChoiceModel *pills READ pills CONSTANT FINAL)
    Q_PROPERTY(fenlark::inbox::InboxLaneChoiceModel *figures READ figures CONSTANT FINAL)

public:
    enum class State { Loading, Clear, Counting };
    Q_ENUM(State)

    explicit InboxSummaryModel(QObject *parent = nullptr);

    InboxFilter filter() const { return m_filter; }
    void setFilter(InboxFilter filter);
    int filterValue() const { return int(m_filter); }
    void setFilterValue(int filter) { setFilter(inboxFilterFromInt(filter)); }
    double pendingCount() const { return double(m_counts.pending); }
    void setPendingCount(double count);
    double transferCount() const { return double(m_counts.transfers); }
    void setTransferCount(double count);
    double recurringCount() const { return double(m_counts.recurring); }
    void setRecurringCount(double count);
    double setAsideCount() const { return double(m_counts.setAsides); }
    void setSetAsideCount(double count);
    const LaneCounts &counts() const { return m_counts; }
    void setCounts(const LaneCounts &counts);
    bool isLoaded() const { return m_isLoaded; }
    void setIsLoaded(bool isLoaded);
    std::optional<qint64> sessionBaseline() const { return m_baseline; }
    void setSessionBaseline(std::optional<qint64> baseline);
    double sessionBaselineValue() const { return m_baseline ? double(*m_baseline) : -1; }
    void setSessionBaselineValue(double baseline);

    qint64 totalToReview() const { return m_counts.total(); }
    State state() const;
    QString iconName() const;
    bool iconIsHeavy() const;
    ui::PageTone iconTone() const;
    QString totalText() const;
    QString toReviewText() const;
    QString totalAccessibleText() const;
    static QString clearTitle();
    bool showsCleared() const;
    double clearedValue() const;
    double clearedMax() const;
    QString clearedText() const;
    static QString clearedLabel();
    bool showsPills() const { return m_pills.rowCount() > 0; }
    InboxLaneChoiceModel *pills() { return &m_pills; }
    InboxLaneChoiceModel *figures() { return &m_figures; }

    // The page's step when it is shown and whenever isLoaded or the total changes: the baseline
    // taken once loaded, then only raised.
    Q_INVOKABLE void updateBaseline();

    // A lane figure was clicked: it toggles its lane.
    Q_INVOKABLE void chooseFigure(int lane);
    // A pill was clicked: it chooses its lane; the chosen one again changes nothing.
    Q_INVOKABLE void choosePill(int lane);

Q_SIGNALS:
    void inputsChanged();
    void summaryChanged();
    void filterChosen(int filter);

private:
    // What the card shows, compared after each input so that only a change is announced.
    struct Shown
    {
        State state = State::Loading;
        qint64 total = 0;
        std::optional<qint64> baseline;
        bool showsPills = false;

        bool operator==(const Shown &) const = default;
    };

    void update();

    InboxFilter m_filter = InboxFilter::All;
    LaneCounts m_counts;
    bool m_isLoaded = false;
    std::optional<qint64> m_baseline;
    Shown m_shown;
    InboxLaneChoiceModel m_pills;
    InboxLaneChoiceModel m_figures;
};

} // namespace fenlark::inbox
