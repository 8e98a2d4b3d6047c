#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace fenlark {

// SIGTERM and SIGINT end the run through the event loop, so everything that cleans up after
// the loop (saving, closing files, destructors) runs as after any other quit. The handler does
// the one thing a handler may: it writes the signal's number to a pipe, which the loop reads.
// One at a time per process; the signals' default actions come back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // `onSignal` runs on the thread that made this, with the signal's number; by default the
    // application quits.
    explicit TerminationSignals(std::function<void(int signal)> onSignal = {}, QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

private:
    void readSignals();

    std::function<void(int)> m_onSignal;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace fenlark
