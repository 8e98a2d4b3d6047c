#pragma once

namespace fenlark::ui {

class Theme;

// Registers the desktop controls' singletons (their colour tokens, their font calls and the
// dropdown presenter) as instances owned by `theme`, so they live exactly as long as the look they
// follow. Called once by registerUiSingletons, before the first engine loads Fenlark.Ui.
void registerControlsSingletons(Theme &theme);

} // namespace fenlark::ui
