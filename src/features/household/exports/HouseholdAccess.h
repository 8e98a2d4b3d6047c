#pragma once

#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::household {

// What the signed-in member may do in the household, provided through the feature registry:
// pages offer their writes only when `isReadOnly` is false. The flag is a courtesy to the person;
// the backend refuses every write of a member who may not write. Main thread only.
class HouseholdAccess : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household provides its access object.")
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY changed FINAL)

public:
    struct Member
    {
        std::string userId;
        // The service's key ("org:admin", "org:member", ...).
        std::string role;
        bool isOwner = false;
        std::optional<std::string> name;

        bool operator==(const Member &) const = default;
    };

    explicit HouseholdAccess(QObject *parent = nullptr);
    ~HouseholdAccess() override;

    virtual bool isReadOnly() const = 0;
    virtual const std::vector<Member> &members() const = 0;

    // Whether a store may send a write: not for a read-only member. No access object (a page
    // or a test without the household) lets every write go, for the backend to judge.
    static bool allowsWrites(const HouseholdAccess *access) { return !access || !access->isReadOnly(); }
    // What a store answers a write it does not send for a read-only member: the backend's own
    // refusal of the role.
    static realtime::ClientError refusal();

Q_SIGNALS:
    // The flag or the members changed.
    void changed();
};

// Keeps `form` offering its writes (its `setCanEdit`) only while the member may write, now and
// whenever the access changes, for as long as both live. No access: the form keeps what it has.
template<class Form>
void followAccess(Form *form, HouseholdAccess *access)
{
    if (!access)
        return;
    QPointer<HouseholdAccess> guarded = access;
    const auto follow = [form, guarded] {
        if (guarded)
            form->setCanEdit(!guarded->isReadOnly());
    };
    QObject::connect(access, &HouseholdAccess::changed, form, follow);
    follow();
}

} // namespace fenlark::household
