// The settings page without a window: layout, selection, the links into it, the router's
// sub-pages, the deletion banner and lock, the web pages it opens, the store's failures and the
// save of a finished export.
#include "../../backend/facade/StoreHarness.h"

#include "features/settings/page/SettingsPageModel.h"
#include "features/settings/page/SettingsPageServices.h"
#include "features/settings/page/SettingsRouter.h"
#include "features/settings/rules/DeletionTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "shell/SettingsToaster.h"
#include "support/StateWait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using Harness = backend::testing::StoreHarness;

// Stands in for what surrounds the page: it holds one link at most, a web origin and whether a
// browser exists. The model works on it by reference, so a test declares it before the model.
class FakePageServices : public SettingsPageServices
{
public:
    std::optional<navigation::PendingLink> pendingSettingsLink() const override { return link; }
    void clearPendingSettingsLink() override { link.reset(); }
    QUrl websiteOrigin() const override { return origin; }
    bool openExternally(const QUrl &address) override
    {
        // The address is noted before the answer is given, so a test also sees what was tried when
        // there is no browser.
        opened.append(address);
        return hasBrowser;
    }

    std::optional<navigation::PendingLink> link;
    QUrl origin{QStringLiteral("https://fenlark.app")};
    QList<QUrl> opened;
    bool hasBrowser = true;
};

// Wraps the values in a link to the settings. The tests use the keys place, anchor, section and
// setupItemId.
navigation::PendingLink settingsLink(QVariantMap values)
{
    return {QStringLiteral("settings"), std::move(values)};
}

TEST(SettingsPageModelTest, TheLayoutFollowsTheWholeWindowsWidth)
{
    struct Row
    {
        qreal page;
        qreal sidebar;
        bool panel;
        bool wide;
    };
    // The width that counts is page plus sidebar plus the open side panel, and wide starts at
    // 1024: 784 + 240 and 946 + 78 both reach it. With the panel open, 264 + 240 is 504, so the
    // panel counts for the other 520. One less, 263, falls short.
    const Row rows[] = {
        {784, 240, false, true},  // a window exactly 1024 wide
        {783, 240, false, false}, // 1023
        {946, 78, false, true},   // the sidebar collapsed: the page grew by as much
        {264, 240, true, true},   // the side panel open: the page shrank by as much
        {263, 240, true, false},
    };
    // One model goes through all the rows, so the layout has to change in both directions. It is
    // read only after all three setters, since the states in between mix two rows. These tests
    // need no store, hence the null pointer.
    FakePageServices services;
    SettingsPageModel model(services, nullptr);
    for (const Row &row : rows) {
        model.setPageWidth(row.page);
        model.setSidebarWidth(row.sidebar);
        model.setSidePanelOpen(row.panel);
        EXPECT_EQ(model.usesWideLayout(), row.wide) << row.page << " " << row.sidebar << " " << row.panel;
    }
}

TEST(SettingsPageModelTest, SelectingACategoryEmptiesTheStackClosesThePanelAndScrollsUp)
{
    FakePageServices services;
    SettingsPageModel model(services, nullptr);
    SettingsRouter &router = *model.router();
    // The spies are attached after the model is built, so the counts hold only what the calls
    // below cause.
    QSignalSpy scrolls(&model, &SettingsPageModel::scrollToTopRequested);
    QSignalSpy menus(&router, &SettingsRouter::menusDismissRequested);
    EXPECT_EQ(model.categoryKey(), QStringLiteral("account"));
    EXPECT_EQ(model.headerTitle(), QStringLiteral("Account"));
    EXPECT_EQ(model.contentUrl(), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Settings/SettingsAccountCategory.qml")));

    // An unknown key changes nothing and does not scroll either.
    model.selectCategory(QStringLiteral("banks")); // not a key
    EXPECT_EQ(model.categoryKey(), QStringLiteral("account"));
    EXPECT_EQ(scrolls.count(), 0);

    router.setPanel(SettingsRouter::ImportCSV);
    // Choosing the category already shown is not ignored: it closes the panel, scrolls to the top
    // and dismisses open menus, once each.
    model.selectCategory(QStringLiteral("account")); // the one shown
    EXPECT_EQ(router.panel(), int(SettingsRouter::NoPanel));
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(menus.count(), 1);

    model.selectCategory(QStringLiteral("preferences"));
    router.push(SettingsRouter::Intelligence);
    router.push(SettingsRouter::IntelligenceAbout);
    EXPECT_EQ(model.headerTitle(), QStringLiteral("About Fenlark Intelligence"));
    EXPECT_EQ(model.backLinkTitle(), QStringLiteral("Fenlark Intelligence")) << "two deep: the page below";
    // The identity joins the category's key and the topmost sub-page, so each sub-page of a
    // category has a different one.
    EXPECT_EQ(model.contentIdentity(), QStringLiteral("preferences/intelligenceAbout"));
    router.pop();
    EXPECT_EQ(model.backLinkTitle(), QStringLiteral("Preferences")) << "one deep: the category";
    model.selectCategory(QStringLiteral("preferences")); // again, from a sub-page
    EXPECT_FALSE(model.hasSubpage());
    EXPECT_EQ(model.headerTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(model.headerDescription(), QStringLiteral("How Fenlark looks and when it alerts you."));
}

TEST(SettingsPageModelTest, TheRouterStacksEachSubpageOnceInARowAndPopsToTheTopmost)
{
    SettingsRouter router;
    QSignalSpy changes(&router, &SettingsRouter::subpagesChanged);
    router.setPanel(SettingsRouter::ContactSupport);
    router.push(SettingsRouter::Intelligence);
    EXPECT_EQ(router.panel(), int(SettingsRouter::NoPanel)) << "a sub-page closes the side panel";
    router.setPanel(SettingsRouter::ImportCSV);
    router.push(SettingsRouter::Intelligence);
    EXPECT_EQ(router.panel(), int(SettingsRouter::NoPanel)) << "even when it is on top already";
    // A value outside the known sub-pages is ignored, so it neither joins the stack nor counts as
    // a change.
    router.push(SettingsRouter::Subpage(-1));
    router.push(SettingsRouter::IntelligenceTurnOn);
    router.push(SettingsRouter::Intelligence);
    EXPECT_EQ(router.subpages(),
              (std::vector{SettingsSubpage::Intelligence, SettingsSubpage::IntelligenceTurnOn, SettingsSubpage::Intelligence}));
    // Five pushes but three changes: the repeated Intelligence and the -1 do nothing. Only a
    // repeat directly on top is refused, which is why Intelligence is in the stack twice.
    EXPECT_EQ(changes.count(), 3);
    router.popTo(SettingsRouter::IntelligenceAbout); // not in the stack
    router.popTo(SettingsRouter::Intelligence);      // on top
    EXPECT_EQ(changes.count(), 3);
    router.push(SettingsRouter::IntelligenceAbout);
    // The stack is now Intelligence, IntelligenceTurnOn, Intelligence, IntelligenceAbout. Going
    // back stops at the third entry and leaves three pages; stopping at the first would leave one.
    router.popTo(SettingsRouter::Intelligence);
    EXPECT_EQ(router.top(), SettingsSubpage::Intelligence);
    EXPECT_EQ(router.subpages().size(), 3) << "back to the topmost occurrence";
}

TEST(SettingsPageModelTest, PendingLinksChooseTheCategoryAndAreTakenOnce)
{
    struct Row
    {
        const char *name;
        QVariantMap values;
        const char *category;
        const char *setupItemId;
        const char *scrollSection;
    };
    // An anchor that is no category falls back to account. A section counts only in the category
    // that has it, so banks works with data and is dropped with tags. The place manageBanks needs
    // neither anchor nor section, as it leads to data and the bank list by itself.
    const Row rows[] = {
        {"an anchor", {{"place", "root"}, {"anchor", "data"}}, "data", "", ""},
        {"an anchor that is no category", {{"place", "root"}, {"anchor", "banks"}}, "account", "", ""},
        {"the team", {{"place", "team"}}, "household", "", ""},
        {"the root", {{"place", "root"}}, "account", "", ""},
        {"the bank list", {{"place", "root"}, {"anchor", "data"}, {"section", "banks"}}, "data", "", "settings-banks-section"},
        {"the bank list's section in another category", {{"place", "root"}, {"anchor", "tags"}, {"section", "banks"}}, "tags", "", ""},
        {"a section no category has", {{"place", "root"}, {"anchor", "data"}, {"section", "nowhere"}}, "data", "", ""},
        {"banks with a link to set up", {{"place", "manageBanks"}, {"setupItemId", "item-9"}}, "data", "item-9",
         "settings-banks-section"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakePageServices services;
        // The link has to be there before the model is built, because the constructor is what
        // reads it here.
        services.link = settingsLink(row.values);
        SettingsPageModel model(services, nullptr);
        EXPECT_EQ(model.categoryKey(), QString::fromLatin1(row.category));
        EXPECT_EQ(model.router()->pendingSetupItemId(), QString::fromLatin1(row.setupItemId));
        EXPECT_EQ(model.scrollSection(), QString::fromLatin1(row.scrollSection));
        EXPECT_FALSE(services.link) << "cleared once read";
    }
    FakePageServices services;
    SettingsPageModel model(services, nullptr);
    // Set after the model was built, this link waits until readPendingLink() is called.
    services.link = settingsLink({{"place", "root"}, {"anchor", "tags"}});
    model.readPendingLink();
    EXPECT_EQ(model.categoryKey(), QStringLiteral("tags")) << "a link while the page shows";
}

TEST(SettingsPageModelTest, ALinkedSectionIsFollowedUntilThePersonMovesOn)
{
    FakePageServices services;
    services.link = settingsLink({{"place", "root"}, {"anchor", "data"}, {"section", "banks"}});
    SettingsPageModel model(services, nullptr);
    ASSERT_EQ(model.scrollSection(), QStringLiteral("settings-banks-section"));
    // Attached after the constructor took the link, so the one change counted below is the
    // clearing.
    QSignalSpy changed(&model, &SettingsPageModel::scrollSectionChanged);

    model.selectCategory(QStringLiteral("data"));
    EXPECT_TRUE(model.scrollSection().isEmpty()) << "picking the category again scrolls to its top";
    EXPECT_EQ(changed.count(), 1);

    // Reading a link uses it up, so each case sets a new one. Here the data category is already
    // shown, and the link still has to set the section again.
    services.link = settingsLink({{"place", "manageBanks"}});
    model.readPendingLink();
    ASSERT_FALSE(model.scrollSection().isEmpty());
    model.clearScrollSection();
    EXPECT_TRUE(model.scrollSection().isEmpty()) << "the person scrolled";

    services.link = settingsLink({{"place", "manageBanks"}});
    model.readPendingLink();
    model.router()->push(SettingsRouter::Intelligence);
    EXPECT_TRUE(model.scrollSection().isEmpty()) << "a sub-page starts at its top";

    services.link = settingsLink({{"place", "manageBanks"}});
    model.readPendingLink();
    model.selectCategory(QStringLiteral("account"));
    EXPECT_TRUE(model.scrollSection().isEmpty()) << "another category";
}

TEST(SettingsPageModelTest, WebPathsOpenOnlyTheServicesOwnPages)
{
    struct Row
    {
        const char *path;
        const char *opens; // "" for nothing
    };
    const Row rows[] = {
        {"/guide", "https://fenlark.app/guide"},
        {"/changelog", "https://fenlark.app/changelog"},
        {"https://fenlark.app/terms", "https://fenlark.app/terms"},
        {"http://fenlark.app/terms", ""},
        {"https://evil.example/guide", ""},
        {"https://fenlark.app@evil.example/", ""},
        {"guide", ""},
        {"//evil.example/x", "https://fenlark.app//evil.example/x"}, // still the service's own host
    };
    FakePageServices services;
    SettingsPageModel model(services, nullptr);
    for (const Row &row : rows) {
        // Emptied for each row, so the comparison sees only what this path opened.
        services.opened.clear();
        model.router()->openWebPath(QString::fromLatin1(row.path));
        // The first character decides: an empty text stands for an empty list, not for a list with
        // an empty address.
        EXPECT_EQ(services.opened, *row.opens ? QList<QUrl>{QUrl(QString::fromLatin1(row.opens))} : QList<QUrl>{}) << row.path;
    }
    services.hasBrowser = false;
    QSignalSpy noBrowser(model.router(), &SettingsRouter::noBrowser);
    // With no browser the router reports the full address it tried, not the path it was given, so
    // the receiver can show or copy it.
    model.router()->openWebPath(QStringLiteral("/guide"));
    ASSERT_EQ(noBrowser.count(), 1);
    EXPECT_EQ(noBrowser.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://fenlark.app/guide")));

    // The origin is held to https as well, so a correct path does not help when the origin is
    // plain http.
    FakePageServices insecure;
    insecure.origin = QUrl(QStringLiteral("http://fenlark.app"));
    SettingsPageModel other(insecure, nullptr);
    other.router()->openWebPath(QStringLiteral("/guide"));
    EXPECT_TRUE(insecure.opened.isEmpty()) << "an origin that is not https opens nothing";
}

TEST(SettingsPageModelTest, RemainingDaysCountAnyPartOfADayAndEndAtToday)
{
    const QDateTime now(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC);
    struct Row
    {
        qint64 secondsAway;
        int days;
        const char *says;
    };
    // Days are rounded up: 30 hours are 1.25 days and count as 2, exactly 24 hours count as 1, and
    // so does a single minute. A moment 36 hours ago is -1.5 days and gives -1. The text says
    // today for zero and for anything below it.
    const Row rows[] = {
        {30 * 3600, 2, "in <b>2 days</b> on"},
        {24 * 3600, 1, "in <b>1 day</b> on"},
        {60, 1, "in <b>1 day</b> on"},
        {0, 0, "<b>today</b>"},
        {-36 * 3600, -1, "<b>today</b>"},
    };
    for (const Row &row : rows) {
        const QDateTime moment = now.addSecs(row.secondsAway);
        EXPECT_EQ(DeletionTexts::remainingDays(now, moment), row.days) << row.secondsAway;
        EXPECT_TRUE(DeletionTexts::noticeMessage(now, moment).contains(QLatin1String(row.says)))
            << DeletionTexts::noticeMessage(now, moment).toStdString();
    }
}

TEST(SettingsPageModelTest, AScheduledDeletionLocksThePageUntilTheProfileLosesIt)
{
    Harness s;
    SettingsStore store;
    store.configure(s.h.facade.get());
    FakePageServices services;
    SettingsPageModel model(services, &store);
    // The clock is fixed so that the distance to the deletion date, and with it the number of days
    // in the banner, is the same on every run.
    model.setNow([] { return QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC); });
    EXPECT_FALSE(model.isLocked());
    // 2026-12-21 16:00 UTC: 30 hours away.
    s.send("users:getCurrentProfile", R"({"scheduledDeletionDate":1797868800000})");
    EXPECT_TRUE(model.isLocked());
    EXPECT_TRUE(model.deletionMessage().contains(QLatin1String("<b>2 days</b>"))) << model.deletionMessage().toStdString();
    // A profile without the field counts as one with no deletion, so the lock and its message go
    // without any call to the model.
    s.send("users:getCurrentProfile", R"({"name":"Ada"})");
    EXPECT_FALSE(model.isLocked());
    EXPECT_TRUE(model.deletionMessage().isEmpty());
}

TEST(SettingsPageModelTest, ACancelThatTheServerRefusesIsNeverToastedAsCancelled)
{
    struct Row
    {
        const char *name;
        std::function<void(Harness &)> answer;
        const char *toast;
        bool destructive;
    };
    // A reply can arrive normally and still say no: success false gets the same destructive toast
    // as an error. In the last row the toast has the general title, not the server's "Too late".
    const Row rows[] = {
        {"cancelled", [](Harness &s) { s.reply("users:cancelAccountDeletion", R"({"success":true})"); }, "Deletion Cancelled", false},
        {"refused", [](Harness &s) { s.reply("users:cancelAccountDeletion", R"({"success":false})"); }, "Something went wrong", true},
        {"thrown", [](Harness &s) { s.refuse("users:cancelAccountDeletion", "Uncaught Error: Too late"); }, "Something went wrong", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Harness s;
        SettingsStore store;
        store.configure(s.h.facade.get());
        FakePageServices services;
        SettingsPageModel model(services, &store);
        model.cancelDeletion();
        s.pump();
        row.answer(s);
        ASSERT_TRUE(model.toaster()->current());
        EXPECT_EQ(model.toaster()->title(), QString::fromLatin1(row.toast));
        EXPECT_EQ(model.toaster()->destructive(), row.destructive);
        // An error is shown once: after the page has toasted it, the store no longer holds it.
        EXPECT_FALSE(store.errorMessage()) << "the page took the message";
    }
}

TEST(SettingsPageModelTest, TheServersAppearanceIsTakenOnlyWhenItIsOneOfTheThree)
{
    Harness s;
    SettingsStore store;
    store.configure(s.h.facade.get());
    FakePageServices services;
    SettingsPageModel model(services, &store);
    EXPECT_EQ(model.serverThemePreference(), QString());
    s.send("users:getCurrentProfile", R"({"themePreference":"dark"})");
    EXPECT_EQ(model.serverThemePreference(), QStringLiteral("dark"));
    // An unknown value empties the preference; the dark of the profile before it is not kept.
    s.send("users:getCurrentProfile", R"({"themePreference":"sepia"})");
    EXPECT_EQ(model.serverThemePreference(), QString());
}

// A finished export is offered to the save dialog; the copy replaces the chosen file only once it
// is whole, and the private copy goes once saved or given up.
TEST(SettingsPageModelTest, AnExportIsSavedWhereChosenAndItsPrivateCopyGoes)
{
    QTemporaryDir dir;
    // The name follows from the day set below, and the store writes into this same folder, so the
    // test can watch the private copy come and go.
    const QString privateCopy = dir.filePath(QStringLiteral("fenlark-backup-2026-12-20.json"));
    // The file already has other contents, so the test can see whether a save replaces it.
    const QString chosen = dir.filePath(QStringLiteral("chosen.json"));
    {
        QFile old(chosen);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Harness s;
    SettingsStore store;
    store.setExportFolder(dir.path());
    store.setToday([] { return QDate(2026, 12, 20); });
    store.configure(s.h.facade.get());
    FakePageServices services;
    SettingsPageModel model(services, &store);
    QSignalSpy asks(&model, &SettingsPageModel::saveRequested);

    // Runs one backup to its end, answering each paged table with an empty last page. It waits for
    // exactly one save request, so the spy has to be empty before each use.
    const auto exportOnce = [&] {
        store.exportJSONBackup();
        s.pump();
        s.answerWhenAsked("users:exportUserDataBase", R"({"accounts":[]})");
        for (const std::string &table : SettingsStore::pagedExportTables())
            s.answerWhenAsked("users:exportUserDataPage", R"({"rows":[],"isDone":true})", "\"table\":\"" + table + "\"");
        ASSERT_TRUE(fenlark::testing::waitUntil([&] { return asks.count() == 1; }));
    };
    exportOnce();
    EXPECT_EQ(asks.at(0).at(0).toUrl().fileName(), QStringLiteral("fenlark-backup-2026-12-20.json"));
    // The store lets go of the file once the model has asked where to save it; from here on the
    // model answers for the private copy.
    EXPECT_FALSE(store.exportedFile()) << "handed over once";
    EXPECT_TRUE(QFile::exists(privateCopy));

    // A place that cannot be written: the old file stays and the failure is toasted.
    model.saveExportTo(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/folder/x.json"))));
    EXPECT_EQ(model.toaster()->title(), QStringLiteral("Export Failed"));
    EXPECT_TRUE(model.toaster()->destructive());

    model.saveExportTo(QUrl::fromLocalFile(chosen));
    EXPECT_EQ(model.toaster()->title(), QStringLiteral("Data Exported"));
    EXPECT_EQ(model.toaster()->description(), QStringLiteral("Your backup has been saved as a JSON file."));
    QFile saved(chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file that held "old" now has the export's contents, so it was replaced and not left as
    // it was.
    EXPECT_TRUE(saved.readAll().contains("accounts"));
    EXPECT_FALSE(QFile::exists(privateCopy)) << "saved: the private copy goes";

    // Without this the count would already be 1, and the wait in exportOnce would end before the
    // second export is written.
    asks.clear();
    // The day is still the same, so the second private copy gets the same path as the first, and
    // the checks on privateCopy hold for it too.
    exportOnce();
    EXPECT_TRUE(QFile::exists(privateCopy));
    model.discardExport();
    EXPECT_FALSE(QFile::exists(privateCopy)) << "given up: the private copy goes";
}

} // namespace
} // namespace fenlark::settings
