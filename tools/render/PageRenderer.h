#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace fenlark::platform {
class Clock;
}

namespace fenlark::render {

// Draws a page of the whole app as a new person of the demo household first sees it: the app
// on its embedded backend in a home of its own, with `clock` for the app and the backend alike,
// signed up, at the page, once the window has stopped changing. The page is a destination
// ("dashboard", "settings") or an in-app link ("/analytics?tab=trends").
class PageRenderer
{
public:
    struct Result
    {
        QImage image;
        // What went wrong; the run failed when this is not empty, even with an image.
        QStringList errors;
    };

    static Result render(const QString &page, QSize size, const QString &theme, std::shared_ptr<const platform::Clock> clock);
};

} // namespace fenlark::render
