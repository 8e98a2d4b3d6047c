#pragma once

#include <memory>

namespace fenlark::auth {
class AuthClient;
class HostedSignInFlow;
} // namespace fenlark::auth

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::app {

class AuthClientSignUpNames;
class HostedSignInModifier;
class SignUpNameBackfill;
class StandInHostedAuthentication;
class WelcomeNotices;

// Signing in from the welcome screen, made once by the composition root for the window's life:
// the stand-in's hosted sign-in (the sheet binds to it), the driver that runs it for the mode
// the welcome screen requests, the sign-up name backfill, which follows the client from
// construction on, and the welcome screen's notices. The client and timers must outlive it. Main thread only.
class SignedOutServices
{
public:
    SignedOutServices(auth::AuthClient &client, realtime::TimerSource &timers);
    ~SignedOutServices();

    SignedOutServices(const SignedOutServices &) = delete;
    SignedOutServices &operator=(const SignedOutServices &) = delete;

    StandInHostedAuthentication &hostedSignIn() { return *m_hosted; }
    HostedSignInModifier &signInDriver() { return *m_driver; }
    SignUpNameBackfill &nameBackfill() { return *m_backfill; }
    WelcomeNotices &notices() { return *m_notices; }

private:
    std::unique_ptr<auth::HostedSignInFlow> m_flow;
    std::unique_ptr<StandInHostedAuthentication> m_hosted;
    std::unique_ptr<HostedSignInModifier> m_driver;
    std::unique_ptr<AuthClientSignUpNames> m_names;
    std::unique_ptr<SignUpNameBackfill> m_backfill;
    std::unique_ptr<WelcomeNotices> m_notices;
};

} // namespace fenlark::app
