/*
 * Checks the current user's password against a PAM service. The constructor settles the user name
 * and the first service that has a configuration file; verify() then runs one PAM transaction and
 * sorts its status into success, refusal or error.
 */
#include "platform/devicelock/PamPasswordVerifier.h"

#include "platform/devicelock/DeviceLockLogging.h"
#include "platform/devicelock/PamConversation.h"

#include <QDir>
#include <QFileInfo>

#include <security/pam_appl.h>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace fenlark::devicelock {

QStringList PamPasswordVerifier::defaultServices()
{
    return {QStringLiteral("fenlark"), QStringLiteral("common-auth"), QStringLiteral("login")};
}

QStringList PamPasswordVerifier::defaultConfigFolders()
{
    return {QStringLiteral("/etc/pam.d"), QStringLiteral("/usr/lib/pam.d")};
}

QString PamPasswordVerifier::currentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system names no size, hence the fallback.
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd entry{};
    passwd *found = nullptr;
    // A user without an entry is not an error to getpwuid_r(): it returns 0 and leaves `found`
    // null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

PamPasswordVerifier::PamPasswordVerifier(QString service, QString configFolder)
    : m_configFolder(std::move(configFolder))
    , m_user(currentUserName())
{
    const QStringList folders = m_configFolder.isEmpty() ? defaultConfigFolders() : QStringList{m_configFolder};
    const QStringList services = service.isEmpty() ? defaultServices() : QStringList{service};
    // The service outranks the folder: "fenlark" in /usr/lib/pam.d wins over "common-auth" in
    // /etc/pam.d.
    for (const QString &candidate : services) {
        for (const QString &folder : folders) {
            if (QFileInfo(QDir(folder).filePath(candidate)).isFile()) {
                m_service = candidate;
                return;
            }
        }
    }
    qCWarning(lcDeviceLock) << "no PAM service for the password check among" << services;
}

PamPasswordVerifier::Outcome PamPasswordVerifier::verify(QByteArray password) const
{
    if (!isAvailable()) {
        scrub(password);
        return Outcome::Error;
    }
    // PAM keeps a pointer to this object, so it must live until pam_end(). Its destructor wipes
    // the password on the way out.
    PamConversation conversation(std::move(password));
    const pam_conv conv{&PamConversation::converse, &conversation};
    const QByteArray service = m_service.toLocal8Bit();
    const QByteArray user = m_user.toLocal8Bit();
    const QByteArray folder = m_configFolder.toLocal8Bit();
    pam_handle_t *handle = nullptr;
    // A null folder makes PAM look in its usual places.
    int status = pam_start_confdir(service.constData(), user.constData(), &conv,
                                   folder.isEmpty() ? nullptr : folder.constData(), &handle);
    // The flag makes PAM refuse an account that has an empty password.
    if (status == PAM_SUCCESS)
        status = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
    // pam_end() wants the last status, since modules may clean up differently after a failure. The
    // handle is null when the start failed.
    const int started = handle ? pam_end(handle, status) : PAM_SUCCESS;
    Q_UNUSED(started)

    switch (status) {
    case PAM_SUCCESS:
        return Outcome::Success;
    case PAM_AUTH_ERR:
    case PAM_MAXTRIES:
    case PAM_CRED_INSUFFICIENT:
    case PAM_PERM_DENIED:
    case PAM_USER_UNKNOWN:
    // This arises when PamConversation declines a prompt, such as a second hidden one, so it
    // counts as a refusal.
    case PAM_CONV_ERR:
        qCInfo(lcDeviceLock) << "password check refused, PAM status" << status;
        return Outcome::Refused;
    default:
        qCWarning(lcDeviceLock) << "password check failed, PAM status" << status;
        return Outcome::Error;
    }
}

} // namespace fenlark::devicelock
