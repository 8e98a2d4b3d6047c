#include "platform/reactive/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <mutex>

namespace fenlark::rx::detail {

namespace {

// Deliveries still queued when the application ends are dropped while it is being torn down
// but before its own clean-up, which deletes leftover events while holding the event queue's
// lock: a delivery that owns a QObject would deadlock there.
void dropQueuedDeliveries()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

void postToMain(std::function<void()> fn)
{
    auto *app = QCoreApplication::instance();
    Q_ASSERT_X(app, "postToMain", "main-thread delivery needs an application object");
    if (!app)
        return;
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(dropQueuedDeliveries); });
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

bool isMainThread()
{
    auto *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace fenlark::rx::detail
