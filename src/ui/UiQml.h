#pragma once

#include <memory>

class QQmlAbstractUrlInterceptor;
class QQmlEngine;

namespace fenlark::platform {
class Clock;
class DayClock;
} // namespace fenlark::platform

namespace fenlark::ui {

class Theme;

// What QML needs from the design kit (the singletons Theme and Kit, the controls' own, the icon
// provider), shared by the app, the render tool and the QML tests.
// Per engine, before it loads anything: gives it the singletons of `theme` (each engine its own,
// so an engine of a later app in the same process never reads an earlier one's), finds our
// modules under qrc:/qt/qml (not a default import path in Qt 6.4), installs the image providers
// and the file dialog's look below. `theme` outlives the engine. `clock` and `today` are the time
// and the day the models a view makes itself read (the date picker's today, the notification
// list's "5 min ago"): the system's clock when not given, and a day clock of the engine's own on
// `clock`; `today` outlives the engine.
void prepareEngine(QQmlEngine &engine, Theme &theme, std::shared_ptr<const platform::Clock> clock = {},
                   platform::DayClock *today = nullptr);
// What `engine` was prepared with; null for an engine not prepared (or none at all).
std::shared_ptr<const platform::Clock> engineClock(QQmlEngine *engine);
platform::DayClock *engineDayClock(QQmlEngine *engine);
// Where no platform dialog exists, Qt draws its own file dialog in the variant named after the
// style; ours has its own name, so Qt took its plain variant, whose path bar is white whatever
// the palette says. This picks the Fusion variant, which the rest of our style falls back to and
// which draws every part from the window's palette. An engine's own interceptor, never removed.
QQmlAbstractUrlInterceptor &fileDialogLook();

} // namespace fenlark::ui
