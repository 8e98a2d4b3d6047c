/*
 * Checks the images drawn for ids made of a set, an icon name, an optional stroke variant and an
 * optional colour after a slash. request() asks a new provider each time, so no state passes
 * between calls. Weight and tint are judged by total alpha and by the most opaque pixel, which
 * spares the tests a comparison with stored pictures.
 */
#include "ui/IconImageProvider.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using fenlark::ui::IconImageProvider;

namespace {

// The default requested size is an invalid QSize, which stands for no size given. A caller that
// does not care about the reported size passes null, and a local takes its place.
QImage request(const QString &id, QSize requested = {}, QSize *size = nullptr)
{
    IconImageProvider provider;
    QSize ignored;
    return provider.requestImage(id, size ? size : &ignored, requested);
}

// Sum of alpha over the image: how much ink the icon puts down.
qint64 ink(const QImage &image)
{
    // Colour plays no part in the sum. A fully opaque 24 by 24 image would give 24 * 24 * 255 =
    // 146,880.
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum;
}

// The colour of the most opaque pixel, un-premultiplied.
QColor strongestColor(const QImage &image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    // Starts at alpha 0, so a fully clear image gives transparent black. Among equally opaque
    // pixels the first one wins.
    QRgb best = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qAlpha(plain.pixel(x, y)) > qAlpha(best))
                best = plain.pixel(x, y);
    // fromRgba keeps the alpha; building a QColor directly from the QRgb would make it opaque.
    return QColor::fromRgba(best);
}

TEST(IconImageProviderTest, KnownIconRendersAtTheRequestedSize)
{
    QSize size;
    const QImage image = request(QStringLiteral("lucide.wallet"), QSize(24, 24), &size);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(24, 24));
    EXPECT_EQ(size, QSize(24, 24));
    EXPECT_GT(ink(image), 0);
    EXPECT_LT(ink(image), 24 * 24 * 255) << "an outline icon leaves most of its box empty";
}

TEST(IconImageProviderTest, SizeDefaultsTo24AndFollowsOneGivenSide)
{
    EXPECT_EQ(request(QStringLiteral("lucide.wallet")).size(), QSize(24, 24));
    // A side of 0 takes the length of the other one.
    EXPECT_EQ(request(QStringLiteral("lucide.wallet"), QSize(48, 0)).size(), QSize(48, 48));
    EXPECT_EQ(request(QStringLiteral("lucide.wallet"), QSize(0, 16)).size(), QSize(16, 16));
    // Each side stops at 1024. At four bytes a pixel that is 4 MiB, where 100000 by 100000 would
    // need about 40 GB.
    EXPECT_EQ(request(QStringLiteral("lucide.wallet"), QSize(100000, 100000)).size(), QSize(1024, 1024));
}

// The base class is filled first in a braced row, so the leading string is the case's name and the
// second one the suffix.
struct TintCase : NamedCase
{
    const char *suffix;
    QColor expected;
};

class IconTintTest : public ::testing::TestWithParam<TintCase>
{
};

TEST_P(IconTintTest, CurrentColorBecomesTheRequestedColour)
{
    const QImage image = request(QStringLiteral("lucide.wallet") + QLatin1String(GetParam().suffix), QSize(48, 48));
    ASSERT_FALSE(image.isNull());
    const QColor color = strongestColor(image);
    const QColor expected = GetParam().expected;
    // Premultiplied storage rounds translucent channels by one step.
    EXPECT_NEAR(color.red(), expected.red(), 1) << qPrintable(color.name(QColor::HexArgb));
    EXPECT_NEAR(color.green(), expected.green(), 1) << qPrintable(color.name(QColor::HexArgb));
    EXPECT_NEAR(color.blue(), expected.blue(), 1) << qPrintable(color.name(QColor::HexArgb));
    // Alpha has to match exactly. Two overlapping strokes at 0x80 would add up to about 0xC0, so
    // this holds only if the opacity is applied once to the whole icon.
    EXPECT_EQ(color.alpha(), expected.alpha());
}

// An eight-digit colour has its alpha in front: "/800477d9" is alpha 0x80 with the colour 0477d9,
// while the QColor constructor takes alpha last.
INSTANTIATE_TEST_SUITE_P(Colours, IconTintTest, ::testing::Values(
    TintCase{"Default", "", QColor(0, 0, 0)},
    TintCase{"Hex", "/e11d48", QColor(0xe1, 0x1d, 0x48)},
    TintCase{"HeavyUpperCaseHex", ".s22/0477D9", QColor(0x04, 0x77, 0xd9)},
    TintCase{"Named", "/white", QColor(255, 255, 255)},
    TintCase{"TranslucentEvenWhereStrokesOverlap", "/800477d9", QColor(0x04, 0x77, 0xd9, 0x80)}),
    CaseName{});

TEST(IconImageProviderTest, StrokeVariantsChangeTheWeight)
{
    // The three images share one size, so a difference in ink comes from the stroke alone.
    const qint64 light = ink(request(QStringLiteral("lucide.wallet.s19"), QSize(96, 96)));
    const qint64 normal = ink(request(QStringLiteral("lucide.wallet"), QSize(96, 96)));
    const qint64 heavy = ink(request(QStringLiteral("lucide.wallet.s22"), QSize(96, 96)));
    EXPECT_LT(light, normal);
    EXPECT_LT(normal, heavy);
}

struct RejectCase : NamedCase
{
    const char *id;
};

class IconRejectTest : public ::testing::TestWithParam<RejectCase>
{
};

TEST_P(IconRejectTest, GivesAnEmptyImage)
{
    // Starts out valid, so the last check proves that the provider wrote an invalid size and did
    // not leave the value alone.
    QSize size(1, 1);
    EXPECT_TRUE(request(QString::fromUtf8(GetParam().id), QSize(24, 24), &size).isNull());
    EXPECT_FALSE(size.isValid());
}

// Most ids are one step away from a good one: "s20" lies between two known variants and is not
// rounded to either, and "Wallet" differs by case alone. A name with "../" is refused, not
// followed as a path.
INSTANTIATE_TEST_SUITE_P(Ids, IconRejectTest, ::testing::Values(
    RejectCase{"UnknownName", "lucide.no-such-icon"},
    RejectCase{"UnknownVariant", "lucide.wallet.s20"},
    RejectCase{"NoSet", "wallet"},
    RejectCase{"OtherSet", "sf.wallet"},
    RejectCase{"EmptyName", "lucide."},
    RejectCase{"UpperCase", "lucide.Wallet"},
    RejectCase{"PathOutOfTheIcons", "lucide.../../fonts/Manrope-Regular"},
    RejectCase{"BadColour", "lucide.wallet/not-a-colour"},
    RejectCase{"Empty", ""}),
    CaseName{});

} // namespace
