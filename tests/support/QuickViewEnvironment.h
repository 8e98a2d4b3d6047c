#pragma once

#include "ui/BrandFontLoader.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"
#include "ui/kit/KitMetrics.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace fenlark::testing {

// The design kit's singletons serve one engine per program: all are made once, with the
// software renderer so views draw the same on every machine, and with instant motion so that no
// check waits on an animation.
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
    QQmlEngine *engine = nullptr;

private:
    QuickViewEnvironment()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        fonts.load();
        theme.metrics().setInstantMotion(true);
        engine = new QQmlEngine;
        ui::prepareEngine(*engine, theme);
    }
};

} // namespace fenlark::testing
