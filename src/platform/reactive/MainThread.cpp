#include "platform/reactive/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace fenlark::rx::detail {

void postToMain(std::function<void()> fn)
{
    auto *app = QCoreApplication::instance();
    Q_ASSERT_X(app, "postToMain", "main-thread delivery needs an application object");
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

bool isMainThread()
{
    auto *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace fenlark::rx::detail
