#pragma once

#include "platform/realtime/AuthProvider.h"

#include <QCoreApplication>

#include <string>

namespace fenlark::bench {

// The Qt application of a benchmark program that talks over loopback, made on first use.
inline void ensureApp()
{
    static int argc = 1;
    static char name[] = "fenlark_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Signs in with one token that the benchmark issued itself.
class FixedToken : public realtime::AuthProvider
{
public:
    std::string token;
    void login(LoginCallback done) override { done(token); }
    void loginFromCache(LoginCallback done) override { done(token); }
    void logout(std::function<void()> done) override { done(); }
    std::string extractIdToken(const LoginResult &r) const override { return r; }
};

} // namespace fenlark::bench
