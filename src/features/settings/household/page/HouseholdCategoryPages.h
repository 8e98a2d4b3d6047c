#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
class SettingsToaster;
}

namespace fenlark::settings {

class HouseholdCategoryModel;

// Makes the household category's model over the household's services, the page session's
// calls, the page's toaster and the window's navigator.
class HouseholdCategoryPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/settings/household/page/HouseholdCategoryModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")

public:
    using QObject::QObject;

    // Owned by `owner` (the category); null without a shell or stores.
    Q_INVOKABLE fenlark::settings::HouseholdCategoryModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                              fenlark::shell::SessionPageStores *stores,
                                                              fenlark::shell::SettingsToaster *toaster, QObject *owner) const;
};

} // namespace fenlark::settings
