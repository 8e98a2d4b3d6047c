#pragma once

#include "features/bankconnections/store/BankBackfillStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {

class BackfillAnnouncements;

// Which history import screen is up over the signed-in window: each announcement shows one, a
// second for the same link keeps it (and its timers), one for another link starts afresh. The
// screen's own close, or its button, takes it down. Main thread only.
class BankBackfillPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BankConnectionsViews makes the window's presenter.")
    // Null while no screen is shown.
    Q_PROPERTY(fenlark::bankconnections::BankBackfillStore *screen READ screen NOTIFY screenChanged FINAL)

public:
    struct Dependencies
    {
        BackfillAnnouncements *announcements = nullptr;
        backend::BackendCalls *backend = nullptr;
        realtime::TimerSource *timers = nullptr; // Qt's timers when none
    };

    explicit BankBackfillPresenter(Dependencies dependencies, QObject *parent = nullptr);
    ~BankBackfillPresenter() override;

    BankBackfillStore *screen() const { return m_screen.get(); }

    void present(const BackfillSession &session);
    // The screen's button.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void screenChanged();

private:
    void retire();

    Dependencies m_deps;
    QPointer<backend::BackendCalls> m_backend;
    std::unique_ptr<BankBackfillStore> m_screen;
    // The last screen taken down, stopped, kept until the next goes: its view may still be
    // drawing it while it leaves.
    std::unique_ptr<BankBackfillStore> m_retired;
};

} // namespace fenlark::bankconnections
