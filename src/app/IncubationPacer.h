#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

namespace fenlark::app {

// Makes the objects the views create asynchronously (a page the window builds) in short slices,
// one after another while any wait, with the window's events and frames between them: a page
// being made never holds the window's thread for long, and, unlike the window's own pacing (a
// third of a frame, then a pause), its making is not stretched out while nothing else happens.
// Main thread only.
class IncubationPacer : public QObject, public QQmlIncubationController
{
public:
    // Short enough for a frame and the input before it within one refresh.
    static constexpr int kSliceMs = 6;

    explicit IncubationPacer(QObject *parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_slices;
};

} // namespace fenlark::app
