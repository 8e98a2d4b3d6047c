/*
 * Builds the objects behind the welcome screen's sign-in and wires them to one client. The
 * initializers dereference pointers made earlier in the list, so the members' declaration order in
 * the class decides whether this works: moving m_hosted above m_flow would dereference an empty
 * pointer.
 */
#include "app/welcome/SignedOutServices.h"

#include "app/welcome/AuthClientSignUpNames.h"
#include "app/welcome/HostedSignInModifier.h"
#include "app/welcome/SignUpNameBackfill.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "app/welcome/WelcomeNotices.h"
#include "platform/auth/HostedSignInFlow.h"

namespace fenlark::app {

SignedOutServices::SignedOutServices(auth::AuthClient &client, realtime::TimerSource &timers)
    : m_flow(std::make_unique<auth::HostedSignInFlow>(client))
    , m_hosted(std::make_unique<StandInHostedAuthentication>(*m_flow))
    , m_driver(std::make_unique<HostedSignInModifier>(*m_hosted))
    , m_names(std::make_unique<AuthClientSignUpNames>(client))
    , m_backfill(std::make_unique<SignUpNameBackfill>(*m_names, timers))
    , m_notices(std::make_unique<WelcomeNotices>(client))
{
    // Runs in the body, when the names source and the backfill both exist.
    m_backfill->backfillSignUpName();
}

// Members go in reverse order: the driver abandons its flow before the sheet's object goes.
SignedOutServices::~SignedOutServices() = default;

} // namespace fenlark::app
