#pragma once

#include <QObject>

namespace fenlark::standins {

// In-app updates: there is no update framework here (the system's package manager updates the
// app), so the updater is never configured and checking does nothing.
class SoftwareUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT FINAL)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates CONSTANT FINAL)
public:
    using QObject::QObject;

    bool isAvailable() const { return false; }
    bool canCheckForUpdates() const { return false; }
    Q_INVOKABLE void checkForUpdates();
};

} // namespace fenlark::standins
