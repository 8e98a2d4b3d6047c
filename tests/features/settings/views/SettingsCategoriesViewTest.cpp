// The categories of the settings page in a window, as the page's loader makes them (with its six
// properties and the neighbours' services), at the window's two sizes, light and dark, rendered
// to PNGs left in the build folder to be looked at. No QML warning.
#include "../data/BankFakes.h"
#include "../preferences/PreferenceFakes.h"
#include "support/ViewWarnings.h"

#include "features/settings/data/page/ConnectedBanksModel.h"
#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/page/SettingsRouter.h"
#include "features/settings/exports/SupportViews.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::settings {
namespace {

using fenlark::testing::QuickViewWindow;
using Status = notifications::NotificationPreferenceSettings::AuthorizationStatus;

// The page's column around one category, as the settings page lays it out.
QByteArray sceneFor(const char *category, const char *title, const char *extra)
{
    // The title lands inside a QML string, so it must not hold a double quote or a backslash. The
    // category and the extra text are pasted as code: the first has to be a type name from the
    // imports, the second a complete property binding. The five required properties have to match
    // the names that show() passes, since QML treats an unset required property as an error.
    return QByteArray(R"(
import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

Rectangle {
    id: scene

    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked
    required property var services

    color: Theme.pageBackground

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + SettingsMetrics.pagePaddingTop + SettingsMetrics.pagePaddingBottom

        ColumnLayout {
            id: column

            x: SettingsMetrics.pagePaddingH
            y: SettingsMetrics.pagePaddingTop
            width: Math.min(scene.width - 2 * SettingsMetrics.pagePaddingH, SettingsMetrics.contentMaxWidth)
            spacing: 0

            SettingsPanelHeader {
                title: ")") + title + R"("
            }

            )" + category + R"( {
                Layout.fillWidth: true
                shell: null
                stores: null
                panels: scene.panels
                toaster: scene.toaster
                router: scene.router
                isLocked: scene.isLocked
                )" + extra + R"(
            }
        }
    }
}
)";
}

// Owns everything a category is given and hands it to QML as plain pointers, so it has to outlive
// the window. The tests declare the Scene before the window for that reason, which makes the
// window go first. State is set on its members before show(), so that the category finds it while
// loading.
struct Scene
{
    QuickViewWindow show(const char *category, const char *title, QSize size)
    {
        // The data category takes its model through a property of its own, and the other
        // categories take the whole map. Wrapping the name in a QByteArray compares the text; two
        // plain char pointers would compare addresses.
        const bool data = QByteArray(category) == "SettingsDataCategory";
        // QVariant::fromValue keeps the static type of the pointer, so the casts make QML receive
        // the interface and not the fake's class.
        const QVariantMap services{
            {QStringLiteral("appLock"), QVariant::fromValue(static_cast<shell::AppLock *>(&lock))},
            {QStringLiteral("notificationSettings"),
             QVariant::fromValue(static_cast<notifications::NotificationPreferenceSettings *>(&notifications))},
            {QStringLiteral("assistant"), QVariant::fromValue(static_cast<assistant::Assistant *>(&assistant))},
            {QStringLiteral("softwareUpdates"), QVariant::fromValue(static_cast<support::SoftwareUpdates *>(&updates))},
            {QStringLiteral("supportViews"), QVariant::fromValue(&views)},
            {QStringLiteral("banks"), QVariant::fromValue(&banks)}};
        // The objects go in as pointers, so later changes to them can reach the window. isLocked
        // is copied, so it has to be set before this call.
        return QuickViewWindow(sceneFor(category, title, data ? "banks: scene.services.banks" : "services: scene.services"),
                               {{QStringLiteral("panels"), QVariant::fromValue(&panels)},
                                {QStringLiteral("toaster"), QVariant::fromValue(&toaster)},
                                {QStringLiteral("router"), QVariant::fromValue(&router)},
                                {QStringLiteral("isLocked"), isLocked},
                                {QStringLiteral("services"), services}},
                               size, QStringLiteral(SETTINGS_RENDER_DIR));
    }

    testing::FakeAppLock lock;
    testing::FakeNotificationSettings notifications;
    testing::FakeAssistant assistant;
    testing::FakeUpdates updates;
    support::SupportViews views{QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/UpdatesSection.qml")), QUrl()};
    testing::FakeLinks links;
    testing::FakeAccess access;
    ConnectedBanksModel banks;
    SettingsPanels panels;
    shell::SettingsToaster toaster;
    SettingsRouter router;
    bool isLocked = false;

    Scene()
    {
        // The clock stands still at the same number from which someLinks() counts back, so elapsed
        // times come out alike in each run and the pictures stay comparable.
        banks.setClock([] { return std::int64_t(1'700'000'000'000); });
        banks.setToaster(&toaster);
        banks.useParts(&links, &access, {});
    }

    // Three links in different conditions: one synced a short while ago, one that asks for a new
    // login, and one whose account setup is still open and cannot be finished. The createdAt
    // values 3, 2 and 1 differ, so no two links tie on age.
    void someLinks()
    {
        auto chase = testing::link("chase");
        chase.institutionName = "Chase";
        chase.createdAt = 3;
        // Times are in milliseconds: 12 * 60'000 is 720'000, which is twelve minutes before the
        // fixed clock.
        chase.lastSyncedAt = 1'700'000'000'000 - 12 * 60'000;
        auto amex = testing::link("amex", "login_required");
        amex.institutionName = "American Express";
        amex.createdAt = 2;
        // One day is 86'400'000 milliseconds, so this link was last synced three days before the
        // fixed clock.
        amex.lastSyncedAt = 1'700'000'000'000 - 3 * 86'400'000.0;
        auto ally = testing::link("ally");
        ally.institutionName = "Ally Bank";
        ally.createdAt = 1;
        ally.needsAccountSetup = true;
        ally.canFinishSetup = false;
        links.set({chase, amex, ally});
    }
};

// Makes four pictures of each state, two themes by two sizes, so three states leave twelve files.
// The last argument is the object name of an item that has to be present in each of those windows,
// which catches a category that failed to load and would otherwise just give an empty picture.
void renderEach(const char *prefix, const char *category, const char *title,
                const std::vector<std::pair<const char *, std::function<void(Scene &)>>> &states, const char *shown)
{
    for (const auto &[name, reach] : states)
        for (const char *theme : {"light", "dark"})
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // The theme belongs to the one shared environment and not to the Scene, so it is
                // set before each window is made.
                fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                Scene s;
                // Runs before the window exists, so the state is in place when the category first
                // reads it and no signal is needed.
                reach(s);
                QuickViewWindow view = s.show(category, title, size);
                QuickViewWindow::settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(shown))) << name << " " << theme;
                // The file name is built from prefix, state, theme and width, for example
                // preferences-allowed-light-1440.png. The height is left out, which works because
                // the two sizes differ in width.
                EXPECT_TRUE(view.save(QStringLiteral("%1-%2-%3-%4.png")
                                          .arg(QString::fromLatin1(prefix), QString::fromLatin1(name), QString::fromLatin1(theme))
                                          .arg(size.width())));
            }
    // The last round leaves the shared theme dark, so it is put back for whatever runs next.
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
}

TEST(SettingsCategoriesView, PreferencesRenderEachStateLightAndDark)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    // Made before the first window, so that messages from loading the QML can be collected too.
    // One collector covers the whole run of states, and it is asked once at the end.
    fenlark::testing::ViewWarnings warnings;
    renderEach("preferences", "SettingsPreferencesCategory", "Preferences",
               {{"allowed", [](Scene &s) {
                     s.notifications.status = Status::Authorized;
                     s.notifications.prefs.deviceNotificationsEnabled = true;
                     s.notifications.prefs.quietHoursStart = 22;
                     s.notifications.prefs.quietHoursEnd = 7;
                     // The arrow needs capabilities to hold a value, which the fake provides from
                     // the start.
                     s.notifications.capabilities->email = true;
                     s.notifications.offersClose = true;
                     s.lock.enabled = true;
                     s.assistant.setStatus(assistant::Assistant::Status{"ready", true, 12, 100});
                 }},
                {"loading", [](Scene &s) {
                     // Without capabilities the notification sections have nothing to show yet.
                     // The assistant's flag is written directly, with no signal, since nothing is
                     // listening before show().
                     s.notifications.capabilities.reset();
                     s.assistant.available = false;
                 }},
                {"locked", [](Scene &s) {
                     // Puts several obstacles into one picture: the locked page, a blocked
                     // permission, a store message, a computer that cannot check its owner, and an
                     // assistant still waiting for consent.
                     s.isLocked = true;
                     s.notifications.status = Status::Denied;
                     s.notifications.error = QStringLiteral("Notification preferences could not be saved.");
                     s.lock.canCheck = false;
                     s.assistant.setStatus(assistant::Assistant::Status{"consent_required"});
                 }}},
               "settings-preferences-category");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(SettingsCategoriesView, PreferencesAnswerClicks)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Scene s;
    // Makes the assistant available, without which its row would be hidden and could not be
    // clicked below.
    s.assistant.setStatus(assistant::Assistant::Status{"ready", true, 1, 100});
    // Tall enough that every row is on screen to be clicked.
    QuickViewWindow view = s.show("SettingsPreferencesCategory", "Preferences", {1440, 1800});
    QuickViewWindow::settle();
    EXPECT_TRUE(view.save(QStringLiteral("preferences-whole-light-1440.png")));
    EXPECT_EQ(s.notifications.refreshes, 1) << "the permission is read when the category shows";
    EXPECT_EQ(s.lock.refreshes, 1);
    view.click(view.find(QStringLiteral("settings-app-lock-switch")));
    // The lock starts disabled, so the click asks for true. The fake only records it; a single
    // entry also shows that one click sends one request.
    EXPECT_EQ(s.lock.requests, std::vector<bool>{true});
    view.click(view.find(QStringLiteral("settings-quiet-hours-switch")));
    EXPECT_EQ(s.notifications.quietToggles, std::vector<bool>{true});
    view.click(view.find(QStringLiteral("settings-assistant-row")));
    // The row navigates through the router that the Scene passed in, so the destination can be
    // read here although the settings page itself is not part of the window.
    EXPECT_EQ(s.router.top(), SettingsSubpage::Intelligence);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The memory section's text actions: a fact's Delete, and Clear all asking first with Keep beside
// it; a second Delete of a fact on its way out sends nothing more.
TEST(SettingsCategoriesView, TheMemoryActionsAnswerClicks)
{
    using Memory = assistant::Assistant::Memory;
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Scene s;
    s.assistant.setStatus(assistant::Assistant::Status{"ready", true, 12, 100});
    // Answers inside listMemories(), so both facts are there by the time their buttons are looked
    // up. Without this the callback would wait in listDone and there would be no row to delete.
    s.assistant.onList = [](auto done) { done(std::vector<Memory>{{"m1", "Saving for a house"}, {"m2", "Two kids"}}); };
    QuickViewWindow view = s.show("SettingsAssistantSubpage", "Fenlark Intelligence", {1440, 900});
    QuickViewWindow::settle();
    // Kept for both clicks. The fake stores the delete's callback without calling it, so the fact
    // stays on its way out and its row remains.
    QQuickItem *deleteSecond = view.find(QStringLiteral("settings-memory-delete-m2"));
    view.click(deleteSecond);
    EXPECT_EQ(s.assistant.deleted, QStringList{QStringLiteral("m2")});
    EXPECT_FALSE(deleteSecond->isEnabled()) << "disabled while it deletes";
    // Clicks the disabled action once more. The list of deleted ids must still hold one m2.
    view.click(deleteSecond);
    EXPECT_EQ(s.assistant.deleted, QStringList{QStringLiteral("m2")});

    // Keep exists only while Clear all waits for its second click, so it is missing before the
    // first one and again after Keep itself is clicked.
    EXPECT_FALSE(view.find(QStringLiteral("settings-memory-keep")));
    view.click(view.find(QStringLiteral("settings-memory-clear")));
    EXPECT_EQ(s.assistant.clears, 0) << "the first click asks";
    view.click(view.find(QStringLiteral("settings-memory-keep")));
    EXPECT_FALSE(view.find(QStringLiteral("settings-memory-keep")));
    EXPECT_EQ(s.assistant.clears, 0);
    // Keep has put the question away, so clearing takes two clicks again: the first asks, the
    // second sends, and the count goes from 0 to 1.
    view.click(view.find(QStringLiteral("settings-memory-clear")));
    view.click(view.find(QStringLiteral("settings-memory-clear")));
    EXPECT_EQ(s.assistant.clears, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(SettingsCategoriesView, AssistantSubpagesRenderEachStateLightAndDark)
{
    using Status = assistant::Assistant::Status;
    using Memory = assistant::Assistant::Memory;
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    // Gives a state both a behaviour and an answered list of memories, so its picture shows filled
    // sections. The states that use it take a copy, since they are run later, inside renderEach().
    const auto remembering = [](Scene &s) {
        s.assistant.currentBehaviour = assistant::Assistant::Behaviour{true, false};
        s.assistant.onList = [](auto done) {
            done(std::vector<Memory>{{"m1", "We're saving for a house by 2028."}, {"m2", "Sam's paycheck lands on the 15th."}});
        };
    };
    renderEach("intelligence", "SettingsAssistantSubpage", "Fenlark Intelligence",
               {{"on", [remembering](Scene &s) {
                     s.assistant.setStatus(Status{"ready", true, 12, 100});
                     remembering(s);
                 }},
                {"limit", [remembering](Scene &s) {
                     s.assistant.setStatus(Status{"limit_reached", false, 50, 50});
                     remembering(s);
                 }},
                {"off", [](Scene &s) { s.assistant.setStatus(Status{"consent_required", false, 0, 100}); }},
                {"loading", [](Scene &s) { s.assistant.setStatus(std::nullopt); }}},
               "settings-intelligence-status");
    // This page is rendered without any preparation, so its state function leaves the Scene alone
    // and the assistant keeps the fake's defaults.
    renderEach("intelligence-about", "SettingsAssistantAboutSubpage", "About Fenlark Intelligence", {{"page", [](Scene &) {}}},
               "settings-intelligence-about-subpage");
    // With "consent_required" the fake is available but not turned on, which is the situation this
    // page is for.
    renderEach("intelligence-turn-on", "SettingsAssistantTurnOnSubpage", "Turn on Fenlark Intelligence",
               {{"page", [](Scene &s) { s.assistant.setStatus(Status{"consent_required", false, 0, 100}); }}},
               "settings-intelligence-turn-on-button");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The banks section has to be found in each state, the one with no links included, so an empty
// list must not hide the section.
TEST(SettingsCategoriesView, DataRendersEachStateLightAndDark)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    renderEach("data", "SettingsDataCategory", "Connections & data",
               {{"banks", [](Scene &s) { s.someLinks(); }},
                {"empty", [](Scene &s) { s.links.set({}); }},
                {"viewer", [](Scene &s) {
                     // The access is made read-only before the links are set, so the picture shows
                     // the same three banks as the first state, as a viewer meets them.
                     s.access.readOnly = true;
                     s.someLinks();
                     s.banks.syncConnection(QString());
                 }},
                {"syncing", [](Scene &s) {
                     s.someLinks();
                     // The links come first, so that the id names a bank the model can already
                     // know when the sync is asked for.
                     s.banks.syncConnection(QStringLiteral("chase"));
                     s.isLocked = true;
                 }}},
               "settings-banks-section");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A bank link to set up that comes while the category shows is taken at once, as one that
// opened it.
TEST(SettingsCategoriesView, DataTakesASetupLinkWhileItShows)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    // No links are set: the test is about the id being taken from the router, not about what the
    // setup does with it.
    Scene s;
    // Set before the window is made, which stands for a link that opened the category.
    s.router.setPendingSetupItemId(QStringLiteral("ally"));
    QuickViewWindow view = s.show("SettingsDataCategory", "Connections & data", {960, 640});
    // There is no settle() before this check, so the id has to be taken while the category is
    // being created.
    EXPECT_EQ(s.router.pendingSetupItemId(), QString()) << "taken as the category opens";
    s.router.setPendingSetupItemId(QStringLiteral("chase"));
    // Checked right after the setter with no settle() between, so the category has to react to the
    // router's change within that call.
    EXPECT_EQ(s.router.pendingSetupItemId(), QString()) << "taken while it shows";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(SettingsCategoriesView, DataRowsAnswerClicks)
{
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    Scene s;
    // Has to come before the window: the menu button clicked below carries the id of a link, and
    // without the links it would not exist.
    s.someLinks();
    // Taller than the sizes used for the pictures, which leaves more rows in view to be clicked.
    QuickViewWindow view = s.show("SettingsDataCategory", "Connections & data", {1440, 1200});
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("settings-import-row")));
    // The import row opens a panel through the router and not a subpage, so it is panel() that
    // changes here.
    EXPECT_EQ(s.router.panel(), SettingsRouter::ImportCSV);
    view.click(view.find(QStringLiteral("settings-bank-menu-chase")));
    // Gives the opened menu time to appear, so that it is in the picture saved next.
    QuickViewWindow::settle();
    EXPECT_TRUE(view.save(QStringLiteral("data-menu-light-1440.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::settings
