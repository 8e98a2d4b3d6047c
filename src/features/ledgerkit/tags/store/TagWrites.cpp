/*
 * Sends a new tag to the backend unless the refusal callback, asked afresh on each call, answers
 * with an error.
 */
#include "features/ledgerkit/tags/store/TagWrites.h"

#include "platform/reactive/Factories.h"

namespace fenlark::transactions {

backend::DecodedStream<records::BudgetTag, realtime::ClientError> TagWrites::createTag(backend::BackendCalls &calls, const std::string &name,
                                                                                       const std::string &color) const
{
    // An empty std::function throws when called, hence the test first. A refusal comes back as a
    // failed stream, so callers handle it like a backend failure.
    if (const std::optional<ClientError> refused = m_refusal ? m_refusal() : std::nullopt)
        return backend::DecodedStream<records::BudgetTag, ClientError>(rx::fail<records::AnyValue>(*refused));
    return calls.mutation<records::BudgetTag>("tags:createTag", backend::BackendArgs().set("name", name).set("color", color));
}

} // namespace fenlark::transactions
