// The pages' keyed rows: a new list of rows becomes the removals, insertions and updates of the
// rows that changed, or a reset when the kept rows come in another order, checked by Qt's model
// tester from before the first row.
#include "ui/page/KeyedRowsModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::ui {
namespace {

// Builds rows in the order of the model's roles: key, name, chosen. The name follows from the key,
// so two rows with one key can differ only in `chosen`.
std::vector<KeyedRowsModel::Row> rows(std::initializer_list<std::pair<const char *, bool>> keys)
{
    std::vector<KeyedRowsModel::Row> out;
    for (const auto &[key, chosen] : keys)
        out.push_back({QString::fromLatin1(key), QStringLiteral("name %1").arg(QLatin1String(key)), chosen});
    return out;
}

// Reads the keys back through the model, in row order, to compare them with the list that was set.
QStringList keys(const KeyedRowsModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.value(row, "key").toString());
    return out;
}

TEST(KeyedRowsModel, ChangesOnlyTheRowsThatDiffer)
{
    struct Case
    {
        const char *name;
        std::vector<KeyedRowsModel::Row> before;
        std::vector<KeyedRowsModel::Row> after;
        // Counts rows, while the next three count signals: a run removed in one signal still
        // counts each of its rows.
        int removed;
        int inserted;
        int updated;
        int resets = 0;
    };
    // In the case of one gone, one new and one changed, b is removed, n inserted and c updated,
    // and a gives no signal. A reset stands in place of the other signals, so the cases of another
    // order and of a repeated key expect zeros before their 1.
    const Case cases[] = {
        {"first rows", {}, rows({{"a", false}, {"b", false}}), 0, 2, 0},
        {"same rows", rows({{"a", false}, {"b", false}}), rows({{"a", false}, {"b", false}}), 0, 0, 0},
        {"a narrower search", rows({{"a", false}, {"b", false}, {"c", false}}), rows({{"a", false}, {"c", false}}), 1, 0, 0},
        {"a wider search", rows({{"b", false}}), rows({{"a", false}, {"b", false}, {"c", false}}), 0, 2, 0},
        {"a new choice", rows({{"a", true}, {"b", false}}), rows({{"a", false}, {"b", true}}), 0, 0, 2},
        {"all gone", rows({{"a", false}, {"b", false}}), {}, 2, 0, 0},
        {"another order", rows({{"a", false}, {"b", false}}), rows({{"b", false}, {"a", false}}), 0, 0, 0, 1},
        {"one gone, one new, one changed", rows({{"a", false}, {"b", false}, {"c", false}}),
         rows({{"a", false}, {"n", false}, {"c", true}}), 1, 1, 1},
        {"a run gone from the middle", rows({{"a", false}, {"b", false}, {"c", false}, {"d", false}}),
         rows({{"a", false}, {"d", false}}), 2, 0, 0},
        {"a repeated key", rows({{"a", false}}), rows({{"a", false}, {"a", true}}), 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        KeyedRowsModel model({"key", "name", "chosen"});
        // Attached while the model is still empty, so the first fill is checked too; a broken
        // model rule ends the program at once.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setRows(c.before);
        // The spies start after the first fill, so they count only the change from `before` to
        // `after`.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy updated(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setRows(c.after);

        int removedRows = 0;
        // The signal carries the parent, the first and the last row, the last included: rows 1 to
        // 2 are 2 - 1 + 1 = 2 rows.
        for (const auto &args : removed)
            removedRows += args.at(2).toInt() - args.at(1).toInt() + 1;
        EXPECT_EQ(removedRows, c.removed) << c.name;
        EXPECT_EQ(inserted.count(), c.inserted) << c.name;
        EXPECT_EQ(updated.count(), c.updated) << c.name;
        EXPECT_EQ(reset.count(), c.resets) << c.name;
        // Right counts could still leave wrong rows, so the result is compared with `after` as
        // well, key by key and in order.
        QStringList expected;
        for (const auto &row : c.after)
            expected.append(row.front().toString());
        EXPECT_EQ(keys(model), expected) << c.name;
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.value(row, "chosen"), c.after[size_t(row)][2]) << c.name;
    }
}

TEST(KeyedRowsModel, NamesItsRolesAndReadsNothingOutOfRange)
{
    KeyedRowsModel model({"key", "title"});
    model.setRows({{QStringLiteral("c1"), QStringLiteral("Autopay")}});
    const QHash<int, QByteArray> names = model.roleNames();
    ASSERT_EQ(names.size(), 2);
    // The role's number is looked up by its name, so the test does not depend on how the model
    // numbers its roles.
    const int title = names.key("title");
    EXPECT_EQ(model.data(model.index(0), title).toString(), QStringLiteral("Autopay"));
    // Row 1 is one past the only row. It and an unknown role name both give an invalid value.
    EXPECT_FALSE(model.value(1, "title").isValid());
    EXPECT_FALSE(model.value(0, "missing").isValid());
}

} // namespace
} // namespace fenlark::ui
