#include "PageRenderer.h"

#include "OffscreenRenderer.h"

#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/FenlarkApp.h"
#include "navigation/SectionNavigator.h"
#include "platform/auth/AuthClient.h"
#include "shell/AuthenticatedShell.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>

namespace fenlark::render {

namespace {

// Signing up, the demo household's first load and the page's own feeds; a loaded machine may
// take a while for each.
constexpr int kStepTimeoutMs = 60000;
// The window counts as still once this many grabs in a row, this far apart, are the same.
constexpr int kStillGrabs = 3;
constexpr int kGrabSpacingMs = 400;

bool waitFor(const std::function<bool()> &condition, int timeoutMs = kStepTimeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void pause(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(deadline.remainingTime(), 1)));
}

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findNamed(child, name))
            return found;
    return nullptr;
}

// A home of the run's own: the app keeps its data, its preferences and its remembered page
// there, and finds none of another run's.
void useHome(const QString &path)
{
    qputenv("HOME", path.toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(path).filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(path).filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", QDir(path).filePath(QStringLiteral(".cache")).toUtf8());
    qunsetenv("FENLARK_DEPLOYMENT_URL");
    // The account is thrown away with the home: its password needs no real cost.
    qputenv("FENLARK_TEST_LOW_PASSWORD_COST", "1");
}

} // namespace

PageRenderer::Result PageRenderer::render(const QString &page, QSize size, const QString &theme,
                                          std::shared_ptr<const platform::Clock> clock)
{
    Result result;
    QTemporaryDir home;
    if (!home.isValid()) {
        result.errors << QStringLiteral("no temporary home: %1").arg(home.errorString());
        return result;
    }
    useHome(home.path());
    {
        app::FenlarkApp app(app::FenlarkApp::Options{.clock = std::move(clock)});
        if (!app.start()) {
            result.errors << QStringLiteral("the app did not start");
            return result;
        }
        QObject::connect(app.engine(), &QQmlEngine::warnings, app.engine(), [&result](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                result.errors << warning.toString();
        });
        app.theme()->setPreference(theme);
        auto *window = qobject_cast<QQuickWindow *>(app.engine()->rootObjects().value(0));
        app::AppRootController *root = app.root();
        if (!window || !waitFor([root] { return root->isAuthLoaded(); })) {
            result.errors << QStringLiteral("the sign-in client did not load");
            return result;
        }
        app.services()->auth().signUp(QStringLiteral("render@example.com"), QStringLiteral("correct horse battery"),
                                      QStringLiteral("Robin"), QStringLiteral("Quill"), [](auto) {});
        if (!waitFor([root] { return root->shell() != nullptr; })) {
            result.errors << QStringLiteral("no signed-in window");
            return result;
        }
        window->resize(size);
        if (QQuickItem *shellItem = findNamed(window->contentItem(), QStringLiteral("shell")))
            shellItem->setProperty("animates", false);
        shell::AuthenticatedShell *shell = root->shell();
        if (page.startsWith(QLatin1Char('/'))) {
            shell->navigator()->open(page);
        } else {
            shell->selectText(page);
            if (shell->selectionText() != page) {
                result.errors << QStringLiteral("no page %1").arg(page);
                return result;
            }
        }
        // The launch splash stays over a quick page for its own time; a still splash is not the page.
        if (!waitFor([window] {
                QQuickItem *splash = findNamed(window->contentItem(), QStringLiteral("launch-splash"));
                return !splash || !splash->isVisible();
            })) {
            result.errors << QStringLiteral("the launch splash did not go");
            return result;
        }
        // Settled, then still: the feeds fill the page after its views have loaded.
        QStringList unsettled;
        if (!OffscreenRenderer::waitForSettledScene(*window, unsettled)) {
            result.errors << unsettled;
            return result;
        }
        QImage last = window->grabWindow();
        int same = 1;
        const QDeadlineTimer deadline(kStepTimeoutMs);
        while (same < kStillGrabs && !deadline.hasExpired()) {
            pause(kGrabSpacingMs);
            QImage now = window->grabWindow();
            same = now == last ? same + 1 : 1;
            last = std::move(now);
        }
        if (same < kStillGrabs)
            result.errors << QStringLiteral("the page kept changing for %1 ms").arg(kStepTimeoutMs);
        result.image = std::move(last);
        if (result.image.size() != size)
            result.errors << QStringLiteral("the window is %1x%2, not the size asked for (its minimum size?)")
                                 .arg(result.image.width())
                                 .arg(result.image.height());
    }
    // A dropdown closed last goes by a deferred delete, which must run while the application exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

} // namespace fenlark::render
