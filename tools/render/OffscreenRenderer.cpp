/*
 * Builds a QML scene, lets the event loop run until it has settled, and hands back the grabbed
 * picture with the messages gathered on the way. A problem in loading, creating or checking the
 * root ends the run early with errors and no image. Once the window is shown, messages and image
 * can come back together. Engine warnings are gathered through a connection that lasts only as
 * long as one render call.
 */
#include "OffscreenRenderer.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace fenlark::render {

namespace {

// Generous: icons and fonts are embedded, so only a broken scene gets near it.
constexpr int kSettleTimeoutMs = 10000;
// Image.Status and Loader.Status share these values.
constexpr int kStatusReady = 1;
constexpr int kStatusLoading = 2;
constexpr int kStatusError = 3;

QStringList describe(const QList<QQmlError> &errors)
{
    QStringList lines;
    for (const QQmlError &error : errors)
        lines << error.toString();
    return lines;
}

// Matches by class name along the meta-object chain, so derived types such as Image and
// BorderImage count too.
bool hasLoadStatus(const QQuickItem *item)
{
    return item->inherits("QQuickImageBase") || item->inherits("QQuickLoader");
}

// Walks the visual tree, parent before children, with the starting item included. Visual children
// are followed rather than QObject children, so what a Loader has put into the scene is found as
// well.
void collectItems(QQuickItem *item, QList<QQuickItem *> &items)
{
    items << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectItems(child, items);
}

// Gives for example: QQuickImage "logo" (qrc:/logo.png). An item without an object name or a
// source property just leaves that part out.
QString itemName(const QQuickItem *item)
{
    const QString source = item->property("source").toString();
    return QStringLiteral("%1%2%3")
        .arg(QString::fromLatin1(item->metaObject()->className()),
             item->objectName().isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(item->objectName()),
             source.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(source));
}

} // namespace

OffscreenRenderer::OffscreenRenderer(QQmlEngine &engine, QColor background)
    : m_engine(engine)
    , m_background(background.rgba())
{
}

OffscreenRenderer::~OffscreenRenderer() = default;

OffscreenRenderer::Result OffscreenRenderer::render(const QUrl &source, const QVariantMap &inputs, QSize size)
{
    Result result;
    QStringList warnings;
    // The lambda writes to a local list while the engine outlives this call, so every return below
    // has to disconnect first.
    const auto connection = QObject::connect(&m_engine, &QQmlEngine::warnings,
                                             [&warnings](const QList<QQmlError> &list) {
                                                 warnings << describe(list);
                                             });
    m_engine.setOutputWarningsToStandardError(false);

    QQmlComponent component(&m_engine, source, QQmlComponent::PreferSynchronous);
    // PreferSynchronous is only a preference: a source can still be loading here, and creating the
    // object has to wait for the status to change.
    if (component.isLoading()) {
        QEventLoop loop;
        QObject::connect(&component, &QQmlComponent::statusChanged, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (component.isError()) {
        result.errors << describe(component.errors());
        QObject::disconnect(connection);
        return result;
    }

    // The inputs are set before the component completes, so bindings and completion handlers
    // already see them. The root belongs to this pointer.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(inputs));
    if (!object) {
        result.errors << describe(component.errors());
        if (result.errors.isEmpty())
            result.errors << QStringLiteral("%1 could not be created").arg(source.toString());
        QObject::disconnect(connection);
        return result;
    }

    // A misspelt input would otherwise be dropped without a word.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        // All names are checked before returning, so two misspelt inputs are both reported in one
        // run.
        if (!QQmlProperty(object.get(), it.key()).isValid())
            result.errors << QStringLiteral("the root of %1 has no property %2").arg(source.toString(), it.key());
    }
    if (!result.errors.isEmpty()) {
        QObject::disconnect(connection);
        return result;
    }

    // A root that is a Window is shown as it is, with its own colour. An Item needs a window made
    // for it, and only that one gets the background.
    std::unique_ptr<QQuickWindow> ownWindow;
    QQuickWindow *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item) {
            result.errors << QStringLiteral("the root of %1 is neither an Item nor a Window").arg(source.toString());
            QObject::disconnect(connection);
            return result;
        }
        ownWindow = std::make_unique<QQuickWindow>();
        window = ownWindow.get();
        window->setColor(QColor::fromRgba(m_background));
        // This sets the visual parent only; the item is still owned by the object pointer.
        item->setParentItem(window->contentItem());
        item->setSize(size);
    }
    window->resize(size);
    window->show();

    // False means time ran out: the reasons are in the errors and nothing is grabbed. Items that
    // failed to load still count as settled, so their picture is taken.
    if (waitForSettledScene(*window, result.errors)) {
        result.image = window->grabWindow();
        if (result.image.isNull())
            result.errors << QStringLiteral("the window could not be grabbed");
        else if (result.image.size() != size)
            result.errors << QStringLiteral("the window is %1x%2, not the size asked for (its minimum size?)")
                                 .arg(result.image.width())
                                 .arg(result.image.height());
    }
    // One more turn of the event loop lets pending handlers run, so that their warnings arrive
    // before the disconnect.
    QCoreApplication::processEvents();
    result.errors << warnings;
    QObject::disconnect(connection);

    // The item goes before the window that holds it.
    object.reset();
    ownWindow.reset();
    return result;
}

bool OffscreenRenderer::waitForSettledScene(QQuickWindow &window, QStringList &errors)
{
    bool frameDrawn = false;
    const auto frameConnection = QObject::connect(&window, &QQuickWindow::frameSwapped,
                                                  [&frameDrawn] { frameDrawn = true; });
    const QDeadlineTimer deadline(kSettleTimeoutMs);
    QList<QQuickItem *> loading;
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The tree is collected anew each round, because a Loader that finishes can add items that
        // start loading themselves.
        QList<QQuickItem *> items;
        collectItems(window.contentItem(), items);
        loading.clear();
        for (QQuickItem *item : std::as_const(items)) {
            if (!hasLoadStatus(item))
                continue;
            const int status = item->property("status").toInt();
            if (status == kStatusLoading)
                loading << item;
        }
        if (!loading.isEmpty()) {
            // A frame drawn while something was loading does not count; a new one is needed after
            // the last load ends.
            frameDrawn = false;
            continue;
        }
        if (!frameDrawn) {
            // A scene in which nothing changes might not draw again by itself, so a frame is
            // requested.
            window.update();
            continue;
        }
        // Settled: report what failed to load; it is drawn as a gap.
        for (QQuickItem *item : std::as_const(items)) {
            if (hasLoadStatus(item) && item->property("status").toInt() == kStatusError)
                errors << QStringLiteral("%1 failed to load").arg(itemName(item));
        }
        QObject::disconnect(frameConnection);
        return true;
    }
    QObject::disconnect(frameConnection);
    // No events have run since the last scan, so these pointers still refer to live items.
    for (QQuickItem *item : std::as_const(loading))
        errors << QStringLiteral("%1 still loading after %2 ms").arg(itemName(item)).arg(kSettleTimeoutMs);
    if (loading.isEmpty())
        errors << QStringLiteral("no frame was drawn within %1 ms").arg(kSettleTimeoutMs);
    return false;
}

} // namespace fenlark::render
