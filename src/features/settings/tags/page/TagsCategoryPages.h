#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
class SettingsToaster;
}

namespace fenlark::settings {

class TagsCategoryModel;

// Makes the tags category's model over the facade's live tags and tag calls and the household's
// access, with the page's toaster.
class TagsCategoryPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/settings/tags/page/TagsCategoryModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")

public:
    using QObject::QObject;

    // Owned by `owner` (the category); null without a shell or stores.
    Q_INVOKABLE fenlark::settings::TagsCategoryModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                         fenlark::shell::SessionPageStores *stores,
                                                         fenlark::shell::SettingsToaster *toaster, QObject *owner) const;
};

} // namespace fenlark::settings
