#include "shell/PageShelf.h"

#include "navigation/SectionNavigator.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace fenlark::shell {
namespace {

// A shelf over a navigator, with pages made as the window makes them: children of one host.
struct Shelf
{
    Shelf() { shelf.setNavigator(&navigator); }

    QQuickItem *make() { return new QQuickItem(&host); }

    navigation::SectionNavigator navigator;
    QQuickItem host;
    PageShelf shelf;
    QObject stores, otherStores;
};

TEST(PageShelfTest, AVisitedPageIsKeptHiddenAndShownAgain)
{
    Shelf s;
    s.shelf.useStores(&s.stores);
    EXPECT_EQ(s.shelf.page(QStringLiteral("debt")), nullptr);
    QPointer<QQuickItem> debt = s.make();
    s.shelf.show(QStringLiteral("debt"), debt);
    QPointer<QQuickItem> savings = s.make();
    s.shelf.show(QStringLiteral("savings"), savings);
    EXPECT_TRUE(savings->isVisible());
    EXPECT_FALSE(debt->isVisible()) << "only the page shown is visible";

    s.shelf.useStores(&s.stores);
    ASSERT_EQ(s.shelf.page(QStringLiteral("debt")), debt.data()) << "the same stores keep it";
    s.shelf.show(QStringLiteral("debt"), debt);
    EXPECT_TRUE(debt->isVisible());
    EXPECT_FALSE(savings->isVisible());
    EXPECT_EQ(s.shelf.keptCount(), 2);
}

TEST(PageShelfTest, OnlyThePagesShownLastAreKept)
{
    Shelf s;
    s.shelf.useStores(&s.stores);
    QStringList destinations;
    for (int i = 0; i <= PageShelf::kKept; ++i)
        destinations << QStringLiteral("page-%1").arg(i);
    QList<QPointer<QQuickItem>> pages;
    for (const QString &destination : destinations.mid(0, PageShelf::kKept)) {
        pages.append(s.make());
        s.shelf.show(destination, pages.last());
    }
    // The first shown again: the next new one drops the one left longest.
    s.shelf.show(destinations[0], pages[0]);
    pages.append(s.make());
    s.shelf.show(destinations.last(), pages.last());
    EXPECT_EQ(s.shelf.keptCount(), PageShelf::kKept);
    EXPECT_EQ(s.shelf.page(destinations[0]), pages[0].data());
    EXPECT_EQ(s.shelf.page(destinations[1]), nullptr) << "left longest";
    ASSERT_TRUE(pages[1]);
    EXPECT_EQ(pages[1]->parentItem(), nullptr) << "deleted later";
    for (int i = 2; i < destinations.size(); ++i)
        EXPECT_EQ(s.shelf.page(destinations[i]), pages[i].data()) << i;
}

TEST(PageShelfTest, OtherStoresDropEveryPage)
{
    Shelf s;
    s.shelf.useStores(&s.stores);
    QPointer<QQuickItem> debt = s.make();
    s.shelf.show(QStringLiteral("debt"), debt);
    s.shelf.useStores(&s.otherStores);
    EXPECT_EQ(s.shelf.page(QStringLiteral("debt")), nullptr);
    EXPECT_EQ(s.shelf.keptCount(), 0);
    ASSERT_TRUE(debt) << "deleted later, as a page the window leaves";
    EXPECT_EQ(debt->parentItem(), nullptr);
    EXPECT_FALSE(debt->isVisible());

    // Stores that went are another set, even when the next have the same address.
    auto gone = std::make_unique<QObject>();
    s.shelf.useStores(gone.get());
    s.shelf.show(QStringLiteral("savings"), s.make());
    gone.reset();
    s.shelf.useStores(nullptr);
    EXPECT_EQ(s.shelf.keptCount(), 0);
}

TEST(PageShelfTest, ALinkForAHiddenPageDropsItAtOnceAndOneForTheShownPageKeepsIt)
{
    Shelf s;
    s.shelf.useStores(&s.stores);
    QPointer<QQuickItem> accounts = s.make();
    s.shelf.show(QStringLiteral("accounts"), accounts);
    QPointer<QQuickItem> debt = s.make();
    s.shelf.show(QStringLiteral("debt"), debt);

    // The hidden page would read the link while hidden; it goes before its handlers hear it.
    s.navigator.open(QStringLiteral("/accounts"));
    EXPECT_FALSE(accounts) << "deleted there and then";
    EXPECT_EQ(s.shelf.page(QStringLiteral("accounts")), nullptr);

    // The page shown reads a link to itself as it always has.
    s.navigator.open(QStringLiteral("/debt"));
    EXPECT_TRUE(debt);
    // But one that waits for it when it is shown again is read by a page built anew.
    QPointer<QQuickItem> savings = s.make();
    s.shelf.show(QStringLiteral("savings"), savings);
    EXPECT_EQ(s.shelf.page(QStringLiteral("debt")), nullptr);
    EXPECT_FALSE(debt);
    EXPECT_EQ(s.shelf.page(QStringLiteral("savings")), savings.data());
}

TEST(PageShelfTest, AnotherPageShownForADestinationReplacesTheKeptOne)
{
    Shelf s;
    s.shelf.useStores(&s.stores);
    QPointer<QQuickItem> first = s.make();
    s.shelf.show(QStringLiteral("debt"), first);
    QQuickItem *second = s.make();
    s.shelf.show(QStringLiteral("debt"), second);
    EXPECT_EQ(s.shelf.page(QStringLiteral("debt")), second);
    EXPECT_EQ(s.shelf.keptCount(), 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentItem(), nullptr);
}

TEST(PageShelfTest, APageMadeAfterThePersonMovedOnIsKeptHiddenBehindTheShownOne)
{
    Shelf s;
    s.shelf.useStores(&s.stores);
    QPointer<QQuickItem> debt = s.make();
    s.shelf.show(QStringLiteral("debt"), debt);
    // While the next page is made nothing shows, and the kept page stays kept.
    s.shelf.hideAll();
    EXPECT_FALSE(debt->isVisible());
    EXPECT_EQ(s.shelf.page(QStringLiteral("debt")), debt.data());

    QPointer<QQuickItem> savings = s.make();
    s.shelf.keep(QStringLiteral("savings"), savings);
    EXPECT_FALSE(savings->isVisible());
    EXPECT_EQ(s.shelf.page(QStringLiteral("savings")), savings.data());
    // Behind the page shown, as a page just left: it goes before the page shown, not after.
    s.shelf.show(QStringLiteral("debt"), debt);
    for (int i = 0; i < PageShelf::kKept - 1; ++i)
        s.shelf.show(QStringLiteral("new-%1").arg(i), s.make());
    EXPECT_EQ(s.shelf.keptCount(), PageShelf::kKept);
    EXPECT_EQ(s.shelf.page(QStringLiteral("savings")), nullptr);
    EXPECT_EQ(s.shelf.page(QStringLiteral("debt")), debt.data());
}

} // namespace
} // namespace fenlark::shell
