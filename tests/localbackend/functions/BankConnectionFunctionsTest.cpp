// The local backend's bank-link functions over the demo household: the links it lists read as
// the app's records, unlinking and sync requests keep to the caller's household and role.
// Making a link is BankLinkFunctionsTest's.
#include "features/bankconnections/exports/BankConnection.h"
#include "DemoHouseholdTest.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace fenlark::localbackend;
using fenlark::bankconnections::BankConnection;

namespace {

// Calls the backend's bank-link query and actions as members of two households and checks what
// each of them sees and may change. `connections` takes a query answer through JSON text into the
// app's own record type, so an answer the app could not decode fails here too. Both tests lean on
// the seeded household: four links, one of them the partner's, one already removed. An unlink
// changes a link's status and leaves the link in the list, so the counts hold before and after it.
class BankConnectionFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert below already uses `backend`.
        DemoHouseholdTest::SetUp();
        // The neighbour is an owner too, so a refusal in the tests comes from the household and
        // not from a weak role.
        backend->store().insert(QStringLiteral("members"), {{QStringLiteral("householdId"), other},
                                                            {QStringLiteral("userId"), QStringLiteral("neighbour")},
                                                            {QStringLiteral("role"), QStringLiteral("owner")}});
    }

    // A failed call or decode records a failure and gives an empty list, but the test goes on. A
    // caller that needs an element should check the size or the iterator before using it.
    std::vector<BankConnection> connections(const QString &user)
    {
        auto result = call(FunctionKind::Query, "plaid:getConnections", {}, user);
        EXPECT_TRUE(result);
        if (!result)
            return {};
        const auto json = QJsonDocument(result->toArray()).toJson(QJsonDocument::Compact).toStdString();
        auto decoded = fenlark::records::decode<std::vector<BankConnection>>(json);
        EXPECT_TRUE(decoded) << json;
        return decoded ? *decoded : std::vector<BankConnection>();
    }

    // The pointer leads into `list` and is good only while that list lives unchanged; null when no
    // link has the status. With several matches the first one wins.
    const BankConnection *find(const std::vector<BankConnection> &list, const std::string &status)
    {
        for (const auto &c : list)
            if (c.status == status)
                return &c;
        return nullptr;
    }
};

TEST_F(BankConnectionFunctionsTest, TheDemoHouseholdHasTwoHealthySyncedLinksAndARemovedOne)
{
    auto list = connections(QStringLiteral("owner1"));
    // Four is two active links, one disconnected and the partner's.
    ASSERT_EQ(list.size(), 4u);
    // Beside the owner's links, the partner made one whose consent runs out soon: it syncs, and
    // only the partner may reconnect it.
    const auto partners = std::find_if(list.begin(), list.end(), [](const BankConnection &c) { return c.connectedByUserId != "owner1"; });
    ASSERT_NE(partners, list.end());
    EXPECT_EQ(partners->status, "pending_expiration");
    EXPECT_EQ(partners->canReconnect, false);
    // The partner's link leaves the list before the loop, which accepts only the owner's active
    // and disconnected ones. Erasing shifts the elements behind it, so `find` runs only
    // afterwards.
    list.erase(partners);
    const BankConnection *removed = find(list, "disconnected");
    ASSERT_TRUE(removed);
    const double noon = double(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch());
    int active = 0;
    for (const auto &c : list) {
        EXPECT_TRUE(c.status == "active" || c.status == "disconnected") << c.status << ": a first run opens on no problem";
        EXPECT_FALSE(c.error.has_value());
        active += c.status == "active" ? 1 : 0;
        EXPECT_EQ(c.connectedByUserId, "owner1") << "made before anyone joined: the owner's";
        EXPECT_LT(c.createdAt, noon);
        EXPECT_EQ(c.canDisconnect, c.status != "disconnected");
    }
    EXPECT_EQ(active, 2);
    EXPECT_EQ(find(list, "active")->institutionName, "Harbor Bank");
    // Twelve minutes is 720,000 ms, so the last sync stands at 11:48 local time.
    EXPECT_EQ(find(list, "active")->lastSyncedAt, noon - 12 * 60'000) << "synced minutes before the household's now";
    EXPECT_EQ(connections(QStringLiteral("viewer1")).front().canDisconnect, false);
    EXPECT_TRUE(connections(QStringLiteral("neighbour")).empty());
}

TEST_F(BankConnectionFunctionsTest, UnlinkAndSyncKeepToTheCallersHouseholdAndRole)
{
    // The temporary list lives to the end of this statement, long enough for the item id to be
    // copied out.
    const QString active = QString::fromStdString(find(connections(QStringLiteral("owner1")), "active")->itemId);
    const QJsonObject item{{QStringLiteral("itemId"), active}};

    // Success maps to an empty string, so a call that wrongly succeeds fails the comparison with a
    // code.
    const auto code = [](const FunctionResult &r) { return r ? QString() : r.error().code(); };
    EXPECT_EQ(code(call(FunctionKind::Action, "plaid:unlinkConnection", item, QStringLiteral("viewer1"))), QStringLiteral("FORBIDDEN"));
    // The viewer belongs to the household and learns that the role is too low; the neighbour gets
    // the answer for a link that does not exist.
    EXPECT_EQ(code(call(FunctionKind::Action, "plaid:unlinkConnection", item, QStringLiteral("neighbour"))), QStringLiteral("NOT_FOUND"));
    EXPECT_EQ(code(call(FunctionKind::Action, "plaid:requestSync", item, QStringLiteral("neighbour"))), QStringLiteral("NOT_FOUND"));

    // No bank to ask: no sync starts, and the answer says when to ask again.
    QJsonObject again = item;
    again.insert(QStringLiteral("afterReconnect"), true);
    const auto sync = call(FunctionKind::Action, "plaid:requestSync", again, QStringLiteral("owner1"));
    ASSERT_TRUE(sync);
    // The whole object is compared, so an extra field in the answer would fail as well.
    EXPECT_EQ(sync->toObject(), (QJsonObject{{QStringLiteral("scheduled"), false}, {QStringLiteral("retryAfterMs"), 60000}}));

    ASSERT_TRUE(call(FunctionKind::Action, "plaid:unlinkConnection", item, QStringLiteral("owner1")));
    const auto after = connections(QStringLiteral("owner1"));
    // The link is looked up by id, since an earlier one in the list is disconnected too and a
    // search by status could find that.
    const auto unlinked = std::find_if(after.begin(), after.end(), [&](const BankConnection &c) { return c.itemId == active.toStdString(); });
    ASSERT_NE(unlinked, after.end()) << "the link is kept";
    EXPECT_EQ(unlinked->status, "disconnected");
    EXPECT_EQ(connections(QStringLiteral("owner1")).size(), 4u);
}

} // namespace
