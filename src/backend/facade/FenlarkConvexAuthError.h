#pragma once

#include <string>

namespace fenlark::backend {

// Why the token bridge could not hand the backend client a token.
enum class FenlarkConvexAuthError { ClerkNotLoaded, NoActiveSession, TokenRetrievalFailed };

inline std::string description(FenlarkConvexAuthError error)
{
    switch (error) {
    case FenlarkConvexAuthError::ClerkNotLoaded:
        return "Clerk has not finished loading.";
    case FenlarkConvexAuthError::NoActiveSession:
        return "No active Clerk session is available.";
    case FenlarkConvexAuthError::TokenRetrievalFailed:
        break;
    }
    return "Clerk did not return a Convex JWT.";
}

} // namespace fenlark::backend
