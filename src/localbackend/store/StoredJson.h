#pragma once

#include <simdjson.h>

#include <string>

namespace fenlark::localbackend {

// A value of a stored body, parsed by simdjson, written as appendJsonText writes the value the
// store's decode gives (QJsonDocument): for answers that pass stored fields on without building a
// QJsonObject of each document. Stored bodies are written by that writer, so they read back
// as they were; a value whose decoded form this cannot be sure of (a whole number written as a
// fraction or past 2^53, keys out of order, repeated or not ASCII, text that is not UTF-8) is
// refused: false, and `out` holds part of it. The caller then writes the document decoded.
bool appendStoredJson(std::string &out, simdjson::dom::element value);
// An object's keys as the decoded object keeps them: ASCII, each after the one before.
bool keysInOrder(simdjson::dom::object object);

} // namespace fenlark::localbackend
