/*
 * Wires a QML engine to the theme, the clocks, the icon provider and the file dialog's look, and
 * reads the clocks back out. prepareEngine stores both clocks as singletons of the engine under
 * "Clock" and "Today", and the getters look them up by the same names, so the two sides must
 * agree. Types are registered once per process, while the instances are set on every call.
 */
#include "ui/UiQml.h"

#include "ui/EngineSingletons.h"
#include "ui/IconImageProvider.h"
#include "ui/Theme.h"
#include "ui/kit/KitMetrics.h"
#include "ui/controls/ControlsQml.h"
#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

namespace fenlark::ui {

namespace {

class FileDialogLook final : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type != QmlFile || url.scheme() != u"qrc")
            return url;
        const QString path = url.path();
        static const QString folder = QStringLiteral("/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/");
        if (!path.startsWith(folder))
            return url;
        // The file dialog's own parts only: the colour dialog keeps the look it has. The dialog
        // itself is ours over the Fusion one, for Return in its file name.
        const QStringView name = QStringView(path).mid(folder.size());
        // Matches the plain file only: a name already under "+Fusion/" fails this test and the
        // next, so its URL passes through unchanged.
        if (name == u"FileDialog.qml")
            return QUrl(QStringLiteral("qrc:/fenlark/dialogs/FileDialog.qml"));
        if (!name.startsWith(u"FileDialog") && name != u"FolderBreadcrumbBar.qml")
            return url;
        // "FolderBreadcrumbBar.qml" becomes "+Fusion/FolderBreadcrumbBar.qml" in the same folder
        // if the resources hold it; otherwise the plain part stays.
        const QString fusion = folder + QStringLiteral("+Fusion/") + name.toString();
        if (!QFile::exists(QStringLiteral(":") + fusion))
            return url;
        QUrl chosen = url;
        chosen.setPath(fusion);
        return chosen;
    }
};

// Holds the engine's clock among its singletons.
class EngineClock final : public QObject
{
public:
    // As a child of the engine, this object gives up its share of the clock when the engine goes.
    EngineClock(std::shared_ptr<const platform::Clock> held, QQmlEngine &engine)
        : QObject(&engine)
        , clock(std::move(held))
    {
    }

    const std::shared_ptr<const platform::Clock> clock;
};

} // namespace

QQmlAbstractUrlInterceptor &fileDialogLook()
{
    // The engine takes no ownership of an interceptor, so one stateless object serves every
    // engine.
    static FileDialogLook look;
    return look;
}

void prepareEngine(QQmlEngine &engine, Theme &theme, std::shared_ptr<const platform::Clock> clock, platform::DayClock *today)
{
    if (!clock)
        clock = platform::systemClock();
    // The lambda copies the shared pointer, so it must be made before the move below empties
    // `clock`.
    if (!today)
        today = new platform::DayClock({[clock] { return clock->now(); }, {}}, &engine);
    setEngineSingleton(engine, "Clock", new EngineClock(std::move(clock), engine));
    setEngineSingleton(engine, "Today", today);
    // The types once per process, before the first engine imports Fenlark.Ui.
    static const bool registered = [] {
        registerEngineSingleton<Theme>("Fenlark.Ui", "Theme");
        registerEngineSingleton<kit::KitMetrics>("Fenlark.Ui", "Kit");
        registerControlsSingletonTypes();
        return true;
    }();
    Q_UNUSED(registered);
    setEngineSingleton(engine, "Theme", &theme);
    setEngineSingleton(engine, "Kit", &theme.metrics());
    provideControlsSingletons(engine, theme);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine takes ownership of the image provider.
    engine.addImageProvider(QString::fromLatin1(IconImageProvider::providerId), new IconImageProvider);
    engine.addUrlInterceptor(&fileDialogLook());
}

std::shared_ptr<const platform::Clock> engineClock(QQmlEngine *engine)
{
    // dynamic_cast, because EngineClock has no Q_OBJECT for qobject_cast to use.
    const auto *held = dynamic_cast<EngineClock *>(engineSingleton(engine, "Clock"));
    return held ? held->clock : nullptr;
}

platform::DayClock *engineDayClock(QQmlEngine *engine)
{
    return qobject_cast<platform::DayClock *>(engineSingleton(engine, "Today"));
}

} // namespace fenlark::ui

