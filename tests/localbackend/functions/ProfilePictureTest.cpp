// The profile picture over loopback as the demo household's owner and viewer and as the owner of
// the household next door: only a PNG or JPEG of at most 256 pixels a side and 192 KB is kept,
// told apart by its header; it is the caller's own and reaches their household's member list,
// not the neighbours'; removing it leaves none.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// High byte first, as both PNG and JPEG store their numbers: 300 is 0x012C and comes out as 01 2C.
// Bits above the low sixteen are masked away.
QByteArray be16(int v)
{
    QByteArray out;
    out.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    return out;
}
// Built from two halves, high one first, so 256 gives 00 00 01 00. The 64-bit parameter lets a
// test pass 0xFFFFFFFF as a positive number.
QByteArray be32(qint64 v) { return be16(int((v >> 16) & 0xFFFF)) + be16(int(v & 0xFFFF)); }

// The signature and the header chunk of a PNG of that size, padded to `bytes`.
QByteArray png(qint64 width, qint64 height, qsizetype bytes = 64)
{
    // The lengths are spelled out because a literal with zero bytes in it would otherwise end
    // early. The 13 is the header's data size: four bytes of width, four of height and the five
    // after them. Four zero bytes stand where the chunk's checksum goes, so what these tests keep
    // is a header, not a picture that could be drawn.
    QByteArray out = QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height)
                     + QByteArray("\x08\x02\x00\x00\x00", 5) + be32(0);
    // The header takes 33 bytes, so the default of 64 adds 31 zeros; a `bytes` below 33 leaves the
    // header as it is rather than cutting it.
    out.append(QByteArray(std::max<qsizetype>(0, bytes - out.size()), '\0'));
    return out;
}

// A JPEG with an application segment before its frame header (baseline or progressive).
QByteArray jpeg(int width, int height, int frame = 0xC0)
{
    // A JPEG segment's length counts its own two bytes, hence 16 for the 14 that follow. A reader
    // has to step over this segment to reach the frame header.
    const QByteArray app = QByteArray("\xFF\xE0", 2) + be16(16) + QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // The length 17 is 2 for itself, 1 for the sample depth, 2 and 2 for the sides, 1 for the
    // component count and 9 for three components. Height comes before width here, the reverse of
    // PNG, so swapped reads would show in the 100 by 300 case.
    const QByteArray sof = QByteArray("\xFF", 1) + char(frame) + be16(17) + char(8) + be16(height) + be16(width) + char(3)
                           + QByteArray(9, '\x11');
    return QByteArray("\xFF\xD8", 2) + app + sof + QByteArray("\xFF\xDA\0\x02\xFF\xD9", 6);
}

QString base64(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

// Each person exists twice: as an id, for looking straight into the store, and as a signed-in
// client, for going through the server. Two share the demo household and the third owns the other
// one.
class ProfilePictureTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // Writes the user first, because the membership row needs the id the store hands out. The
        // first name is the part of the address before the @.
        const auto join = [&](const char *email, const QString &household, const char *role) {
            const QString id = db.insert(s("users"), {{s("email"), s(email)}, {s("firstName"), s(email).section(u'@', 0, 0)}});
            db.insert(s("members"), {{s("householdId"), household}, {s("userId"), id}, {s("role"), s(role)}});
            return id;
        };
        ownerId = join("olive@example.com", demo, "owner");
        viewerId = join("vic@example.com", demo, "viewer");
        neighbourId = join("nell@example.com", other, "owner");
        owner = member(ownerId);
        viewer = member(viewerId);
        neighbour = member(neighbourId);
    }

    // A failed sign-in is recorded but doesn't stop the set-up, since gtest's fatal assertions
    // can't be used in a function that returns a value.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn());
        return m;
    }

    // Two things can go wrong: no answer came (the optional is empty) or the answer was a refusal.
    // Either fails the test and yields an empty object, so callers can go on reading fields from
    // it.
    static QJsonObject ok(const std::optional<LoopbackMember::Result> &result)
    {
        EXPECT_TRUE(result && *result) << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? (**result).toObject() : QJsonObject();
    }

    // Reads the store directly, so a test sees what was written and not what a query makes of it.
    // The user must exist; a missing or null picture reads as an empty string.
    QString picture(const QString &userId) { return backend->store().get(s("users"), userId)->value(s("profilePictureUrl")).toString(); }

    // The pictures of the members `who` sees in their household's list, by user.
    QHash<QString, QString> memberPictures(LoopbackMember &who)
    {
        // A member without a picture still gets an entry, with an empty string. So contains()
        // tells whether someone is in the list, and value() whether they have a picture.
        QHash<QString, QString> out;
        for (const auto &m : ok(who.query("team:getTeamOverview")).value(s("members")).toArray())
            out.insert(m.toObject().value(s("clerkUserId")).toString(), m.toObject().value(s("imageUrl")).toString());
        return out;
    }

    QString ownerId, viewerId, neighbourId;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

TEST_F(ProfilePictureTest, OnlyASmallPngOrJpegIsKept)
{
    struct Case {
        const char *what;
        QString image;
        const char *code; // "" when kept
        const char *mime;
    };
    // Eight signature bytes and four length bytes put the chunk's name at offset 12, so 13 is its
    // second letter.
    QByteArray damaged = png(64, 64);
    damaged[13] = 'x'; // "IxDR"
    // Each limit is tried from both sides or just past it: 256 pixels pass and 257 don't, and 193
    // KB is 1 KB over. The four-billion case would read as -1 in a signed 32-bit number, yet must
    // count as too large, not as invalid. The cut at 20 bytes falls right after the width.
    const Case cases[] = {
        {"a PNG of 256 by 256", base64(png(256, 256)), "", "image/png"},
        {"a baseline JPEG of 64 by 48", base64(jpeg(64, 48)), "", "image/jpeg"},
        {"a progressive JPEG of 256 by 1", base64(jpeg(256, 1, 0xC2)), "", "image/jpeg"},
        {"a PNG of 257 pixels wide", base64(png(257, 10)), "PICTURE_TOO_LARGE", ""},
        {"a JPEG of 300 pixels high", base64(jpeg(100, 300)), "PICTURE_TOO_LARGE", ""},
        {"a PNG of four billion pixels a side", base64(png(0xFFFFFFFFLL, 0xFFFFFFFFLL)), "PICTURE_TOO_LARGE", ""},
        {"a small PNG of 193 KB", base64(png(16, 16, 193 * 1024)), "PICTURE_TOO_LARGE", ""},
        {"a PNG of no pixels", base64(png(0, 12)), "INVALID_PICTURE", ""},
        {"a GIF", base64(QByteArray("GIF89a\x10\0\x10\0", 10)), "INVALID_PICTURE", ""},
        {"a PNG with a damaged header", base64(damaged), "INVALID_PICTURE", ""},
        {"a PNG cut off in its header", base64(png(16, 16).left(20)), "INVALID_PICTURE", ""},
        {"a JPEG without a frame header", base64(QByteArray("\xFF\xD8\xFF\xDA\0\x02\xFF\xD9", 8)), "INVALID_PICTURE", ""},
        {"a JPEG whose segment runs past its end", base64(QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF", 6)), "INVALID_PICTURE", ""},
        {"text that is not base64", s("not a picture!"), "INVALID_PICTURE", ""},
        {"base64 broken over lines", base64(png(16, 16)).insert(8, u'\n'), "INVALID_PICTURE", ""},
        {"nothing", QString(), "INVALID_PICTURE", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each case, or the picture kept by an earlier one would still be there
        // when a refusal is checked to have stored nothing.
        backend->store().patch(s("users"), ownerId, {{s("profilePictureUrl"), QJsonValue::Null}});
        const auto result = owner->mutate("users:setProfilePicture", {{s("image"), c.image}});
        // An empty code has the terminating zero as its first character, which is false, so the
        // kept cases skip this branch.
        if (*c.code) {
            EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code));
            EXPECT_FALSE(LoopbackMember::refusalSentence(result).isEmpty());
            EXPECT_TRUE(picture(ownerId).isEmpty());
            continue;
        }
        EXPECT_TRUE(ok(result).value(s("success")).toBool());
        // The stored URL holds the very base64 that was sent, and its type comes from the bytes,
        // as the call passes none.
        EXPECT_EQ(picture(ownerId), s("data:%1;base64,%2").arg(s(c.mime), c.image));
    }
    // Larger than any picture: refused by its size, not by the argument's shape.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("users:setProfilePicture", {{s("image"), QString(400'000, u'A')}})),
              s("PICTURE_TOO_LARGE"));
}

TEST_F(ProfilePictureTest, APictureIsTheCallersOwnAndShownToTheirHouseholdOnly)
{
    // Three different images, so that one person's picture turning up under another's name can't
    // pass unnoticed.
    const QString ownerPicture = base64(png(128, 128)), viewerPicture = base64(jpeg(32, 32)), neighbourPicture = base64(png(8, 8));
    // Viewers read the household, but their profile is theirs to change.
    EXPECT_TRUE(ok(owner->mutate("users:setProfilePicture", {{s("image"), ownerPicture}})).value(s("success")).toBool());
    EXPECT_TRUE(ok(viewer->mutate("users:setProfilePicture", {{s("image"), viewerPicture}})).value(s("success")).toBool());
    EXPECT_TRUE(ok(neighbour->mutate("users:setProfilePicture", {{s("image"), neighbourPicture}})).value(s("success")).toBool());

    const QString ownerUrl = s("data:image/png;base64,") + ownerPicture;
    EXPECT_EQ(ok(owner->query("users:getCurrentProfile")).value(s("profilePictureUrl")).toString(), ownerUrl);
    EXPECT_EQ(ok(viewer->query("users:getCurrentProfile")).value(s("profilePictureUrl")).toString(), s("data:image/jpeg;base64,") + viewerPicture);

    const auto seenByViewer = memberPictures(*viewer);
    EXPECT_EQ(seenByViewer.value(ownerId), ownerUrl);
    EXPECT_EQ(seenByViewer.value(viewerId), s("data:image/jpeg;base64,") + viewerPicture);
    EXPECT_FALSE(seenByViewer.contains(neighbourId));
    const auto seenByNeighbour = memberPictures(*neighbour);
    // Comparing the whole key list shows that the neighbour sees themselves and no one from the
    // demo household.
    EXPECT_EQ(seenByNeighbour.keys(), QList<QString>{neighbourId});
    EXPECT_EQ(seenByNeighbour.value(neighbourId), s("data:image/png;base64,") + neighbourPicture);

    // Removed, it is gone from the profile and the list; the others keep theirs.
    EXPECT_TRUE(ok(owner->mutate("users:removeProfilePicture")).value(s("success")).toBool());
    // The field must be absent from the profile, not merely empty.
    EXPECT_FALSE(ok(owner->query("users:getCurrentProfile")).contains(s("profilePictureUrl")));
    EXPECT_EQ(memberPictures(*viewer).value(ownerId), QString());
    EXPECT_FALSE(picture(viewerId).isEmpty());
    EXPECT_FALSE(picture(neighbourId).isEmpty());
}

} // namespace
} // namespace fenlark::localbackend
