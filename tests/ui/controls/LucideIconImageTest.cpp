/*
 * Pins the strings LucideIconImage builds and reads: the image name with its stroke suffix, the
 * stroke read back from that suffix, and the image URL that joins the name and a colour.
 */
#include "ui/controls/LucideIconImage.h"

#include <gtest/gtest.h>

using fenlark::ui::LucideIconImage;

namespace {

TEST(LucideIconImage, NamesTheImageOfEachStroke)
{
    EXPECT_EQ(LucideIconImage::imageName(QStringLiteral("more-horizontal"), LucideIconImage::Standard),
              QStringLiteral("lucide.more-horizontal"));
    EXPECT_EQ(LucideIconImage::imageName(QStringLiteral("more-horizontal"), LucideIconImage::Light),
              QStringLiteral("lucide.more-horizontal.s19"));
    EXPECT_EQ(LucideIconImage::imageName(QStringLiteral("more-horizontal"), LucideIconImage::Heavy),
              QStringLiteral("lucide.more-horizontal.s22"));
}

TEST(LucideIconImage, ReadsAStrokeOnlyFromItsExactSuffix)
{
    EXPECT_EQ(LucideIconImage::strokeFromSuffix(u""), LucideIconImage::Standard);
    EXPECT_EQ(LucideIconImage::strokeFromSuffix(u".s19"), LucideIconImage::Light);
    EXPECT_EQ(LucideIconImage::strokeFromSuffix(u".s22"), LucideIconImage::Heavy);
    // The dot and the lower-case s both belong to the suffix, so a near miss gives an empty
    // optional and does not fall back to Standard.
    EXPECT_FALSE(LucideIconImage::strokeFromSuffix(u"s19").has_value());
    EXPECT_FALSE(LucideIconImage::strokeFromSuffix(u".S19").has_value());
}

TEST(LucideIconImage, AsksTheIconProviderForTheIconInItsColour)
{
    // The colour is the last path part, as alpha, red, green, blue in hex without a hash: opaque
    // 0b1323 becomes ff0b1323, and alpha 128 below becomes 80.
    EXPECT_EQ(LucideIconImage::source(QStringLiteral("search"), LucideIconImage::Light, QColor(0x0b, 0x13, 0x23)),
              QUrl(QStringLiteral("image://icons/lucide.search.s19/ff0b1323")));
    // The colour's opacity travels too; an unknown stroke counts as standard.
    EXPECT_EQ(LucideIconImage::source(QStringLiteral("x"), 9, QColor(255, 0, 0, 128)),
              QUrl(QStringLiteral("image://icons/lucide.x/80ff0000")));
}

} // namespace
