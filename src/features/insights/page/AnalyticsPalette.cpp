/*
 * Gives QML a factory for the palette, whose constructor cannot run without a theme.
 */
#include "features/insights/page/AnalyticsPalette.h"

namespace fenlark::insights {

AnalyticsPalette *AnalyticsPalette::create(QQmlEngine *engine, QJSEngine *)
{
    const ui::Theme *theme = registeredTheme(engine);
    return theme ? new AnalyticsPalette(*theme) : nullptr;
}

} // namespace fenlark::insights
