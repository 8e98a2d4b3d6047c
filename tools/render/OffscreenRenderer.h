#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QColor;
class QObject;
class QQmlEngine;
class QQuickWindow;

namespace fenlark::render {

// Creates a QML component in a window on the offscreen platform, waits until the scene has
// settled (no image or loader still loading, one frame drawn) and grabs it. The engine must be
// prepared by the caller (import paths, image providers, singletons).
class OffscreenRenderer
{
public:
    struct Result
    {
        QImage image;
        // Component errors, QML warnings and unfinished or failed loads; the run failed when
        // this is not empty, even when an image was grabbed.
        QStringList errors;
    };

    OffscreenRenderer(QQmlEngine &engine, QColor background);
    ~OffscreenRenderer();

    Result render(const QUrl &source, const QVariantMap &inputs, QSize size);

    // Until no image or loader of the window is loading and a frame has been drawn; false, with
    // what was still loading in `errors`, when that did not come.
    static bool waitForSettledScene(QQuickWindow &window, QStringList &errors);

private:

    QQmlEngine &m_engine;
    QRgb m_background;
};

} // namespace fenlark::render
