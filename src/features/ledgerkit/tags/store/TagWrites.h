#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/records/BudgetTag.h"

#include <functional>
#include <optional>
#include <string>

namespace fenlark::transactions {

// The tag picker's one write, a new tag. The library knows no household: whoever places the
// picker hands in its gate's answer (the refusal for a member who may only look, else none), so
// that a refused write is never sent. No answer lets it go, for the backend to judge.
class TagWrites
{
public:
    using ClientError = realtime::ClientError;
    using Refusal = std::function<std::optional<ClientError>()>;

    TagWrites() = default;
    explicit TagWrites(Refusal refusal)
        : m_refusal(std::move(refusal))
    {
    }

    backend::DecodedStream<records::BudgetTag, ClientError> createTag(backend::BackendCalls &calls, const std::string &name,
                                                                      const std::string &color) const;

private:
    Refusal m_refusal;
};

} // namespace fenlark::transactions
