/*
 * Gives inbox tests a household frozen at one moment, with three signed-in users and helpers to
 * add rows and read the store. SetUp fixes the store's clock before it inserts the neighbour's
 * membership, and signs the users in last. Tests put their own transactions straight into the
 * store with addRow(), call functions as one of the users, and compare snapshots around calls that
 * should change nothing.
 */
#pragma once

#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"

#include <QDateTime>
#include <QJsonArray>

namespace fenlark::localbackend::fixture {

// The demo household on 15 March 2025 at noon, as its owner and its viewer and as the owner of
// the household next door ("neighbour1") sign in over loopback, for the inbox's functions.
class InboxHouseholdTest : public DemoHouseholdTest
{
protected:
    // Built in local time, so the milliseconds depend on the machine's time zone while the local
    // date stays 15 March. Being static, it can be called from the clock's lambda without a
    // capture.
    static qint64 noon() { return QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch(); }

    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        db.setClock([] { return double(noon()); });
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        for (const auto &c : db.select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            category.insert(c.value(s("name")).toString(), c.value(s("_id")).toString());
        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
    }

    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }

    // Every document of the tables, to show that a refused call wrote nothing.
    QJsonObject snapshot(const QStringList &tables)
    {
        QJsonObject out;
        for (const auto &table : tables) {
            QJsonArray docs;
            for (const auto &d : backend->store().documents(table))
                docs.append(d);
            out.insert(table, docs);
        }
        return out;
    }

    // The demo's account whose name starts so.
    QString account(const char *name)
    {
        // Takes the first match in the order the store selects them, so the prefix should fit one
        // account only. No match gives an empty id.
        for (const auto &a : backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            if (a.value(s("name")).toString().startsWith(s(name)))
                return a.value(s("_id")).toString();
        return {};
    }

    // Writes to the store without going through a backend function. The amount is stored with the
    // sign the caller gives it. `extra` is taken by value and can add fields, but the household,
    // account, type, amount, date and month set here replace any it holds.
    QString addRow(const QString &household, const QString &accountId, const char *type, double amount, const char *date,
                   QJsonObject extra = {})
    {
        extra.insert(s("householdId"), household);
        extra.insert(s("accountId"), accountId);
        extra.insert(s("type"), s(type));
        extra.insert(s("amount"), amount);
        // A description in `extra` is kept if it is a string; otherwise the row is called "Row".
        extra.insert(s("description"), extra.value(s("description")).toString(s("Row")));
        extra.insert(s("date"), s(date));
        // The month is the first seven characters of the date, "2025-03" for "2025-03-15", so the
        // date must be written year first with two-digit months.
        extra.insert(s("month"), s(date).left(7));
        // Rows count as reviewed unless the test says otherwise, so a row meant to be pending must
        // bring its own status.
        if (!extra.contains(s("reviewStatus")))
            extra.insert(s("reviewStatus"), s("reviewed"));
        return backend->store().insert(s("transactions"), extra);
    }

    QHash<QString, QString> category;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

} // namespace fenlark::localbackend::fixture
