#pragma once

#include <QByteArray>

struct pam_message;
struct pam_response;

namespace fenlark::devicelock {

// Answers the questions of a PAM authentication: the first hidden prompt gets the password;
// informational and error messages get an empty answer; anything else (a visible prompt, a
// second hidden prompt such as a one-time code) ends the conversation, since nobody is there
// to answer it. The password is held only for the one authentication.
class PamConversation
{
public:
    explicit PamConversation(QByteArray password) : m_password(std::move(password)) {}
    ~PamConversation();

    PamConversation(const PamConversation &) = delete;
    PamConversation &operator=(const PamConversation &) = delete;

    // The PAM conversation function; `appdata` is a PamConversation.
    static int converse(int count, const struct pam_message **messages, struct pam_response **responses,
                        void *appdata);

private:
    int answer(int count, const struct pam_message **messages, struct pam_response **responses);

    QByteArray m_password;
    bool m_passwordGiven = false;
};

// Overwrites a buffer that held a secret.
void scrub(QByteArray &secret);

} // namespace fenlark::devicelock
