// The models of the recurring page's treemap and list sections over the plain inputs the page
// makes: the tiles and the entries too small to see for a width, the selection and the arrow
// keys, the series rows with their picker, the treemap section's header, footer and Selected
// row, and the list's groups. Every list runs under QAbstractItemModelTester.
#include "features/recurring/treemap/page/RecurringListSectionModel.h"
#include "features/recurring/treemap/page/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/page/RecurringTreemapModel.h"
#include "features/recurring/treemap/page/RecurringTreemapSectionModel.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "ui/page/PageTone.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

namespace fenlark::recurring::treemap {
namespace {

using Tester = QAbstractItemModelTester;

// The caller has to keep the result, since the checks end when the tester is destroyed. In Fatal
// mode a broken model rule aborts the run at once instead of being logged.
std::unique_ptr<Tester> watch(QAbstractItemModel *model)
{
    return std::make_unique<Tester>(model, Tester::FailureReportingMode::Fatal);
}

// The id doubles as the name, so expectations on either can use the same short word.
TreemapItem tile(const char *id, double monthly, bool stale = false)
{
    TreemapItem item;
    item.id = id;
    item.name = QString::fromLatin1(id);
    item.subtitle = QStringLiteral("Bill · monthly");
    item.monthly = monthly;
    item.tint = RecurringTint::Bill;
    item.isStale = stale;
    return item;
}

// Without a monthly figure the series still has an expected amount, 12, so a test can show that
// the two are independent.
records::RecurringSeriesItem series(const char *id, const char *kind = "bill", std::optional<double> monthly = 40)
{
    records::RecurringSeriesItem item;
    item.id = id;
    item.displayName = id;
    item.direction = "outflow";
    item.kind = kind;
    item.cadence = "monthly";
    item.cadenceLabel = "Monthly";
    item.monthlyEquivalent = monthly;
    item.expectedAmount = monthly.value_or(12);
    item.amountTolerance = 1;
    item.lastSeenDate = "2025-02-20";
    item.nextExpectedDate = "2025-03-20";
    item.status = "confirmed";
    return item;
}

SeriesRowInput rowOf(records::RecurringSeriesItem item)
{
    SeriesRowInput input;
    input.item = std::move(item);
    return input;
}

// Icon and colour stay unset, as the picker tests need only the id and the name.
records::BudgetCategory category(const char *id, const char *name)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = "Expense";
    c.isActive = true;
    return c;
}

// Values are read as strings, so booleans come out as "true" and "false"; that is why the expected
// lists for such roles hold words.
QStringList column(const fenlark::listmodel::KeyedListModel &rows, const QByteArray &role)
{
    QStringList values;
    for (int r = 0; r < rows.count(); ++r)
        values << rows.value(r, role).toString();
    return values;
}

TEST(RecurringTreemapModel, TilesFollowTheMeasuredWidth)
{
    RecurringTreemapModel model;
    const auto tiles = watch(model.tiles());
    const auto entries = watch(model.tooSmall());
    // "none" has a monthly amount of 0 and must turn up neither among the tiles nor in the line of
    // small entries.
    model.setItems({tile("rent", 1800), tile("power", 120, true), tile("gym", 40), tile("none", 0), tile("tiny", 2)});
    // The selection is made before there are any tiles, so the model has to remember it and mark
    // the tile once the width is known.
    model.setSelectedId(QStringLiteral("rent"));

    // Before the first measurement every positive item waits in the line, largest first.
    EXPECT_EQ(model.areaHeight(), 300);
    EXPECT_EQ(model.tiles()->count(), 0);
    EXPECT_EQ(column(*model.tooSmall(), "entryId"), (QStringList{"rent", "power", "gym", "tiny"}));
    EXPECT_EQ(column(*model.tooSmall(), "isLast"), (QStringList{"false", "false", "false", "true"}));

    // The width is cut to whole pixels, not rounded: 1152.7 becomes 1152.
    model.setWidth(1152.7);
    EXPECT_EQ(model.width(), 1152);
    EXPECT_EQ(model.areaHeight(), 415);
    EXPECT_EQ(column(*model.tiles(), "tileId"), (QStringList{"rent", "power", "gym"}));
    EXPECT_EQ(column(*model.tooSmall(), "entryId"), (QStringList{"tiny"}));
    EXPECT_TRUE(model.hasTooSmall());

    // The reference is taken once and read after the layout, as the model fills the same list
    // rather than handing out a new one.
    const fenlark::listmodel::KeyedListModel &t = *model.tiles();
    EXPECT_EQ(t.value(0, "position").toInt(), 0);
    EXPECT_EQ(t.value(0, "sizeClass").toInt(), int(RecurringTreemapModel::TileClass::Large));
    // The total counts the series too small to see: 1800 of 1962.
    EXPECT_EQ(t.value(0, "shareText").toString().toStdString(), "92%");
    EXPECT_TRUE(t.value(0, "showsShare").toBool());
    EXPECT_TRUE(t.value(0, "isSelected").toBool());
    // The share is 120 of 1962, or 6.1%, shown as 6%. The last word comes from the tile's stale
    // flag and is part of the spoken name, so the state does not depend on sight.
    EXPECT_EQ(t.value(1, "accessibleName").toString().toStdString(), "power, $120.00 per month, 6% of outflow, stale");
    EXPECT_EQ(t.value(2, "amountText").toString().toStdString(), "$40.00");
    EXPECT_EQ(t.value(0, "tileX").toDouble(), 0);
    // The layout works in floating point, so the height is compared with a small margin. The
    // largest tile starts at the left edge and fills the full height.
    EXPECT_NEAR(t.value(0, "tileHeight").toDouble(), 415, 1e-9);

    // A narrow area keeps only what is large enough.
    model.setWidth(200);
    EXPECT_EQ(model.areaHeight(), 340);
    EXPECT_EQ(column(*model.tiles(), "tileId"), (QStringList{"rent"}));
    EXPECT_EQ(column(*model.tooSmall(), "entryId"), (QStringList{"power", "gym", "tiny"}));
}

TEST(RecurringTreemapModel, ASelectionChangesOnlyItsRows)
{
    RecurringTreemapModel model;
    const auto tiles = watch(model.tiles());
    model.setItems({tile("rent", 1800), tile("power", 120), tile("gym", 40)});
    model.setWidth(1152);
    model.setSelectedId(QStringLiteral("rent"));
    // The spies are created after the layout and the first selection, so they count only what the
    // next selection causes.
    QSignalSpy resets(model.tiles(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(model.tiles(), &QAbstractItemModel::dataChanged);
    model.setSelectedId(QStringLiteral("gym"));
    EXPECT_EQ(resets.count(), 0);
    // One signal is for the row that loses the mark and one for the row that gains it. A single
    // range from 0 to 2 would also touch row 1, and a reset would make the views rebuild all their
    // tiles.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changes[1][0].toModelIndex().row(), 2);
    EXPECT_EQ(column(*model.tiles(), "isSelected"), (QStringList{"false", "false", "true"}));
}

TEST(RecurringTreemapModel, ArrowKeysStepThroughTilesThenTheLine)
{
    RecurringTreemapModel model;
    // The items are given out of order on purpose: steps follow size, so "rent" comes before "gym"
    // although it was added later.
    model.setItems({tile("gym", 400), tile("rent", 1800), tile("tiny", 2)});
    model.setWidth(1152);
    // If "tiny" had a tile of its own, the cases below would no longer cross from the tiles into
    // the line.
    ASSERT_EQ(column(*model.tooSmall(), "entryId"), (QStringList{"tiny"}));
    // The tiles and the line form one ring, entered and left at either end. A selection that is
    // unknown or empty has no place in the ring, so a step gives an empty id rather than the first
    // entry.
    const struct
    {
        const char *selected;
        int delta;
        const char *next;
    } cases[] = {
        {"rent", 1, "gym"},
        {"gym", 1, "tiny"},
        {"tiny", 1, "rent"}, // wraps
        {"rent", -1, "tiny"},
        {"nobody", 1, ""},
        {"", -1, ""},
    };
    for (const auto &c : cases) {
        model.setSelectedId(QString::fromLatin1(c.selected));
        EXPECT_EQ(model.idAfterStep(c.delta).toStdString(), c.next) << c.selected << " " << c.delta;
    }
}

TEST(RecurringSeriesRowsModel, RowsAndTheirPicker)
{
    RecurringSeriesRowsModel rows;
    const listmodel::KeyedListModel &list = *rows.rows();
    const auto tester = watch(rows.rows());
    SeriesRowContext context;
    // The context holds what the rows share, today's date and the categories on offer, while each
    // input holds one series.
    context.todayKey = "2025-03-15";
    context.pickable = {category("c1", "Bills"), category("c2", "Fun")};
    rows.setContext(context);

    SeriesRowInput stale = rowOf(series("gym"));
    stale.isStale = true;
    // Staleness and status are separate: the flag changes the meta line, and "missed" adds the
    // badge.
    stale.item.status = "missed";
    SeriesRowInput paused = rowOf(series("rent"));
    paused.item.lifecycle = "paused";
    // This is the id of "Fun", the entry the picker for this row must show as selected.
    paused.item.categoryId = "c2";
    paused.isSelected = true;
    rows.setInputs({stale, paused});

    EXPECT_EQ(column(list, "meta"), (QStringList{"Monthly · Last seen Feb 20", "Monthly · Paused"}));
    EXPECT_TRUE(list.value(0, "metaIsStale").toBool());
    EXPECT_EQ(list.value(0, "amountText").toString().toStdString(), "($40.00)");
    const QVariantList badges = list.value(0, "badges").toList();
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges[0].toMap().value("text").toString().toStdString(), "Not seen");
    EXPECT_EQ(badges[0].toMap().value("tone").toInt(), int(ui::PageTone::Warning));
    EXPECT_EQ(list.value(1, "badges").toList()[0].toMap().value("text").toString().toStdString(), "paused");
    EXPECT_EQ(list.value(1, "isSelected").toBool(), true);
    EXPECT_EQ(list.value(0, "stopAccessibleName").toString().toStdString(), "Stop tracking gym");
    // Without a category, the kind's icon; its tint is drawn in the view's colour scheme.
    EXPECT_EQ(list.value(0, "glyphLucide").toString().toStdString(), "receipt-text");
    EXPECT_EQ(list.value(0, "kindTint").toInt(), int(RecurringTint::Bill));

    // A new day changes the year a day label is read in.
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    context.todayKey = "2026-01-02";
    rows.setContext(context);
    // Setting the context alone refreshes existing rows, and only those whose values differ. The
    // first row's date gains its year, as 2025 is no longer the current one. The paused row shows
    // no date, so it sends no signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list.value(0, "meta").toString().toStdString(), "Monthly · Last seen Feb 20, 2025");

    QSignalSpy picked(&rows, &RecurringSeriesRowsModel::categoryPicked);
    // QPointer turns null when its object is destroyed, which lets the last line of this test see
    // whether the first picker is gone.
    QPointer<transactions::CategoryPickerModel> first = rows.makePicker(0);
    transactions::CategoryPickerModel *picker = rows.makePicker(1);
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->offersNewCategory());
    // A row outside the list gives null and leaves the current picker alone; the second picker is
    // still used below.
    EXPECT_EQ(rows.makePicker(5), nullptr);
    // The second picker marks the rent's category; choosing reports it with its series.
    int fun = -1;
    // The entry is looked up by name, so the test does not rely on where the picker places it in
    // its list.
    for (int r = 0; r < picker->rowCount(); ++r) {
        const QModelIndex at = picker->index(r);
        if (at.data(transactions::CategoryPickerModel::NameRole).toString() == u"Fun") {
            fun = r;
            EXPECT_TRUE(at.data(transactions::CategoryPickerModel::SelectedRole).toBool());
        }
    }
    // Without a match the index is still -1, which must not reach choose().
    ASSERT_GE(fun, 0);
    picker->choose(fun);
    // The chosen category is the one the series already has, and it is reported all the same. The
    // signal carries the series first, then the category.
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][0].toString().toStdString(), "rent");
    EXPECT_EQ(picked[0][1].toString().toStdString(), "c2");
    // Objects released with deleteLater wait for an event loop, and none runs here, so the pending
    // deletions are carried out by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first); // one picker at a time
}

// The same two series appear as items and as tiles, and the total is their sum, 1800 + 200. The
// selected "power" therefore has a share of 200 in 2000, or 10%.
TreemapSectionInput sectionInput()
{
    TreemapSectionInput input;
    input.scopes = {"all", "bill"};
    input.figures.tiled = {series("rent", "bill", 1800), series("power", "bill", 200)};
    input.figures.tiles = {tile("rent", 1800), tile("power", 200)};
    input.figures.tileTotal = 2000;
    input.selectedRow = rowOf(series("power", "bill", 200));
    input.figures.withoutFigure = {series("Water", "bill", std::nullopt), series("Trash", "bill", std::nullopt)};
    input.figures.inflowCount = 1;
    return input;
}

TEST(RecurringTreemapSectionModel, HeaderFooterAndSelectedRowByScope)
{
    // One section serves all the cases, so each input has to replace everything the one before it
    // left behind.
    RecurringTreemapSectionModel section;
    const auto scopes = watch(section.scopes());
    const auto selected = watch(section.selectedRow()->rows());
    const struct
    {
        const char *name;
        void (*change)(TreemapSectionInput &);
        const char *eyebrow;
        // With a single scope there is nothing to switch between, so the choice is hidden although
        // the scope still applies.
        bool showsScopes;
        const char *selectedScope;
        // The share is the same 10% in both scopes; only the word for the whole changes, from
        // "outflow" to "bills".
        const char *share; // empty: no Selected row
        // The link needs the scope "all" as well as income series: the bill scope hides it
        // although inflowCount is still 1.
        bool inflowLink;
        bool hasTiles;
    } cases[] = {
        {"all", [](TreemapSectionInput &) {}, "Recurring out / mo", true, "all", "10% of outflow", true, true},
        {"bills",
         [](TreemapSectionInput &in) { in.scope = "bill"; }, "Bills / mo", true, "bill", "10% of bills", false, true},
        {"one scope",
         [](TreemapSectionInput &in) { in.scopes.resize(1); }, "Recurring out / mo", false, "all", "10% of outflow", true, true},
        {"nothing tiled",
         [](TreemapSectionInput &in) {
             // These four describe the same series and are cleared together to keep the input
             // consistent. The income count stays, so the link is still expected with no tiles on
             // show.
             in.figures.tiled.clear();
             in.figures.tiles.clear();
             in.figures.tileTotal = 0;
             in.selectedRow.reset();
         },
         "Recurring out / mo", true, "all", "", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TreemapSectionInput input = sectionInput();
        c.change(input);
        section.setInput(input);
        EXPECT_EQ(section.values().eyebrow.toStdString(), c.eyebrow);
        EXPECT_EQ(section.values().showsScopes, c.showsScopes);
        // All scope rows are checked, so a second row wrongly marked as current would fail too.
        for (int r = 0; r < section.scopes()->count(); ++r)
            EXPECT_EQ(section.scopes()->value(r, "isCurrent").toBool(), section.scopes()->value(r, "scope").toString() == QLatin1String(c.selectedScope));
        EXPECT_EQ(section.values().hasSelected, std::string(c.share) != "");
        if (section.values().hasSelected) {
            EXPECT_EQ(section.selectedRow()->rows()->value(0, "perMonthText").toString().toStdString(), c.share);
        }
        EXPECT_EQ(section.values().showsInflowLink, c.inflowLink);
        EXPECT_EQ(section.values().hasTiles, c.hasTiles);
    }
    // The last case left the section without tiles, so the full input is set again before the
    // texts are checked.
    section.setInput(sectionInput());
    EXPECT_EQ(column(*section.scopes(), "label"), (QStringList{"All", "Bills"}));
    EXPECT_EQ(section.values().amountText.toStdString(), "$2,000.00");
    EXPECT_EQ(section.values().withoutMonthlyText.toStdString(), "No monthly figure yet: Water, Trash");
    EXPECT_EQ(section.values().inflowLinkText.toStdString(), "See 1 income series in the list");
    // The treemap's selection is not set directly; it follows the series in the Selected row,
    // which keeps the two in step.
    EXPECT_EQ(section.treemap()->selectedId().toStdString(), "power");
    // The Selected row stands alone, so there is no next row to divide it from.
    EXPECT_FALSE(section.selectedRow()->rows()->value(0, "showsDivider").toBool());
}

TEST(RecurringListSectionModel, GroupsTitlesTotalsDividersAndColumns)
{
    RecurringListSectionModel list;
    const auto groups = watch(list.groups());
    // The two subscriptions are given apart, with "club" between them, so grouping has to bring
    // them together: 15.50 + 10 gives the expected total of $25.50.
    const std::vector<figures::ListGroup> twoGroups = figures::listGroups(
        {series("tv", "subscription", 15.5), series("club", "other", std::nullopt), series("music", "subscription", 10)});
    // The list asks this function for the row input of a series, so the caller decides on flags
    // such as stale or selected.
    const auto rowOfSeries = [](const records::RecurringSeriesItem &item) { return rowOf(item); };
    list.setGroups(twoGroups, rowOfSeries);

    EXPECT_EQ(column(*list.groups(), "groupTitle"), (QStringList{"Subscriptions · 2", "Other recurring · 1"}));
    // A group whose series all lack a monthly figure has no total.
    EXPECT_EQ(column(*list.groups(), "groupTotal"), (QStringList{"≈ $25.50/mo", ""}));
    RecurringSeriesRowsModel *subs = list.rowsOf(QStringLiteral("subscription"));
    ASSERT_TRUE(subs);
    const auto rows = watch(subs->rows());
    // A divider separates a row from the next, so the last row of a group has none.
    EXPECT_EQ(column(*subs->rows(), "showsDivider"), (QStringList{"true", "false"}));

    // The same groups keep their rows; a picked category is reported with its series.
    list.setGroups(twoGroups, rowOfSeries);
    // The pointer must be the same one. A new rows model on each update would leave views, testers
    // and connections on the old one.
    EXPECT_EQ(list.rowsOf(QStringLiteral("subscription")), subs);
    QSignalSpy picked(&list, &RecurringListSectionModel::categoryPicked);
    subs->makePicker(1);
    // The signal is sent by hand to test only that the list passes it on. The groups were set
    // twice, so a count of 1 also shows that the second call did not connect the kept rows again.
    Q_EMIT subs->categoryPicked(QStringLiteral("music"), QStringLiteral("c9"));
    EXPECT_EQ(picked.count(), 1);

    QSignalSpy columns(&list, &RecurringListSectionModel::changed);
    // 1280 is the first width with two columns; one pixel less still gives a single column.
    list.setWindowWidth(1279);
    EXPECT_FALSE(list.values().isTwoColumns);
    list.setWindowWidth(1280);
    EXPECT_TRUE(list.values().isTwoColumns);
    // Both width changes are reported, including the first, after which the list still has one
    // column.
    EXPECT_EQ(columns.count(), 2);
}

} // namespace
} // namespace fenlark::recurring::treemap
