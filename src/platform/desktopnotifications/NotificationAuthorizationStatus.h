#pragma once

namespace fenlark::desktopnotifications {

// Whether this device may show the app's notifications.
enum class NotificationAuthorizationStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral };

} // namespace fenlark::desktopnotifications
