// The one list model: a new list becomes the removals, moves, insertions and role updates of the
// rows that changed, never a reset. Each case runs under Qt's model tester from before the first
// row, and a copy kept only from the model's signals must end equal to the model.
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace fenlark::listmodel {
namespace {

// The defaulted comparison covers all three fields, so two rows with the same key but another name
// or amount are different rows in the checks below.
struct Row
{
    QString key;
    QString name;
    int amount = 0;
    bool operator==(const Row &) const = default;
};

// The order sets the role numbers: key is Qt::UserRole, name is one above it and amount two above.
// SignalMirror::read and the role numbers expected below depend on that order.
KeyedList<Row>::Roles roles()
{
    return {{"key", field<&Row::key>}, {"name", field<&Row::name>}, {"amount", field<&Row::amount>}};
}

// "a b=x c:3": rows keyed a, b, c; b named x, c of amount 3.
std::vector<Row> rows(const char *spec)
{
    std::vector<Row> out;
    for (const QString &token : QString::fromLatin1(spec).split(u' ', Qt::SkipEmptyParts)) {
        Row row;
        const qsizetype named = token.indexOf(u'=');
        const qsizetype counted = token.indexOf(u':');
        // The key ends at whichever mark comes first, and a missing mark counts as the end of the
        // token. For "c:3" there is no "=", so named is -1 and stands for 3, counted is 1, and the
        // key is the first min(3, 1) = 1 character, "c".
        row.key = token.left(std::min(named < 0 ? token.size() : named, counted < 0 ? token.size() : counted));
        // The name has to come before the amount: in "b=z:7" the text after "=" is "z:7", and the
        // part before the colon is "z". A token such as "a=1" sets the name to "1", not the
        // amount.
        if (named >= 0)
            row.name = token.mid(named + 1).section(u':', 0, 0);
        if (counted >= 0)
            row.amount = token.mid(counted + 1).toInt();
        out.push_back(row);
    }
    return out;
}

// What a view knows of the list: only what the signals told it, reading each row it was told of.
class SignalMirror
{
public:
    // Starts out with no rows and does not read those already there, so it has to be attached
    // while the model is empty. The slots run during the signal, so each row is read as the model
    // stands at that moment. m_context is the receiver, which ends the connections when the mirror
    // goes.
    explicit SignalMirror(const QAbstractItemModel &model)
        : m_model(model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context, [this](const QModelIndex &, int first, int last) {
            // Going upward, each row lands at its final place: for rows 1 to 3 the inserts are at
            // 1, 2 and 3.
            for (int row = first; row <= last; ++row)
                m_rows.insert(m_rows.begin() + row, read(row));
            inserted += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context, [this](const QModelIndex &, int first, int last) {
            // Qt's last is part of the range, while the end given to erase is not, hence the + 1.
            m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
            removed += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &m_context,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                             // The code below carries one row only, so a move of several rows at
                             // once has to fail here.
                             EXPECT_EQ(first, last);
                             const QStringList row = m_rows[std::size_t(first)];
                             m_rows.erase(m_rows.begin() + first);
                             // Qt gives the destination as the row to insert before, counted
                             // before the move. Taking the row out shifts everything below it up
                             // by one: moving row 0 of four to the end is announced as destination
                             // 4 and goes in at 3. Moving row 3 to the front stays at 0.
                             m_rows.insert(m_rows.begin() + (destination > first ? destination - 1 : destination), row);
                             ++moved;
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                             for (int row = from.row(); row <= to.row(); ++row) {
                                 const QStringList now = read(row);
                                 // Takes over only the roles that were announced, with an empty
                                 // list meaning all of them, as in Qt. A role that changed without
                                 // being announced stays old here and shows up when the mirror is
                                 // compared with the expected rows.
                                 for (int column = 0; column < now.size(); ++column)
                                     if (roles.isEmpty() || roles.contains(Qt::UserRole + column))
                                         m_rows[std::size_t(row)][column] = now[column];
                                 // Counts rows, not signals: one signal for two neighbouring rows
                                 // adds two, and appends its roles twice.
                                 ++changed;
                                 changedRoles += roles;
                             }
                         });
        // Counted but not followed: the rows are not read again, so a reset cannot hide a missing
        // signal.
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] { ++resets; });
    }

    std::vector<QStringList> rows() const { return m_rows; }
    // Leaves m_rows as they are, so the mirror keeps following the model while the counts start
    // again from zero.
    void clearCounts() { inserted = removed = moved = changed = resets = 0, changedRoles.clear(); }

    int inserted = 0;
    int removed = 0;
    int moved = 0;
    int changed = 0;
    int resets = 0;
    QList<int> changedRoles;

private:
    // Column n holds role Qt::UserRole + n as text. The 3 is the number of roles in roles() and
    // has to change with it.
    QStringList read(int row) const
    {
        QStringList values;
        for (int role = Qt::UserRole; role < Qt::UserRole + 3; ++role)
            values.append(m_model.data(m_model.index(row, 0), role).toString());
        return values;
    }

    // Held by reference, so the model has to outlive the mirror; the tests declare it first.
    const QAbstractItemModel &m_model;
    QObject m_context;
    std::vector<QStringList> m_rows;
};

// Puts the expected rows in the same text form as SignalMirror::read, so the two can be compared
// directly.
std::vector<QStringList> shown(const std::vector<Row> &rows)
{
    std::vector<QStringList> out;
    for (const Row &row : rows)
        out.push_back({row.key, row.name, QString::number(row.amount)});
    return out;
}

TEST(KeyedList, TurnsOneListIntoAnotherWithTheFewestChanges)
{
    struct Case
    {
        const char *name;
        const char *before;
        const char *after;
        int removed;
        int inserted;
        int moved;
        int changed;
    };
    // The fewest moves leave the longest run of kept rows that is already in order where it is.
    // Five reversed rows have runs of one, so four move, and sixteen need fifteen. From "a b c d"
    // to "d n a c=x", b goes and n is new; a and c keep their order, so only d moves, and c
    // changes its name. Repeated keys pair up in order, the first a with the first a, which is why
    // adding a second one is a plain insertion.
    const Case cases[] = {
        {"nothing to nothing", "", "", 0, 0, 0, 0},
        {"first rows", "", "a b c", 0, 3, 0, 0},
        {"all gone", "a b c", "", 3, 0, 0, 0},
        {"same rows", "a b=x c", "a b=x c", 0, 0, 0, 0},
        {"a narrower search", "a b c d", "a c", 2, 0, 0, 0},
        {"a wider search", "b", "a b c", 0, 2, 0, 0},
        {"a run gone from the middle", "a b c d e", "a e", 3, 0, 0, 0},
        {"a run inserted in the middle", "a e", "a b c d e", 0, 3, 0, 0},
        {"a new value", "a b c", "a b=x c", 0, 0, 0, 1},
        {"new values in two rows", "a=1 b c=1", "a b c", 0, 0, 0, 2},
        {"the first row to the end", "a b c d", "b c d a", 0, 0, 1, 0},
        {"the last row to the front", "a b c d", "d a b c", 0, 0, 1, 0},
        {"two rows swapped", "a b c d", "a c b d", 0, 0, 1, 0},
        {"reversed", "a b c d e", "e d c b a", 0, 0, 4, 0},
        {"reversed, past a few edits", "a b c d e f g h i j k l m n o p", "p o n m l k j i h g f e d c b a", 0, 0, 15, 0},
        {"moved and changed", "a b c", "c=x a b", 0, 0, 1, 1},
        {"one gone, one new, one changed, one moved", "a b c d", "d n a c=x", 1, 1, 1, 1},
        {"everything new", "a b", "c d", 2, 2, 0, 0},
        {"a repeated key added", "a", "a a=x", 0, 1, 0, 0},
        {"a repeated key kept", "a a=x b", "a a=x b c", 0, 1, 0, 0},
        {"repeated keys reordered", "a a=x b", "b a a=x", 0, 0, 1, 0},
        {"a repeated key gone", "a b a=x", "a b", 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyedList<Row> model(roles());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        SignalMirror mirror(model);
        QSignalSpy counts(&model, &KeyedListModel::countChanged);
        // Filling the empty model is checked through the signals as well, before the counts are
        // cleared for the step the case is about.
        model.setRows(rows(c.before));
        EXPECT_EQ(mirror.rows(), shown(rows(c.before)));
        mirror.clearCounts();
        counts.clear();

        model.setRows(rows(c.after));
        EXPECT_EQ(model.rows(), rows(c.after));
        EXPECT_EQ(mirror.rows(), shown(rows(c.after)));
        EXPECT_EQ(mirror.removed, c.removed);
        EXPECT_EQ(mirror.inserted, c.inserted);
        EXPECT_EQ(mirror.moved, c.moved);
        EXPECT_EQ(mirror.changed, c.changed);
        EXPECT_EQ(mirror.resets, 0);
        // One signal however many rows came or went, and none if the number ends the same:
        // "everything new" removes two rows and inserts two, and stays silent.
        EXPECT_EQ(counts.count(), rows(c.before).size() == rows(c.after).size() ? 0 : 1);
        EXPECT_EQ(model.count(), int(rows(c.after).size()));
    }
}

// Lists drawn from a few dozen keys, some repeated, each followed by the next: a few edits of
// the last list or a list anew. Whatever the model announces must bring a view from one to the
// other without a reset.
TEST(KeyedList, AnnouncesEveryChangeOfManyShuffledLists)
{
    KeyedList<Row> model(roles());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    SignalMirror mirror(model);
    // A fixed start gives the same lists on every run, so a failing step number can be reproduced.
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t bound) {
        // A linear congruential generator, wrapping at 32 bits. Its lowest bits repeat after very
        // few steps, so the shift drops eight of them before the remainder is taken. bound must
        // not be zero.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    // With 45 possible keys and up to 39 rows in a new list, repeated keys are common. Braces
    // evaluate their values from left to right, so the two draws keep a fixed order.
    const auto anyRow = [&] { return Row{QString::number(next(45)), QString(), int(next(3))}; };
    std::vector<Row> list;
    for (int step = 0; step < 400; ++step) {
        // Steps 0, 3, 6 and so on start a new list of 0 to 39 rows; the two steps after each make
        // up to four edits to it.
        if (step % 3 == 0) {
            list.assign(next(40), Row());
            for (Row &row : list)
                row = anyRow();
        } else {
            for (std::uint32_t edit = next(5); edit > 0; --edit) {
                const std::size_t at = list.empty() ? 0 : next(std::uint32_t(list.size()));
                // An empty list has nothing to erase, swap or change, and next(0) would divide by
                // zero, so it can only get an insertion at 0.
                switch (list.empty() ? 0 : next(4)) {
                case 0: list.insert(list.begin() + std::ptrdiff_t(at), anyRow()); break;
                case 1: list.erase(list.begin() + std::ptrdiff_t(at)); break;
                // Both places may be the same row, which leaves the list as it was.
                case 2: std::swap(list[at], list[next(std::uint32_t(list.size()))]); break;
                default: list[at].amount += 1;
                }
            }
        }
        model.setRows(list);
        // Stops at the first difference, since a mirror that has gone wrong once would fail every
        // later step too.
        ASSERT_EQ(mirror.rows(), shown(list)) << "step " << step;
    }
    EXPECT_EQ(mirror.resets, 0);
}

TEST(KeyedList, UpdatesAKeptRowInOnlyTheRolesThatChanged)
{
    KeyedList<Row> model(roles());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    SignalMirror mirror(model);
    model.setRows(rows("a b c"));
    mirror.clearCounts();

    model.setRows(rows("a b:7 c:7"));
    EXPECT_EQ(mirror.changed, 2);
    // One entry for each of the two rows: only the amount went from 0 to 7, so key and name must
    // not be announced.
    EXPECT_EQ(mirror.changedRoles, (QList<int>{Qt::UserRole + 2, Qt::UserRole + 2}));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // a gets a name and an amount, b only a name since its amount was 7 already, and c stays the
    // same.
    model.setRows(rows("a=x:1 b=z:7 c:7"));
    ASSERT_EQ(changes.count(), 2); // neighbours, but changed in different roles
    EXPECT_EQ(changes[0][2].value<QList<int>>(), (QList<int>{Qt::UserRole + 1, Qt::UserRole + 2}));
    EXPECT_EQ(changes[1][2].value<QList<int>>(), (QList<int>{Qt::UserRole + 1}));
    EXPECT_EQ(mirror.rows(), shown(model.rows()));
}

TEST(KeyedList, PatchesRowsInPlace)
{
    KeyedList<Row> model(roles());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    SignalMirror mirror(model);
    QSignalSpy counts(&model, &KeyedListModel::countChanged);
    model.setRows(rows("a b c d e f"));
    mirror.clearCounts();
    counts.clear();

    // b and c go, d and f are renamed: the renamed rows are announced where they stand after.
    const bool touched = model.patchRows([](Row &row) {
        if (row.key == u"b" || row.key == u"c")
            return RowPatch::Removed;
        if (row.key == u"d" || row.key == u"f") {
            row.name = QStringLiteral("patched");
            return RowPatch::Changed;
        }
        return RowPatch::Kept;
    });
    EXPECT_TRUE(touched);
    // With b and c gone, d stands at row 1 instead of 3 and f at 3 instead of 5. Announced at the
    // old numbers, the mirror would read the wrong rows or none.
    EXPECT_EQ(mirror.rows(), shown(rows("a d=patched e f=patched")));
    EXPECT_EQ(mirror.removed, 2);
    EXPECT_EQ(mirror.changed, 2);
    EXPECT_EQ(counts.count(), 1);
    // When no row is touched the result is false.
    EXPECT_FALSE(model.patchRows([](Row &) { return RowPatch::Kept; }));
}

TEST(KeyedList, NamesItsRolesAndReadsNothingOutOfRange)
{
    KeyedList<Row> model(roles());
    model.setRows(rows("c1=Autopay"));
    const QHash<int, QByteArray> names = model.roleNames();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(model.data(model.index(0), names.key("name")).toString(), QStringLiteral("Autopay"));
    EXPECT_EQ(model.value(0, "name").toString(), QStringLiteral("Autopay"));
    // A row past the end, an unknown role name and a role number after the last one all give an
    // invalid QVariant.
    EXPECT_FALSE(model.value(1, "name").isValid());
    EXPECT_FALSE(model.value(0, "missing").isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 3).isValid());
    // A class template cannot carry Q_OBJECT, so the meta object is the one of the base
    // KeyedListModel. QByteArray makes this a comparison of text, not of pointers.
    EXPECT_EQ(model.metaObject()->className(), QByteArray("fenlark::listmodel::KeyedListModel"));
}

// A record keyed by a field of its own name, with text QML reads as strings and an optional as
// undefined.
struct Record
{
    std::string id;
    std::optional<std::string> note;
    bool operator==(const Record &) const = default;
};

TEST(KeyedList, KeysRecordsByTheFieldItIsGiven)
{
    // Record has no member called key, so the model gets a function that says which field
    // identifies a row.
    KeyedList<Record> model({{"recordId", field<&Record::id>}, {"note", field<&Record::note>}},
                            [](const Record &r) -> ListKey { return r.id; });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Long ids, so that their bytes live outside the string and a move of the row cannot hide
    // a key read after it.
    const std::string a(40, 'a');
    const std::string b(40, 'b');
    model.setRows({{a, std::nullopt}, {b, "lunch"}});
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    // "short" is new, and a and b change places, which takes one move. a gets its note in the same
    // call, so it has to be found by its id although its place and content both differ.
    model.setRows({{"short", std::nullopt}, {b, "lunch"}, {a, "dinner"}});
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(model.value(0, "recordId"), QVariant(QStringLiteral("short")));
    // An empty optional reads as an invalid QVariant, which is what QML sees as undefined.
    EXPECT_FALSE(model.value(0, "note").isValid());
    EXPECT_EQ(model.value(2, "note"), QVariant(QStringLiteral("dinner")));
}

// Lines of a log keyed by their place in it.
struct Line
{
    int key = 0;
    QString text;
    bool operator==(const Line &) const = default;
};

TEST(KeyedList, KeysRowsByANumber)
{
    // No key function is given here: the member named key is used, and it may be a number as well
    // as text.
    KeyedList<Line> model({{"key", field<&Line::key>}, {"text", field<&Line::text>}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows({{0, QStringLiteral("a")}, {1, QStringLiteral("b")}});
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setRows({{0, QStringLiteral("a")}, {1, QStringLiteral("c")}, {2, QStringLiteral("d")}});
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.value(2, "key"), QVariant(2));
}

// The table named after the fields is the one written out: the same names in the same order,
// reading the same fields; one field alone too.
TEST(KeyedList, RoleTablesNamedAfterTheirFields)
{
    const KeyedList<Row>::Roles written = roles();
    const KeyedList<Row>::Roles named = FENLARK_LIST_ROLES(Row, key, name, amount);
    const Row row{QStringLiteral("k"), QStringLiteral("Rent"), 12};
    ASSERT_EQ(named.size(), written.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        EXPECT_STREQ(named[i].name, written[i].name);
        // Reads the same row through both tables, so a name tied to the wrong field shows up as a
        // different value.
        EXPECT_EQ(named[i].value(row), written[i].value(row)) << written[i].name;
    }
    const KeyedList<Row>::Roles one = FENLARK_LIST_ROLES(Row, amount);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_STREQ(one[0].name, "amount");
    EXPECT_EQ(one[0].value(row), QVariant(12));
}

} // namespace
} // namespace fenlark::listmodel
