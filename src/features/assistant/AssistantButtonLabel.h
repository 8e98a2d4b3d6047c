#pragma once

#include <QString>

#include <cstdint>

namespace fenlark::assistant {

// The accessibility label of the window's assistant button, with the unread replies it has.
QString assistantButtonLabel(std::int64_t unreadReplies);

} // namespace fenlark::assistant
