#pragma once

#include "navigation/LinkPath.h"
#include "navigation/PendingLink.h"

#include <QString>

#include <optional>

namespace fenlark::assistant {

// A dashboard link that opens the assistant ("/dashboard?assistant=1&prompt=…&thread=…"), as
// the navigator's pending link carries it to the link opener.
struct AssistantLink
{
    static constexpr int kThreadLimit = 200;
    static constexpr int kPromptLimit = 2000;

    QString prompt;                  // at most 2000 characters, possibly empty
    std::optional<QString> threadId; // at most 200 characters

    // The pending link of an assistant link; none for a link without "assistant=1".
    static std::optional<navigation::PendingLink> route(const navigation::LinkPath &link);
    // The assistant link a pending link carries; none for any other.
    static std::optional<AssistantLink> from(const navigation::PendingLink &link);

    bool operator==(const AssistantLink &) const = default;
};

} // namespace fenlark::assistant
