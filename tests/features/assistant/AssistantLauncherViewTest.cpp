// The assistant launcher in a shown window: where it sits, when it steps aside, what a click
// does, and renders of the page column with it, left in the build folder to be looked at.
#include "AssistantTestBench.h"

#include "features/assistant/AssistantFeature.h"
#include "shell/AuthenticatedShell.h"
#include "shell/ToastActivity.h"
#include "shell/SlideOverPresenter.h"
#include "support/QuickViewWindow.h"
#include "support/ViewWarnings.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;
using testing::AssistantBench;
using testing::AssistantShell;

// That shell's window. The shell comes first as a base: the view binds to it, so it is made
// after the shell and goes before it.
class AssistantWindow : public AssistantShell, public fenlark::testing::QuickViewWindow
{
public:
    AssistantWindow(AssistantBench &bench, QSize size)
        : AssistantShell(bench)
        , QuickViewWindow(R"(
            import QtQuick
            import Fenlark.Shell
            WindowShellView { animates: false }
        )",
                          {{QStringLiteral("shell"), QVariant::fromValue(shell.get())}}, size,
                          QStringLiteral(ASSISTANT_RENDER_DIR))
    {
        settle();
    }
    bool isReady() const { return root() != nullptr; }

    QQuickItem *launcher() const { return findAny(QStringLiteral("shell-assistant-launcher")); }
    bool launcherShown() const
    {
        QQuickItem *item = launcher();
        return item && item->isVisible() && item->opacity() > 0 && item->isEnabled();
    }
    // The whole window, and its bottom-trailing corner at twice the size.
    bool save(const QString &name)
    {
        const QImage image = window.grabWindow();
        if (image.isNull())
            return false;
        const QImage corner = image.copy(QRect(image.width() - 200, image.height() - 160, 200, 160))
                                  .scaled(400, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image.save(QStringLiteral(ASSISTANT_RENDER_DIR "/") + name, "PNG")
            && corner.save(QStringLiteral(ASSISTANT_RENDER_DIR "/corner-") + name, "PNG");
    }
};

// The program's first window: made before anything else, it must log nothing either.
TEST(AssistantLauncherView, SitsInTheCornerOfThePageColumnWhileTheAssistantIsAvailable)
{
    const fenlark::testing::ViewWarnings warnings;
    AssistantBench b;
    AssistantWindow w(b, QSize(1280, 820));
    ASSERT_TRUE(w.isReady());
    EXPECT_FALSE(w.launcherShown()) << "not before the status";
    b.status("ready");
    w.settle();
    ASSERT_TRUE(w.launcherShown());
    QQuickItem *launcher = w.launcher();
    const QPointF corner = launcher->mapToScene(QPointF(launcher->width(), launcher->height()));
    EXPECT_EQ(corner, QPointF(1280 - 24, 820 - 24));
    EXPECT_EQ(launcher->width(), 52);

    QQuickItem *badge = w.findAny(QStringLiteral("shell-assistant-launcher-badge"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->opacity(), 0) << "nothing unread";
    b.unread(R"({"threadIds":["a","b"]})");
    w.settle();
    EXPECT_EQ(badge->opacity(), 1);

    // A toast, then a panel: the launcher steps aside for each.
    const QUuid toast = QUuid::createUuid();
    w.toasts.setShowing(toast, true);
    w.settle();
    EXPECT_FALSE(w.launcherShown());
    w.toasts.setShowing(toast, false);
    w.settle();
    EXPECT_TRUE(w.launcherShown());
    w.shell->panels()->registerPanel(3, true);
    w.settle();
    EXPECT_FALSE(w.launcherShown());
    w.shell->panels()->removePanel(3);
    w.settle();

    b.status("unavailable");
    w.settle();
    EXPECT_FALSE(w.launcherShown());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(AssistantLauncherView, AClickOpensTheAssistantOnTheNewestUnreadThreadForThePage)
{
    AssistantBench b;
    b.status("ready");
    b.unread(R"({"count":1,"latestThreadId":"t3","threadIds":["t3"]})");
    AssistantWindow w(b, QSize(1280, 820));
    ASSERT_TRUE(w.isReady());
    // From the shown window on: the scene graph's own set-up note is not the views'.
    fenlark::testing::ViewWarnings warnings;
    w.shell->selectText(QStringLiteral("cashFlow"));
    w.settle();
    ASSERT_TRUE(w.launcherShown());
    QQuickItem *launcher = w.launcher();
    QTest::mouseClick(&w.window, Qt::LeftButton, Qt::NoModifier,
                      launcher->mapToScene(QPointF(26, 26)).toPoint());
    w.settle();
    EXPECT_EQ(b.store.threadId(), QStringLiteral("t3"));
    ASSERT_TRUE(w.slideOver.route());
    EXPECT_EQ(w.slideOver.route()->kindName(), QStringLiteral("intelligence"));
    EXPECT_EQ(w.slideOver.route()->page, QStringLiteral("cash-flow"));
    // The panel the click opened is drawn over its model, quietly.
    QQuickItem *panel = w.findAny(QStringLiteral("intelligencePanel"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->property("panel").value<QObject *>());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(AssistantLauncherView, RendersWithAndWithoutTheBadge)
{
    auto &theme = Environment::get().theme;
    for (const char *scheme : {"light", "dark"}) {
        theme.setPreference(QString::fromUtf8(scheme));
        for (const char *unread : {"0", "1", "12"}) {
            AssistantBench b;
            b.status("ready");
            b.unread(std::string(R"({"count":)") + unread + "}");
            AssistantWindow w(b, QSize(1280, 820));
            ASSERT_TRUE(w.isReady());
            w.settle();
            const QString name = QStringLiteral("assistant-launcher-%1-unread-%2.png")
                                     .arg(QString::fromUtf8(scheme), QString::fromUtf8(unread));
            EXPECT_TRUE(w.save(name)) << name.toStdString();
        }
    }
    theme.setPreference(QStringLiteral("light"));
}

} // namespace
} // namespace fenlark::shell
