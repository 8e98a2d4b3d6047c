#pragma once

#include <QObject>

namespace fenlark::standins {

// Push notifications: this platform delivers no device token, so nothing is ever registered
// with the backend and unregistering has nothing to undo.
class PushRegistration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT FINAL)
public:
    using QObject::QObject;

    bool isAvailable() const { return false; }
    // What the sign-out paths call; does nothing.
    void unregisterDevice();
};

} // namespace fenlark::standins
