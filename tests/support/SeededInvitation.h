#pragma once

#include "localbackend/store/LocalDocumentStore.h"

#include <QString>

namespace fenlark::testing {

struct SeededInvitation
{
    QString household;
    QString invitation;
};

// Ash's household, owned by "ash", with a pending invitation of `email` as a member for a day.
// Called inside the server's write.
inline SeededInvitation seedInvitation(localbackend::LocalDocumentStore &store, const QString &email)
{
    SeededInvitation seeded;
    seeded.household = store.insert(QStringLiteral("households"), {{QStringLiteral("name"), QStringLiteral("Ash's household")}});
    store.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), seeded.household},
                                             {QStringLiteral("userId"), QStringLiteral("ash")},
                                             {QStringLiteral("role"), QStringLiteral("owner")}});
    // The backend's now, which says when an invitation has run out.
    const double now = store.clock()();
    seeded.invitation = store.insert(QStringLiteral("invitations"), {{QStringLiteral("householdId"), seeded.household},
                                                                     {QStringLiteral("email"), email},
                                                                     {QStringLiteral("role"), QStringLiteral("org:member")},
                                                                     {QStringLiteral("status"), QStringLiteral("pending")},
                                                                     {QStringLiteral("expiresAt"), now + 86'400'000},
                                                                     {QStringLiteral("invitedBy"), QStringLiteral("ash")},
                                                                     {QStringLiteral("createdAt"), now}});
    return seeded;
}

} // namespace fenlark::testing
