/*
 * Puts one gate in front of the tag list's backend writes. createTag, updateTag and deleteTag each
 * ask refusal() first and turn an error into a publisher that fails with it. Only when there is
 * none do they dereference the session to build the ledger call.
 */
#include "features/settings/tags/store/TagListWrites.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerCalls.h"

#include <utility>

namespace fenlark::settings {

TagListWrites::TagListWrites(backend::BackendSession *session, household::HouseholdWrites writes)
    : m_session(session)
    , m_writes(std::move(writes))
{
}

std::optional<realtime::ClientError> TagListWrites::refusal() const
{
    // The session is held by a QPointer, which turns null once the session is destroyed. The three
    // writes dereference it without a test of their own, so they rely on this one.
    if (!m_session)
        return household::HouseholdWrites::noBackend();
    return m_writes.refusal();
}

rx::Publisher<records::BudgetTag, realtime::ClientError> TagListWrites::createTag(const std::string &name,
                                                                                const std::optional<std::string> &color) const
{
    if (const auto failure = refusal())
        return rx::fail<records::BudgetTag>(*failure);
    return backend::LedgerCalls(*m_session).createTag(name, color);
}

rx::Publisher<records::BudgetTag, realtime::ClientError> TagListWrites::updateTag(const std::string &tagId, const std::string &name,
                                                                                const std::string &color) const
{
    if (const auto failure = refusal())
        return rx::fail<records::BudgetTag>(*failure);
    return backend::LedgerCalls(*m_session).updateTag(tagId, name, color);
}

rx::Publisher<std::string, realtime::ClientError> TagListWrites::deleteTag(const std::string &tagId) const
{
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    return backend::LedgerCalls(*m_session).deleteTag(tagId);
}

} // namespace fenlark::settings
