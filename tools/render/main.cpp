/*
 * Runs one render from the command line to a PNG file. Either the whole app is drawn at a page or
 * a single QML view is drawn in an engine prepared here, and both ways fill the same image and
 * error list. An image that comes with errors is still saved, but the exit status then reports
 * failure.
 */
#include "OffscreenRenderer.h"
#include "PageRenderer.h"
#include "RenderOptions.h"

#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"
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

// Returns the exit status, so a caller can print and leave in one statement.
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
    // The constructor chooses the platform plugin, so the environment variable has to be set
    // before it. A platform already chosen in the environment is kept.
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Fenlark"));
    QGuiApplication::setApplicationName(QStringLiteral("fenlark-render"));

    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    QString error;
    const std::optional<fenlark::render::RenderOptions> options =
        fenlark::render::RenderOptions::parse(arguments, &error);
    if (!options) {
        // A bad command line exits with 2, which sets it apart from a render that failed.
        std::fprintf(stderr, "render: %s\n%s", qPrintable(error),
                     qPrintable(fenlark::render::RenderOptions::usage()));
        return 2;
    }

    if (!fenlark::ui::installAppTranslations(application))
        return fail(QStringLiteral("the text catalogue did not load"));
    // A pinned time moves on as in use (a page's feeds and timers expect that), from the same
    // moment in every run.
    const std::shared_ptr<const fenlark::platform::Clock> clock =
        options->now ? std::make_shared<const fenlark::platform::ManualClock>(*options->now,
                                                                              fenlark::platform::ManualClock::Motion::Running)
                     : fenlark::platform::systemClock();

    QImage image;
    QStringList errors;
    // Parsing refuses an empty page, so a page text here means that --page was given.
    if (!options->page.isEmpty()) {
        fenlark::render::PageRenderer::Result page =
            fenlark::render::PageRenderer::render(options->page, options->size, options->theme, clock);
        image = std::move(page.image);
        errors = std::move(page.errors);
    } else {
        // The same design-kit objects as the app, with the scheme fixed by --theme.
        fenlark::ui::BrandFontLoader fonts;
        if (!fonts.load())
            return fail(QStringLiteral("the brand fonts did not load"));
        fenlark::ui::PaletteSystemAppearance systemAppearance;
        fenlark::ui::Theme theme(systemAppearance);
        theme.setPreference(options->theme);
        // The lambda holds its own share of the clock, so the day is worked out from the same time
        // the views get.
        fenlark::platform::DayClock today({[clock] { return clock->now(); }, {}});
        // Declared after the theme and the day clock, so it is destroyed before the objects it was
        // prepared with.
        QQmlEngine engine;
        fenlark::ui::prepareEngine(engine, theme, clock, &today);
        // The colour is read once here, so the theme preference has to be set earlier.
        fenlark::render::OffscreenRenderer renderer(engine, theme.color(fenlark::ui::kit::ColorToken::BrandShellBase));
        fenlark::render::OffscreenRenderer::Result view = renderer.render(options->source, options->inputs, options->size);
        image = std::move(view.image);
        errors = std::move(view.errors);
    }

    bool written = false;
    if (!image.isNull()) {
        const QFileInfo out(options->out);
        if (!out.absoluteDir().exists())
            return fail(QStringLiteral("the folder of %1 does not exist").arg(options->out));
        // The format is named outright, so the file's extension has no say in it.
        if (!image.save(options->out, "PNG"))
            return fail(QStringLiteral("could not write %1").arg(options->out));
        written = true;
    }
    if (!errors.isEmpty()) {
        for (const QString &line : std::as_const(errors))
            std::fprintf(stderr, "render: %s\n", qPrintable(line));
        return fail(written ? QStringLiteral("%1 written, but the scene had errors").arg(options->out)
                            : QStringLiteral("nothing written"));
    }
    return EXIT_SUCCESS;
}
