#include "ui/EngineSingletons.h"

#include <QByteArray>
#include <QHash>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace fenlark::ui {

namespace {

// The engine's instances, a child of the engine found by its name.
class EngineSingletonTable : public QObject
{
public:
    static constexpr auto kName = "fenlark-engine-singletons";

    explicit EngineSingletonTable(QQmlEngine &engine)
        : QObject(&engine)
    {
        setObjectName(QString::fromLatin1(kName));
    }

    static EngineSingletonTable *of(const QQmlEngine &engine)
    {
        return engine.findChild<EngineSingletonTable *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    }

    QHash<QByteArray, QPointer<QObject>> instances;
};

} // namespace

QObject *engineSingleton(QQmlEngine *engine, const char *name)
{
    const EngineSingletonTable *table = engine ? EngineSingletonTable::of(*engine) : nullptr;
    return table ? table->instances.value(QByteArray(name)).data() : nullptr;
}

void setEngineSingleton(QQmlEngine &engine, const char *name, QObject *instance)
{
    EngineSingletonTable *table = EngineSingletonTable::of(engine);
    if (!table)
        table = new EngineSingletonTable(engine);
    // The engine deletes the singletons it owns when it goes; these are the caller's.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    table->instances.insert(QByteArray(name), instance);
}

} // namespace fenlark::ui
