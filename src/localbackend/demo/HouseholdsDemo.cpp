/*
 * Adds two small households beside the demo's, each built by inserting a document and passing its
 * returned id to the ones that refer to it. People come from userOf, which finds or creates a user
 * by email, so both households share one user for Riley. Two marker fields, kJoinsWithDemo and
 * kInvitesDemoClaimant, carry the role meant for the person who takes over the demo household.
 * Households are inserted without a lookup, so each call adds both again.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

namespace {

// Returns the id of the user with this email. firstName is used just when a new user is inserted;
// an existing one keeps its stored name.
QString userOf(LocalDocumentStore &db, const QString &email, const QString &firstName)
{
    const auto users = db.select(DocumentQuery::from(kUsers).where(DocumentKey::Person, email));
    if (!users.isEmpty())
        return idOf(users.first());
    return db.insert(kUsers, {{u"email"_s, email}, {u"firstName"_s, firstName}});
}

} // namespace

// Two households beside the demo's: a small one its claimant joins, full once they have, and
// one that invites them. Their people have no password to sign in with.
void seedOtherHouseholdsDemo(LocalDocumentStore &db, const QDate &today)
{
    const QString sam = userOf(db, u"sam@demo.fenlark"_s, u"Sam"_s);
    const QString riley = userOf(db, u"riley@demo.fenlark"_s, u"Riley"_s);

    // Shared with a sibling: one account, a few bills. Three members at most, and the claimant
    // makes the third.
    const QString cabin = db.insert(u"households"_s, {{u"name"_s, u"Lake cabin"_s}, {u"memberLimit"_s, 3.0}, {kJoinsWithDemo, u"member"_s}});
    // Settings and members refer to the household by id, so the household has to be inserted
    // first.
    db.insert(u"householdSettings"_s, {{u"householdId"_s, cabin}, {u"accountChecksAutomatic"_s, false}});
    db.insert(kMembers, {{u"householdId"_s, cabin}, {u"userId"_s, sam}, {u"role"_s, u"owner"_s}});
    db.insert(kMembers, {{u"householdId"_s, cabin}, {u"userId"_s, riley}, {u"role"_s, u"viewer"_s}});
    const QString upkeep = db.insert(kCategories, {{u"householdId"_s, cabin}, {u"name"_s, u"Upkeep"_s}, {u"type"_s, u"Expense"_s},
                                                   {u"isActive"_s, true}, {u"isDefault"_s, true}, {u"icon"_s, u"🛠️"_s}});
    // Three months back puts the opening balance before the oldest bill below, which falls in the
    // month two before today's.
    const QDate opened = today.addMonths(-3);
    const QString account = db.insert(kAccounts, {{u"householdId"_s, cabin}, {u"name"_s, u"Cabin Checking"_s}, {u"type"_s, u"Checking"_s},
                                                  {u"issuer"_s, u"Harbor Bank"_s}, {u"last4"_s, u"4410"_s}, {u"openingBalance"_s, 1500.0},
                                                  {u"openingBalanceDate"_s, dayKey(opened)}, {u"isActive"_s, true},
                                                  {u"visibility"_s, u"shared"_s}});
    // Oldest month first. The repair cost grows with m: -150, -140, then -130, which with three
    // power bills of -84.20 takes the 1500 opening balance to 827.40.
    for (int m = 2; m >= 0; --m) {
        const QDate day = today.addMonths(-m).addDays(-today.day() + 3);
        // Both amounts are doubles, as the list needs pairs of one type.
        for (const auto &[description, amount] : {std::pair{u"Lakeside Power"_s, -84.2}, std::pair{u"Dock repair"_s, -130.0 - 10 * m}})
            db.insert(kTransactions, {{u"householdId"_s, cabin}, {u"accountId"_s, account}, {u"type"_s, u"Expense"_s},
                                      {u"amount"_s, amount}, {u"description"_s, description}, {u"date"_s, dayKey(day)},
                                      {u"month"_s, monthKey(day)}, {u"categoryId"_s, upkeep}, {u"isPending"_s, false},
                                      {u"reviewStatus"_s, u"reviewed"_s}});
    }

    // A parent's budget, whose owner invites the claimant to look on.
    const QString parents = db.insert(u"households"_s, {{u"name"_s, u"Parents' budget"_s}, {kInvitesDemoClaimant, u"org:member"_s}});
    db.insert(u"householdSettings"_s, {{u"householdId"_s, parents}, {u"accountChecksAutomatic"_s, false}});
    // The same user who is a viewer in the cabin is the owner here, so roles belong to the
    // membership and not to the user.
    db.insert(kMembers, {{u"householdId"_s, parents}, {u"userId"_s, riley}, {u"role"_s, u"owner"_s}});
}

} // namespace fenlark::localbackend::demo
