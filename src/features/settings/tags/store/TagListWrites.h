#pragma once

#include "backend/records/BudgetTag.h"
#include "features/household/exports/HouseholdWrites.h"

#include <QPointer>

#include <optional>
#include <string>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::settings {

// The tag list's writes: a new tag, a tag renamed or recoloured, a tag removed. Each asks the
// household's gate first, so a member who may only look sends none. Without a backend each
// fails at once. Main thread only.
class TagListWrites
{
public:
    using ClientError = realtime::ClientError;

    TagListWrites(backend::BackendSession *session, household::HouseholdWrites writes);

    rx::Publisher<records::BudgetTag, ClientError> createTag(const std::string &name, const std::optional<std::string> &color) const;
    rx::Publisher<records::BudgetTag, ClientError> updateTag(const std::string &tagId, const std::string &name,
                                                             const std::string &color) const;
    rx::Publisher<std::string, ClientError> deleteTag(const std::string &tagId) const;

private:
    std::optional<ClientError> refusal() const;

    QPointer<backend::BackendSession> m_session;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::settings
