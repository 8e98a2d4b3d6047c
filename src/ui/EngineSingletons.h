#pragma once

#include <QtQml/qqml.h>

class QObject;
class QQmlEngine;

namespace fenlark::ui {

// QML singletons that belong to one engine rather than to the process. Qt keeps singleton types
// for the whole process and a module stops taking new ones once an engine has imported it, so
// an instance registered there outlives the app that made it: a second app in the same process
// (the whole-app tests) would read the first one's deleted objects. The type is registered once
// per process; each engine is given its own instance before it loads anything.

// The instance `engine` was given under `name`, or null (QML then says the singleton is missing).
QObject *engineSingleton(QQmlEngine *engine, const char *name);

// Gives `engine` its instance of the singleton `name`; the caller keeps ownership, and the
// instance must outlive the engine's views. `name` must outlive the engine (a literal).
void setEngineSingleton(QQmlEngine &engine, const char *name, QObject *instance);

// Registers the singleton type `name` of `uri` 1.0, answered per engine. Call once per process,
// before the first engine imports `uri`; `name` must be a literal.
template <typename T>
void registerEngineSingleton(const char *uri, const char *name)
{
    qmlRegisterSingletonType<T>(uri, 1, 0, name, [name](QQmlEngine *engine, QJSEngine *) { return engineSingleton(engine, name); });
}

} // namespace fenlark::ui
