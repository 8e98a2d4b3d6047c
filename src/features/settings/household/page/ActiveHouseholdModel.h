#pragma once

#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace fenlark::household {
class HouseholdSettings;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

// The "Active household" section: the switcher over the person's memberships and the pending
// invitations addressed to the person. A switch runs through the household's own opening of a
// household and only once that is over does the window leave for the dashboard; an acceptance
// opens the inviting household and stays. Both stay available while the page is locked. Main
// thread only.
class ActiveHouseholdModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household category makes its sections.")
    // Rows: membershipId, organizationId, name, mark, isActive.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *memberships READ membershipsObject CONSTANT FINAL)
    // Rows: invitationId, title, isBusy, canAccept.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *invitations READ invitationsObject CONSTANT FINAL)
    Q_PROPERTY(QString switcherName READ switcherName NOTIFY changed FINAL)
    Q_PROPERTY(QString switcherMark READ switcherMark NOTIFY changed FINAL)
    Q_PROPERTY(bool isSwitching READ isSwitching NOTIFY changed FINAL)
    Q_PROPERTY(bool canSwitch READ canSwitch NOTIFY changed FINAL)

public:
    struct Dependencies
    {
        household::HouseholdSettings *households = nullptr; // outlives the model
        shell::SettingsToaster *toaster = nullptr;
        // Once a switch is over: the window leaves for the dashboard, the overview subscribes
        // again. Either may be empty; they may outlive the model.
        std::function<void()> afterSwitch;
        std::function<void()> afterAcceptance;
    };

    explicit ActiveHouseholdModel(Dependencies dependencies, QObject *parent = nullptr);
    ~ActiveHouseholdModel() override;

    listmodel::KeyedListModel *membershipsObject() const;
    listmodel::KeyedListModel *invitationsObject() const;
    QString switcherName() const;
    QString switcherMark() const;
    bool isSwitching() const { return m_isSwitching; }
    bool canSwitch() const;

    // The section came on screen: lists the memberships and the invitations again.
    Q_INVOKABLE void load();
    Q_INVOKABLE void switchHousehold(const QString &organizationId);
    Q_INVOKABLE void acceptInvitation(const QString &invitationId);

    // The first letter of a household's name, upper-cased; "H" for none.
    static QString markOf(const QString &name);

Q_SIGNALS:
    void changed();

private:
    struct State;

    void refresh();

    Dependencies m_deps;
    std::unique_ptr<State> m_state;
    bool m_isSwitching = false;
    std::optional<QString> m_acceptingId;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::settings
