#pragma once

#include <QObject>

namespace fenlark::backend {

// Whether the machine has a usable network path, from the system's reachability backend.
// Without a backend (or while it knows nothing) the path counts as satisfied.
class NetworkPathWatcher : public QObject
{
    Q_OBJECT

public:
    explicit NetworkPathWatcher(QObject *parent = nullptr);

    // Reports the current path once, later on this thread, then every change.
    void start();

Q_SIGNALS:
    void pathChanged(bool satisfied);

private:
    bool isSatisfied() const;
};

} // namespace fenlark::backend
