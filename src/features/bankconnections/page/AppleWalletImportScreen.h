#pragma once

#include "features/bankconnections/store/AppleWalletImportTracker.h"
#include "platform/listmodel/KeyedListModel.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace fenlark::bankconnections {

struct AppleWalletStepRow;
struct AppleWalletAccountRow;

class AppleWalletStore;

// What the wallet import screen shows for the tracker's stage: icon, texts, steps with the
// transaction count, per-account rows, the slow note and the buttons; it hides itself 1.4 s
// after the import is done. Nothing raises the tracker on this platform, but the screen follows
// every change of it. Timers come from the injected source. Main thread only.
class AppleWalletImportScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made over the wallet store.")
    Q_PROPERTY(Icon icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    // Rows: key, title, detail, state (StepState), accessibleValue, showsAccounts; empty when failed.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *steps READ steps CONSTANT FINAL)
    // Rows: key, name, countText, state (StepState), accessibleValue; shown under the history step.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *accounts READ accounts CONSTANT FINAL)
    Q_PROPERTY(QString slowNote READ slowNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsButtons READ showsButtons NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRetry READ showsRetry NOTIFY changed FINAL)
    Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY changed FINAL)

public:
    enum class Icon { Checkmark, Warning, Wallet };
    Q_ENUM(Icon)
    enum class StepState { Done, Active, Pending };
    Q_ENUM(StepState)

    static constexpr std::chrono::milliseconds kSlow{60'000};
    static constexpr std::chrono::milliseconds kDoneDismiss{1'400};

    // Timers: Qt's when none is given.
    AppleWalletImportScreen(AppleWalletStore &store, realtime::TimerSource *timers = nullptr, QObject *parent = nullptr);
    ~AppleWalletImportScreen() override;

    Icon icon() const;
    QString title() const;
    QString message() const;
    listmodel::KeyedListModel *steps() const;
    listmodel::KeyedListModel *accounts() const;
    QString slowNote() const;
    bool showsButtons() const { return stage() != AppleWalletImportTracker::Stage::Done; }
    bool showsRetry() const { return stage() == AppleWalletImportTracker::Stage::Failed; }
    QString dismissLabel() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    AppleWalletImportTracker::Stage stage() const { return m_tracker->stage(); }
    void rebuild();

    QPointer<AppleWalletStore> m_store;
    QPointer<AppleWalletImportTracker> m_tracker;
    std::unique_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource *m_timers;
    listmodel::KeyedList<AppleWalletStepRow> *m_steps;
    listmodel::KeyedList<AppleWalletAccountRow> *m_accounts;
    bool m_slow = false;
    bool m_wasDone = false;
    std::unique_ptr<realtime::TimerSource::Handle> m_slowTimer;
    std::unique_ptr<realtime::TimerSource::Handle> m_doneTimer;
};

} // namespace fenlark::bankconnections
