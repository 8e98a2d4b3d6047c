/*
 * Erases a user from the local store once their scheduled deletion date has passed. deleteDue
 * lists the due users and gives each a write of its own, in which a Removal walks the user's
 * households first, then what is kept under their user id, then invitations to their address, and
 * last the user row and remembered mutations. A household is either removed whole or left to its
 * other members. removeOwned notes every id it removes, and scrub uses those ids to clean the rows
 * that stay, so within a shared household the removals must come before the cleaning.
 */
#include "localbackend/functions/settings/AccountDeletion.h"

#include "localbackend/LocalBackendLogging.h"
#include "localbackend/auth/AuthFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/sync/MutationMemory.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accountdeletion {

namespace {

const QString kHouseholds = u"households"_s;

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

// The rows that belong wholly to a row of another table (the parent field of DocumentKeys): they
// go with it. Rows that only refer to one (a transaction's series, a bank link's accounts) stay.
const QHash<QString, QStringList> &ownedChildren()
{
    // Built on the first call and shared afterwards. removeOwned follows it level by level:
    // removing an assistant thread takes its messages, and each message takes its cards. A table
    // without an entry gives an empty list, so only the row itself goes.
    static const QHash<QString, QStringList> children{
        {kTransactions, {kTransactionQuestions, kTransferMatchRejections}},
        {kBankLinks, {kPendingBankAccounts}},
        {kImports, {kImportBatches}},
        {kSavingsGoals, {kSavingsContributions}},
        {kDebts, {kDebtPayments}},
        {kAssistantThreads, {kAssistantMessages}},
        {kAssistantMessages, {kAssistantCards}},
        {kInvestmentSecurities, {kSecurityCloses, kInvestmentHoldings}},
    };
    return children;
}

// Tables whose person key is not a user id.
bool keyedByOtherThanUser(const QString &table)
{
    // The sweep by user id in run passes these tables over, and the scrub in leaveHousehold treats
    // a userId in them as an ordinary field to clean, not as a sign that the row is about to go.
    return table == kUsers || table == kInvitations || table == kLinkTokens || table == kPublicTokens;
}

// A lower rank comes first in the succession. A missing or unknown role gets 3 and so is chosen
// only when no owner, admin or member is there.
int roleRank(const QString &role)
{
    if (role == u"owner"_s)
        return 0;
    if (role == u"admin"_s)
        return 1;
    if (role == u"member"_s)
        return 2;
    return 3;
}

// Serves one user and one run: m_removed grows as rows go and is never reset. The store is held by
// reference and must outlive the object.
class Removal
{
public:
    Removal(LocalDocumentStore &db, QString userId)
        : m_db(db)
        , m_user(std::move(userId))
        , m_tables(db.tables())
    {
    }

    bool run()
    {
        // Read the address now, because the user row that holds it is gone by the end. Without a
        // user row the address is empty and the invitations are left alone.
        const auto user = m_db.get(kUsers, m_user);
        const QString email = user ? normalizedEmail(user->value(u"email"_s).toString()) : QString();
        for (const auto &membership : m_db.select(DocumentQuery::from(kMembers).where(DocumentKey::Person, m_user))) {
            const QString household = membership.value(u"householdId"_s).toString();
            auto others = m_db.select(DocumentQuery::from(kMembers).inHousehold(household));
            // Drops each row of the user, so a repeated membership of theirs does not count as
            // another member and keep the household alive.
            others.removeIf([&](const QJsonObject &m) { return m.value(u"userId"_s).toString() == m_user; });
            if (others.isEmpty())
                removeHousehold(household);
            else
                leaveHousehold(household, membership, others);
        }
        // What is theirs wherever it is kept, in a household or none.
        for (const QString &table : m_tables)
            if (!keyedByOtherThanUser(table))
                for (const auto &doc : m_db.select(DocumentQuery::from(table).where(DocumentKey::Person, m_user)))
                    removeOwned(table, doc);
        if (!email.isEmpty())
            for (const auto &invitation : m_db.select(DocumentQuery::from(kInvitations).where(DocumentKey::Person, email)))
                m_db.remove(kInvitations, idOf(invitation));
        // The user row goes after everything that is found through it, and the answer of forget
        // below becomes the answer of the whole removal.
        m_db.remove(kUsers, m_user);
        return MutationMemory::forget(m_db, m_user);
    }

private:
    // A household of theirs alone goes whole.
    void removeHousehold(const QString &household)
    {
        // Rows are taken by household here, without the parent-to-child walk of removeOwned, and
        // the household's own row goes last.
        for (const QString &table : m_tables)
            for (const auto &doc : m_db.select(DocumentQuery::from(table).inHousehold(household)))
                m_db.remove(table, idOf(doc));
        m_db.remove(kHouseholds, household);
    }

    // Takes `others` by value since choosing a successor reorders it. The steps build on each
    // other: first owner, succession, removals, then the scrub that relies on the ids removed.
    void leaveHousehold(const QString &household, const QJsonObject &membership, QList<QJsonObject> others)
    {
        const bool wasOwner = membership.value(u"role"_s).toString() == u"owner"_s;
        // Private accounts without an owner of their own belong to the household's first owner.
        const auto firstOwner = [&] {
            // Selected afresh because `others` lacks the departing user, who may be the first
            // owner. This has to be settled before the promotion and the removal of the membership
            // below change who is an owner.
            auto members = m_db.select(DocumentQuery::from(kMembers).inHousehold(household));
            std::stable_sort(members.begin(), members.end(), [](const QJsonObject &a, const QJsonObject &b) {
                return a.value(u"_creationTime"_s).toDouble() < b.value(u"_creationTime"_s).toDouble();
            });
            for (const auto &m : members)
                if (m.value(u"role"_s).toString() == u"owner"_s)
                    return m.value(u"userId"_s).toString();
            // With no owner at all, the member who joined first stands in.
            return members.isEmpty() ? QString() : members.first().value(u"userId"_s).toString();
        }();
        // A successor is needed only when the last owner leaves; with another owner present the
        // roles stay as they are.
        if (wasOwner
            && std::none_of(others.cbegin(), others.cend(), [](const QJsonObject &m) { return m.value(u"role"_s).toString() == u"owner"_s; })) {
            // Role decides before age: an admin who joined at 200 goes ahead of a member who
            // joined at 100, while of two admins the earlier one is chosen.
            std::stable_sort(others.begin(), others.end(), [](const QJsonObject &a, const QJsonObject &b) {
                const int ra = roleRank(a.value(u"role"_s).toString()), rb = roleRank(b.value(u"role"_s).toString());
                return ra != rb ? ra < rb : a.value(u"_creationTime"_s).toDouble() < b.value(u"_creationTime"_s).toDouble();
            });
            m_db.patch(kMembers, idOf(others.first()), {{u"role"_s, u"owner"_s}});
        }
        removeOwned(kMembers, membership);

        for (const auto &account : m_db.select(DocumentQuery::from(kAccounts).inHousehold(household))) {
            if (account.value(u"visibility"_s).toString() != u"private"_s)
                continue;
            const QString owner = account.value(u"ownerUserId"_s).toString();
            // An account with no ownerUserId is theirs only if they are the first owner; one that
            // names another member is kept.
            if ((owner.isEmpty() ? firstOwner : owner) != m_user)
                continue;
            // Everything filed under the account goes before the account itself. A row already
            // taken as the child of an earlier one is skipped by removeOwned.
            for (const QString &table : m_tables)
                for (const auto &doc : m_db.select(DocumentQuery::from(table).inHousehold(household).where(DocumentKey::Account, idOf(account))))
                    removeOwned(table, doc);
            removeOwned(kAccounts, account);
        }

        // The bank sign-ins they made are revoked; the accounts those fed stay, kept by hand.
        for (const auto &link : m_db.select(DocumentQuery::from(kBankLinks).inHousehold(household))) {
            if (link.value(u"connectedByUserId"_s).toString() != m_user)
                continue;
            // The user's private accounts are gone by now, so these are accounts the household
            // keeps. They are looked up through the link, which is why they are detached before it
            // is removed.
            for (const auto &account : m_db.select(DocumentQuery::from(kAccounts).inHousehold(household).where(DocumentKey::Parent, idOf(link))))
                m_db.patch(kAccounts, idOf(account),
                           {{u"syncProvider"_s, QJsonValue::Null}, {u"externalConnectionId"_s, QJsonValue::Null},
                            {u"providerBalance"_s, QJsonValue::Null}, {u"providerUpdatedAt"_s, QJsonValue::Null}});
            // These tables are matched on itemId by hand, as they are not among the owned children
            // of a bank link.
            for (const QString &table : {kBankBackfills, kLinkExits, kLinkTokens, kPublicTokens})
                for (const auto &doc : m_db.select(DocumentQuery::from(table).inHousehold(household)))
                    if (doc.value(u"itemId"_s).toString() == idOf(link))
                        removeOwned(table, doc);
            removeOwned(kBankLinks, link);
        }

        for (const auto &question : m_db.select(DocumentQuery::from(kTransactionQuestions).inHousehold(household)))
            if (question.value(u"askedByUserId"_s).toString() == m_user)
                removeOwned(kTransactionQuestions, question);

        // Their own records in the household go below, by their person key; first, nothing that
        // stays names them or what went. A notice about something gone goes too.
        for (const QString &table : m_tables) {
            for (const auto &doc : m_db.select(DocumentQuery::from(table).inHousehold(household))) {
                // Rows under the user's own id are left for the sweep in run, so cleaning them
                // would be wasted work and would strip the very userId it finds them by.
                if (keyedByOtherThanUser(table) ? false : doc.value(u"userId"_s).toString() == m_user)
                    continue;
                QJsonObject cleaned = doc;
                if (!scrub(cleaned))
                    continue;
                if (table == kNotifications || table == kNotificationReceipts) {
                    removeOwned(table, doc);
                    continue;
                }
                // Tests `doc`, not `cleaned`, since scrub has already erased answeredByUserId
                // there. The name is plain text that scrub cannot recognise, so it is dropped
                // here.
                if (table == kTransactionQuestions && doc.value(u"answeredByUserId"_s).toString() == m_user)
                    cleaned.remove(u"answeredByName"_s);
                // The id is handed to replace separately, so the body goes in without the two
                // fields scrub leaves untouched.
                cleaned.remove(u"_id"_s);
                cleaned.remove(u"_creationTime"_s);
                m_db.replace(table, idOf(doc), cleaned);
            }
        }
    }

    // Drops every value that names the user or a removed row (the row's own id and time stay);
    // whether anything changed.
    bool scrub(QJsonObject &object) const
    {
        bool changed = false;
        // Only values are compared, not keys. The iterator moves on by hand because erase already
        // returns the entry after the erased one.
        for (auto it = object.begin(); it != object.end();) {
            if (it.key() == u"_id"_s || it.key() == u"_creationTime"_s) {
                ++it;
                continue;
            }
            QJsonValue value = it.value();
            if (names(value)) {
                it = object.erase(it);
                changed = true;
                continue;
            }
            if (scrubValue(value)) {
                // `value` is a copy, so a change made deeper down must be written back to the
                // object.
                it.value() = value;
                changed = true;
            }
            ++it;
        }
        return changed;
    }

    bool scrubValue(QJsonValue &value) const
    {
        if (value.isObject()) {
            QJsonObject inner = value.toObject();
            if (!scrub(inner))
                return false;
            value = inner;
            return true;
        }
        if (!value.isArray())
            return false;
        QJsonArray array = value.toArray();
        bool changed = false;
        // Runs from the end so that removing an element shifts only those already visited: with
        // user u1, [a, u1, b] becomes [a, b] and no element is missed.
        for (qsizetype i = array.size() - 1; i >= 0; --i) {
            QJsonValue element = array.at(i);
            if (names(element)) {
                array.removeAt(i);
                changed = true;
            } else if (scrubValue(element)) {
                array.replace(i, element);
                changed = true;
            }
        }
        if (changed)
            value = array;
        return changed;
    }

    // Matches a whole string only; an id inside a longer text does not count.
    bool names(const QJsonValue &value) const
    {
        return value.isString() && (value.toString() == m_user || m_removed.contains(value.toString()));
    }

    // A row and the rows that belong to it.
    void removeOwned(const QString &table, const QJsonObject &doc)
    {
        const QString id = idOf(doc);
        if (m_removed.contains(id))
            return;
        // Noted before the children are visited, so a row reached twice, or through a loop of
        // parents, is handled once.
        m_removed.insert(id);
        // A row outside any household finds its children by parent id alone.
        const QString household = doc.value(u"householdId"_s).toString();
        for (const QString &childTable : ownedChildren().value(table)) {
            DocumentQuery children = DocumentQuery::from(childTable).where(DocumentKey::Parent, id);
            if (!household.isEmpty())
                children.inHousehold(household);
            for (const auto &child : m_db.select(children))
                removeOwned(childTable, child);
        }
        m_db.remove(table, id);
    }

    LocalDocumentStore &m_db;
    const QString m_user;
    const QStringList m_tables;
    QSet<QString> m_removed;
};

} // namespace

QStringList dueUsers(const LocalDocumentStore &db, qint64 nowMs)
{
    QStringList out;
    for (const auto &user : db.documents(kUsers)) {
        // A missing or null date is no number and so is never due; a date equal to nowMs is.
        const QJsonValue due = user.value(u"scheduledDeletionDate"_s);
        if (due.isDouble() && due.toDouble() <= double(nowMs))
            out.append(idOf(user));
    }
    return out;
}

bool removeUser(LocalDocumentStore &db, const QString &userId)
{
    return Removal(db, userId).run();
}

void deleteDue(LocalDocumentStore &db, qint64 nowMs, const Write &write)
{
    // The list is read once, before the first write, and one failed user does not stop the rest.
    // The work refers to the loop's variables, so `write` must run it before returning.
    for (const QString &user : dueUsers(db, nowMs)) {
        if (write([&] { return removeUser(db, user); }))
            qCInfo(lcLocalBackend) << "deleted the account" << user << "at the end of its grace period";
        else
            qCWarning(lcLocalBackend) << "could not delete the account" << user << "; the next check tries again";
    }
}

} // namespace fenlark::localbackend::accountdeletion
