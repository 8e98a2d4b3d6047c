#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::settings {

class SettingsPageModel;

// Makes the settings page's model from what the window shell gives every page: the session's
// settings store (bound again to the household's backend), the navigator's pending link and the
// service's website.
class SettingsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/settings/page/SettingsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit SettingsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::settings::SettingsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                         fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::settings
