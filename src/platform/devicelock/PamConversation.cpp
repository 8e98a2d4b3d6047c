/*
 * Answers PAM's prompts from a password given beforehand and wipes that password afterwards. PAM
 * calls converse(), which finds the object through the appdata pointer and lets answer() build the
 * array of replies.
 */
#include "platform/devicelock/PamConversation.h"

#include <security/pam_appl.h>

#include <cstdlib>
#include <cstring>

namespace fenlark::devicelock {

namespace {

// Works on a half-filled array as well: calloc left the untouched entries null, and they are
// skipped.
void freeResponses(pam_response *responses, int count)
{
    for (int i = 0; i < count; ++i) {
        if (char *text = responses[i].resp) {
            explicit_bzero(text, std::strlen(text));
            std::free(text);
        }
    }
    std::free(responses);
}

} // namespace

void scrub(QByteArray &secret)
{
    if (!secret.isEmpty() && !secret.isDetached())
        secret.detach();
    // explicit_bzero is not optimised away, as a plain memset before a release could be.
    if (!secret.isEmpty())
        explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

PamConversation::~PamConversation()
{
    scrub(m_password);
}

int PamConversation::converse(int count, const pam_message **messages, pam_response **responses, void *appdata)
{
    if (!appdata || !responses || count <= 0 || count > PAM_MAX_NUM_MSG)
        return PAM_CONV_ERR;
    return static_cast<PamConversation *>(appdata)->answer(count, messages, responses);
}

int PamConversation::answer(int count, const pam_message **messages, pam_response **responses)
{
    // PAM takes over the array and its strings on success and releases them with free(), so they
    // must come from malloc's family, not from new.
    auto *out = static_cast<pam_response *>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!out)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        switch (messages[i]->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            // The flag belongs to the object, so a second hidden prompt is refused even when it
            // comes in a later call.
            if (m_passwordGiven) {
                freeResponses(out, count);
                return PAM_CONV_ERR;
            }
            out[i].resp = strndup(m_password.constData(), size_t(m_password.size()));
            if (!out[i].resp) {
                freeResponses(out, count);
                return PAM_BUF_ERR;
            }
            m_passwordGiven = true;
            break;
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            // The reply stays null from calloc.
            break;
        default:
            freeResponses(out, count);
            return PAM_CONV_ERR;
        }
    }
    *responses = out;
    return PAM_SUCCESS;
}

} // namespace fenlark::devicelock
