#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace fenlark::rx {
class Cancellable;
}

namespace fenlark::app {

class SessionBackend;

// What the signed-in user may see beyond the ordinary: for now whether they administer the app.
struct FeatureAvailability
{
    bool isAppAdmin = false;
    bool operator==(const FeatureAvailability &) const = default;
};

// Follows the signed-in user's profile for its admin flags, per user and household. A new scope
// starts from the default availability; a failed query leaves what it had. Main thread only.
class FeatureFlagsStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view owns the feature flags.")
    Q_PROPERTY(bool isAppAdmin READ isAppAdmin NOTIFY availabilityChanged FINAL)

public:
    static constexpr auto kProfileQuery = "users:getCurrentProfile";

    explicit FeatureFlagsStore(QObject *parent = nullptr);
    ~FeatureFlagsStore() override;

    FeatureAvailability availability() const { return m_availability; }
    bool isAppAdmin() const { return m_availability.isAppAdmin; }

    // No user resets; the same backend and ids change nothing.
    void bind(SessionBackend *backend, const std::optional<QString> &userId, const std::optional<QString> &organizationId);
    void reset();

Q_SIGNALS:
    void availabilityChanged();

private:
    void receiveProfile(const std::string &json);
    void setAvailability(FeatureAvailability availability);

    FeatureAvailability m_availability;
    SessionBackend *m_backend = nullptr;
    std::optional<QString> m_userId;
    std::optional<QString> m_organizationId;
    std::unique_ptr<rx::Cancellable> m_profile;
};

} // namespace fenlark::app
