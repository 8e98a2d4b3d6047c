#pragma once

#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/bankconnections/records/BankBackfillProgress.h"
#include "platform/listmodel/KeyedListModel.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QString>

#include <chrono>

#include <memory>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {

struct BankBackfillStepRow;

// The history import screen of one link: its live progress, and what the screen shows from it
// (icon, texts, steps, the slow note, the button), with the timers that settle and close it.
// A first link settles 4 s into "ready", a repaired one 1 s after it works again; once settled
// the close follows whatever the progress does next. A null answer closes at once. Timers come
// from the injected source. Main thread only.
class BankBackfillStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Icon icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    // Rows: key, title, detail, state (StepState), accessibleValue.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *steps READ steps CONSTANT FINAL)
    Q_PROPERTY(QString slowNote READ slowNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAction READ showsAction NOTIFY changed FINAL)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool settled READ settled NOTIFY changed FINAL)

public:
    enum class Icon { Checkmark, Warning, Reconnect, Bank };
    Q_ENUM(Icon)
    enum class StepState { Done, Active, Pending };
    Q_ENUM(StepState)

    struct Dependencies
    {
        realtime::TimerSource *timers = nullptr;
    };

    static constexpr std::chrono::milliseconds kSlowFirstLink{90'000};
    static constexpr std::chrono::milliseconds kSlowReconnect{20'000};
    static constexpr std::chrono::milliseconds kSettleFirstLink{4'000};
    static constexpr std::chrono::milliseconds kCloseFirstLink{900};
    static constexpr std::chrono::milliseconds kSettleReconnect{1'000};
    static constexpr std::chrono::milliseconds kCloseReconnect{1'400};

    BankBackfillStore(BackfillSession session, Dependencies dependencies, QObject *parent = nullptr);
    ~BankBackfillStore() override;

    // Subscribes the item's progress and starts the timers; later calls do nothing.
    void start(backend::BackendCalls *facade);
    // Ends the query and the timers; the screen is going.
    void stop();
    // A second announcement for the same link replaces the session and keeps everything else.
    void setSession(const BackfillSession &session);

    const BackfillSession &session() const { return m_session; }
    const std::optional<BankBackfillProgress> &progress() const { return m_progress; }
    bool isMissing() const { return m_missing; }
    bool settled() const { return m_settled; }
    bool slow() const { return m_slow; }

    Icon icon() const;
    QString title() const;
    QString subtitle() const;
    listmodel::KeyedListModel *steps() const;
    QString slowNote() const;
    bool showsAction() const { return !m_settled; }
    QString actionLabel() const;

    // What the live query delivers.
    void receive(const std::optional<BankBackfillProgress> &progress);

Q_SIGNALS:
    void changed();
    // The screen should go: settled and paused, or nothing to show.
    void closeRequested();

private:
    std::string effectiveStage() const;
    bool isRecovered() const;
    bool attention() const { return effectiveStage() == "attention"; }
    QString bankName() const;
    void rearmSettle();
    void settle(std::chrono::milliseconds pause);
    void rebuild();
    void requestClose();

    BackfillSession m_session;
    Dependencies m_deps;
    std::optional<BankBackfillProgress> m_progress;
    bool m_missing = false;
    bool m_settled = false;
    bool m_slow = false;
    bool m_started = false;
    bool m_closed = false;
    std::string m_settleKey; // what the running settle wait was armed for
    listmodel::KeyedList<BankBackfillStepRow> *m_steps;
    rx::Cancellable m_subscription;
    std::unique_ptr<realtime::TimerSource> m_ownTimers;
    std::unique_ptr<realtime::TimerSource::Handle> m_slowTimer;
    std::unique_ptr<realtime::TimerSource::Handle> m_settleTimer;
    std::unique_ptr<realtime::TimerSource::Handle> m_closeTimer;
};

// "March 2023" for "2023-03-15"; the text unchanged when it does not start with a year and a
// month.
QString monthYearFromDateText(const QString &text);

} // namespace fenlark::bankconnections
