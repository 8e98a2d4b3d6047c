#pragma once

class QQmlEngine;

namespace fenlark::ui {

class Theme;

// What QML needs from the design kit (the singletons Theme and Kit, the icon provider), shared by
// the app, the render tool and the QML tests.
// Singletons are process-wide: register them once, before the first engine loads Fenlark.Ui.
void registerUiSingletons(Theme &theme);
// Per engine, before it loads anything: finds our modules under qrc:/qt/qml (not a default
// import path in Qt 6.4) and installs the image providers.
void prepareEngine(QQmlEngine &engine);

} // namespace fenlark::ui
