#include "OffscreenRenderer.h"
#include "RenderOptions.h"

#include "ui/AppTranslations.h"
#include "ui/BrandFontLoader.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "render: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen and in software, so it runs headless and draws the same everywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Fenlark"));
    QGuiApplication::setApplicationName(QStringLiteral("fenlark-render"));

    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    QString error;
    const std::optional<fenlark::render::RenderOptions> options =
        fenlark::render::RenderOptions::parse(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "render: %s\n%s", qPrintable(error),
                     qPrintable(fenlark::render::RenderOptions::usage()));
        return 2;
    }

    // The same design-kit objects as the app, with the scheme fixed by --theme.
    if (!fenlark::ui::installAppTranslations(application))
        return fail(QStringLiteral("the text catalogue did not load"));
    fenlark::ui::BrandFontLoader fonts;
    if (!fonts.load())
        return fail(QStringLiteral("the brand fonts did not load"));
    fenlark::ui::PaletteSystemAppearance systemAppearance;
    fenlark::ui::Theme theme(systemAppearance);
    theme.setPreference(options->theme);

    QQmlEngine engine;
    fenlark::ui::prepareEngine(engine, theme);
    fenlark::render::OffscreenRenderer renderer(engine, theme.color(fenlark::ui::kit::ColorToken::BrandShellBase));
    const fenlark::render::OffscreenRenderer::Result result =
        renderer.render(options->source, options->inputs, options->size);

    bool written = false;
    if (!result.image.isNull()) {
        const QFileInfo out(options->out);
        if (!out.absoluteDir().exists())
            return fail(QStringLiteral("the folder of %1 does not exist").arg(options->out));
        if (!result.image.save(options->out, "PNG"))
            return fail(QStringLiteral("could not write %1").arg(options->out));
        written = true;
    }
    if (!result.errors.isEmpty()) {
        for (const QString &line : result.errors)
            std::fprintf(stderr, "render: %s\n", qPrintable(line));
        return fail(written ? QStringLiteral("%1 written, but the scene had errors").arg(options->out)
                            : QStringLiteral("nothing written"));
    }
    return EXIT_SUCCESS;
}
