#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::localbackend {

struct CallContext;

// Which of the household's accounts the caller may see. A private account is its owner's
// alone: another member finds it in no list, no total and under no id. An account marked
// private without an owner belongs to the household's first owner (the demo's are made before
// anyone joins).
class AccountAccess
{
public:
    explicit AccountAccess(const CallContext &ctx);

    bool sees(const QJsonObject &account) const;
    // The same from the account's "visibility" and "ownerUserId", for a reader that takes only
    // those of its stored text.
    bool sees(const QString &visibility, const QString &ownerUserId) const;
    // The owner of a private account; "" for a shared one.
    QString ownerOf(const QJsonObject &account) const;
    // The caller's household's accounts the caller may see, in id order.
    QList<QJsonObject> accounts() const;
    // Those of `ids` the caller may see, in id order, in one read.
    QList<QJsonObject> accounts(std::vector<QString> ids) const;
    // The account when it is the caller's household's and the caller may see it.
    std::optional<QJsonObject> account(const QString &id) const;

private:
    const CallContext &m_ctx;
    mutable std::optional<QString> m_firstOwner;
};

// The caller's household's accounts the caller may not see, read past every scope. CallContext
// keeps them out of its reads.
std::vector<QString> hiddenAccountIds(const CallContext &ctx);
// Tables whose documents belong to one account ("accountId"), and the accounts themselves. A
// notification belongs to one when only who sees that account may read it.
bool holdsAccountData(const QString &table);

// The "This account does not exist." refusal, for foreign, missing and unseen accounts alike.
struct FunctionFailure;
FunctionFailure accountNotFound();

// Fed by a bank or a phone wallet (a provider name on the account).
bool isProviderSynced(const QJsonObject &account);
bool isSyncProvider(const QString &syncProvider);

// Who made a bank link: its "connectedByUserId", else the household's first owner, as the demo
// household's links were made before anyone joined it.
QString bankLinkOwner(const CallContext &ctx, const QJsonObject &item);

} // namespace fenlark::localbackend
