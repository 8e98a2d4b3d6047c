#pragma once

#include <QObject>

namespace fenlark::standins {

// Local summaries of the platform's diagnostic payloads: this platform sends none, so the store
// stays empty. `registerForPayloads` only records that start-up asked, once per run.
class DiagnosticsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT FINAL)
    Q_PROPERTY(bool isRegistered READ isRegistered NOTIFY isRegisteredChanged FINAL)
public:
    using QObject::QObject;

    bool isAvailable() const { return false; }
    bool isRegistered() const { return m_registered; }
    void registerForPayloads();

Q_SIGNALS:
    void isRegisteredChanged();

private:
    bool m_registered = false;
};

} // namespace fenlark::standins
