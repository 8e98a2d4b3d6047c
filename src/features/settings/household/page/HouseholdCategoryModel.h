#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace fenlark::household {
class HouseholdAccess;
class HouseholdSettings;
class HouseholdTeam;
}
namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

class ActiveHouseholdModel;
class InvestmentIncomeModel;
class TeamSectionsModel;

// The household category: the active household with its switcher and incoming invitations,
// the members sections over a member store the category makes and starts, and the household
// options. Without a household service (renders, tests) the members stay loading. Main thread
// only.
class HouseholdCategoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household category makes its model.")
    Q_MOC_INCLUDE("features/settings/household/page/ActiveHouseholdModel.h")
    Q_MOC_INCLUDE("features/settings/household/page/InvestmentIncomeModel.h")
    Q_MOC_INCLUDE("features/settings/household/page/TeamSectionsModel.h")
    Q_PROPERTY(fenlark::settings::ActiveHouseholdModel *active READ active CONSTANT FINAL)
    // Null until the member store exists.
    Q_PROPERTY(fenlark::settings::TeamSectionsModel *team READ team CONSTANT FINAL)
    Q_PROPERTY(fenlark::settings::InvestmentIncomeModel *income READ income CONSTANT FINAL)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setLocked NOTIFY isLockedChanged FINAL)

public:
    struct Dependencies
    {
        household::HouseholdSettings *households = nullptr;
        household::HouseholdAccess *access = nullptr;
        backend::BackendCalls *backend = nullptr;
        shell::SettingsToaster *toaster = nullptr;
        // Once a switch is over; may outlive the category.
        std::function<void()> leaveForDashboard;
        // Invitations are mailed (a deployment); the embedded backend mails nothing.
        bool mailsInvitations = true;
    };

    explicit HouseholdCategoryModel(Dependencies dependencies, QObject *parent = nullptr);
    ~HouseholdCategoryModel() override;

    ActiveHouseholdModel *active() const { return m_active.get(); }
    TeamSectionsModel *team() const { return m_sections.get(); }
    InvestmentIncomeModel *income() const { return m_income.get(); }
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);

    // Each appearance: the member store is started and subscribed when it is not, the
    // households and invitations listed again, the option followed.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

Q_SIGNALS:
    void isLockedChanged();

private:
    void accessChanged();

    QPointer<household::HouseholdAccess> m_access;
    std::unique_ptr<household::HouseholdTeam> m_store;
    std::unique_ptr<ActiveHouseholdModel> m_active;
    std::unique_ptr<TeamSectionsModel> m_sections;
    std::unique_ptr<InvestmentIncomeModel> m_income;
    bool m_isLocked = false;
};

} // namespace fenlark::settings
