// The settings page in a window over the session's settings store on a fake client: the account,
// deletion and access categories (with support's version and diagnostics) wide and narrow, light
// and dark, locked with the banner, and a toast, with no QML warning. Renders are left in the build folder to be looked at.
#include "../../backend/facade/StoreHarness.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"
#include "support/ViewWarnings.h"

#include "features/settings/SettingsFeature.h"
#include "features/settings/exports/SettingsLink.h"
#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/page/SettingsPageModel.h"
#include "features/settings/page/SettingsRouter.h"
#include "features/settings/store/SettingsStore.h"
#include "features/support/SupportFeature.h"
#include "features/settings/exports/DiagnosticSummaries.h"
#include "features/settings/exports/SupportViews.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageStoresOwner.h"
#include "shell/ProfileEditor.h"
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace fenlark::settings {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// 2027-01-02 00:00 UTC: days after the fixed "now" of the renders.
constexpr const char *kScheduled = R"({"name":"Ada Lovelace","email":"ada@example.com","_creationTime":1735689600000,"scheduledDeletionDate":1798848000000})";
// The same person as in kScheduled but without scheduledDeletionDate, which is the only difference
// between them, so whatever a scene shows with one and not the other comes from the scheduled
// deletion.
constexpr const char *kProfile = R"({"name":"Ada Lovelace","email":"ada@example.com","_creationTime":1735689600000})";

// Kept summaries as many as a scene asks for.
class CountedSummaries : public support::DiagnosticSummaries
{
public:
    // The number is fixed for the object's life: prepareExport and deleteLocalData do nothing, so
    // count() still gives the same answer after either is called.
    explicit CountedSummaries(int kept)
        : m_kept(kept)
    {
    }
    int count() const override { return m_kept; }
    void prepareExport() override {}
    void deleteLocalData() override {}

private:
    // Set once in the constructor; a scene that wants another number builds another Page.
    int m_kept;
};

// The sign-in service's names and password, changed at once; with `offers` off, a service that
// changes neither the password nor the picture.
class FixedProfile : public shell::ProfileEditor
{
public:
    // The getters read the public fields below directly, so a test sees in them exactly what the
    // page handed over, and can set them before the page is shown.
    QString firstName() const override { return first; }
    QString lastName() const override { return last; }
    QString email() const override { return QStringLiteral("ada@example.com"); }
    // Stores the names just as they come, with no trimming of its own, and calls done before it
    // returns. An empty optional means success; this service never refuses a name. Since nothing
    // is cleaned here, a test that finds a trimmed name in `first` knows the page trimmed it.
    void rename(const QString &firstName, const QString &lastName, Done done) override
    {
        first = firstName;
        last = lastName;
        done(std::nullopt);
    }
    // One flag answers both questions, so a test can have a service that offers both or neither,
    // but not one of them alone.
    bool offersPasswordChange() const override { return offers; }
    bool offersProfilePicture() const override { return offers; }
    // Refuses only when `current` differs from the stored password, naming the Current field so
    // that the page can put the message under it, and then leaves the password as it was. The new
    // password is taken without any check. Both outcomes reach done before the call returns, so a
    // test needs only to settle the window afterwards.
    void changePassword(const QString &current, const QString &next, PasswordDone done) override
    {
        if (current != password) {
            done(PasswordRefusal{PasswordRefusal::Field::Current, QStringLiteral("The current password is not right.")});
            return;
        }
        password = next;
        done(std::nullopt);
    }

    QString first = QStringLiteral("Ada"), last = QStringLiteral("Lovelace");
    // The password that the password test must enter to succeed; a successful change overwrites
    // it, which is how the test sees that the new one arrived.
    QString password = QStringLiteral("correct horse");
    // Turned off after the Page is built but before show(), so that the settings page is created
    // with the answer already in place.
    bool offers = true;
};

// A profile whose picture is kept in it: a 256-pixel square of two colours.
std::string profileWithPicture()
{
    // Begins with the whole square in the first colour; the loop then paints rows 128 to 255, the
    // lower half, in the second. An upside-down or badly cropped picture is therefore easy to tell
    // in a render.
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0x2f, 0x6f, 0x5e));
    for (int y = 128; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixelColor(x, y, QColor(0xe8, 0xb9, 0x4a));
    QByteArray bytes;
    // The buffer writes straight into `bytes`, and has to be open for writing before the image can
    // be saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    // The picture travels inside the profile as a data URL, so no network is needed to show it.
    // Base64 uses no quotes or backslashes, so the text can go into the JSON string without
    // escaping.
    return R"({"name":"Ada Lovelace","email":"ada@example.com","_creationTime":1735689600000,"profilePictureUrl":"data:image/jpeg;base64,)"
           + bytes.toBase64().toStdString() + R"("})";
}

// Everything one settings page stands on: the backend harness, the services it is given and the
// shell that owns its stores. The constructor signs the account into an organization, show() puts
// the page in a window, and the test then sends the backend's answers through `s`. The window is
// handed raw pointers to the shell and the stores, so a Page must outlive its view; the tests
// declare the Page first for that reason.
struct Page
{
    // With support's own services, or with its views over `kept` summaries.
    explicit Page(std::optional<int> kept = std::nullopt)
    {
        // The features and services are registered before the shell is built, since the shell gets
        // a pointer to this registry.
        registerSettings(features);
        features.provide<shell::ProfileEditor>(profile);
        // Asks whether a number was given, not whether it is above zero: Page(0) comes in here and
        // shows an empty diagnostics section, while Page() goes to the other branch.
        if (kept) {
            // Held by the Page, because the registry is given a reference to the object and not
            // the unique_ptr that owns it.
            summaries = std::make_unique<CountedSummaries>(*kept);
            views = std::make_unique<support::SupportViews>(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/UpdatesSection.qml")),
                                                            QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/DiagnosticsSection.qml")));
            features.provide<support::DiagnosticSummaries>(*summaries);
            features.provide<support::SupportViews>(*views);
        } else {
            // The alternative to the two objects above, never an addition: support's own
            // registration is used when no count was asked for.
            support::registerSupport(features);
        }
        shell::AuthenticatedShell::Dependencies d;
        d.backend = s.h.facade.get();
        d.features = &features;
        d.timers = std::make_shared<fenlark::testing::FakeTimers>();
        shellObject = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        shellObject->setAccountUser(QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.com"));
        // Chooses the organization before show() asks the shell for its stores, which it expects
        // to be there.
        shellObject->pageStoresOwner()->switchOrganization(QStringLiteral("org1"));
    }

    // Builds the QML page with the shell, the stores and the settings panels as its initial
    // properties, then pumps the harness and settles the window, so that the caller gets a page
    // that has started up. The size is that of the page alone, without a sidebar. Profile and tag
    // data are not sent here; the tests do that once the view is back.
    std::unique_ptr<QuickViewWindow> show(QSize size)
    {
        shell::SessionPageStores *stores = shellObject->stores();
        EXPECT_TRUE(stores);
        auto view = std::make_unique<QuickViewWindow>(
            "import Fenlark.Settings\nSettingsShellPage {}\n",
            QVariantMap{{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shellObject.get())},
                        {QStringLiteral("stores"), QVariant::fromValue<QObject *>(stores)},
                        {QStringLiteral("panels"), QVariant::fromValue<QObject *>(features.provided().get<SettingsPanels>())}},
            size, QStringLiteral(SETTINGS_RENDER_DIR));
        s.pump();
        QuickViewWindow::settle();
        return view;
    }

    // Null when the QML gave no root item or the root has no such model, so callers can assert on
    // it and stop with a clear failure before using it.
    SettingsPageModel *model(QuickViewWindow &view) const
    {
        return view.root() ? view.root()->property("model").value<SettingsPageModel *>() : nullptr;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // shell goes before the registry it points to, the registry before the services it was given,
    // and the backend harness last of all.
    backend::testing::StoreHarness s;
    FixedProfile profile;
    std::unique_ptr<CountedSummaries> summaries;
    std::unique_ptr<support::SupportViews> views;
    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shellObject;
};

// Four scenes in two themes and two sizes make sixteen renders, each on a Page of its own, so that
// no category, toast or profile is carried from one to the next.
TEST(SettingsPageView, RendersItsCategoriesQuietly)
{
    struct Scene
    {
        // Used in the trace and the file name, and to pick out the locked scene; `category` is
        // what the model selects. They differ for "locked", which shows the deletion category
        // under another name.
        const char *name;
        const char *profile;
        const char *category;
        bool toast;
    };
    const Scene scenes[] = {
        {"account", kProfile, "account", false},
        {"locked", kScheduled, "deletion", false},
        {"deletion", kProfile, "deletion", false},
        {"access", kProfile, "access", true},
    };
    auto &environment = QuickViewEnvironment::get();
    // Set up before the loops, so that it is in place from the first page to the last.
    const fenlark::testing::ViewWarnings warnings;
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                SCOPED_TRACE(std::string(scene.name) + " " + theme + " " + std::to_string(size.width()));
                Page page;
                // The page is the window less its expanded sidebar.
                auto view = page.show(QSize(size.width() - 240, size.height()));
                SettingsPageModel *model = page.model(*view);
                ASSERT_TRUE(model);
                page.s.send("users:getCurrentProfile", scene.profile);
                // Fixes the clock at 2026-12-20 10:00 UTC, which leaves 12 days and 14 hours
                // before the date in kScheduled. Without it the locked scene would change with the
                // day the test is run.
                model->setNow([] { return QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC); });
                model->selectCategory(QString::fromLatin1(scene.category));
                if (scene.toast)
                    model->toaster()->show(QStringLiteral("Data Exported"), QStringLiteral("Your data has been downloaded as a CSV file."), false);
                QuickViewWindow::settle();
                // The 1440 window leaves a page of 1200 and the 960 window one of 720, so the page
                // and its window lie on the same side of 1024 in both cases, and either width
                // gives the same expectation.
                EXPECT_EQ(model->usesWideLayout(), size.width() >= 1024);
                EXPECT_TRUE(view->find(QString::fromLatin1(size.width() >= 1024 ? "settings-nav" : "settings-pills")));
                // The notice belongs to the scheduled deletion and not to the category: the
                // "locked" and "deletion" scenes open the same category, and only the first may
                // show it.
                EXPECT_EQ(bool(view->find(QStringLiteral("settings-deletion-notice"))), QLatin1String(scene.name) == QLatin1String("locked"));
                ASSERT_TRUE(view->find(QStringLiteral("settings-") + QString::fromLatin1(scene.category) + QStringLiteral("-category")));
                // The names and the width keep the renders apart, for example
                // settings-locked-dark-960.png.
                EXPECT_TRUE(view->save(QStringLiteral("settings-%1-%2-%3.png").arg(QLatin1String(scene.name), QLatin1String(theme)).arg(size.width())));
            }
        }
    }
    // The theme is set on the shared environment and not on the page, so the last "dark" of the
    // loop would otherwise stay on after this test.
    environment.theme.setPreference(QStringLiteral("light"));
}

// Beside the sidebar of a 960-point window every category's pill is in sight, Account deletion
// at the end too, and takes a click.
TEST(SettingsPageView, TheNarrowNavigationShowsEveryCategory)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    const fenlark::testing::ViewWarnings warnings;
    Page page;
    auto view = page.show(QSize(960 - 240, 640));
    SettingsPageModel *model = page.model(*view);
    ASSERT_TRUE(model);
    page.s.send("users:getCurrentProfile", kProfile);
    QuickViewWindow::settle();
    ASSERT_FALSE(model->usesWideLayout());
    // The keys come from the model and not from a list written here, so a category added later is
    // checked as well. The assertion before the loop keeps an empty list from passing unnoticed.
    const QVariantList items = model->pillItems();
    ASSERT_FALSE(items.isEmpty());
    for (const QVariant &each : items) {
        const QString key = each.toMap().value(QStringLiteral("key")).toString();
        QQuickItem *pill = view->find(QStringLiteral("settings-pill-") + key);
        ASSERT_TRUE(pill) << key.toStdString();
        // A pill that exists may not have its place yet; measuring it before the layout has run
        // would give a position that means nothing.
        ASSERT_TRUE(fenlark::testing::waitForLayout(view->window, pill));
        // Taken to scene coordinates so that both edges can be held against the window, here 720
        // wide. A pill that is only partly cut off fails too: one from 700 to 760 has its left
        // edge inside but its right edge beyond 720.
        const QRectF at = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
        EXPECT_TRUE(at.left() >= 0 && at.right() <= view->window.width()) << key.toStdString() << " lies at " << at.left() << "…" << at.right();
    }
    view->click(view->find(QStringLiteral("settings-pill-deletion")));
    QuickViewWindow::settle();
    EXPECT_EQ(model->categoryKey(), QStringLiteral("deletion"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The profile sheet from the account category: the names it changes and the address it shows.
TEST(SettingsPageView, TheProfileSheetChangesTheNames)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        Page page;
        auto view = page.show(QSize(1440 - 240, 900));
        page.s.send("users:getCurrentProfile", kProfile);
        QuickViewWindow::settle();
        view->click(view->find(QStringLiteral("settings-names-row")));
        QuickViewWindow::settle();
        QQuickItem *first = view->find(QStringLiteral("settings-profile-first-name"));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->property("text").toString(), QStringLiteral("Ada"));
        EXPECT_TRUE(view->save(QStringLiteral("settings-profile-sheet-%1.png").arg(QLatin1String(theme))));
        // The spaces on both sides are there to be removed: FixedProfile keeps what it is given,
        // so "Augusta" can only come out if the page trims before it calls rename.
        first->setProperty("text", QStringLiteral("  Augusta "));
        view->click(view->find(QStringLiteral("settings-profile-save")));
        QuickViewWindow::settle();
        EXPECT_EQ(page.profile.first, QStringLiteral("Augusta")) << "sent trimmed";
        EXPECT_FALSE(view->find(QStringLiteral("settings-profile-sheet"))) << "closed once saved";
    }
    environment.theme.setPreference(QStringLiteral("light"));
}

// The password sheet from the security row: what the service refuses shows under its field, and
// once changed the sheet closes with a toast.
TEST(SettingsPageView, ThePasswordSheetSaysWhatIsWrongAndClosesOnceChanged)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        environment.theme.setPreference(QString::fromLatin1(theme));
        Page page;
        auto view = page.show(QSize(1440 - 240, 900));
        page.s.send("users:getCurrentProfile", kProfile);
        QuickViewWindow::settle();
        view->click(view->find(QStringLiteral("settings-security-row")));
        QuickViewWindow::settle();
        // Looks the field up anew at each call instead of keeping a pointer, because the sheet is
        // closed and opened again further down and its fields may then be other items.
        const auto field = [&](const char *name) { return view->find(QStringLiteral("settings-password-%1-field").arg(QLatin1String(name))); };
        ASSERT_TRUE(field("current") && field("new") && field("confirm"));
        EXPECT_TRUE(view->save(QStringLiteral("settings-password-sheet-%1.png").arg(QLatin1String(theme))));
        // The current password is wrong while the two new entries agree, so the service's refusal
        // is the one thing that can stop this save.
        field("current")->setProperty("text", QStringLiteral("wrong horse"));
        field("new")->setProperty("text", QStringLiteral("battery staple"));
        field("confirm")->setProperty("text", QStringLiteral("battery staple"));
        view->click(view->find(QStringLiteral("settings-password-save")));
        QuickViewWindow::settle();
        QQuickItem *error = view->find(QStringLiteral("settings-password-current-error"));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->property("text").toString(), QStringLiteral("The current password is not right."));
        // The refusal names the Current field, so the message must not appear under the new
        // password as well.
        EXPECT_FALSE(view->find(QStringLiteral("settings-password-new-error")));
        EXPECT_TRUE(view->save(QStringLiteral("settings-password-sheet-refused-%1.png").arg(QLatin1String(theme))));
        // Only the current password is entered again. The other two fields must still hold
        // "battery staple" from the refused attempt, or the change below could not succeed with
        // that value.
        field("current")->setProperty("text", QStringLiteral("correct horse"));
        view->click(view->find(QStringLiteral("settings-password-save")));
        QuickViewWindow::settle();
        EXPECT_EQ(page.profile.password, QStringLiteral("battery staple"));
        EXPECT_FALSE(view->find(QStringLiteral("settings-password-sheet"))) << "closed once changed";
        EXPECT_EQ(page.model(*view)->toaster()->title(), QStringLiteral("Password changed"));
        // Opened again, it holds nothing of the last change.
        view->click(view->find(QStringLiteral("settings-security-row")));
        QuickViewWindow::settle();
        EXPECT_EQ(field("current")->property("text").toString(), QString());
        EXPECT_FALSE(view->find(QStringLiteral("settings-password-current-error")));
    }
    environment.theme.setPreference(QStringLiteral("light"));
}

// The photo row and the profile sheet with a kept picture, which the sheet removes; a service that
// keeps no picture and changes no password gets neither row, and the security row only says how
// one signs in.
TEST(SettingsPageView, ThePhotoShowsWhereTheAvatarIsAndOnlyWhatTheServiceOffersIsOffered)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    const std::string withPicture = profileWithPicture();
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        environment.theme.setPreference(QString::fromLatin1(theme));
        Page page;
        auto view = page.show(QSize(1440 - 240, 900));
        // The page's store and the window's own (the account button's, bound by the sidebar) both
        // read the profile.
        page.shellObject->bindAccountSettings();
        // Lets the account button's binding reach the fake client first, so that its request for
        // the profile is in the list that the loop goes through.
        page.s.pump();
        // Answers each profile query that has not been cancelled, so that both readers get the
        // picture. Answering only one would leave the other store without it.
        for (const auto &request : page.s.h.client->requests())
            if (request.kind == "query" && request.name == "users:getCurrentProfile" && !*request.cancelled)
                request.send(withPicture);
        page.s.pump();
        QuickViewWindow::settle();
        QQuickItem *card = view->find(QStringLiteral("settings-profile-card"));
        ASSERT_TRUE(card);
        // The search starts at the profile card, so that an avatar with the same name elsewhere on
        // the page is not taken for this one.
        QQuickItem *cardAvatar = view->findAny(QStringLiteral("settings-avatar"), card);
        ASSERT_TRUE(cardAvatar);
        // The picture may need longer than one settling of the window, so the property is polled
        // for up to five seconds; the render below is taken only after that.
        EXPECT_TRUE(QTest::qWaitFor([&] { return cardAvatar->property("showsPicture").toBool(); }, 5000)) << "the kept picture, not the initials";
        QuickViewWindow::settle();
        QQuickItem *row = view->find(QStringLiteral("settings-photo-row"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->property("value").toString(), QStringLiteral("Change"));
        EXPECT_TRUE(view->save(QStringLiteral("settings-account-photo-%1.png").arg(QLatin1String(theme))));
        view->click(row);
        QuickViewWindow::settle();
        QQuickItem *photo = view->find(QStringLiteral("settings-profile-photo"));
        ASSERT_TRUE(photo);
        EXPECT_TRUE(view->find(QStringLiteral("settings-photo-choose")));
        EXPECT_TRUE(view->save(QStringLiteral("settings-profile-sheet-photo-%1.png").arg(QLatin1String(theme))));
        view->click(view->find(QStringLiteral("settings-photo-remove")));
        QuickViewWindow::settle();
        // Looks for the call at the backend client, as the picture is removed there and
        // FixedProfile has no part in it.
        EXPECT_TRUE(page.s.h.call("users:removeProfilePicture"));

        // A second, separate page whose service offers neither change. The flag is set before
        // show(), so the rows are missing from the start and not taken away later.
        Page elsewhere;
        elsewhere.profile.offers = false;
        auto plain = elsewhere.show(QSize(1440 - 240, 900));
        elsewhere.s.send("users:getCurrentProfile", kProfile);
        QuickViewWindow::settle();
        EXPECT_FALSE(plain->find(QStringLiteral("settings-photo-row")));
        EXPECT_FALSE(plain->find(QStringLiteral("settings-security-row")));
        QQuickItem *signIn = plain->find(QStringLiteral("settings-sign-in-row"));
        ASSERT_TRUE(signIn);
        EXPECT_TRUE(plain->save(QStringLiteral("settings-account-plain-%1.png").arg(QLatin1String(theme))));
        // The avatar still opens the profile sheet here, as the names can be changed without a
        // picture service; only the photo part must be absent.
        plain->click(plain->find(QStringLiteral("settings-avatar-button")));
        QuickViewWindow::settle();
        EXPECT_TRUE(plain->find(QStringLiteral("settings-profile-first-name")));
        EXPECT_FALSE(plain->find(QStringLiteral("settings-profile-photo")));
    }
    environment.theme.setPreference(QStringLiteral("light"));
}

// The avatar opens the profile sheet; under the pointer its camera circle shows. While a deletion
// is scheduled it does neither.
TEST(SettingsPageView, TheAvatarShowsItsCameraUnderThePointerUnlessLocked)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const bool locked : {false, true}) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(locked ? "locked " : "") + theme);
            environment.theme.setPreference(QString::fromLatin1(theme));
            Page page;
            auto view = page.show(QSize(1440 - 240, 900));
            page.s.send("users:getCurrentProfile", locked ? kScheduled : kProfile);
            QuickViewWindow::settle();
            QQuickItem *avatar = view->find(QStringLiteral("settings-avatar-button"));
            QQuickItem *circle = view->findAny(QStringLiteral("settings-avatar-hover"));
            ASSERT_TRUE(avatar && circle);
            // The avatar's middle in window coordinates, rounded to whole points because the mouse
            // events take a QPoint.
            const QPoint centre = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2)).toPoint();
            // Starts from the corner, away from the avatar, so that the second move brings the
            // pointer onto it from outside.
            QTest::mouseMove(&view->window, QPoint(1, 1));
            QTest::mouseMove(&view->window, centre);
            QuickViewWindow::settle();
            // Compared with exactly 0 or 1, so any fade has to be over by the time the window has
            // settled.
            EXPECT_EQ(circle->opacity(), locked ? 0 : 1);
            if (!locked) {
                EXPECT_TRUE(view->save(QStringLiteral("settings-avatar-hover-%1.png").arg(QLatin1String(theme))));
            }
            view->click(avatar);
            QuickViewWindow::settle();
            // The same click is made in both cases; the sheet must open without a scheduled
            // deletion and stay shut with one.
            EXPECT_EQ(bool(view->find(QStringLiteral("settings-profile-first-name"))), !locked);
        }
    }
    environment.theme.setPreference(QStringLiteral("light"));
}

// The diagnostics section after About with none and with three kept summaries, and the contact
// support panel the access category opens, which support's form fills.
TEST(SettingsPageView, TheAccessCategoryShowsTheDiagnosticsAndOpensContactSupport)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    const std::pair<const char *, QSize> looks[] = {
        {"light", {1440, 900}}, {"light", {960, 640}}, {"dark", {1440, 900}}, {"dark", {960, 640}}};
    for (const auto &[theme, size] : looks) {
        SCOPED_TRACE(std::string(theme) + " " + std::to_string(size.width()));
        environment.theme.setPreference(QString::fromLatin1(theme));
        // The page is the window less its expanded sidebar.
        const QSize pageSize(size.width() - 240, size.height());
        // Zero and three cover both states of the export row. Zero is still a given count, so both
        // pages use CountedSummaries.
        for (const int kept : {0, 3}) {
            Page page(kept);
            auto view = page.show(pageSize);
            SettingsPageModel *model = page.model(*view);
            ASSERT_TRUE(model);
            page.s.send("users:getCurrentProfile", kProfile);
            model->selectCategory(QStringLiteral("access"));
            QuickViewWindow::settle();
            QQuickItem *exportRow = view->find(QStringLiteral("diagnostics-export-row"));
            ASSERT_TRUE(exportRow);
            // The first seven characters are the count and the limit, "0 of 30" or "3 of 30". This
            // fits counts of one digit only; with 12 the text would be cut to "12 of 3".
            EXPECT_EQ(exportRow->property("description").toString().left(7), QStringLiteral("%1 of 30").arg(kept));
            EXPECT_EQ(exportRow->property("isDisabled").toBool(), kept == 0);
            auto *scroller = qobject_cast<QQuickItem *>(view->find(QStringLiteral("settings-scroller")));
            ASSERT_TRUE(scroller);
            // Scrolls to the foot of the page for the render. When the content is shorter than the
            // scroller the difference is negative, and the maximum keeps the position at 0.
            scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
            QuickViewWindow::settle();
            EXPECT_TRUE(view->save(QStringLiteral("settings-diagnostics-%1-%2-%3.png").arg(kept).arg(QLatin1String(theme)).arg(size.width())));
        }
        // A new Page with no count, so that support registers itself in full: the contact form
        // looked for below is support's and not one of the two views given above.
        Page page;
        auto view = page.show(pageSize);
        SettingsPageModel *model = page.model(*view);
        ASSERT_TRUE(model);
        model->selectCategory(QStringLiteral("access"));
        QuickViewWindow::settle();
        view->click(view->find(QStringLiteral("settings-contact-support-row")));
        QuickViewWindow::settle();
        EXPECT_EQ(model->router()->panel(), int(SettingsRouter::ContactSupport));
        EXPECT_TRUE(view->find(QStringLiteral("issue-report-form")));
        // Checked again with the panel open, because a layout that measured only the room left
        // beside it could turn narrow at 1440.
        EXPECT_EQ(model->usesWideLayout(), size.width() >= 1024) << "the open panel does not flip the layout";
        EXPECT_TRUE(view->save(QStringLiteral("settings-contact-support-%1-%2.png").arg(QLatin1String(theme)).arg(size.width())));
    }
    environment.theme.setPreference(QStringLiteral("light"));
}

// "Manage banks" lands on the data category with its bank list at the top of the page, and a
// scroll of the person's own lets the list go.
TEST(SettingsPageView, TheBankLinkScrollsToTheBankList)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    const fenlark::testing::ViewWarnings warnings;
    Page page;
    // The link is left with the navigator before the page exists, so the page has to pick it up as
    // it starts.
    page.shellObject->navigator()->setPendingLink(settingsLink::banks());
    auto view = page.show(QSize(960 - 240, 640));
    SettingsPageModel *model = page.model(*view);
    ASSERT_TRUE(model);
    QuickViewWindow::settle();
    EXPECT_EQ(model->categoryKey(), QStringLiteral("data"));
    QQuickItem *scroller = view->find(QStringLiteral("settings-scroller"));
    QQuickItem *banks = view->find(QStringLiteral("settings-banks-section"));
    ASSERT_TRUE(scroller && banks);
    const qreal contentY = scroller->property("contentY").toReal();
    // The largest position the page can scroll to, at which the end of its content meets the foot
    // of the scroller.
    const qreal furthest = scroller->property("contentHeight").toReal() - scroller->height();
    EXPECT_GT(contentY, 0);
    // Either result is right, depending on how much lies below the list. A list 700 points down
    // the content wants a position of 684, which puts it 16 below the top; if the page can go no
    // further than 600, it must stand at 600 instead.
    EXPECT_TRUE(std::abs(banks->mapToItem(scroller, QPointF()).y() - 16) < 1 || std::abs(contentY - furthest) < 1)
        << "the list's top a page margin below the top, or the page scrolled as far as it goes";
    EXPECT_TRUE(view->save(QStringLiteral("settings-banks-link-light-960.png")));

    // Moves the page as a person's scroll would. The model must then forget the section, or the
    // page could be pulled back to the bank list.
    scroller->setProperty("contentY", 0);
    EXPECT_TRUE(model->scrollSection().isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The tag rows made below `item`, by their tag ids.
void collectTagRows(const QQuickItem *item, QStringList &ids)
{
    // A row's object name is this prefix followed by its tag id, so "settings-tag-row-t0" gives
    // "t0".
    const QString prefix = QStringLiteral("settings-tag-row-");
    for (const QQuickItem *child : item->childItems()) {
        if (child->objectName().startsWith(prefix))
            ids << child->objectName().mid(prefix.size());
        // Goes on below each child, matching or not, since the rows may lie at any depth. The item
        // that the search starts from is not itself checked.
        collectTagRows(child, ids);
    }
}
// Walks the whole window without asking whether an item is visible, so rows that were made but lie
// out of sight are counted too.
QStringList madeTagRows(const QuickViewWindow &view)
{
    QStringList ids;
    collectTagRows(view.window.contentItem(), ids);
    return ids;
}

// Hundreds of tags: the category makes only the rows the page shows, and the page still scrolls
// down to the last tag, which is then made where it is shown.
TEST(SettingsPageView, TheTagsCategoryMakesOnlyTheRowsInView)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    const fenlark::testing::ViewWarnings warnings;
    Page page;
    page.s.h.signInAndArm();
    auto view = page.show(QSize(960 - 240, 640));
    SettingsPageModel *model = page.model(*view);
    ASSERT_TRUE(model);
    // Builds a JSON array of 500 tags, with a comma before each but the first: t0 is "Tag 0" and
    // t499 is "Tag 499".
    std::string tags = "[";
    for (int i = 0; i < 500; ++i)
        tags += (i ? "," : "") + std::string(R"({"_id":"t)") + std::to_string(i) + R"(","name":"Tag )" + std::to_string(i)
            + R"(","color":"#3B82F6"})";
    page.s.send("tags:getTags", tags + "]");
    model->selectCategory(QStringLiteral("tags"));
    page.s.pump();
    QuickViewWindow::settle();
    const QStringList first = madeTagRows(*view);
    EXPECT_TRUE(first.contains(QStringLiteral("t0")));
    // A loose bound on purpose: at 52 points or more a row, a 640-point window holds about twelve,
    // and 60 leaves room for rows made a little ahead while still far from 500.
    EXPECT_LT(first.size(), 60) << "of 500";

    QQuickItem *scroller = view->find(QStringLiteral("settings-scroller"));
    QQuickItem *rows = view->find(QStringLiteral("settings-tags-rows"));
    ASSERT_TRUE(scroller && rows);
    // 500 rows of 52 points are 26000. The list must claim the height of the rows it has not made,
    // or the page could not be scrolled to the last of them.
    EXPECT_GT(rows->height(), 500 * 52) << "as tall as every row";
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QuickViewWindow::settle();
    // Drawn once, so that the list has laid out its rows where the page now is.
    EXPECT_TRUE(view->save(QStringLiteral("settings-tags-scrolled-to-the-end-light-960.png")));
    QQuickItem *last = view->find(QStringLiteral("settings-tag-row-t499"));
    ASSERT_TRUE(last) << madeTagRows(*view).join(QLatin1Char(' ')).toStdString();
    // The last row's lower edge as seen in the scroller; it must lie within the scroller's height,
    // which means that the end of the list is really on screen.
    const qreal foot = last->mapToItem(scroller, QPointF(0, last->height())).y();
    EXPECT_GT(foot, 0);
    EXPECT_LE(foot, scroller->height());
    // Rows scrolled far out of sight are given up again, so the count stays low at the end of the
    // list as well as at the start.
    EXPECT_FALSE(madeTagRows(*view).contains(QStringLiteral("t0")));
    EXPECT_LT(madeTagRows(*view).size(), 60);

    // A row opened for editing halfway down grows in place: it and the rows around it stay
    // where they were, and the last row is still reached.
    scroller->setProperty("contentY", rows->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF(0, rows->height() / 2)).y());
    QuickViewWindow::settle();
    EXPECT_TRUE(view->save(QStringLiteral("settings-tags-halfway-light-960.png")));
    // Halfway through 500 rows is the top of t250, so t252 stands about two rows below the top,
    // with rows above and below it in view.
    QQuickItem *middle = view->find(QStringLiteral("settings-tag-row-t252"));
    ASSERT_TRUE(middle) << madeTagRows(*view).join(QLatin1Char(' ')).toStdString();
    const qreal before = middle->mapToItem(scroller, QPointF()).y();
    // Searched for inside this row, because the other rows may have an edit button of the same
    // name.
    view->click(view->find(QStringLiteral("settings-tag-edit"), middle));
    QuickViewWindow::settle();
    EXPECT_TRUE(view->save(QStringLiteral("settings-tags-editing-halfway-light-960.png")));
    ASSERT_TRUE(view->find(QStringLiteral("settings-tag-rename"), middle));
    EXPECT_NEAR(middle->mapToItem(scroller, QPointF()).y(), before, 1);
    QQuickItem *next = view->find(QStringLiteral("settings-tag-row-t253"));
    ASSERT_TRUE(next);
    // The row below must begin one point under the edited row's new foot. If the edited row stands
    // at 100 and has grown to 120 high, the next starts at 221.
    EXPECT_NEAR(next->mapToItem(scroller, QPointF()).y(), middle->mapToItem(scroller, QPointF(0, middle->height())).y() + 1, 1);
    // Reads the content height again, since the open row has made the page taller than it was at
    // the first scroll to the end.
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QuickViewWindow::settle();
    EXPECT_TRUE(view->save(QStringLiteral("settings-tags-end-while-editing-light-960.png")));
    // Found afresh, as the row seen at the first visit may have been destroyed when the page
    // scrolled back to the middle.
    last = view->find(QStringLiteral("settings-tag-row-t499"));
    ASSERT_TRUE(last);
    // Measured within the list, not the scroller: the foot of the last row must meet the list's
    // own height, so that the open row leaves neither a gap at the end nor a row cut off.
    EXPECT_NEAR(last->mapToItem(rows, QPointF(0, last->height())).y(), rows->height(), 1) << "the list ends with its last row";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::settings
