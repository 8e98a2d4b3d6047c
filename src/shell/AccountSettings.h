#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace fenlark::shell {

// What the sidebar's account button needs of the settings store it owns: the name and the
// pictures of the profile kept on the server, and a way to tell the server the appearance
// chosen in the menu. The settings feature implements it; the window shell makes its own
// instance through the settings page store's descriptor and binds it with that store's step.
class AccountSettings : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AccountSettings() override;

    // None until a profile has arrived, and for fields the profile lacks.
    virtual std::optional<QString> profileName() const = 0;
    virtual std::optional<QString> profilePictureUrl() const = 0;
    virtual std::optional<QString> profileImageUrl() const = 0;
    // Sends "light" or "dark" to the server; a failure stays with the store.
    virtual void sendThemePreference(bool dark) = 0;

Q_SIGNALS:
    void profileChanged();
};

} // namespace fenlark::shell
