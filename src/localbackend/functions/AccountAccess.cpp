/*
 * Decides for each account whether the caller may see it, and builds the filtered lists and
 * lookups on that decision. The hidden ids found here also end up in the CallContext, whose own
 * reads then leave out those accounts and the rows that belong to them. As the context asks this
 * code what to hide, the reads that find hidden accounts build their query straight from
 * DocumentQuery, not through the context.
 */
#include "localbackend/functions/AccountAccess.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Falls back to the first member read when nobody holds the owner role, and to "" when the
// household has no members.
QString firstOwner(const CallContext &ctx)
{
    const auto members = ctx.db.select(DocumentQuery::from(u"members"_s).inHousehold(ctx.householdId));
    for (const auto &m : members)
        if (m.value(u"role"_s).toString() == u"owner"_s)
            return m.value(u"userId"_s).toString();
    return members.isEmpty() ? QString() : members.first().value(u"userId"_s).toString();
}

} // namespace

AccountAccess::AccountAccess(const CallContext &ctx) : m_ctx(ctx) {}

QString AccountAccess::ownerOf(const QJsonObject &account) const
{
    if (account.value(u"visibility"_s).toString() != u"private"_s)
        return {};
    const QString owner = account.value(u"ownerUserId"_s).toString();
    if (!owner.isEmpty())
        return owner;
    // Members are read at most once per AccountAccess, and only when a private account names no
    // owner, so a list of many such accounts costs one extra read.
    if (!m_firstOwner)
        m_firstOwner = firstOwner(m_ctx);
    return *m_firstOwner;
}

bool AccountAccess::sees(const QJsonObject &account) const
{
    if (account.value(u"visibility"_s).toString() != u"private"_s)
        return true;
    // An empty user id is ruled out first: in a household without members ownerOf gives "" as
    // well, and the two would match.
    return m_ctx.identity && !m_ctx.identity->userId.isEmpty() && ownerOf(account) == m_ctx.identity->userId;
}

bool AccountAccess::sees(const QString &visibility, const QString &ownerUserId) const
{
    if (visibility != u"private"_s)
        return true;
    if (!m_ctx.identity || m_ctx.identity->userId.isEmpty())
        return false;
    if (ownerUserId.isEmpty() && !m_firstOwner)
        m_firstOwner = firstOwner(m_ctx);
    return (ownerUserId.isEmpty() ? *m_firstOwner : ownerUserId) == m_ctx.identity->userId;
}

QList<QJsonObject> AccountAccess::accounts() const
{
    if (m_ctx.householdId.isEmpty())
        return {};
    // One read serves both the list and, when the call has not read them yet, the hidden ones.
    QList<QJsonObject> out = m_ctx.db.select(DocumentQuery::from(u"accounts"_s).inHousehold(m_ctx.householdId));
    std::vector<QString> hidden;
    out.removeIf([&](const QJsonObject &a) {
        if (sees(a))
            return false;
        hidden.push_back(a.value(u"_id"_s).toString());
        return true;
    });
    // A list the context already holds stays, since references handed out by hiddenAccounts()
    // point into it.
    if (!m_ctx.hiddenAccountsRead)
        m_ctx.hiddenAccountsRead = std::move(hidden);
    return out;
}

QList<QJsonObject> AccountAccess::accounts(std::vector<QString> ids) const
{
    if (m_ctx.householdId.isEmpty() || ids.empty())
        return {};
    QList<QJsonObject> out = m_ctx.db.select(m_ctx.inHousehold(u"accounts"_s).inAccounts(std::move(ids)));
    out.removeIf([&](const QJsonObject &a) { return !sees(a); });
    return out;
}

std::optional<QJsonObject> AccountAccess::account(const QString &id) const
{
    auto doc = m_ctx.owned(u"accounts"_s, id);
    if (!doc || !sees(*doc))
        return std::nullopt;
    return doc;
}

std::vector<QString> hiddenAccountIds(const CallContext &ctx)
{
    std::vector<QString> out;
    if (ctx.householdId.isEmpty())
        return out;
    const AccountAccess access(ctx);
    // Going through ctx.inHousehold() here would not end: it asks hiddenAccounts(), which calls
    // this function for its answer.
    for (const auto &a : ctx.db.select(DocumentQuery::from(u"accounts"_s).inHousehold(ctx.householdId)))
        if (!access.sees(a))
            out.push_back(a.value(u"_id"_s).toString());
    return out;
}

bool holdsAccountData(const QString &table)
{
    // CallContext filters only the tables named here, so a new table whose rows belong to an
    // account has to join the set, or those rows reach members who may not see the account.
    static const QSet<QString> tables{u"accounts"_s, u"transactions"_s, u"accountValues"_s, u"recurringSeries"_s, u"debts"_s,
                                      u"accountIssues"_s, u"notifications"_s, u"savingsGoals"_s,
                                      u"investmentHoldings"_s, u"reconciliations"_s};
    return tables.contains(table);
}

FunctionFailure accountNotFound()
{
    return FunctionFailure::notFound(u"This account does not exist."_s);
}

bool isProviderSynced(const QJsonObject &account)
{
    return isSyncProvider(account.value(u"syncProvider"_s).toString());
}

bool isSyncProvider(const QString &provider)
{
    return provider == u"plaid"_s || provider == u"mx"_s || provider == u"financekit"_s;
}

QString bankLinkOwner(const CallContext &ctx, const QJsonObject &item)
{
    const QString stored = item.value(u"connectedByUserId"_s).toString();
    return stored.isEmpty() ? firstOwner(ctx) : stored;
}

} // namespace fenlark::localbackend
