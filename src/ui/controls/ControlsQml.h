#pragma once

class QQmlEngine;

namespace fenlark::ui {

class Theme;

// The desktop controls' singletons: their font calls and the dropdown presenter. The types are
// registered once per process, before the first engine loads Fenlark.Ui; each engine then gets
// instances of its own that follow `theme` and go with the engine.
void registerControlsSingletonTypes();
void provideControlsSingletons(QQmlEngine &engine, Theme &theme);

} // namespace fenlark::ui
