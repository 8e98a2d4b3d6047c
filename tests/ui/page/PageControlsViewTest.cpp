// The page kit's row controls in a window, light and dark: every piece in its plain, active,
// busy, checked, mixed and disabled looks, then each under the pointer (PNGs left in the build
// folder to be looked at); clicks reach only enabled controls.
#include "support/ViewWarnings.h"

#include "support/QuickViewWindow.h"
#include "ui/page/PagePalette.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>

// Only the kit's own module is linked in.
Q_IMPORT_QML_PLUGIN(Fenlark_UiPlugin)

namespace fenlark::ui {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The scene that the tests below share. Pieces are found by objectName, and those with an
// onClicked handler pass that name on through clickedPiece; some disabled and busy pieces have the
// handler too, so that a click getting through would be seen. "check-on" is set both on and mixed
// to show which one wins. The glyph badges take a colour with and without "#", in three digits,
// empty and of a wrong length, the last two with a muted tone to fall back on. The column keeps 24
// points free on each side, which leaves the pointer a place off every piece.
const QByteArray kGallery = R"(
import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
Rectangle {
    id: scene
    signal clickedPiece(string name)
    color: Theme.pageBackground
    implicitHeight: column.implicitHeight + 48
    Column {
        id: column
        x: 24
        y: 24
        width: scene.width - 48
        spacing: 14
        Row {
            spacing: 12
            PageIconButton { objectName: "icon"; iconName: "pencil"; label: "Edit"; onClicked: scene.clickedPiece(objectName) }
            PageIconButton { objectName: "icon-active"; iconName: "pencil"; label: "Edit"; tooltip: "Edit the set-aside"; isActive: true }
            PageIconButton { objectName: "icon-disabled"; iconName: "pencil"; label: "Edit"; isDisabled: true; onClicked: scene.clickedPiece(objectName) }
            PageIconButton { objectName: "confirm"; iconName: "check"; isPrimary: true; label: "Link"; onClicked: scene.clickedPiece(objectName) }
            PageIconButton { objectName: "confirm-busy"; iconName: "check"; isPrimary: true; label: "Link"; isBusy: true; onClicked: scene.clickedPiece(objectName) }
            PageIconButton { objectName: "confirm-disabled"; iconName: "check"; isPrimary: true; label: "Link"; isDisabled: true }
            PageCheckbox { objectName: "check-off"; anchors.verticalCenter: parent.verticalCenter; label: "Select Coffee"; onClicked: scene.clickedPiece(objectName) }
            PageCheckbox { objectName: "check-on"; anchors.verticalCenter: parent.verticalCenter; label: "Select Coffee"; isOn: true; isMixed: true }
            PageCheckbox { objectName: "check-mixed"; anchors.verticalCenter: parent.verticalCenter; label: "Select all"; isMixed: true }
            PageCheckbox { objectName: "check-disabled"; anchors.verticalCenter: parent.verticalCenter; label: "Select Coffee"; isOn: true; isDisabled: true }
        }
        Row {
            spacing: 16
            PageLinkButton { objectName: "text-primary"; anchors.verticalCenter: parent.verticalCenter; text: "Set budget"; onClicked: scene.clickedPiece(objectName) }
            PageLinkButton { objectName: "text-secondary"; anchors.verticalCenter: parent.verticalCenter; text: "Dismiss"; style: PageLinkButton.Style.Quiet }
            PageLinkButton { objectName: "text-link"; anchors.verticalCenter: parent.verticalCenter; text: "Manage recurring →"; style: PageLinkButton.Style.Info; size: 12 }
            PageLinkButton { objectName: "text-disabled"; anchors.verticalCenter: parent.verticalCenter; text: "Set budget"; isDisabled: true; onClicked: scene.clickedPiece(objectName) }
            PageButton { objectName: "small"; isPrimary: true; title: "Release"; onClicked: scene.clickedPiece(objectName) }
            PageButton { objectName: "small-disabled"; isPrimary: true; title: "Release"; isDisabled: true }
            PageButton { objectName: "ghost"; title: "Not a transfer"; iconName: "x" }
            PageButton { objectName: "ghost-plain"; title: "Skip"; buttonHeight: 28 }
            PageButton { objectName: "ghost-disabled"; title: "Not a transfer"; iconName: "x"; isDisabled: true }
        }
        Row {
            spacing: 16
            PageButton { objectName: "ink"; isInk: true; isPrimary: true; title: "Use avalanche"; onClicked: scene.clickedPiece(objectName) }
            PageButton { objectName: "ink-disabled"; isInk: true; isPrimary: true; title: "Use avalanche"; isDisabled: true }
            PageButton { objectName: "ink-outline"; isInk: true; isOutlined: true; title: "Add first debt"; iconName: "plus" }
            PageButton { objectName: "ink-soft"; isInk: true; isOutlined: true; isSoft: true; title: "Plan settings"; iconName: "sliders-horizontal" }
        }
        Row {
            spacing: 10
            PageBadge { objectName: "badge-upper"; text: "Possible duplicate"; uppercase: true; foreground: Theme.shell.warning; background: Qt.alpha(Theme.shell.warning, 0.12) }
            PageBadge { objectName: "badge"; text: "Paycheck"; foreground: Theme.page.positive; background: Theme.page.positiveWash }
            PageRowIcon { lucide: "repeat"; isQuiet: true }
            CategoryIconBadge { objectName: "glyph-emoji"; icon: "🛒"; color: PageKitRules.hexColor("#ff0000", Theme.page.toneColor(PageTone.Muted)); size: 24; fills: true }
            CategoryIconBadge { objectName: "glyph-hex6"; color: PageKitRules.hexColor("2563eb", Theme.page.toneColor(PageTone.Muted)); size: 24; fills: true }
            CategoryIconBadge { objectName: "glyph-hex3"; color: PageKitRules.hexColor("#f0a", Theme.page.toneColor(PageTone.Muted)); size: 24; fills: true }
            CategoryIconBadge { objectName: "glyph-none"; color: PageKitRules.hexColor("", Theme.page.toneColor(PageTone.Muted)); size: 24; fills: true }
            CategoryIconBadge { objectName: "glyph-bad"; color: PageKitRules.hexColor("#12345", Theme.page.toneColor(PageTone.Muted)); size: 24; fills: true }
        }
        PanelHairline { isPageRule: true; width: parent.width }
        Item {
            width: parent.width
            height: hoverRow.height
            PageHoverRow {
                id: hoverRow
                objectName: "hover-row"
                x: 12
                width: parent.width - 24
                PageRowIcon { lucide: "arrow-left-right"; isQuiet: true }
                Column {
                    Layout.fillWidth: true
                    Text { text: "Everyday Checking → Savings"; font: Theme.manrope(14, Font.DemiBold); color: Theme.page.ink }
                    Text { text: "Mar 4 · $500.00"; font: Theme.manrope(12, Font.Normal); color: Theme.page.tertiaryText }
                }
                PageButton { title: "Not a transfer"; iconName: "x" }
                PageIconButton { iconName: "check"; isPrimary: true; label: "Link" }
            }
        }
        PanelHairline { isPageRule: true; width: parent.width }
        Row {
            width: parent.width
            PageEmptyState {
                objectName: "empty"
                width: parent.width / 3
                icon: "circle-check"
                iconColor: Theme.page.toneColor(PageTone.Positive)
                title: "All caught up"
                message: "No possible transfers right now. Matching pairs between your own accounts will show up here as they arrive."
            }
            PageEmptyState {
                objectName: "empty-footer"
                width: parent.width / 3
                icon: "repeat"
                title: "No new recurring"
                message: "Nothing detected."
                PageLinkButton { text: "Manage recurring →"; style: PageLinkButton.Style.Info; size: 12 }
            }
            PageLoadingState { objectName: "spinner"; width: parent.width / 3 }
        }
    }
}
)";

// Finds a piece by its objectName. A missing one is recorded as a failure under its name, and null
// is returned.
QQuickItem *piece(const QuickViewWindow &view, const char *name)
{
    QQuickItem *item = view.findAny(QString::fromLatin1(name));
    EXPECT_TRUE(item) << name;
    return item;
}

// The middle of the item in scene coordinates, which are what the mouse events sent to the window
// need.
QPointF centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The gallery in a window of its own, as high as its content. Each test builds it after choosing
// the theme and once for each theme, so that hover and click state never passes from one theme to
// the other.
struct Gallery
{
    // Opens at a provisional height of 600, then takes the height that the content asks for. The
    // width stays at 1100 throughout, so wrapped text keeps the height that was measured.
    Gallery()
        : view(kGallery, {}, QSize(1100, 600), QStringLiteral(UI_RENDER_DIR))
    {
        // The implicit height is read only after the layout has settled; before that the column
        // may not have its final height.
        QuickViewWindow::settle();
        // Rounded up, because a window has a whole number of points and rounding down would cut
        // off the last row.
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(1100, height);
        // The root gets the same size as the window, so the background fills all of it.
        view.root()->setSize(QSizeF(1100, height));
        QuickViewWindow::settle();
    }

    // Brings the pointer onto the item from outside, and returns once the view has settled in its
    // hovered look.
    void hover(QQuickItem *item)
    {
        // The point (1, 1) lies in the free margin, so the piece hovered before is left first and
        // the next move enters the item anew.
        QTest::mouseMove(&view.window, QPoint(1, 1));
        QTest::mouseMove(&view.window, centre(item).toPoint());
        QuickViewWindow::settle();
    }

    QuickViewWindow view;
};

// Checks the looks that need no pointer: opacity, marks, fills, text colours and heights, in both
// themes. One picture for each theme is saved before the checks.
TEST(PageControlsView, EveryPieceRendersInItsStatesQuietly)
{
    // Made before the loop, so it also collects what is reported while each gallery is built and
    // taken down.
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        // Set before the gallery is made, so the pieces are built in the theme under test. The
        // environment is shared, so the choice lasts until the next one.
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        Gallery gallery;
        QuickViewWindow &view = gallery.view;
        EXPECT_TRUE(view.save(QStringLiteral("page-controls-%1.png").arg(QLatin1String(theme))));

        // Disabled and busy pieces are drawn at half opacity; the busy confirm shows its spinner.
        for (const char *name : {"icon-disabled", "confirm-busy", "confirm-disabled", "check-disabled", "text-disabled",
                                 "small-disabled", "ghost-disabled", "ink-disabled"}) {
            EXPECT_DOUBLE_EQ(piece(view, name)->opacity(), 0.5) << name;
            EXPECT_FALSE(piece(view, name)->isEnabled()) << name;
        }
        // The spinner takes the icon's place while busy: the busy button has no icon to be found,
        // the same button when idle has one.
        EXPECT_TRUE(view.find(QStringLiteral("page-icon-button-spinner"), piece(view, "confirm-busy")));
        EXPECT_FALSE(view.find(QStringLiteral("page-icon-button-icon"), piece(view, "confirm-busy")));
        EXPECT_TRUE(view.find(QStringLiteral("page-icon-button-icon"), piece(view, "confirm")));
        // An active icon button is lit without the pointer.
        EXPECT_NE(view.findAny(QStringLiteral("page-icon-button-fill"), piece(view, "icon-active"))->property("color").value<QColor>().alpha(), 0);
        // The same button without isActive has a fully transparent fill, so the light above comes
        // from isActive and not from the button's plain look.
        EXPECT_EQ(view.findAny(QStringLiteral("page-icon-button-fill"), piece(view, "icon"))->property("color").value<QColor>().alpha(), 0);
        // Checkbox marks: on wins over mixed; what accessibility reads follows.
        EXPECT_TRUE(view.find(QStringLiteral("page-checkbox-check"), piece(view, "check-on")));
        // This piece has isMixed set as well, so a bar here would mean that mixed had won.
        EXPECT_FALSE(view.find(QStringLiteral("page-checkbox-bar"), piece(view, "check-on")));
        EXPECT_TRUE(view.find(QStringLiteral("page-checkbox-bar"), piece(view, "check-mixed")));
        EXPECT_FALSE(view.find(QStringLiteral("page-checkbox-check"), piece(view, "check-off")));
        EXPECT_FALSE(view.find(QStringLiteral("page-checkbox-bar"), piece(view, "check-off")));
        // A ghost button is exactly as high as asked, with or without an icon.
        EXPECT_EQ(piece(view, "ghost")->height(), 32);
        EXPECT_EQ(piece(view, "ghost-plain")->height(), 28);
        EXPECT_FALSE(view.find(QStringLiteral("page-button-icon"), piece(view, "ghost-plain")));
        // The ink look: the page's ink fill, its own text colour on it, at card scale.
        const auto fill = [&](const char *name) {
            return view.findAny(QStringLiteral("page-button-fill"), piece(view, name))->property("color").value<QColor>();
        };
        // Taken anew in each round, after the theme was set, so the expected colours are those of
        // the theme being drawn.
        const PagePalette &page = *QuickViewEnvironment::get().theme.page();
        EXPECT_EQ(fill("ink"), page.ink());
        EXPECT_EQ(piece(view, "ink")->property("ink").value<QColor>(), page.onInk());
        // Outlined, the colours turn round: the page's surface is the fill and the page's ink the
        // text.
        EXPECT_EQ(fill("ink-outline"), page.surface());
        EXPECT_EQ(piece(view, "ink-outline")->property("ink").value<QColor>(), page.ink());
        // Soft differs from the plain outline in its quieter text; the hover test checks that it
        // turns to the page's ink.
        EXPECT_EQ(piece(view, "ink-soft")->property("ink").value<QColor>(), page.secondaryText());
        for (const char *name : {"ink", "ink-outline", "ink-soft"})
            EXPECT_EQ(piece(view, name)->height(), 36) << name;
        // The empty state's footer shows only when given.
        EXPECT_FALSE(view.find(QStringLiteral("page-empty-state-footer"), piece(view, "empty")));
        EXPECT_TRUE(view.find(QStringLiteral("page-empty-state-footer"), piece(view, "empty-footer")));
        // The three states share a row but are not stretched to a common height; each keeps the
        // height of its own content.
        EXPECT_EQ(piece(view, "empty")->height(), piece(view, "empty")->implicitHeight());
    }
    // Checked after both themes, when both galleries are gone, so warnings from taking them down
    // count too.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Puts the pointer on one piece after another, checks what changes, and saves the hovered looks of
// each theme as one picture. Afterwards it compares idle and hovered text colours.
TEST(PageControlsView, ThePointerLightsEachPiece)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        Gallery gallery;
        QuickViewWindow &view = gallery.view;
        // One strip of every hoverable piece under the pointer, each cut from its own render.
        const char *hovered[] = {"icon", "confirm", "text-primary", "text-secondary", "text-link", "small", "ghost", "ink", "ink-outline", "ink-soft", "hover-row"};
        // Wider than the 12 points by which the hover row's wash stands out, so the crop shows the
        // wash's ends.
        const qreal margin = 14;
        QList<QImage> crops;
        for (const char *name : hovered) {
            QQuickItem *item = piece(view, name);
            gallery.hover(item);
            EXPECT_TRUE(item->property("isHovered").toBool()) << name;
            // The item's place in the window, widened on all sides; toAlignedRect below rounds it
            // outwards, so no edge is lost to a fraction.
            const QRectF area = QRectF(item->mapToScene(QPointF()), item->size()).adjusted(-margin, -margin, margin, margin);
            // Grabbed inside the loop because only one piece can be under the pointer at a time;
            // the next hover would undo this look.
            crops << view.window.grabWindow().copy(area.toAlignedRect());
            if (QLatin1String(name) == QLatin1String("text-link")) {
                EXPECT_TRUE(view.find(QStringLiteral("page-link-underline"), item));
            }
            if (QLatin1String(name) == QLatin1String("text-primary")) {
                // Only the link style is underlined; the primary action shows the pointer by its
                // colour, as checked further down.
                EXPECT_FALSE(view.find(QStringLiteral("page-link-underline"), item));
            }
            if (QLatin1String(name) == QLatin1String("ink-soft")) {
                // Soft turns to the page ink under the pointer.
                EXPECT_EQ(item->property("ink").value<QColor>(), QuickViewEnvironment::get().theme.page()->ink());
            }
            if (QLatin1String(name) == QLatin1String("hover-row")) {
                // The wash reaches 12 points past the row on both sides.
                QQuickItem *wash = view.findAny(QStringLiteral("page-hover-row-wash"), item);
                EXPECT_EQ(wash->x(), -12);
                // 12 points on each side make 24 in all, with the wash starting at -12.
                EXPECT_EQ(wash->width(), item->width() + 24);
                EXPECT_NE(wash->property("color").value<QColor>().alpha(), 0);
            }
        }
        // The strip is as wide as the widest crop and as high as all of them together.
        int width = 0;
        int height = 0;
        for (const QImage &crop : crops) {
            width = std::max(width, crop.width());
            height += crop.height();
        }
        QImage strip(width, height, QImage::Format_ARGB32);
        // Crops narrower than the strip leave room at their right, and a new QImage holds
        // undefined pixels, so it is filled first.
        strip.fill(view.window.color());
        QPainter painter(&strip);
        // The running top edge: each crop starts where the one before it ended.
        int y = 0;
        for (const QImage &crop : crops) {
            painter.drawImage(0, y, crop);
            y += crop.height();
        }
        // Painting has to end before the image is saved, and the painter would otherwise live on
        // to the end of this round.
        painter.end();
        EXPECT_TRUE(strip.save(QStringLiteral(UI_RENDER_DIR "/page-controls-hover-%1.png").arg(QLatin1String(theme))));

        // The link keeps its colour under the pointer; the primary action changes its own.
        QTest::mouseMove(&view.window, QPoint(1, 1));
        QuickViewWindow::settle();
        // Confirms that the pointer has left, so the two colours read next are truly the idle
        // ones.
        EXPECT_FALSE(piece(view, "text-link")->property("isHovered").toBool());
        const QColor linkIdle = piece(view, "text-link")->property("ink").value<QColor>();
        const QColor primaryIdle = piece(view, "text-primary")->property("ink").value<QColor>();
        // The hover is repeated here because the loop above kept pictures, not the idle colours to
        // compare with.
        gallery.hover(piece(view, "text-link"));
        EXPECT_EQ(piece(view, "text-link")->property("ink").value<QColor>(), linkIdle);
        gallery.hover(piece(view, "text-primary"));
        // Read after its own hover; the link, hovered just before, has been left by then.
        EXPECT_NE(piece(view, "text-primary")->property("ink").value<QColor>(), primaryIdle);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Clicks a mix of enabled, disabled and busy pieces and compares the names that come back, in
// order.
TEST(PageControlsView, OnlyEnabledControlsReportClicks)
{
    // The theme left by an earlier test would still hold, so it is set here too; one theme is
    // enough, as clicks do not depend on colours.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    Gallery gallery;
    QuickViewWindow &view = gallery.view;
    // Connected by its text signature, since the signal is declared in QML and has no C++ member
    // to point to.
    QSignalSpy clicked(view.root(), SIGNAL(clickedPiece(QString)));
    // "icon-disabled", "confirm-busy" and "text-disabled" have click handlers like the others, so
    // their absence from the result shows that the click was stopped and not that nobody listened.
    for (const char *name : {"icon", "icon-disabled", "confirm", "confirm-busy", "check-off", "text-primary", "text-disabled", "small"})
        view.click(piece(view, name));
    QStringList names;
    // The signal's one argument is the objectName of the piece that was clicked.
    for (const QList<QVariant> &call : clicked)
        names << call.at(0).toString();
    // The whole list is compared, so a click reported twice or out of order fails as well as a
    // missing one.
    EXPECT_EQ(names, (QStringList{"icon", "confirm", "check-off", "text-primary", "small"}));
    // The checkbox reports the click and leaves its state to its creator.
    EXPECT_FALSE(piece(view, "check-off")->property("isOn").toBool());
}

} // namespace
} // namespace fenlark::ui
