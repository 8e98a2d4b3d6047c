// The account category's sheets without a window: the password change checked as the service
// checks it and sent once, the service's refusal under its field, and the photo made from a
// picked file, sent, refused and removed; nothing of either where the sign-in service offers it
// not.
#include "../../backend/facade/StoreHarness.h"
#include "support/FakeTimers.h"

#include "features/settings/SettingsFeature.h"
#include "features/settings/account/page/SettingsAccountModel.h"
#include "features/settings/account/rules/ProfilePhoto.h"
#include "features/settings/store/SettingsStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageStoresOwner.h"
#include "shell/ProfileEditor.h"
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace fenlark::settings {
namespace {

using Refusal = shell::ProfileEditor::PasswordRefusal;

// The sign-in service, whose password changes wait for the test to answer them.
class HeldProfile : public shell::ProfileEditor
{
public:
    QString firstName() const override { return QStringLiteral("Ada"); }
    QString lastName() const override { return QStringLiteral("Lovelace"); }
    QString email() const override { return QStringLiteral("ada@example.com"); }
    // Answers at once with no error, unlike changePassword, whose callback is held.
    void rename(const QString &, const QString &, Done done) override { done(std::nullopt); }
    // Both offers follow one flag, so they are switched together.
    bool offersPasswordChange() const override { return offers; }
    bool offersProfilePicture() const override { return offers; }
    // Each call is recorded, even one made while another is pending. The size of sent therefore
    // shows whether the model held back a second change.
    void changePassword(const QString &current, const QString &next, PasswordDone done) override
    {
        sent.emplace_back(current, next);
        pending = std::move(done);
    }
    // Ends the pending change: a refusal fails it, nullopt makes it succeed. The callback is taken
    // out before it runs, so a new change started from within it could store its own callback
    // without losing it. Answering with nothing pending fails the test.
    void answer(std::optional<Refusal> refusal)
    {
        auto done = std::exchange(pending, nullptr);
        ASSERT_TRUE(done);
        done(std::move(refusal));
    }

    // A plain field: a test that changes it must also emit offersChanged, or the model is not
    // told.
    bool offers = true;
    std::vector<std::pair<QString, QString>> sent;
    PasswordDone pending;
};

// A model wired to a real shell and a real settings store, with the backend and the sign-in
// service replaced. When the constructor is done the profile has arrived without a picture
// address, so a test starts with no photo.
struct AccountWorld
{
    AccountWorld()
    {
        // The feature's stores and the profile editor are registered before the shell is given the
        // registry.
        registerSettings(features);
        features.provide<shell::ProfileEditor>(profile);
        shell::AuthenticatedShell::Dependencies d;
        d.backend = s.h.facade.get();
        d.features = &features;
        // Timed work of the shell runs on fake timers, so real time passing during a test does not
        // start it.
        d.timers = std::make_shared<fenlark::testing::FakeTimers>();
        shellObject = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        shellObject->setAccountUser(QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.com"));
        // The organization is switched before the settings store is looked up, because the lookup
        // goes through the session's page stores. The result is dereferenced without a check, so
        // the store has to exist by then.
        shellObject->pageStoresOwner()->switchOrganization(QStringLiteral("org1"));
        shellObject->stores()->find<SettingsStore>()->configure(s.h.facade.get());
        model.setShell(shellObject.get());
        model.setStores(shellObject->stores());
        model.setToaster(&toaster);
        // The pump lets the profile query go out, and the line after it answers that query.
        s.pump();
        s.send("users:getCurrentProfile", R"({"name":"Ada Lovelace","email":"ada@example.com"})");
    }

    // The image argument of the recorded upload, as bare base64 without a data prefix. It is empty
    // when no upload was made.
    std::string sentImage() const
    {
        const auto call = s.h.call("users:setProfilePicture");
        return call ? QJsonDocument::fromJson(QByteArray::fromStdString(call->args)).object().value(QStringLiteral("image")).toString().toStdString()
                    : std::string();
    }

    // The model is declared last and so destroyed first, while the toaster, shell, registry,
    // profile and harness it was connected to still exist.
    backend::testing::StoreHarness s;
    HeldProfile profile;
    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shellObject;
    shell::SettingsToaster toaster;
    SettingsAccountModel model;
};

// The errors the model shows, field by field: current, new, repeated, general.
QStringList errors(const SettingsAccountModel &m)
{
    // Returning the four together lets a test check that the other fields stay empty, not just
    // that one is filled.
    return {m.currentPasswordError(), m.newPasswordError(), m.confirmPasswordError(), m.passwordError()};
}

TEST(AccountModelTest, APasswordIsCheckedAsTheServiceChecksItAndSentOnce)
{
    AccountWorld w;
    ASSERT_TRUE(w.model.canChangePassword());
    EXPECT_EQ(w.model.securityTitle(), QStringLiteral("Change password"));
    // The shown list is in the order of errors(): current, new, repeated, general.
    struct Row
    {
        const char *name;
        QString current, next, confirm;
        QStringList shown;
    };
    const QString good = QStringLiteral("battery staple");
    // Each row breaks one rule. The four emoji are the subtle one: each takes two UTF-16 units, so
    // QString::size() is 8 and would pass a minimum of 8, though there are only 4 characters. The
    // row of 1025 is one above the maximum, and "seven77" is one below the minimum.
    const Row rows[] = {
        {"no current password", QString(), good, good, QStringList{QStringLiteral("Enter your current password."), {}, {}, {}}},
        {"seven characters", QStringLiteral("old one!"), QStringLiteral("seven77"), QStringLiteral("seven77"),
         QStringList{{}, QStringLiteral("Passwords need at least 8 characters."), {}, {}}},
        {"four emoji", QStringLiteral("old one!"), QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600"),
         QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600"), QStringList{{}, QStringLiteral("Passwords need at least 8 characters."), {}, {}}},
        {"1025 characters", QStringLiteral("old one!"), QString(1025, QLatin1Char('p')), QString(1025, QLatin1Char('p')),
         QStringList{{}, QStringLiteral("A password has at most 1024 characters."), {}, {}}},
        {"a repetition that differs", QStringLiteral("old one!"), good, QStringLiteral("battery stapler"),
         QStringList{{}, {}, QStringLiteral("The new passwords don't match."), {}}},
    };
    // The rows share one model, so each also shows that the error of the row before is cleared.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        w.model.changePassword(row.current, row.next, row.confirm);
        EXPECT_EQ(errors(w.model), row.shown);
        EXPECT_FALSE(w.model.isChangingPassword());
    }
    EXPECT_TRUE(w.profile.sent.empty()) << "nothing the service would refuse is sent";

    QSignalSpy saved(&w.model, &SettingsAccountModel::passwordSaved);
    w.model.changePassword(QStringLiteral("old one!"), good, good);
    EXPECT_TRUE(w.model.isChangingPassword());
    // QStringList(4) is a list of four empty strings, not a list holding the text "4": no field
    // shows an error.
    EXPECT_EQ(errors(w.model), QStringList(4));
    // The first change is still unanswered, so this one is dropped and the count stays at 1.
    w.model.changePassword(QStringLiteral("old one!"), good, good);
    EXPECT_EQ(w.profile.sent.size(), 1u) << "one change at a time";

    // The service's refusals stand under the field they are about.
    const std::pair<Refusal, QStringList> refusals[] = {
        {{Refusal::Field::Current, QStringLiteral("The current password is not right.")}, QStringList{QStringLiteral("The current password is not right."), {}, {}, {}}},
        {{Refusal::Field::New, QStringLiteral("A password has at most 1024 characters.")}, QStringList{{}, QStringLiteral("A password has at most 1024 characters."), {}, {}}},
        {{Refusal::Field::None, QStringLiteral("Can't reach the sign-in service. Check your connection and try again.")},
         QStringList{{}, {}, {}, QStringLiteral("Can't reach the sign-in service. Check your connection and try again.")}},
    };
    // Each round refuses the change that is pending and then starts the next, so there is always
    // one to answer. The first round answers the change sent above; the last leaves one pending
    // for the success below.
    for (const auto &[refusal, shown] : refusals) {
        SCOPED_TRACE(refusal.message.toStdString());
        w.profile.answer(refusal);
        EXPECT_FALSE(w.model.isChangingPassword());
        EXPECT_EQ(errors(w.model), shown);
        // A refusal is shown by its field or as the general error, not as a toast too.
        EXPECT_FALSE(w.toaster.hasToast());
        w.model.changePassword(QStringLiteral("old one!"), good, good);
    }
    // Three refusals have been answered by now, and none may count as saved.
    EXPECT_EQ(saved.count(), 0);
    w.profile.answer(std::nullopt);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(w.model.isChangingPassword());
    EXPECT_EQ(errors(w.model), QStringList(4));
    EXPECT_EQ(w.toaster.title(), QStringLiteral("Password changed"));
    EXPECT_FALSE(w.toaster.destructive());
    // The current and the new password are handed over in this order; the repetition is used for
    // the check and goes no further.
    EXPECT_EQ(w.profile.sent.back(), std::make_pair(QStringLiteral("old one!"), good));
}

TEST(AccountModelTest, WhatTheServiceDoesNotOfferIsNeitherShownNorSent)
{
    AccountWorld w;
    w.profile.offers = false;
    // The flag does not announce itself, so the signal is emitted by hand, as a real editor would
    // when its offers change.
    Q_EMIT w.profile.offersChanged();
    EXPECT_FALSE(w.model.canChangePassword());
    EXPECT_FALSE(w.model.canChangePhoto());
    EXPECT_EQ(w.model.securityTitle(), QStringLiteral("Sign-in"));
    EXPECT_EQ(w.model.securityDescription(), QStringLiteral("You sign in with your e-mail address and password."));
    // These three values would pass each check, so the missing offer alone keeps them from being
    // sent. The model itself has to refuse, even if a sheet were still open.
    w.model.changePassword(QStringLiteral("old one!"), QStringLiteral("battery staple"), QStringLiteral("battery staple"));
    EXPECT_TRUE(w.profile.sent.empty());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("me.png"));
    // A real PNG, so the photo is not held back for being unreadable.
    QImage(32, 32, QImage::Format_RGB32).save(file);
    w.model.choosePhoto(QUrl::fromLocalFile(file));
    w.s.pump();
    EXPECT_FALSE(w.s.h.call("users:setProfilePicture"));

    QSignalSpy changed(&w.model, &SettingsAccountModel::changed);
    w.profile.offers = true;
    Q_EMIT w.profile.offersChanged();
    // Both offers come back with one signal, and the model reports one change for it, not one for
    // each.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(w.model.canChangePassword());
    EXPECT_TRUE(w.model.canChangePhoto());
}

// A picture of three bands, red, green and blue from left to right, `width` by `height`.
QImage bands(int width, int height)
{
    // The thirds use integer division: with a width of 90, red covers x from 0 to 29, green 30 to
    // 59 and blue the rest.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, x < width / 3 ? Qt::red : x < 2 * width / 3 ? Qt::green : Qt::blue);
    return image;
}

TEST(AccountModelTest, APhotoIsTheMiddleSquareAtMost256PixelsAsAJpeg)
{
    struct Row
    {
        const char *name;
        QImage image;
        // Side of the square expected in the result, after cropping and any scaling down.
        int side;
        QColor left, middle; // at the kept square's left edge and its centre
    };
    QImage clear(40, 40, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // The crop is centred and as wide as the shorter side. From 1200 by 400 it keeps x from 400 to
    // 799, which is exactly the green band. From 300 by 900 it keeps the full width, so the left
    // edge is red. From 90 by 60 it keeps x from 15 to 74: red up to 29, with green at the centre.
    // The first two are scaled down to 256, while the third stays at 60.
    const Row rows[] = {
        // Its middle square is the green band alone.
        {"a wide photo", bands(1200, 400), 256, Qt::green, Qt::green},
        {"a tall one", bands(300, 900), 256, Qt::red, Qt::green},
        {"a small one, not enlarged", bands(90, 60), 60, Qt::red, Qt::green},
        {"a clear one, on white", clear, 40, Qt::white, Qt::white},
    };
    // JPEG is lossy and scaling blends neighbouring pixels, so each channel may be off by up to
    // 39.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto bytes = ProfilePhoto::fromImage(row.image);
        ASSERT_TRUE(bytes) << bytes.error().toStdString();
        // A JPEG stream begins with these two bytes, so a PNG passed through unchanged would fail
        // here.
        EXPECT_TRUE(bytes->startsWith("\xFF\xD8"));
        EXPECT_LE(bytes->size(), ProfilePhoto::kMostBytes);
        const QImage kept = QImage::fromData(*bytes, "JPEG");
        // Fatal, because the pixel checks below use coordinates derived from this side.
        ASSERT_EQ(kept.size(), QSize(row.side, row.side));
        // Sampled one pixel in from the edge, at half height: (1, 128) for a side of 256.
        EXPECT_TRUE(near(kept.pixelColor(1, row.side / 2), row.left)) << kept.pixelColor(1, row.side / 2).name().toStdString();
        EXPECT_TRUE(near(kept.pixelColor(row.side / 2, row.side / 2), row.middle));
    }
    // A null image gives an error instead of an empty photo.
    EXPECT_FALSE(ProfilePhoto::fromImage(QImage()));
}

TEST(AccountModelTest, APickedFileIsSentAsThePhotoAndItsRefusalShown)
{
    AccountWorld w;
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("me.png"));
    ASSERT_TRUE(bands(900, 600).save(photo));
    // The name says PNG but the content is text, so the file has to be judged by reading it, not
    // by its extension.
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    {
        // The inner scope closes the file, and so writes it out, before the model reads it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    struct Row
    {
        const char *name;
        QString file;
        const char *error;
    };
    const Row unread[] = {
        {"a file that is not a picture", text, "That file isn't a picture Fenlark can read. Choose a PNG or JPEG image."},
        {"a file that is not there", folder.filePath(QStringLiteral("gone.jpg")), "That file can't be opened."},
    };
    // Either file fails before anything is sent, and the two failures have different texts.
    for (const Row &row : unread) {
        SCOPED_TRACE(row.name);
        w.model.choosePhoto(QUrl::fromLocalFile(row.file));
        w.s.pump();
        EXPECT_EQ(w.model.photoError(), QString::fromLatin1(row.error));
        EXPECT_FALSE(w.s.h.call("users:setProfilePicture"));
    }

    // The error of the last unreadable file must go as soon as a new photo is chosen, and the
    // model is busy from this call on, before the pump brings the upload to the backend.
    w.model.choosePhoto(QUrl::fromLocalFile(photo));
    EXPECT_TRUE(w.model.isChangingPhoto());
    EXPECT_EQ(w.model.photoError(), QString());
    w.s.pump();
    // Undoes the upload step by step: base64 to bytes, bytes to a JPEG. The 900 by 600 file has a
    // middle square of 600, which is scaled down to 256.
    const QImage sent = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(w.sentImage())), "JPEG");
    EXPECT_EQ(sent.size(), QSize(256, 256));
    // The service's message is shown as it came, and the refusal frees the model for another try.
    w.s.refuseWith("users:setProfilePicture", "PICTURE_TOO_LARGE", "A profile picture is at most 256 by 256 pixels and 192 KB.");
    EXPECT_FALSE(w.model.isChangingPhoto());
    EXPECT_EQ(w.model.photoError(), QStringLiteral("A profile picture is at most 256 by 256 pixels and 192 KB."));

    w.model.choosePhoto(QUrl::fromLocalFile(photo));
    w.s.pump();
    w.s.reply("users:setProfilePicture", R"({"success":true})");
    EXPECT_EQ(w.model.photoError(), QString());
    // A successful upload alone does not set the photo. It counts once the profile query delivers
    // its address, so the profile stays the one source of what is shown.
    EXPECT_FALSE(w.model.hasPhoto()) << "until the profile brings it";
    // The upload carried bare base64, so the data prefix is added to make an address of it.
    const std::string url = "data:image/jpeg;base64," + w.sentImage();
    w.s.send("users:getCurrentProfile", R"({"name":"Ada Lovelace","profilePictureUrl":")" + url + R"("})");
    EXPECT_TRUE(w.model.hasPhoto());

    // Removing shares the busy flag with choosing, so a removal under way also reads as a photo
    // being changed.
    w.model.removePhoto();
    EXPECT_TRUE(w.model.isChangingPhoto());
    w.s.pump();
    w.s.reply("users:removeProfilePicture", R"({"success":true})");
    EXPECT_FALSE(w.model.isChangingPhoto());
    EXPECT_EQ(w.model.photoError(), QString());
}

} // namespace
} // namespace fenlark::settings
