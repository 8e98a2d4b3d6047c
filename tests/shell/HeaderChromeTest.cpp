/*
 * Checks how the window header picks its actions, its density and its scrolled-under look.
 * Publishers hand a view and a token to a shared key, which decides whether the header has to
 * rebuild. The density and geometry rules are plain functions, tested with tables of numbers. The
 * reader tests then put those rules to work in a real QML scene, where a change of scroll position
 * reaches the result after a few turns of the event loop.
 */
#include "shell/EquatableToken.h"
#include "shell/HeaderActions.h"
#include "shell/HeaderActionsKey.h"
#include "shell/HeaderDensity.h"
#include "shell/ScrolledUnderGeometry.h"
#include "shell/ScrolledUnderReader.h"
#include "shell/SidePanelRegionMarker.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace fenlark::shell {
namespace {

using Geometry = ScrolledUnderGeometry;

TEST(HeaderActionsTest, TokensAreEqualOnlyWithTheSameTypeAndValue)
{
    // Type counts as well as value: the integer 1 and the double 1.0 differ here, though
    // QVariant's own comparison converts numbers and would call them equal. An empty variant means
    // no token and equals nothing, not even another empty one.
    const struct
    {
        QVariant first;
        QVariant second;
        bool equal;
    } rows[] = {
        {QVariant(1), QVariant(1), true},
        {QVariant(1), QVariant(QStringLiteral("1")), false},
        {QVariant(QStringLiteral("sync")), QVariant(QStringLiteral("sync")), true},
        {QVariant(QStringLiteral("sync")), QVariant(QStringLiteral("Sync")), false},
        {QVariant(1), QVariant(1.0), false},
        {QVariant(), QVariant(), false},
        {QVariant(2), QVariant(), false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(EquatableToken::equal(r.first, r.second), r.equal)
            << r.first.toString().toStdString() << " / " << r.second.toString().toStdString();
}

TEST(HeaderActionsTest, TheHeaderSeesAChangeUnlessBothCarryEqualTokens)
{
    QQmlEngine engine;
    // These components are never loaded; their addresses alone tell one view from another.
    QQmlComponent a(&engine);
    QQmlComponent b(&engine);
    using Value = HeaderActionsKey::Value;
    const std::optional<Value> none;
    // Equal tokens hide a change of the width flag but not a change of component. Without tokens
    // even two identical values count as a change, since nothing vouches that they are the same.
    const struct
    {
        const char *what;
        std::optional<Value> before;
        std::optional<Value> after;
        bool counted;
    } rows[] = {
        {"none to none", none, none, false},
        {"none to actions", none, Value{&a, false, {}}, true},
        {"actions to none", Value{&a, false, 1}, none, true},
        {"same token, same view, other width flag", Value{&a, false, 1}, Value{&a, true, 1}, false},
        {"same token, another component's view", Value{&a, false, 1}, Value{&b, false, 1}, true},
        {"other token, same view", Value{&a, false, 1}, Value{&a, false, 2}, true},
        {"no token, same view", Value{&a, false, {}}, Value{&a, false, {}}, true},
    };
    for (const auto &r : rows)
        EXPECT_EQ(HeaderActionsKey::counted(r.before, r.after), r.counted) << r.what;
}

TEST(HeaderActionsTest, TheLaterPublisherWinsAndANoneNeverClearsAnEarlierValue)
{
    QQmlEngine engine;
    QQmlComponent pill(&engine);
    QQmlComponent menu(&engine);
    HeaderActionsKey key;
    // The count reaches 4 like this: the pill is published (1), the second publisher sets its view
    // (2) and then its width flag (3), and it leaves (4). Its setKey adds nothing, as it has no
    // view by then.
    QSignalSpy changes(&key, &HeaderActionsKey::actionsChanged);

    // View and token are set before the key, so the publisher arrives complete and counts as one
    // change. Holding publishers by unique_ptr lets the test choose the moment each one leaves.
    auto first = std::make_unique<HeaderActions>();
    first->setView(&pill);
    first->setToken(QStringLiteral("pill"));
    first->setKey(&key);
    EXPECT_EQ(key.view(), &pill);

    auto second = std::make_unique<HeaderActions>();
    second->setKey(&key);
    EXPECT_EQ(key.view(), &pill) << "a publisher without a view keeps the earlier value";
    second->setView(&menu);
    second->setAdaptsToWidth(true);
    EXPECT_EQ(key.view(), &menu);
    EXPECT_TRUE(key.adaptsToWidth());

    second.reset();
    EXPECT_EQ(key.view(), &pill) << "the earlier value comes back when the later publisher leaves";
    // The tokenless actions counted twice: on their view and again on their width flag.
    EXPECT_EQ(changes.count(), 4);

    // The same token again rebuilds nothing; without a token every publish rebuilds.
    first->publish();
    EXPECT_EQ(changes.count(), 4);
    first->setToken(QVariant());
    // Read after the token is cleared, because clearing it may itself raise the revision; what
    // follows measures a single publish.
    const int revision = key.revision();
    first->publish();
    EXPECT_EQ(key.revision(), revision + 1);

    // A new page publishing the same token through its own component replaces the old view.
    first->setToken(QStringLiteral("pill"));
    QQmlComponent nextPagePill(&engine);
    auto next = std::make_unique<HeaderActions>();
    next->setView(&nextPagePill);
    next->setToken(QStringLiteral("pill"));
    // The next page publishes before the old one leaves. That costs one rebuild on arrival and
    // none on departure, because the old value is no longer the one shown.
    const int beforeNext = key.revision();
    next->setKey(&key);
    EXPECT_EQ(key.view(), &nextPagePill);
    EXPECT_EQ(key.revision(), beforeNext + 1);
    first.reset();
    EXPECT_EQ(key.revision(), beforeNext + 1) << "the old page leaving changes nothing";

    next.reset();
    EXPECT_FALSE(key.hasActions());
}

TEST(HeaderActionsTest, TheFirstDensityThatFitsIsShown)
{
    // Row 1152 wide (a 1200 band), no back button, a 120-point title and 84 points of bell and
    // quick add: 1152 - 120 - 48 - 84 = 900 left for the actions.
    EXPECT_EQ(HeaderDensity::availableForActions(1152, 0, 120, 84), 900);
    // A back button 110 wide takes 122, its width and 12 more: 1152 - 122 - 120 - 48 - 84 = 778.
    EXPECT_EQ(HeaderDensity::availableForActions(1152, 110, 120, 84), 900 - 122);
    // The sum would be 100 - 120 - 48 - 84 = -152, and the result stops at 0.
    EXPECT_EQ(HeaderDensity::availableForActions(100, 0, 120, 84), 0);
    // A title of 82.95 points takes 83 of the row; the actions get whole points.
    EXPECT_EQ(HeaderDensity::availableForActions(672, 0, 82.95, 96), 672 - 83 - 48 - 96);
    // The parts are rounded before they are subtracted: 672.5 goes down to 672 and 95.2 up to 96,
    // which leaves 446. Rounding down the exact remainder, 447.3, would give 447.
    EXPECT_EQ(HeaderDensity::availableForActions(672.5, 0, 82, 95.2), 672 - 82 - 48 - 96);
    // With widths of 300 for regular and 200 for compact, an exact fit is enough: 300 is still
    // Regular and 200 still Compact. Tight is the last resort and is given even when no room is
    // left.
    const struct
    {
        qreal available;
        HeaderDensity::Density density;
    } rows[] = {
        {400, HeaderDensity::Regular}, {300, HeaderDensity::Regular}, {299, HeaderDensity::Compact},
        {200, HeaderDensity::Compact}, {199, HeaderDensity::Tight},   {0, HeaderDensity::Tight},
    };
    for (const auto &r : rows)
        EXPECT_EQ(HeaderDensity::fitting(r.available, 300, 200), r.density) << r.available;
}

// The probe spans x 0 ... 1000 from y 0, its header band 80 tall.
const QRectF kProbe(0, 0, 1000, 700);

TEST(ScrolledUnderGeometryTest, CandidatesReachTheHeadersBottomWithinThePageColumn)
{
    const QList<QRectF> panel = {QRectF(700, 0, 300, 700)};
    // The side panel rules a view out by containing it, not by touching it. The last view runs
    // from x 600 to 1000 and has 300 of its 400 points over the panel, yet it stays a candidate.
    const struct
    {
        const char *what;
        QRectF view;
        bool candidate;
    } rows[] = {
        {"the page under the header", QRectF(0, 80, 700, 620), true},
        {"starting 2 points below the header", QRectF(0, 82, 700, 618), true},
        {"starting 3 points below the header", QRectF(0, 83, 700, 617), false},
        {"starting above the header's bottom", QRectF(0, 0, 700, 700), true},
        {"ending at the header's bottom", QRectF(0, 0, 700, 80), false},
        {"no taller than the header", QRectF(0, 80, 700, 80), false},
        {"one point past the probe's edge", QRectF(-1, 80, 701, 620), true},
        {"two points past the probe's edge", QRectF(-2, 80, 702, 620), false},
        {"inside the side panel", QRectF(700, 60, 300, 640), false},
        {"across the side panel's edge", QRectF(600, 80, 400, 620), true},
    };
    for (const auto &r : rows)
        EXPECT_EQ(Geometry::isCandidate(r.view, kProbe, 80, panel), r.candidate) << r.what;
}

TEST(ScrolledUnderGeometryTest, SidePanelRegionsHoldWithAPointOfTolerance)
{
    const QRectF panel(700, 0, 300, 700);
    // This view sticks out by one point on all four sides and still counts as inside; the next
    // sticks out by two on the left alone and does not.
    EXPECT_TRUE(Geometry::regionContains({panel}, QRectF(699, -1, 302, 702)));
    EXPECT_FALSE(Geometry::regionContains({panel}, QRectF(698, 0, 302, 700)));
    EXPECT_FALSE(Geometry::regionContains({QRectF(700, 0, 1, 700)}, QRectF(700, 0, 1, 700)))
        << "a region no wider than a point marks nothing";
    EXPECT_FALSE(Geometry::regionContains({}, panel));
}

TEST(ScrolledUnderGeometryTest, TheTallestCandidateWinsThenTheLeftmostThenTheEarlier)
{
    // The result is an index into the list, or -1 when it is empty. In the last row 620.5 is the
    // greater height, but the half point is ignored and the left edge decides, so index 0 wins.
    const struct
    {
        const char *what;
        QList<QRectF> candidates;
        int chosen;
    } rows[] = {
        {"none", {}, -1},
        {"the taller one", {QRectF(0, 80, 300, 500), QRectF(300, 80, 300, 620)}, 1},
        {"equal heights: the left one", {QRectF(400, 80, 300, 620), QRectF(0, 80, 300, 620.4)}, 1},
        {"equal heights and edges: the earlier", {QRectF(0, 80, 300, 620), QRectF(0, 80, 500, 620)}, 0},
        {"half a point taller counts as equal", {QRectF(0, 80, 300, 620), QRectF(300, 80, 300, 620.5)}, 0},
    };
    for (const auto &r : rows)
        EXPECT_EQ(Geometry::choose(r.candidates), r.chosen) << r.what;
}

TEST(ScrolledUnderGeometryTest, ScrolledPastTheTopOnlyByMoreThanAPointOfTallerContent)
{
    // The distance scrolled agrees with offset minus origin plus top margin. At rest under a
    // margin of 16 that is -16 + 16 = 0; at offset 4 it is 20. An offset of 40 with the origin at
    // 40 gives 0 again.
    const struct
    {
        const char *what;
        Geometry::ScrollMetrics metrics;
        bool scrolled;
    } rows[] = {
        {"at the top", {600, 2000, 0, 0, 0, 0}, false},
        {"down 1 point", {600, 2000, 1, 0, 0, 0}, false},
        {"down 2 points", {600, 2000, 2, 0, 0, 0}, true},
        {"content no taller than the view", {600, 600.5, 50, 0, 0, 0}, false},
        {"top margin at rest", {600, 2000, -16, 0, 16, 0}, false},
        {"top margin, scrolled", {600, 2000, 4, 0, 16, 0}, true},
        {"moved origin at rest", {600, 2000, 40, 40, 0, 0}, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(Geometry::isScrolledPastTop(r.metrics), r.scrolled) << r.what;
}

// A page with a scrolling column under the header and a side panel with its own list, in a
// window, with the reader behind the whole area.
class ScrolledUnderReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The software renderer needs no graphics device. The choice has to be made before the
        // first window is created.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        window = std::make_unique<QQuickWindow>();
        window->resize(1000, 700);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                width: 1000; height: 700
                property alias pageScroller: page
                property alias panelList: list
                property alias panel: panel
                Flickable { id: page; y: 80; width: 700; height: 620; contentHeight: 2000 }
                Item {
                    id: panel; x: 700; width: 300; height: 700
                    Flickable { id: list; y: 60; width: 300; height: 640; contentHeight: 3000 }
                }
            })",
                          QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // This sets the visual parent alone; root still owns the item and deletes it.
        root->setParentItem(window->contentItem());
        marker = new SidePanelRegionMarker(item("panel"));
        // The marker covers the whole panel, so the list inside it falls within the marked region.
        marker->setSize(QSizeF(300, 700));
        reader = new ScrolledUnderReader(window->contentItem());
        reader->setSize(QSizeF(1000, 700));
        settle();
    }

    // QML ids cannot be reached from C++, so the scene exposes its inner items as alias properties
    // on the root.
    QQuickItem *item(const char *name) const { return root->property(name).value<QQuickItem *>(); }
    // Queued steps run; the reader looks and reports a turn later each time.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the items go before the window that shows them
    // and the engine that made them.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
    SidePanelRegionMarker *marker = nullptr;
    ScrolledUnderReader *reader = nullptr;
};

TEST_F(ScrolledUnderReaderTest, ThePagesScrollingDrivesTheGlassAndThePanelsDoesNot)
{
    reader->reset();
    settle();
    EXPECT_EQ(reader->chosen(), item("pageScroller"));
    EXPECT_FALSE(reader->isScrolledUnder());

    // The list is 640 tall against the page's 620 and would win on height; the marker over its
    // panel is what keeps it out.
    item("panelList")->setProperty("contentY", 300);
    settle();
    EXPECT_FALSE(reader->isScrolledUnder()) << "a side panel's list is not the page";

    item("pageScroller")->setProperty("contentY", 1);
    settle();
    EXPECT_FALSE(reader->isScrolledUnder());
    // One point is within the tolerance, so the state turns at 2.
    item("pageScroller")->setProperty("contentY", 2);
    settle();
    EXPECT_TRUE(reader->isScrolledUnder());
    item("pageScroller")->setProperty("contentY", 0);
    settle();
    EXPECT_FALSE(reader->isScrolledUnder());
}

TEST_F(ScrolledUnderReaderTest, AValueThatFlipsBackBeforeDeliveryIsNeverReported)
{
    reader->reset();
    settle();
    // Both writes happen before the event loop runs again, so by the time the reader looks the
    // page is back at 0 and there is nothing to report.
    QSignalSpy reports(reader, &ScrolledUnderReader::isScrolledUnderChanged);
    item("pageScroller")->setProperty("contentY", 50);
    item("pageScroller")->setProperty("contentY", 0);
    settle();
    EXPECT_EQ(reports.count(), 0);
}

TEST_F(ScrolledUnderReaderTest, ANewResetTokenHidesTheGlassAtOnceAndLooksAgain)
{
    reader->reset();
    settle();
    item("pageScroller")->setProperty("contentY", 200);
    settle();
    ASSERT_TRUE(reader->isScrolledUnder());

    // The next page: nothing scrolls under the header until its own content has moved.
    reader->setResetToken(QVariantList{QStringLiteral("debt"), false});
    // The old page keeps its offset of 200, so choosing it again would wrongly show the header as
    // scrolled under.
    item("pageScroller")->setVisible(false);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nFlickable { y: 80; width: 700; height: 620; contentHeight: 900 }", QUrl());
    std::unique_ptr<QQuickItem> next(qobject_cast<QQuickItem *>(component.create()));
    next->setParentItem(root.get());
    settle();
    EXPECT_FALSE(reader->isScrolledUnder());
    EXPECT_EQ(reader->chosen(), next.get()) << "a hidden scroll view is never chosen";

    // The same token again changes nothing.
    next->setProperty("contentY", 100);
    settle();
    ASSERT_TRUE(reader->isScrolledUnder());
    // This is a new list with equal contents: tokens are compared by value, so it is no reset.
    reader->setResetToken(QVariantList{QStringLiteral("debt"), false});
    settle();
    EXPECT_TRUE(reader->isScrolledUnder());
}

} // namespace
} // namespace fenlark::shell
