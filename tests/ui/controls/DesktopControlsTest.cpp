/*
 * Exercises the static helpers of DesktopControls with literal input: blank-text filtering, option
 * labels, avatar addresses, note markup, item lookup and colour opacity. The tests share no state
 * and create no window or QML engine. Option lists are built by a local helper in the value/label
 * form that the label lookup reads.
 */
#include "ui/controls/DesktopControls.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using fenlark::ui::DesktopControls;

namespace {

QVariantMap option(const QVariant &value, const char *label)
{
    // The value keeps its own type: 1 is stored as an integer and "usd" as a QString.
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), QString::fromUtf8(label)}};
}

TEST(NonBlank, KeepsTextWithContentUntrimmed)
{
    EXPECT_EQ(DesktopControls::nonBlank(QStringLiteral("  Ada ")), QStringLiteral("  Ada "));
    EXPECT_FALSE(DesktopControls::nonBlank(QStringLiteral(" \n\t \r\n")).has_value());
    EXPECT_FALSE(DesktopControls::nonBlank(QString()).has_value());
    // The same absence, reported as an invalid value instead of an empty optional.
    EXPECT_FALSE(DesktopControls::nonBlankText(QStringLiteral("  ")).isValid());
}

TEST(SelectLabel, IsTheLabelOfTheFirstOptionWithTheSelectedValue)
{
    const QVariantList options{option(1, "Monday"), option(2, "Sunday"), option(3, "Sunday")};
    // The match is on the value: 2 picks the second entry although the third has the same label.
    EXPECT_EQ(DesktopControls::selectLabel(options, 2), QStringLiteral("Sunday"));
    // Numbers from QML arrive as doubles.
    EXPECT_EQ(DesktopControls::selectLabel(options, 1.0), QStringLiteral("Monday"));
    // QString treats null and empty as equal, so these checks accept either form of "no label".
    EXPECT_EQ(DesktopControls::selectLabel(options, 7), QString());
    EXPECT_EQ(DesktopControls::selectLabel({}, QStringLiteral("usd")), QString());
    const QVariantList currencies{option(QStringLiteral("usd"), "US dollar")};
    EXPECT_EQ(DesktopControls::selectLabel(currencies, QStringLiteral("usd")), QStringLiteral("US dollar"));
    // Text values are compared case-sensitively.
    EXPECT_EQ(DesktopControls::selectLabel(currencies, QStringLiteral("USD")), QString());
}

TEST(AvatarUrl, OnlyHttpsAddressesWithAHostOrPicturesInTheAddressLoad)
{
    EXPECT_TRUE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("data:image/jpeg;base64,/9j/4AAQ+a/b="))));
    EXPECT_TRUE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo="))));
    // An image type in base64 is not enough: SVG is refused where JPEG and PNG pass.
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("data:image/svg+xml;base64,PHN2Zz4="))));
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("data:text/html,<b>hi</b>"))));
    EXPECT_TRUE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("https://img.example.com/a.png"))));
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("http://img.example.com/a.png"))));
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("qrc:/fenlark/fonts/x.png"))));
    // The third slash ends an empty authority, so the scheme is right but there is no host.
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl(QStringLiteral("https:///no-host.png"))));
    EXPECT_FALSE(DesktopControls::isLoadableAvatarUrl(QUrl()));
}

TEST(NoteMarkup, ShowsTheCallersTextsExactly)
{
    EXPECT_EQ(DesktopControls::noteMarkup(QStringLiteral("%1 %2"), QStringLiteral("Heads up:"), QStringLiteral("a <b>x</b> & y")),
              QStringLiteral("<span style=\"font-weight:600\">Heads up:</span> a &lt;b&gt;x&lt;/b&gt; &amp; y"));
    // Markers inside the caller's texts stay text.
    EXPECT_EQ(DesktopControls::noteMarkup(QStringLiteral("%1 %2"), QStringLiteral("%2"), QStringLiteral("%1")),
              QStringLiteral("<span style=\"font-weight:600\">%2</span> %1"));
    EXPECT_EQ(DesktopControls::escapedText(QStringLiteral("one\ntwo")), QStringLiteral("one<br>two"));
}

TEST(NamedItem, FindsTheFirstNamedItemDepthFirst)
{
    // Parents are declared before their children, so the children are destroyed first and detach
    // themselves. In the other order a parent would delete items that live on the stack.
    QQuickItem root;
    QQuickItem section(&root);
    QQuickItem deepRow(&section);
    deepRow.setObjectName(QStringLiteral("row"));
    QQuickItem laterRow(&root);
    laterRow.setObjectName(QStringLiteral("row"));
    QQuickItem *const nothing = nullptr;
    // laterRow is nearer to the root, so a breadth-first search would return it instead of
    // deepRow.
    EXPECT_EQ(DesktopControls::namedItem(&root, QStringLiteral("row")), &deepRow);
    EXPECT_EQ(DesktopControls::namedItem(&deepRow, QStringLiteral("row")), &deepRow) << "the root itself counts";
    EXPECT_EQ(DesktopControls::namedItem(&root, QStringLiteral("other")), nothing);
    EXPECT_EQ(DesktopControls::namedItem(nullptr, QStringLiteral("row")), nothing);
}

TEST(WithOpacity, MultipliesTheOpacity)
{
    const QColor half = DesktopControls::withOpacity(QColor(10, 20, 30, 200), 0.5);
    // rgb() leaves the alpha out, so this compares the colour channels alone; the alpha is 200 *
    // 0.5 = 100.
    EXPECT_EQ(half.rgb(), QColor(10, 20, 30).rgb());
    EXPECT_EQ(half.alpha(), 100);
}

} // namespace
