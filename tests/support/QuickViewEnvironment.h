#pragma once

#include "ui/BrandFontLoader.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"
#include "ui/kit/KitMetrics.h"
#include "support/TestClock.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace fenlark::testing {

// The design kit's singletons serve one engine per program: all are made once, with the
// software renderer so views draw the same on every machine, with instant motion so that no
// check waits on an animation, and at the moment the run is pinned to.
struct QuickViewEnvironment
{
    static QuickViewEnvironment &get()
    {
        static QuickViewEnvironment environment;
        return environment;
    }

    ui::BrandFontLoader fonts;
    ui::PaletteSystemAppearance appearance;
    ui::Theme theme{appearance};
    // What time it is for the models the views make (a date picker's today, "5 min ago"), and for
    // the page models a test makes to stand beside them.
    std::shared_ptr<ManualClock> clock = testClock(kRunning);
    QQmlEngine *engine = nullptr;

private:
    QuickViewEnvironment()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        fonts.load();
        theme.metrics().setInstantMotion(true);
        engine = new QQmlEngine;
        ui::prepareEngine(*engine, theme, clock);
    }
};

} // namespace fenlark::testing
