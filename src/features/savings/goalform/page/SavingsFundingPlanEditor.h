#pragma once

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/goalform/page/GoalFormArea.h"
#include "features/savings/records/FundingTarget.h"
#include "features/savings/rules/FundingPlan.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::savings {

// One choice of the plan's cadence or style list.
struct PlanOptionRow
{
    std::string key;
    QString title;
    QString detail;
    bool isSelected = false;

    bool operator==(const PlanOptionRow &) const = default;
};

// The savings plan block of an existing goal's form: it loads the goal's stored plan live, fills
// the draft and its baseline from the first value only (later values refresh the stored plan, the
// edits stay), and edits the draft; the form sends it when the goal is saved. Its pickers are the
// form's one open area. Main thread only.
class SavingsFundingPlanEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the goal form")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString amountOverlay READ amountOverlay NOTIFY changed FINAL)
    Q_PROPERTY(QString cadenceLabel READ cadenceLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString cadencePhrase READ cadencePhrase NOTIFY changed FINAL)
    Q_PROPERTY(QString startDay READ startDay NOTIFY changed FINAL)
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY changed FINAL)
    Q_PROPERTY(QString styleTitle READ styleTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString styleDetail READ styleDetail NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed FINAL)
    Q_PROPERTY(bool controlsEnabled READ controlsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::savings::goalform::areas::Area openPicker READ openPicker NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *cadenceOptions READ cadenceOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *styleOptions READ styleOptions CONSTANT FINAL)

public:
    enum class State { Loading, Loaded, Failed };
    Q_ENUM(State)

    using Source = std::function<rx::Publisher<std::optional<FundingTarget>, realtime::ClientError>()>;

    struct Dependencies
    {
        Source source; // the goal's live plan
        QLocale locale;
        std::function<QDateTime()> now;
        // The form's one open area.
        std::function<goalform::Area()> openArea;
        std::function<void(goalform::Area)> setOpenArea;
    };

    SavingsFundingPlanEditor(Dependencies dependencies, const SavingsGoal &goal, QObject *parent = nullptr);
    ~SavingsFundingPlanEditor() override;

    // Starts the load again: the first value overwrites the draft and baseline.
    void load();
    // Busy or read-only: every control is off.
    void setDisabled(bool disabled);
    void areaChanged() { Q_EMIT changed(); }

    State state() const;
    QString loadError() const { return m_loadError.value_or(QString()); }
    bool isLoaded() const { return m_isLoaded; }
    const funding::FundingPlanDraft &draft() const { return m_draft; }
    const funding::FundingPlanDraft &baseline() const { return m_baseline; }
    const std::optional<FundingTarget> &savedTarget() const { return m_saved; }
    // What saving the goal sends for the plan: nothing unless it loaded, the goal is active and
    // the draft differs from what loaded.
    funding::SaveOutcome change() const;
    // An enabled plan of an active, loaded goal needs an amount that reads as more than 0.
    bool blocksSave() const;

    bool isEnabled() const { return m_draft.isEnabled; }
    void setEnabled(bool enabled);
    QString amountText() const { return m_draft.amountText; }
    void setAmountText(const QString &text);
    QString amountOverlay() const;
    QString cadenceLabel() const { return funding::cadenceLabel(m_draft.cadence); }
    QString cadencePhrase() const { return funding::cadencePhrase(m_draft.cadence); }
    QDate startDate() const { return m_draft.startDate.date(); }
    void setStartDate(const QDate &day);
    // The same through the calendar's "yyyy-MM-dd".
    QString startDay() const { return startDate().toString(Qt::ISODate); }
    Q_INVOKABLE void pickStartDay(const QString &isoDay);
    QString startDateText() const;
    QString styleTitle() const { return funding::styleTitle(m_draft.behavior); }
    QString styleDetail() const { return funding::styleDetail(m_draft.behavior); }
    QString summary() const { return currentSummary().value_or(QString()); }
    bool hasSummary() const { return m_isLoaded && !m_loadError && currentSummary().has_value(); }
    bool controlsEnabled() const { return m_goal.isActive && !m_disabled; }
    goalform::Area openPicker() const;
    listmodel::KeyedListModel *cadenceOptions() { return &m_cadenceRows; }
    listmodel::KeyedListModel *styleOptions() { return &m_styleRows; }
    const listmodel::KeyedList<PlanOptionRow> &cadenceRows() const { return m_cadenceRows; }
    const listmodel::KeyedList<PlanOptionRow> &styleRows() const { return m_styleRows; }

    Q_INVOKABLE void togglePicker(fenlark::savings::goalform::areas::Area picker);
    // A row of the open list: its value becomes the cadence or the style, and the list closes.
    Q_INVOKABLE void choose(const QString &value);

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> currentSummary() const;
    void edited();
    void received(std::optional<FundingTarget> target);
    void refreshOptions();

    Dependencies m_d;
    SavingsGoal m_goal;
    funding::FundingPlanDraft m_draft;
    funding::FundingPlanDraft m_baseline;
    std::optional<FundingTarget> m_saved;
    bool m_isLoaded = false;
    bool m_disabled = false;
    std::optional<QString> m_loadError;
    rx::Cancellable m_load;
    listmodel::KeyedList<PlanOptionRow> m_cadenceRows;
    listmodel::KeyedList<PlanOptionRow> m_styleRows;
};

} // namespace fenlark::savings
