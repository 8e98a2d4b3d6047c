#pragma once

#include "features/household/exports/HouseholdAccess.h"

#include <vector>

namespace fenlark::testing {

// The household's access as a test sets it: an owner, or a viewer with `setReadOnly(true)`;
// `forget()` is the moment before the first snapshot, when no member is known yet.
class FakeHouseholdAccess : public household::HouseholdAccess
{
public:
    explicit FakeHouseholdAccess(bool readOnly = false)
        : m_readOnly(readOnly)
    {
    }

    bool isReadOnly() const override { return m_readOnly; }
    const std::vector<Member> &members() const override { return m_members; }

    void setReadOnly(bool readOnly)
    {
        m_readOnly = readOnly;
        m_members = {Member{"user_1", readOnly ? "org:viewer" : "org:admin", !readOnly, std::nullopt}};
        Q_EMIT changed();
    }
    void forget()
    {
        m_readOnly = false;
        m_members.clear();
        Q_EMIT changed();
    }

private:
    bool m_readOnly = false;
    std::vector<Member> m_members{Member{"user_1", "org:admin", true, std::nullopt}};
};

} // namespace fenlark::testing
