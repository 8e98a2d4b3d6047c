#include "features/household/HouseholdFeature.h"

#include "backend/facade/BackendCalls.h"
#include "features/household/page/HouseholdSettingsLink.h"
#include "features/household/store/OrganizationWriteAccessStore.h"
#include "features/household/questions/TransactionQuestionsFeature.h"
#include "shell/FeatureRegistry.h"
#include "shell/WriteAccess.h"

namespace fenlark::household {

namespace {

// The access object's flag as the window shell reads it, for its read-only banner.
class ShellWriteAccess : public shell::WriteAccess
{
public:
    explicit ShellWriteAccess(const HouseholdAccess &access)
        : m_access(access)
        , m_isReadOnly(access.isReadOnly())
    {
        // The access object also changes with its members: only the flag is passed on.
        connect(&access, &HouseholdAccess::changed, this, [this] {
            if (m_access.isReadOnly() == m_isReadOnly)
                return;
            m_isReadOnly = m_access.isReadOnly();
            Q_EMIT isReadOnlyChanged();
        });
    }

    bool isReadOnly() const override { return m_isReadOnly; }

private:
    const HouseholdAccess &m_access;
    bool m_isReadOnly;
};

} // namespace

void registerHousehold(shell::FeatureRegistry &registry)
{
    // One access object for every page, bound to each session.
    auto &access = registry.own(std::make_unique<OrganizationWriteAccessStore>(registry.services().timers));
    registry.addSessionHook([access = &access, facade = registry.services().backend](const std::optional<QString> &userId,
                                                                                    const std::optional<QString> &organizationId) {
        access->bind(userId && organizationId && facade ? backend::callsOf(facade) : nullptr);
    });
    registry.provide<HouseholdAccess>(access);
    registry.provide<shell::WriteAccess>(registry.own(std::make_unique<ShellWriteAccess>(access)));
    // The settings' way to the person's households; the composition root attaches each gate.
    auto &households = registry.own(std::make_unique<HouseholdSettingsLink>(
        registry.services().backend, registry.services().websiteOrigin.toString(QUrl::StripTrailingSlash), &access));
    registry.provide<HouseholdSettings>(households);
    registry.provide<HouseholdSettingsLink>(households);
    questions::registerTransactionQuestions(registry, access);
}

void attachHouseholdGate(const shell::FeatureRegistry &registry, HouseholdAccessGate *gate)
{
    if (auto *households = registry.provided().get<HouseholdSettingsLink>())
        households->attach(gate);
}

} // namespace fenlark::household
