#pragma once

#include <QUrl>

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::notifications {

// Notifications: push registration and the desktop's notification service, shared by every
// sign-in; the inbox of the signed-in scope behind the header's bell; the in-app links of
// activated notifications; and the end of the device's registration before a sign-out.
void registerNotifications(shell::FeatureRegistry &registry);

// The view under the bell, made with a window's `shell`.
QUrl bellDropdownView();

} // namespace fenlark::notifications
