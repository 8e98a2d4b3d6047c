#pragma once

#include "shell/AppLock.h"

namespace fenlark::app {

class AppLockController;

// The app lock as the settings page sees it: the controller's state, with the owner checked by
// the login password.
class AppLockAccess : public shell::AppLock
{
    Q_OBJECT

public:
    explicit AppLockAccess(AppLockController &controller, QObject *parent = nullptr);
    ~AppLockAccess() override;

    bool isEnabled() const override;
    bool isLocked() const override;
    bool isAuthenticating() const override;
    QString lastErrorMessage() const override;
    bool canCheckOwner() const override;
    void setEnabled(bool enabled) override;
    void refreshCapability() override;

private:
    AppLockController &m_controller;
};

} // namespace fenlark::app
