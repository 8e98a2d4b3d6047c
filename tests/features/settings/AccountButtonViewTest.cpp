// The sidebar with its account button in a window: the profile picture loaded over the network
// (served here by an in-process network stand-in), the initials when there is none or it fails,
// in light and dark. Renders are left in the build folder to be looked at.
#include "../../backend/facade/StoreHarness.h"
#include "platform/core/Clock.h"
#include "support/FakeTimers.h"
#include "support/QuickItemSearch.h"
#include "support/QuickViewEnvironment.h"

#include "features/settings/store/SettingsStore.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "shell/AuthenticatedShell.h"
#include "support/StateWait.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;

// A reply with fixed bytes, or a 404 without them.
class CannedReply : public QNetworkReply
{
public:
    // The reply is open for reading at once, but its outcome comes from a zero timer, after
    // createRequest has returned. Signals emitted in the constructor would reach nobody, as the
    // caller can connect only once it holds the reply. The reply is the timer's context, so
    // deleting it early also drops the callback.
    CannedReply(const QNetworkRequest &request, QByteArray body, QObject *parent)
        : QNetworkReply(parent)
        , m_body(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
        QTimer::singleShot(0, this, [this] {
            // An empty body stands for a missing address, so no separate status is passed in.
            if (m_body.isEmpty()) {
                setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 404);
                setError(ContentNotFoundError, QStringLiteral("not found"));
                Q_EMIT errorOccurred(ContentNotFoundError);
            } else {
                setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
                setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
                setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
                // The headers are set before metaDataChanged, and that comes before readyRead, so
                // a listener finds status, type and length when it is told of them.
                Q_EMIT metaDataChanged();
                Q_EMIT readyRead();
            }
            // Marked finished before the signal, so a slot that asks isFinished() gets true. Both
            // outcomes end here, the 404 as well.
            setFinished(true);
            Q_EMIT finished();
        });
    }
    // QNetworkReply leaves abort pure virtual, so a body is needed. Nothing is in flight to be
    // cancelled.
    void abort() override {}
    // The unread rest of the body plus what QIODevice has already buffered. With 500 bytes of
    // which 200 were read, the body's share is 300.
    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Copies at most what is left: with 300 bytes left and room for 1024, n is 300 and the
        // offset moves to the end.
        const qint64 n = std::min(maxSize, qint64(m_body.size()) - m_offset);
        // A read past the end gives 0, meaning no more data for now, while a reply that had no
        // body gives -1, the error value of QIODevice.
        if (n <= 0)
            return m_body.isEmpty() ? -1 : 0;
        std::memcpy(data, m_body.constData() + m_offset, std::size_t(n));
        m_offset += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

// Serves one picture at https://avatar.test/ada.png; every other address is missing.
class PictureNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    // Answers in process, whatever the operation; CannedReply reports a GET in each case. The
    // manager is the reply's parent, so a reply nobody deletes goes with it.
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        // A picture kept in the address is read from it, as without this network.
        if (request.url().scheme() == QLatin1String("data"))
            return QNetworkAccessManager::createRequest(operation, request, data);
        // Stays empty unless the address matches, which CannedReply turns into the 404.
        QByteArray body;
        if (request.url() == QUrl(QStringLiteral("https://avatar.test/ada.png")))
            body = picture();
        return new CannedReply(request, body, this);
    }

public:
    // Warm stripes, so a drawn picture is easy to tell from the initials' plain fill.
    static QByteArray picture()
    {
        // A new QImage has undefined pixels. The two bands of 48 rows cover its 96 rows
        // completely, so no stray pixel gets into the PNG.
        QImage image(96, 96, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 96, 48, QColor(0xF5, 0x9E, 0x0B));
        painter.fillRect(0, 48, 96, 48, QColor(0xDC, 0x26, 0x26));
        // Painting is ended before the image is encoded, so nothing is still pending on it.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

class PictureNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    // The QML engine may call this from more than one thread, such as its image loader's. It keeps
    // no state, and the manager belongs to the given parent.
    QNetworkAccessManager *create(QObject *parent) override { return new PictureNetwork(parent); }
};

// The parameter is true for the dark theme and false for the light one. A test calls show() first,
// since the other helpers search or grab the window that it fills.
class AccountButtonView : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite()
    {
        // The engine does not take ownership of the factory and is shared beyond this suite, hence
        // the static. It is set before a test creates any item, because a network manager the
        // engine already has would not be replaced.
        static PictureNetworkFactory factory;
        Environment::get().engine->setNetworkAccessManagerFactory(&factory);
    }

    // Builds the scene from the bottom up: theme, settings store, shell, then the sidebar bound to
    // that shell. The last pump lets the queries made by the new items reach the harness, so a
    // test can count or answer them straight away.
    void show(bool dark, bool collapsed = false)
    {
        Environment::get().theme.setPreference(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        // The settings store also serves as the account store. It is registered before the shell
        // is handed the registry.
        features.setAccountStore(features.addPageStore(settingsStoreDescriptor(fenlark::platform::systemClock())));
        shell::AuthenticatedShell::Dependencies d;
        d.backend = s.h.facade.get();
        d.features = &features;
        // The session's stores warm up on a timer: never while these views are checked, however slow the machine.
        d.timers = std::make_shared<fenlark::testing::FakeTimers>();
        shellObject = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        shellObject->setSidebarCollapsed(collapsed);
        QQmlComponent component(Environment::get().engine);
        // The shell is a required property, so it has to be given while the item is created;
        // setting it afterwards would fail the creation.
        component.setData(R"(
            import QtQuick
            import Fenlark.Shell
            Item {
                required property AuthenticatedShell shell
                WebSidebar { shell: parent.shell; height: parent.height }
            })",
                          QUrl());
        // The caller owns the created object, so root takes it. A failed creation or a root that
        // is no item leaves root null, and the next check prints the component's error.
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("shell"), QVariant::fromValue(shellObject.get())}})));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window.resize(320, 420);
        // This sets the visual parent only; ownership stays with root.
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(320, 420));
        window.show();
        // A fatal assertion returns from the function it stands in, which is why this helper and
        // the ones like it return void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        s.pump();
    }

    // Looks below the given item, or in the whole window when that is null. So avatarPicture()
    // searches the whole window if the account button itself is not found.
    QQuickItem *named(const QString &name, QQuickItem *from = nullptr) const
    {
        return fenlark::testing::findItem(from ? from : window.contentItem(), name);
    }
    QQuickItem *avatarPicture() const { return named(QStringLiteral("account-avatar-picture"), named(QStringLiteral("sidebar-account"))); }
    QQuickItem *avatarInitials() const { return named(QStringLiteral("account-avatar-initials"), named(QStringLiteral("sidebar-account"))); }

    // Waits until the picture has loaded or failed.
    void settlePicture()
    {
        // Any status but loading ends the wait, the 0 of an Image without a source included. That
        // is why the tests check the exact status afterwards.
        ASSERT_TRUE(fenlark::testing::waitUntil([&] { return avatarPicture()->property("status").toInt() != 2 /* Image.Loading */; }));
        // A few rounds of the event loop let work queued by the status change run, such as
        // bindings that show or hide the initials.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void save(const char *name)
    {
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        // The folder macro is joined to the slash by the preprocessor's literal concatenation, so
        // it must be defined as a quoted string.
        image.save(QStringLiteral(SETTINGS_RENDER_DIR "/") + QString::fromLatin1(name), "PNG");
    }

    // The menu opens in a window of its own.
    void saveMenu(const char *name)
    {
        // The menu's window is found by elimination: the first visible Quick window that is not
        // the one under test.
        const auto windows = QGuiApplication::topLevelWindows();
        for (QWindow *w : windows) {
            auto *menu = qobject_cast<QQuickWindow *>(w);
            if (menu && menu != &window && menu->isVisible()) {
                // A window can be visible before it is exposed, and a grab taken then may have no
                // frame to show.
                ASSERT_TRUE(fenlark::testing::waitUntil([&] { return menu->isExposed(); }));
                menu->grabWindow().save(QStringLiteral(SETTINGS_RENDER_DIR "/") + QString::fromLatin1(name), "PNG");
                return;
            }
        }
        ADD_FAILURE() << "no menu window";
    }

    // Members are destroyed in reverse order: the items in root go first, then the window, then
    // the shell they are bound to, and last the registry and the harness that the shell points to.
    // Reordering them would leave bindings with a dead shell.
    backend::testing::StoreHarness s;
    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shellObject;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

TEST_P(AccountButtonView, TheProfilePictureReplacesTheInitialsOnceLoaded)
{
    const bool dark = GetParam();
    show(dark);
    // Nothing but show() has run yet, so the one query comes from the shown button. A second one
    // would mean that it was bound twice.
    EXPECT_EQ(s.queries("users:getCurrentProfile"), 1u) << "the button bound its own store when shown";
    s.send("users:getCurrentProfile", R"({"name":"Ada Lovelace","profilePictureUrl":"https://avatar.test/ada.png"})");
    settlePicture();
    EXPECT_EQ(avatarPicture()->property("status").toInt(), 1 /* Image.Ready */);
    EXPECT_FALSE(avatarInitials()->isVisible());
    save(dark ? "account-button-picture-dark.png" : "account-button-picture-light.png");
}

// The photo chosen in the app is kept in the profile as a data address.
TEST_P(AccountButtonView, APictureKeptInTheProfileReplacesTheInitials)
{
    const bool dark = GetParam();
    show(dark);
    // Base64 has no quotes or backslashes, so the picture can be put into the JSON text without
    // escaping.
    s.send("users:getCurrentProfile", R"({"name":"Ada Lovelace","profilePictureUrl":"data:image/png;base64,)"
                                          + PictureNetwork::picture().toBase64().toStdString() + R"("})");
    settlePicture();
    EXPECT_EQ(avatarPicture()->property("status").toInt(), 1 /* Image.Ready */);
    EXPECT_FALSE(avatarInitials()->isVisible());
    save(dark ? "account-button-kept-picture-dark.png" : "account-button-kept-picture-light.png");
}

TEST_P(AccountButtonView, APictureThatFailsShowsTheInitials)
{
    const bool dark = GetParam();
    // The dark run also collapses the sidebar, so the two runs together cover both widths. The
    // render's name says so.
    show(dark, dark);
    // The address comes under imageUrl here, not profilePictureUrl, so the fallback key is covered
    // too. PictureNetwork answers it with a 404.
    s.send("users:getCurrentProfile", R"({"name":"Bob Stone","imageUrl":"https://avatar.test/missing.png"})");
    settlePicture();
    EXPECT_EQ(avatarPicture()->property("status").toInt(), 3 /* Image.Error */);
    EXPECT_TRUE(avatarInitials()->isVisible());
    EXPECT_EQ(shellObject->accountInitials(), QStringLiteral("BS"));
    save(dark ? "account-button-initials-collapsed-dark.png" : "account-button-initials-light.png");
}

TEST_P(AccountButtonView, TheSwitchFlipsTheShownAppearanceAndTellsTheServer)
{
    const bool dark = GetParam();
    show(dark);
    // The theme is shared by the whole environment. The flip made here does not leak into later
    // tests, because show() sets the preference again.
    auto &theme = Environment::get().theme;
    QMetaObject::invokeMethod(named(QStringLiteral("sidebar-account")), "toggleTheme");
    s.pump();
    EXPECT_EQ(theme.preference(), dark ? QStringLiteral("light") : QStringLiteral("dark"));
    // Fatal, as the next statement dereferences the recorded call.
    ASSERT_TRUE(s.h.call("users:setThemePreference"));
    EXPECT_EQ(s.h.call("users:setThemePreference")->args,
              dark ? R"({"themePreference":"light"})" : R"({"themePreference":"dark"})");
}

TEST_P(AccountButtonView, TheOpenMenuKeepsWhatItShowedWhenItOpened)
{
    show(GetParam());
    s.send("users:getCurrentProfile", R"({"name":"Ada Lovelace"})");
    QQuickItem *button = named(QStringLiteral("sidebar-account"));
    QMetaObject::invokeMethod(button, "openMenu");
    // Opening need not be over when the call returns, so the property is polled.
    ASSERT_TRUE(fenlark::testing::waitUntil([&] { return button->property("isMenuOpen").toBool(); }));
    EXPECT_EQ(button->property("menuName").toString(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(button->property("menuInitials").toString(), QStringLiteral("AL"));
    saveMenu(GetParam() ? "account-menu-dark.png" : "account-menu-light.png");

    // The shell takes the new name at once, while the button keeps the copy it made on opening.
    s.send("users:getCurrentProfile", R"({"name":"Grace Hopper"})");
    EXPECT_EQ(shellObject->accountName(), QStringLiteral("Grace Hopper"));
    EXPECT_EQ(button->property("menuName").toString(), QStringLiteral("Ada Lovelace")) << "held while open";

    QMetaObject::invokeMethod(button, "openMenu"); // a second click closes it
    ASSERT_TRUE(fenlark::testing::waitUntil([&] { return !button->property("isMenuOpen").toBool(); }));
    QMetaObject::invokeMethod(button, "openMenu");
    ASSERT_TRUE(fenlark::testing::waitUntil([&] { return button->property("isMenuOpen").toBool(); }));
    EXPECT_EQ(button->property("menuName").toString(), QStringLiteral("Grace Hopper")) << "taken again on opening";
    // Closes the menu, so its window is not left open when the fixture is torn down.
    QMetaObject::invokeMethod(button, "openMenu");
}

// Bool() gives false, then true, and the names make the cases end in Light and Dark instead of 0
// and 1.
INSTANTIATE_TEST_SUITE_P(Themes, AccountButtonView, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace fenlark::settings
