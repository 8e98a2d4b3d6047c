#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace fenlark::auth {

// Where the sign-in session (its id and secret, as one text) is kept between runs.
class SessionStore
{
public:
    virtual ~SessionStore() = default;
    virtual void load(std::function<void(std::optional<QString>)> done) = 0;
    virtual void save(const QString &session) = 0;
    virtual void clear() = 0;
    // Whether what is saved now is still there on the next start.
    virtual bool keepsAcrossRuns() const = 0;
};

// Keeps the session for this run only.
class MemorySessionStore : public SessionStore
{
public:
    void load(std::function<void(std::optional<QString>)> done) override { done(m_session); }
    void save(const QString &session) override { m_session = session; }
    void clear() override { m_session.reset(); }
    bool keepsAcrossRuns() const override { return false; }

private:
    std::optional<QString> m_session;
};

} // namespace fenlark::auth
