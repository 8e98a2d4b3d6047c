/*
 * Routes a notification response to the delegate, or runs a given completion itself when there is
 * no delegate.
 */
#include "platform/desktopnotifications/UserNotificationCenter.h"

namespace fenlark::desktopnotifications {

void UserNotificationCenter::deliverResponse(const QVariantMap &userInfo, std::function<void()> completion)
{
    if (m_delegate)
        m_delegate->didReceive(userInfo, std::move(completion));
    else if (completion)
        completion();
}

} // namespace fenlark::desktopnotifications
