/*
 * Maps each connection state to a fixed, untranslated name; the results are string literals, so
 * callers never free them.
 */
#include "backend/records/BackendConnectionState.h"

namespace fenlark::records {

const char *BackendConnectionState::label() const
{
    switch (m_kind) {
    case Kind::Idle: return "Idle";
    case Kind::Connecting: return "Connecting";
    case Kind::Connected: return "Connected";
    case Kind::SignedOut: return "Signed out";
    case Kind::Failed: return "Connection issue";
    }
    return "Idle";
}

} // namespace fenlark::records
