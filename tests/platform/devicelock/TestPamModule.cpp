// A PAM module for tests: accepts the password "correct horse" for the user PAM was started
// with. Arguments on its configuration line: "info" sends a text message first, "twice" asks a
// second hidden question after the password.
#include <security/pam_appl.h>
#include <security/pam_modules.h>

#include <cstdlib>
#include <cstring>

namespace {

bool hasArg(int argc, const char **argv, const char *name)
{
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

// Sends one message through the application's conversation function. With answer set, the reply
// text passes to the caller, who frees it and must expect null; otherwise it is freed here. On
// failure answer is left untouched, so callers start it at null.
int ask(pam_handle_t *handle, int style, const char *text, char **answer)
{
    const pam_conv *conv = nullptr;
    if (pam_get_item(handle, PAM_CONV, reinterpret_cast<const void **>(&conv)) != PAM_SUCCESS || !conv)
        return PAM_CONV_ERR;
    pam_message message{style, text};
    const pam_message *messages[] = {&message};
    pam_response *responses = nullptr;
    const int status = conv->conv(1, messages, &responses, conv->appdata_ptr);
    if (status != PAM_SUCCESS)
        return status;
    if (answer)
        *answer = responses && responses[0].resp ? responses[0].resp : nullptr;
    else if (responses && responses[0].resp)
        std::free(responses[0].resp);
    std::free(responses);
    return PAM_SUCCESS;
}

} // namespace

extern "C" int pam_sm_authenticate(pam_handle_t *handle, int, int argc, const char **argv)
{
    const char *user = nullptr;
    if (pam_get_user(handle, &user, nullptr) != PAM_SUCCESS || !user || !*user)
        return PAM_USER_UNKNOWN;
    if (hasArg(argc, argv, "info") && ask(handle, PAM_TEXT_INFO, "Checking", nullptr) != PAM_SUCCESS)
        return PAM_CONV_ERR;
    char *password = nullptr;
    int status = ask(handle, PAM_PROMPT_ECHO_OFF, "Password: ", &password);
    if (status != PAM_SUCCESS)
        return status;
    // A null reply counts as a wrong password, like an empty one.
    const bool ok = password && std::strcmp(password, "correct horse") == 0;
    std::free(password);
    // Asked whether or not the password was right, and the reply is not compared with anything. A
    // conversation that refuses the second hidden prompt therefore fails the login even after the
    // right password.
    if (hasArg(argc, argv, "twice")) {
        char *code = nullptr;
        status = ask(handle, PAM_PROMPT_ECHO_OFF, "Code: ", &code);
        // Freed before the status is looked at: after a failed ask it is still null, and freeing
        // null does nothing.
        std::free(code);
        if (status != PAM_SUCCESS)
            return status;
    }
    return ok ? PAM_SUCCESS : PAM_AUTH_ERR;
}

// PAM looks for this function beside pam_sm_authenticate in an auth module. There are no
// credentials to set, so it just succeeds.
extern "C" int pam_sm_setcred(pam_handle_t *, int, int, const char **)
{
    return PAM_SUCCESS;
}
