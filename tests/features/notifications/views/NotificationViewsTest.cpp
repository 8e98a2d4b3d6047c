// The notification centre and the bell in shown windows: the inbox with items (light and dark)
// and empty, the header's badge, and the bell opening and then closing the centre below it.
#include "../NotificationHarness.h"

#include "features/notifications/NotificationsFeature.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "support/LeavingRows.h"
#include "support/MotionOn.h"
#include "support/QuickItemSearch.h"
#include "support/QuickViewWindow.h"
#include "support/ViewWarnings.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace fenlark::notifications::testing {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;

// Queued steps have run and every item of `window` has laid itself out (a list makes its rows
// when it lays out, which may take it a few frames).
void settleLayout(QQuickWindow &window)
{
    fenlark::testing::QuickViewWindow::settle();
    // Takes the window as an argument because the dropdown panel is a window of its own and has to
    // be laid out separately from the scene.
    EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
}

// A scene that has settled after it came on screen and after every click.
class SceneWindow : public fenlark::testing::QuickViewWindow
{
public:
    SceneWindow(const QByteArray &qml, const QVariantMap &properties, QSize size)
        : QuickViewWindow(qml, properties, size, QStringLiteral(NOTIFICATIONS_RENDER_DIR))
    {
        // Settling in the constructor lets a test look up items right after making the window,
        // list rows included.
        settle();
    }

    // Hides the base class's settle, so a call through a SceneWindow also waits for the layout.
    void settle() { settleLayout(window); }
    QQuickItem *named(const QString &objectName) const { return find(objectName); }
    void click(QQuickItem *item)
    {
        QuickViewWindow::click(item);
        settle();
    }
    using QuickViewWindow::save;
    // For a window other than the scene's own, such as the open dropdown. Declaring a save here
    // would hide the inherited one, which is why the using line above brings it back.
    static bool save(QWindow &shown, const QString &name)
    {
        return QuickViewWindow::save(shown, QStringLiteral(NOTIFICATIONS_RENDER_DIR "/") + name);
    }
};

// Minutes before the views' now, for items that read naturally in the render.
double minutesAgo(int minutes)
{
    // There are 60,000 milliseconds in a minute, so 20 gives the clock's now minus 1,200,000.
    return double(Environment::get().clock->nowMs()) - minutes * 60'000.0;
}

// n1 to n3 are unread, while n4 and n5 were read an hour ago, which gives the "3 unread" expected
// below. n5 has no path. The ages run from 20 minutes to 12 days so that the items spread over
// several days. The time of n2 is cast to an integer because to_string would write a double with
// six decimals.
std::string demoItems()
{
    return itemJson("n1", minutesAgo(20), -1, "/recurring", "upcoming_bill") + ","
        + R"({"_id":"n2","kind":"budget_risk","severity":"critical","title":"Dining out is over budget","body":"You've spent $412 of your $350 dining budget with 9 days left in the month.","deepLink":"/categories","occurredAt":)"
        + std::to_string(std::int64_t(minutesAgo(180))) + "}," + itemJson("n3", minutesAgo(26 * 60), -1, "/transactions", "income_arrived")
        + "," + itemJson("n4", minutesAgo(3 * 24 * 60), minutesAgo(60), "/accounts", "sync_issue") + ","
        + itemJson("n5", minutesAgo(12 * 24 * 60), minutesAgo(60), "", "other");
}

QByteArray centreScene()
{
    return "import QtQuick\nimport Fenlark.Notifications\nNotificationCenterView {}\n";
}

TEST(NotificationCenterView, DrawsTheInboxInBothSchemesAndWhenEmpty)
{
    NotificationHarness n;
    navigation::SectionNavigator navigator;
    n.configure();
    // Animation is off, so the saved images and the lookups see the final state and not a
    // transition.
    const QVariantMap properties{{QStringLiteral("store"), QVariant::fromValue<QObject *>(&n.store)},
                                 {QStringLiteral("navigator"), QVariant::fromValue<QObject *>(&navigator)},
                                 {QStringLiteral("animates"), false}};
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        // Each scheme needs a store that has received no inbox yet. Once a list has arrived, even
        // an empty one, the loading state is over. The shared properties are copied and only their
        // store is replaced.
        NotificationHarness fresh;
        fresh.configure();
        QVariantMap loading = properties;
        loading[QStringLiteral("store")] = QVariant::fromValue<QObject *>(&fresh.store);
        SceneWindow before(centreScene(), loading, QSize(380, 640));
        EXPECT_TRUE(before.named(QStringLiteral("notifications.loading")));
        EXPECT_TRUE(before.save(QStringLiteral("notification-centre-loading-%1.png").arg(QString::fromLatin1(scheme))));
        // The same window goes from loading to empty when the list arrives. The unread count is
        // then absent altogether, not shown as zero.
        fresh.sendInbox("");
        before.settle();
        EXPECT_TRUE(before.named(QStringLiteral("notifications.empty")));
        EXPECT_FALSE(before.named(QStringLiteral("notifications.unreadCount")));
        EXPECT_TRUE(before.save(QStringLiteral("notification-centre-empty-%1.png").arg(QString::fromLatin1(scheme))));
    }

    n.sendInbox(demoItems());
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        SceneWindow w(centreScene(), properties, QSize(380, 640));
        ASSERT_TRUE(w.named(QStringLiteral("notifications.inbox")));
        QQuickItem *unread = w.named(QStringLiteral("notifications.unreadCount"));
        ASSERT_TRUE(unread);
        EXPECT_EQ(unread->property("text").toString(), QStringLiteral("3 unread"));
        EXPECT_TRUE(w.named(QStringLiteral("notification.n1.open")));
        EXPECT_TRUE(w.named(QStringLiteral("notification.n1.destination")));
        EXPECT_FALSE(w.named(QStringLiteral("notification.n5.open"))) << "without a path the card is no button";
        EXPECT_TRUE(w.named(QStringLiteral("notification.n1.markRead")));
        EXPECT_FALSE(w.named(QStringLiteral("notification.n4.markRead"))) << "a read item has no Mark read";
        EXPECT_FALSE(w.named(QStringLiteral("notification.n5.destination"))) << "no path, no destination";
        EXPECT_TRUE(w.named(QStringLiteral("notification.n5.clear")));
        // A read card's outline is as faint as any card's: 60 % of the border colour's own alpha.
        const auto borderAlpha = [&](const char *id) {
            QQuickItem *card = w.named(QStringLiteral("notification.%1.card").arg(QLatin1String(id)));
            // A card that is not found gives -1, far outside the tolerance below, so the check
            // fails with a number instead of reading through a null pointer.
            return card ? card->property("border").value<QObject *>()->property("color").value<QColor>().alphaF() : -1.0;
        };
        // Light gives 0.12 × 0.6 = 0.072 and dark 0.18 × 0.6 = 0.108. The tolerance of 0.01 is
        // tight enough to tell the two apart and to notice a missing 60 % factor. The unread card
        // is held to 0.24 in both schemes.
        EXPECT_NEAR(borderAlpha("n4"), (std::string(scheme) == "light" ? 0.12 : 0.18) * 0.6, 0.01);
        EXPECT_NEAR(borderAlpha("n1"), 0.24, 0.01);
        EXPECT_TRUE(w.save(QStringLiteral("notification-centre-%1.png").arg(QString::fromLatin1(scheme))));
    }

    // A failed action shows the band under the header.
    Environment::get().theme.setPreference(QStringLiteral("light"));
    SceneWindow w(centreScene(), properties, QSize(380, 640));
    w.click(w.named(QStringLiteral("notification.n2.clear")));
    // The band appears only after the backend refuses the call, so the window has to settle again
    // before the lookup.
    n.s.refuse("notifications:clearNotification", "down");
    w.settle();
    QQuickItem *band = w.named(QStringLiteral("notifications.error"));
    ASSERT_TRUE(band);
    EXPECT_TRUE(w.save(QStringLiteral("notification-centre-error-light.png")));

    // The card itself opens its item: marked read first.
    w.click(w.named(QStringLiteral("notification.n1.open")));
    n.s.pump();
    EXPECT_EQ(n.s.h.calls("notifications:markRead"), 1u);
    n.s.reply("notifications:markRead", "null");
    // The path of n1, /recurring, leads to the Recurring section. The navigator is checked after
    // the reply to markRead has been delivered.
    EXPECT_EQ(navigator.pendingSection(), navigation::AuthenticatedSection::Recurring);
}

// With motion on, read items cleared together each fade out before they go, and so do the day
// titles left with nothing under them, not only some of them.
TEST(NotificationCenterView, ItemsClearedTogetherEachFadeOut)
{
    Environment::get();
    // Made before the scene, so warnings from loading the view count as well as those from the
    // removal; the last line checks them.
    const fenlark::testing::ViewWarnings warnings;
    NotificationHarness n;
    navigation::SectionNavigator navigator;
    n.configure();
    const std::string unread = itemJson("u1", minutesAgo(5));
    std::string items = unread;
    // Five read items, r1 to r5, aged from 20 minutes to 12 days, so the list gets several day
    // titles that will lose their last item.
    for (const auto &[id, minutes] : {std::pair{"r1", 20}, std::pair{"r2", 60}, std::pair{"r3", 26 * 60},
                                      std::pair{"r4", 3 * 24 * 60}, std::pair{"r5", 12 * 24 * 60}})
        items += "," + itemJson(id, minutesAgo(minutes), minutesAgo(1));
    n.sendInbox(items);
    // Switched on before the scene is built and kept until the test ends, so the fades run while
    // rows are being removed.
    const fenlark::testing::MotionOn motion;
    // Taller than the other scenes: a list draws only the rows near its visible part, and the
    // count below needs all six items.
    SceneWindow w(centreScene(),
                  {{QStringLiteral("store"), QVariant::fromValue<QObject *>(&n.store)},
                   {QStringLiteral("navigator"), QVariant::fromValue<QObject *>(&navigator)},
                   {QStringLiteral("animates"), true}},
                  QSize(380, 900));
    QQuickItem *list = w.named(QStringLiteral("notifications.inbox"));
    ASSERT_TRUE(list);
    auto *content = list->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);

    // Everything but the unread item and its day's title goes.
    fenlark::testing::LeavingRows leaving;
    int rows = 0;
    for (QQuickItem *row : content->childItems()) {
        // The content item also holds children that are not rows. Rows are recognised by having
        // this property, and day titles have it too.
        if (!row->property("notificationId").isValid())
            continue;
        ++rows;
        const QString name = row->property("isSection").toBool() ? row->property("sectionTitle").toString()
                                                                  : row->property("notificationId").toString();
        // u1 is the newest item, so the title at index 0 is the one above it and stays. The other
        // titles and the read items are watched, each under a readable name for the failure
        // message.
        if (name != u"u1" && row->property("index").toInt() != 0)
            leaving.watch(row, name);
    }
    // Six items and at least two day titles make 8. The exact number of titles depends on the time
    // of day, since the items a few minutes or an hour old may straddle midnight.
    ASSERT_GE(rows, 8) << "every item and some day titles are drawn";
    // The new list holds only u1, so the five read items leave in a single update, which is the
    // case where some could vanish without a fade.
    n.sendInbox(unread);
    w.settle();
    ASSERT_TRUE(leaving.waitUntilGone()) << "rows cleared stay";
    // Comparing with an empty vector makes a failure print the names of the rows that skipped
    // their fade.
    EXPECT_EQ(leaving.notFaded(), std::vector<std::string>()) << "these went at once";
    EXPECT_TRUE(w.named(QStringLiteral("notification.u1")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(NotificationBell, TheCentreTakesFourFifthsOfTheWindowUpTo640)
{
    // Four fifths of 500 is 400. For 1000 it would be 800, so the limit of 640 applies. A height
    // of 0 gives 640 as well, not a panel of no height.
    for (const auto &[window, height] : {std::pair{500.0, 400.0}, std::pair{1000.0, 640.0}, std::pair{0.0, 640.0}})
        EXPECT_EQ(shell::AuthenticatedShell::notificationCenterHeight(window), height) << window;
}

TEST(NotificationBell, ShowsTheBadgeAndTogglesTheCentreBelowIt)
{
    NotificationHarness n;
    n.configure();
    // The bell and its dropdown as the feature registers them.
    shell::FeatureRegistry features;
    // The shell receives a pointer to this registry, so the registry is declared first and
    // destroyed after the shell.
    features.setBell(&n.store, bellDropdownView());
    shell::AuthenticatedShell::Dependencies d;
    d.features = &features;
    shell::AuthenticatedShell shell(std::move(d));
    // The scene exposes the dropdown's state as a root property, which is how the test reads it
    // from C++.
    const QByteArray scene = R"(
        import QtQuick
        import Fenlark.Ui
        import Fenlark.Shell
        WindowShellView {
            readonly property bool centreOpen: DropdownPresenter.openAnchor !== null
            animates: false
        })";
    const QVariantMap properties{{QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)}};
    // The bell's property carries the full count, 120 included; the shortening to 99+ concerns
    // only the badge as drawn. The badge text here serves as the failure message.
    for (const auto &[count, badge] : {std::pair{3, "3"}, std::pair{120, "99+"}}) {
        std::string items;
        for (int i = 0; i < count; ++i)
            items += (i ? "," : "") + itemJson("b" + std::to_string(i), minutesAgo(i + 1));
        n.sendInbox(items);
        for (const char *scheme : {"light", "dark"}) {
            Environment::get().theme.setPreference(QString::fromLatin1(scheme));
            SceneWindow w(scene, properties, QSize(1100, 700));
            QQuickItem *bell = w.named(QStringLiteral("shell-bell"));
            ASSERT_TRUE(bell);
            EXPECT_EQ(bell->property("unreadCount").toInt(), count);
            EXPECT_TRUE(w.save(QStringLiteral("shell-header-badge-%1-%2.png").arg(count).arg(QString::fromLatin1(scheme))))
                << badge;
        }
    }

    Environment::get().theme.setPreference(QStringLiteral("light"));
    n.sendInbox(demoItems());
    SceneWindow w(scene, properties, QSize(1100, 700));
    QQuickItem *bell = w.named(QStringLiteral("shell-bell"));
    w.click(bell);
    // The state may change some time after the click, so the test waits for it instead of reading
    // it once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.root()->property("centreOpen").toBool(); }));
    EXPECT_TRUE(bell->property("isOpen").toBool());
    QWindow *panel = nullptr;
    // The centre opens in a top-level window of its own and cannot be found in the scene's item
    // tree. Any other visible window is taken for it, which works because the scene windows of the
    // loop above are already gone.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWindow *candidate : QGuiApplication::topLevelWindows())
            if (candidate != &w.window && candidate->isVisible())
                panel = candidate;
        return panel != nullptr;
    }));
    auto *quickPanel = qobject_cast<QQuickWindow *>(panel);
    ASSERT_TRUE(quickPanel);
    // Settling the scene window does not lay out the panel, and its list has no rows or height to
    // check before that.
    settleLayout(*quickPanel);
    EXPECT_EQ(panel->width(), 380);
    // Four fifths of 700 is 560, below the limit of 640.
    EXPECT_EQ(panel->height(), 560) << "four fifths of the window";
    QQuickItem *inbox = fenlark::testing::findItem(quickPanel->contentItem(), u"notifications.inbox");
    ASSERT_TRUE(inbox);
    EXPECT_GT(inbox->height(), 0) << "the registered view takes the panel's height";
    EXPECT_TRUE(SceneWindow::save(*panel, QStringLiteral("shell-notification-centre-open-light.png")));
    // The press lands on the bell while the centre is open, so it must close it and not open it
    // afresh.
    w.click(bell);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.root()->property("centreOpen").toBool(); })) << "a second press closes it";
}

} // namespace
} // namespace fenlark::notifications::testing
