// The recurring page's treemap section, list section and series rows in a window at the page's
// content widths (1440- and 960-point windows less the sidebar and the page's padding), light
// and dark, over one household's figures (PNGs left in the build folder to be looked at); then
// driven: a tile click and the arrow keys report series, the line's entries and the income link
// report theirs, the rows report their actions and the chip opens its picker.
#include "support/ViewWarnings.h"

#include "backend/records/QtText.h"
#include "features/recurring/page/RecurringSectionFeed.h"
#include "features/recurring/treemap/page/RecurringListSectionModel.h"
#include "features/recurring/treemap/page/RecurringTreemapSectionModel.h"
#include "support/QuickViewWindow.h"
#include "ui/controls/DropdownPresenter.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace fenlark::recurring::treemap {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Taken off the window's width to get the scene's: 1440 gives 1200 and 960 gives 720.
constexpr double kSidebar = 240;
// The scenes below spell this padding out as x: 24 and a width less 48, because the QML text can't
// read the constant. The three have to change together.
constexpr double kPagePadding = 24;

// The root stands in for the page: it passes the section's signals on as its own, so that a spy
// can be attached to the root without finding the section first. Its implicit height follows the
// section's, which Scene::fit() reads to size the window.
const QByteArray kTreemapScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Recurring
Rectangle {
    id: scene
    required property RecurringTreemapSectionModel model
    signal tileSelected(string seriesId)
    signal listRequested()
    signal linkRequested(string seriesId)
    color: Theme.pageBackground
    implicitHeight: section.height
    RecurringTreemapSection {
        id: section
        x: 24
        width: scene.width - 48
        model: scene.model
        onTileSelected: (seriesId) => scene.tileSelected(seriesId)
        onListRequested: scene.listRequested()
        onLinkRequested: (seriesId) => scene.linkRequested(seriesId)
    }
}
)";

// The same arrangement for the list. Only the edit and stop signals are passed on, as these are
// the ones the row test listens for.
const QByteArray kListScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Recurring
Rectangle {
    id: scene
    required property RecurringListSectionModel model
    signal editRequested(string seriesId)
    signal stopRequested(string seriesId)
    color: Theme.pageBackground
    implicitHeight: section.height
    RecurringListSection {
        id: section
        x: 24
        width: scene.width - 48
        model: scene.model
        onEditRequested: (seriesId) => scene.editRequested(seriesId)
        onStopRequested: (seriesId) => scene.stopRequested(seriesId)
    }
}
)";

// A null icon or colour leaves that field unset. The type, the active flag and the group are the
// same for every category made here.
records::BudgetCategory category(const char *id, const char *name, const char *icon, const char *color)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = "Expense";
    c.isActive = true;
    c.categoryGroupId = "g1";
    if (icon)
        c.icon = icon;
    if (color)
        c.color = color;
    return c;
}

// Keeps the full category next to the series, since the record itself is given just the category's
// id and name. Figures collects its category list from here.
struct Series
{
    records::RecurringSeriesItem item;
    std::optional<records::BudgetCategory> category;
};

// A household's tracked series on 15 March 2025: bills and subscriptions of every size (a few
// too small for a tile), stale and drifting ones, a paused and an archived one, a very long
// name, one without a monthly figure, the pay coming in and a transfer.
std::vector<Series> household()
{
    const auto housing = category("c-home", "Housing", "🏠", "#2563eb");
    const auto utilities = category("c-util", "Utilities", "⚡️", "#f59e0b");
    const auto streaming = category("c-tv", "Streaming & Entertainment Subscriptions", "", "#db2777");
    const auto savings = category("c-save", "Savings", "💰", "#16a34a");
    std::vector<Series> all;
    // Appends a confirmed outflow with common defaults and returns it for changes. The reference
    // points into the vector, and the next add() may move the elements, so each series has to be
    // finished before another is added.
    const auto add = [&](const char *id, const char *name, const char *kind, const char *cadence, double expected,
                         std::optional<double> monthly, std::optional<records::BudgetCategory> cat = std::nullopt) -> Series & {
        Series s;
        s.item.id = id;
        s.item.displayName = name;
        s.item.direction = "outflow";
        s.item.kind = kind;
        s.item.cadence = cadence;
        // The cadence is a plain char pointer, so it is compared as a std::string and not by
        // address. Whatever is neither monthly nor weekly gets the two-week label, which is why
        // the quarterly water bill sets its own afterwards.
        s.item.cadenceLabel = cadence == std::string("monthly") ? "Monthly" : cadence == std::string("weekly") ? "Weekly" : "Every 2 weeks";
        s.item.expectedAmount = expected;
        s.item.monthlyEquivalent = monthly;
        s.item.amountTolerance = 1;
        s.item.lastSeenDate = "2025-02-20";
        s.item.nextExpectedDate = "2025-03-20";
        s.item.status = "confirmed";
        if (cat) {
            s.category = cat;
            s.item.categoryId = cat->id;
            s.item.categoryName = cat->name;
        }
        all.push_back(std::move(s));
        return all.back();
    };
    Series &rent = add("rent", "Rent", "bill", "monthly", 1850, 1850, housing);
    rent.item.account = records::RecurringSeriesItem::AccountSummary{"a1", "Everyday Checking", "Checking", "1234"};
    Series &car = add("car", "Car loan", "bill", "monthly", 412.5, 412.5);
    // Missed and last seen on 28 January, more than six weeks before the household's day.
    car.item.status = "missed";
    car.item.lastSeenDate = "2025-01-28";
    Series &power = add("power", "Electricity", "bill", "monthly", 138.2, 138.2, utilities);
    // The latest amount is 24.6 above the expected 138.2, well past the tolerance of 5. The gym (6
    // below, tolerance 1) and the salary (150 above, tolerance 50) are outside theirs in the same
    // way.
    power.item.latestAmount = 162.8;
    power.item.amountTolerance = 5;
    add("net", "Internet", "bill", "monthly", 79.99, 79.99, utilities).item.nextExpectedDate = "2025-03-28";
    add("phone", "Phone", "bill", "monthly", 65, 65, utilities).item.nextExpectedDate = "2025-04-02";
    // The one series without a monthly figure, named in the line that the bills scope is checked
    // for. It must stay the sixth one added, because the empty-map test picks it by index 5.
    add("water", "Water", "bill", "quarterly", 96, std::nullopt, utilities).item.cadenceLabel = "Quarterly";
    add("tv", "Streamly", "subscription", "monthly", 15.49, 15.49, streaming);
    add("meals",
        "The Extraordinarily Long Name Of A Weekly Meal Kit Delivery Service That Simply Never Ends No Matter What",
        "subscription", "weekly", 20.75, 89.91)
        .item.nextExpectedDate = "2025-03-18";
    Series &gym = add("gym", "Gym membership", "subscription", "monthly", 45, 45);
    gym.item.latestAmount = 39;
    add("cloud", "Cloud storage", "subscription", "monthly", 2.99, 2.99, streaming);
    Series &news = add("news", "Daily news", "subscription", "monthly", 1.99, 1.99);
    // Expected on 1 March, two weeks before the household's day. At 1.99 a month it is also too
    // small for a tile, and the click test relies on finding it among the line's entries.
    news.item.nextExpectedDate = "2025-03-01";
    news.item.lastSeenDate = "2025-02-01";
    add("music", "Music", "subscription", "monthly", 10.99, 10.99, streaming).item.lifecycle = "paused";
    add("mag", "Magazine", "subscription", "monthly", 6.99, 6.99).item.lifecycle = "archived";
    Series &giving = add("giving", "Monthly donation", "charity", "monthly", 25, 25);
    // A category name with no id and no category behind it, unlike the series that are given a
    // whole category.
    giving.item.categoryName = "Giving";
    // Paid every two weeks, so the monthly figure is 2400 × 26 / 12 = 5200. add() makes everything
    // an outflow, so the direction has to be turned round here.
    Series &pay = add("pay", "Salary", "paycheck", "biweekly", 2400, 5200);
    pay.item.direction = "inflow";
    pay.item.latestAmount = 2550;
    pay.item.amountTolerance = 50;
    add("save", "Savings transfer", "transfer", "monthly", 500, 500, savings);
    return all;
}

// The day is the same one that Figures uses, so that the rows and the figures agree on today. Just
// two of the household's categories are offered for picking.
SeriesRowContext rowContext()
{
    SeriesRowContext context;
    context.todayKey = "2025-03-15";
    context.pickable = {category("c-home", "Housing", "🏠", "#2563eb"), category("c-util", "Utilities", "⚡", "#f59e0b")};
    return context;
}

// The household's figures on its day, and its categories, as the page has them.
struct Figures
{
    // Collects each category once, in the order it is first met: power, internet, phone and water
    // share c-util, so the household ends up with four, from c-home to c-save. The visible series
    // are taken from the base figures, which therefore have to be worked out first.
    explicit Figures(const std::vector<Series> &all)
    {
        std::vector<records::RecurringSeriesItem> series;
        for (const Series &s : all) {
            series.push_back(s.item);
            if (s.category && std::none_of(categories.begin(), categories.end(), [&](const auto &c) { return c.id == s.category->id; }))
                categories.push_back(*s.category);
        }
        base = figures::base(series, "2025-03-15");
        visible = figures::visibleSeries(base, RecurringFilter::All);
    }

    // The treemap section of a scope as the page feeds it, with the tile picked.
    TreemapSectionInput treemap(std::string_view scope = "all", std::optional<std::string> picked = {}) const
    {
        // `visible` was worked out for all series, so the scope is handed on here to narrow it.
        // With nothing picked the section still marks a tile, and the first test expects that to
        // be rent, the largest outflow.
        return feed::treemapInput(base, visible, scope, picked, categories, {});
    }

    // The list section, a side panel open on `panelSeriesId`.
    void fillList(RecurringListSectionModel &list, std::string_view panelSeriesId) const
    {
        // The groups and the stale marks come from the same base figures, so a row's mark can't
        // disagree with the group it stands in.
        list.setGroups(figures::listGroups(visible), [&](const records::RecurringSeriesItem &series) {
            return feed::rowInput(series, categories, base.staleIds, panelSeriesId);
        });
    }

    std::vector<records::BudgetCategory> categories;
    figures::Base base;
    std::vector<records::RecurringSeriesItem> visible;
};

// A scene `width` wide over the model, made as tall as what it holds.
struct Scene
{
    // The height of 1600 is only a start: the section has to be laid out once before its own
    // height is known, hence the settle before fit(). The scene holds a bare pointer to the model,
    // so the model must be declared first and outlive it.
    Scene(const QByteArray &qml, QObject *model, double width)
        : view(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}}, QSize(int(width), 1600),
               QStringLiteral(RECURRING_RENDER_DIR))
    {
        QuickViewWindow::settle();
        fit();
    }

    // Keeps the width and makes the window as tall as the content, rounded up, plus 24: content of
    // 700.3 gives 725. It has to be called again when new input changes the section's height, or
    // the saved picture would be cut off or padded.
    void fit()
    {
        const double width = view.window.width();
        const int height = int(std::ceil(view.root()->implicitHeight())) + 24;
        view.window.resize(int(width), height);
        view.root()->setSize(QSizeF(width, height));
        QuickViewWindow::settle();
    }

    QuickViewWindow view;
};

// Tiles carry their series in tileId and the entries of the line in entryId, so either may match.
// A property an item doesn't have reads as empty text, which can't equal the ids asked for here.
QQuickItem *findTile(const QuickViewWindow &view, const char *id, const char *name = "recurring-treemap-tile")
{
    return fenlark::testing::findItemWhere(view.window.contentItem(), [&](const QQuickItem &item) {
        return item.objectName() == QLatin1String(name)
            && (item.property("tileId").toString() == QLatin1String(id) || item.property("entryId").toString() == QLatin1String(id));
    });
}

struct Width
{
    const char *name;
    double window;
};
// One width on each side of the 1280-point limit where the list changes from one column to two.
const Width kWidths[] = {{"1440", 1440}, {"960", 960}};

TEST(RecurringTreemapView, TheSectionRendersAtThePageWidthsQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const Width &w : kWidths) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + "-" + theme);
            // The theme belongs to the environment that the views share and stays set after a test
            // ends, so each test here chooses its own before it makes a scene.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            RecurringTreemapSectionModel model;
            model.setRowContext(rowContext());
            // The Figures object is gone once this statement ends, so the model can't go on
            // referring to it.
            model.setInput(Figures(household()).treemap());
            Scene scene(kTreemapScene, &model, w.window - kSidebar);
            QuickViewWindow &view = scene.view;
            // 1440 - 240 - 48 leaves 1152, and 960 - 240 - 48 leaves 672. These are whole numbers,
            // so comparing doubles for equality is exact here.
            const double contentWidth = w.window - kSidebar - 2 * kPagePadding;
            EXPECT_EQ(model.treemap()->width(), contentWidth);
            // The height doesn't simply scale with the width: 1152 wide gives 415, while 672 wide
            // still gives 300.
            EXPECT_EQ(view.find(QStringLiteral("recurring-treemap-area"))->height(), w.window == 1440 ? 415 : 300);
            EXPECT_TRUE(findTile(view, "rent"));
            EXPECT_TRUE(view.find(QStringLiteral("recurring-treemap-too-small-line")));
            EXPECT_TRUE(view.find(QStringLiteral("recurring-treemap-selected")));
            EXPECT_TRUE(view.find(QStringLiteral("recurring-treemap-inflow-link")));
            // No series was picked in this input, so this is the section's own choice of tile.
            EXPECT_TRUE(view.find(QStringLiteral("recurring-treemap-tile-selection"), findTile(view, "rent")));
            EXPECT_TRUE(view.save(QStringLiteral("recurring-treemap-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));

            // A scope of its own: the bills, with the car loan picked.
            model.setInput(Figures(household()).treemap("bill", "car"));
            // Rent 1850, car 412.50, power 138.20, internet 79.99 and phone 65 add up to 2545.69.
            // Water is a bill too but has no monthly figure, so it is left out of the sum and
            // named in the line checked next.
            EXPECT_EQ(model.values().amountText, QStringLiteral("$2,545.69"));
            EXPECT_EQ(model.values().withoutMonthlyText, QStringLiteral("No monthly figure yet: Water"));
            // The narrower scope changes the section's height, so the window is fitted again
            // before the picture is taken.
            scene.fit();
            // The household's income is a paycheck, not a bill, so this scope has nothing to point
            // to.
            EXPECT_FALSE(view.find(QStringLiteral("recurring-treemap-inflow-link")));
            EXPECT_TRUE(view.save(QStringLiteral("recurring-treemap-bills-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));
        }
    }
    // Nothing tiled: the empty text in place of the map, no Selected row.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    RecurringTreemapSectionModel empty;
    TreemapSectionInput input;
    // Index 5 is water, the series without a monthly figure. Together with an inflow count of 1 it
    // gives the section something to know about but nothing to draw as a tile.
    input.figures.withoutFigure = {household()[5].item};
    input.figures.inflowCount = 1;
    empty.setInput(input);
    Scene scene(kTreemapScene, &empty, 1440 - kSidebar);
            QuickViewWindow &view = scene.view;
    EXPECT_TRUE(view.find(QStringLiteral("recurring-treemap-empty")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-treemap-area")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-treemap-selected")));
    EXPECT_TRUE(view.save(QStringLiteral("recurring-treemap-empty-light.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(RecurringTreemapView, TheListRendersInOneOrTwoColumnsQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const Width &w : kWidths) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + "-" + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            RecurringListSectionModel model;
            model.setRowContext(rowContext());
            // The number of columns follows the width of the whole window and not that of the
            // scene, so the model is told 1440 or 960 although the scene is 240 narrower.
            model.setWindowWidth(w.window);
            // The side panel counts as open on power, so the pictures include a row in that state.
            Figures(household()).fillList(model, "power");
            Scene scene(kListScene, &model, w.window - kSidebar);
            QuickViewWindow &view = scene.view;
            QQuickItem *subscriptions = view.find(QStringLiteral("recurring-list-group-subscription"));
            QQuickItem *bills = view.find(QStringLiteral("recurring-list-group-bill"));
            // Both groups are needed for the comparison of positions below, so the test stops here
            // if either is missing.
            ASSERT_TRUE(subscriptions && bills);
            // Side by side from a 1280-point window, stacked below it.
            EXPECT_EQ(bills->y() == subscriptions->y(), w.window >= 1280);
            EXPECT_TRUE(view.find(QStringLiteral("recurring-drift-chip")));
            EXPECT_TRUE(view.save(QStringLiteral("recurring-list-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(RecurringTreemapView, ANarrowRowsChipElidesBeforeItsActions)
{
    const fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    RecurringListSectionModel model;
    model.setRowContext(rowContext());
    model.setWindowWidth(960);
    Figures(household()).fillList(model, {});
    // A page squeezed beside a side panel.
    Scene scene(kListScene, &model, 330);
    QuickViewWindow &view = scene.view;
    QList<QQuickItem *> chips;
    // Gathers the chips of all rows by walking the item tree. It is a std::function because a
    // lambda has no name by which to call itself.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("recurring-category-chip"))
            chips << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(view.window.contentItem());
    // Without this the loop below would pass without having checked a single chip.
    ASSERT_FALSE(chips.isEmpty());
    for (QQuickItem *chip : chips) {
        // Climbs from the chip to the row that holds it. If there is no such row the walk ends in
        // null and the assertion stops the test. The row is needed so that the chip is compared
        // with its own link button and not another row's.
        QQuickItem *row = chip;
        while (row && row->objectName() != QLatin1String("recurring-series-row"))
            row = row->parentItem();
        ASSERT_TRUE(row);
        QQuickItem *link = view.find(QStringLiteral("recurring-link-button"), row);
        // The chip's right edge against the button's left edge. Both are mapped to the scene,
        // because the two items may have different parents and their own x values could not be
        // compared.
        EXPECT_LE(chip->mapToScene(QPointF(chip->width(), 0)).x(), link->mapToScene(QPointF()).x()) << chip->property("name").toString().toStdString();
        const double right = chip->mapToScene(QPointF(chip->width(), 0)).x();
        // Checks the chip's visible texts at every depth; hidden ones are passed over because they
        // take up nothing on screen. The type is tested by name, as Qt keeps QQuickText in its
        // private headers. The half point allows for fractional text widths.
        const std::function<void(QQuickItem *)> inside = [&](QQuickItem *item) {
            if (item->inherits("QQuickText") && item->isVisible()) {
                EXPECT_LE(item->mapToScene(QPointF(item->width(), 0)).x(), right + 0.5) << "the label stays inside its chip";
            }
            for (QQuickItem *child : item->childItems())
                inside(child);
        };
        inside(chip);
    }
    EXPECT_TRUE(view.save(QStringLiteral("recurring-list-narrow-light.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(RecurringTreemapView, TilesEntriesAndArrowKeysReportTheirSeries)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    const auto all = household();
    RecurringTreemapSectionModel model;
    model.setRowContext(rowContext());
    model.setInput(Figures(all).treemap());
    Scene scene(kTreemapScene, &model, 1440 - kSidebar);
            QuickViewWindow &view = scene.view;
    // These signals are declared in QML, so there is no C++ member to point to and the spy has to
    // be given the signature as text.
    QSignalSpy selected(view.root(), SIGNAL(tileSelected(QString)));
    QSignalSpy list(view.root(), SIGNAL(listRequested()));

    // Power is not the tile marked at the start, so the click asks for a real change.
    view.click(findTile(view, "power"));
    ASSERT_EQ(selected.count(), 1);
    // takeFirst() also removes the record, which leaves the spy empty for the count of the key
    // presses further down.
    EXPECT_EQ(selected.takeFirst().at(0).toString(), u"power");
    // The page keeps the selection and feeds it back.
    model.setInput(Figures(all).treemap("all", "power"));
    QuickViewWindow::settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-treemap-tile-selection"), findTile(view, "power")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-treemap-tile-selection"), findTile(view, "rent")));
    EXPECT_EQ(model.selectedRow()->rows()->value(0, "seriesId").toString(), u"power");

    // The arrow keys step through the tiles in their order, the line's entries after them.
    const QStringList order = [&] {
        QStringList ids;
        for (int r = 0; r < model.treemap()->tiles()->count(); ++r)
            ids << model.treemap()->tiles()->value(r, "tileId").toString();
        for (int r = 0; r < model.treemap()->tooSmall()->count(); ++r)
            ids << model.treemap()->tooSmall()->value(r, "entryId").toString();
        return ids;
    }();
    // Both neighbours are read below, so power must be neither the first nor the last in this
    // order.
    const qsizetype at = order.indexOf(QStringLiteral("power"));
    // The selection is not fed back between the two keys, so both steps start from power: Right
    // reports the one after it and Up the one before it. Had the first step been fed back, Up
    // would have returned to power.
    QTest::keyClick(&view.window, Qt::Key_Right);
    QTest::keyClick(&view.window, Qt::Key_Up);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected[0].at(0).toString(), order[at + 1]);
    EXPECT_EQ(selected[1].at(0).toString(), order[at - 1]);
    EXPECT_TRUE(view.save(QStringLiteral("recurring-treemap-picked-light.png")));

    // An entry of the line, and the pointer to the income in the list.
    selected.clear();
    QQuickItem *entry = findTile(view, "news", "recurring-treemap-too-small");
    ASSERT_TRUE(entry);
    // The entry wraps a button of its own, and it is the button that takes the click.
    view.click(view.find(QStringLiteral("recurring-treemap-too-small-button"), entry));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0].at(0).toString(), u"news");
    view.click(view.find(QStringLiteral("recurring-treemap-inflow-link")));
    EXPECT_EQ(list.count(), 1);
}

TEST(RecurringTreemapView, RowsReportTheirActionsAndTheChipOpensItsPicker)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    RecurringListSectionModel model;
    model.setRowContext(rowContext());
    model.setWindowWidth(960);
    Figures(household()).fillList(model, {});
    Scene scene(kListScene, &model, 960 - kSidebar);
            QuickViewWindow &view = scene.view;
    QSignalSpy edits(view.root(), SIGNAL(editRequested(QString)));
    QSignalSpy stops(view.root(), SIGNAL(stopRequested(QString)));

    QQuickItem *bills = view.find(QStringLiteral("recurring-list-group-bill"));
    ASSERT_TRUE(bills);
    // The first row found among the bills; its id is read from the item, so the test holds
    // whichever bill comes first.
    QQuickItem *firstBill = view.find(QStringLiteral("recurring-series-row"), bills);
    ASSERT_TRUE(firstBill);
    const QString id = firstBill->property("seriesId").toString();
    view.click(view.find(QStringLiteral("recurring-edit-button"), firstBill));
    view.click(view.find(QStringLiteral("recurring-stop-button"), firstBill));
    ASSERT_EQ(edits.count(), 1);
    ASSERT_EQ(stops.count(), 1);
    EXPECT_EQ(edits[0].at(0).toString(), id);
    EXPECT_EQ(stops[0].at(0).toString(), id);

    // Fetches the very presenter that the QML uses, from the same engine. The scene above has
    // already imported Fenlark.Ui by now, so the type can be looked up by its name and version
    // 1.0.
    auto *presenter = QuickViewEnvironment::get().engine->singletonInstance<ui::DropdownPresenter *>(
        qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    QQuickItem *chip = view.find(QStringLiteral("recurring-category-chip"), firstBill);
    view.click(chip);
    QuickViewWindow::settle();
    // The presenter has an anchor exactly while a picker is open, so this one value tells open
    // from closed in both checks.
    EXPECT_TRUE(presenter->openAnchor());
    // A second press on the same chip closes it.
    view.click(chip);
    QuickViewWindow::settle();
    EXPECT_FALSE(presenter->openAnchor());
}

} // namespace
} // namespace fenlark::recurring::treemap
