#pragma once

#include <QQuickImageProvider>

namespace fenlark::ui {

// Serves the embedded Lucide icons to QML under the provider id "icons":
//
//     image://icons/lucide.<name>[.s19|.s22][/<colour>]
//
//   <name>    a Lucide icon name ("wallet", "arrow-up-right"): lower-case letters, digits, dashes
//   .s19      light stroke (1.5 instead of Lucide's 2); .s22 heavy stroke (2.5)
//   <colour>  what the icon's currentColor becomes: hex digits RRGGBB or AARRGGBB without the
//             '#' (a '#' would start the URL's fragment), or an SVG colour name; black when absent
//
// The image is drawn at the requested size (Image.sourceSize), 24 by 24 when none is given.
// An unknown name or a colour that does not parse gives an empty image and a log line.
// Stateless, so the engine may call it from its loader threads.
class IconImageProvider : public QQuickImageProvider
{
public:
    static constexpr auto providerId = "icons";

    IconImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace fenlark::ui
