#pragma once

#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/ViewWarnings.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace fenlark::testing {

// A page's or panel's scenes, each drawn in both schemes at every size: a render must show
// `objectName` and log nothing, and is saved as `<prefix>-<scene>-<scheme>-<w>x<h>.png` in the
// window's render folder. The light scheme is back when a scene is done.
struct SceneRenders
{
    using Show = std::function<std::unique_ptr<QuickViewWindow>(QSize size)>;
    using Drive = std::function<void(QuickViewWindow &view)>;

    QString prefix;
    Show show;
    std::vector<QSize> sizes{QSize(1440, 900), QSize(960, 640)};

    void render(const char *scene, const char *objectName, const Drive &drive = {}) const { render(scene, objectName, sizes, drive); }

    void render(const char *scene, const char *objectName, const std::vector<QSize> &at, const Drive &drive = {}) const
    {
        for (const char *scheme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            for (const QSize size : at) {
                const ViewWarnings warnings;
                const std::unique_ptr<QuickViewWindow> view = show(size);
                QuickViewWindow::settle();
                if (drive)
                    drive(*view);
                QuickViewWindow::settle();
                EXPECT_TRUE(view->find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                EXPECT_TRUE(view->save(QStringLiteral("%1-%2-%3-%4x%5.png")
                                           .arg(prefix, QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                           .arg(size.width())
                                           .arg(size.height())));
                EXPECT_TRUE(warnings.isEmpty()) << scene << " " << scheme << ": " << warnings.text();
            }
        }
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    }
};

} // namespace fenlark::testing
