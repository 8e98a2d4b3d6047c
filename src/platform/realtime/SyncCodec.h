#pragma once

#include "platform/core/Expected.h"
#include "platform/realtime/SyncMessages.h"

#include <optional>
#include <string>
#include <string_view>

// JSON text of the sync protocol's messages, in both directions. Parsing is strict: a message
// of an unknown type, with a missing field, a field of the wrong kind or an id out of range is
// rejected with a reason, never half-read.
namespace fenlark::realtime::sync {

std::string encode(const ClientMessage &message);
std::string encode(const ServerMessage &message);

Expected<ClientMessage, std::string> parseClientMessage(std::string_view text);
Expected<ServerMessage, std::string> parseServerMessage(std::string_view text);

// Timestamps travel as base64 of their eight little-endian bytes.
std::string encodeTimestamp(Timestamp ts);
std::optional<Timestamp> decodeTimestamp(std::string_view text);

// Convex marks values it cannot say in plain JSON (64-bit integers, bytes, non-finite numbers)
// with "$"-prefixed object keys. Our functions use plain JSON only: anything else is refused.
// Returns the reason when `json` is not a plain JSON value.
std::optional<std::string> plainJsonProblem(std::string_view json);

} // namespace fenlark::realtime::sync
