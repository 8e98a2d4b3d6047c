/*
 * Gives each reason for a missing token a translated text, looked up in the "BackendConnection"
 * context.
 */
#pragma once

#include <QCoreApplication>

#include <string>

namespace fenlark::backend {

// Why the token bridge could not hand the backend client a token.
enum class FenlarkConvexAuthError { ClerkNotLoaded, NoActiveSession, TokenRetrievalFailed };

inline std::string description(FenlarkConvexAuthError error)
{
    switch (error) {
    case FenlarkConvexAuthError::ClerkNotLoaded:
        return QCoreApplication::translate("BackendConnection", "Clerk has not finished loading.").toStdString();
    case FenlarkConvexAuthError::NoActiveSession:
        return QCoreApplication::translate("BackendConnection", "No active Clerk session is available.").toStdString();
    case FenlarkConvexAuthError::TokenRetrievalFailed:
        // Leaves the switch for the final return, which also serves as the result for a value
        // outside the enum. With no default label, compilers can warn when a new reason is not
        // handled.
        break;
    }
    return QCoreApplication::translate("BackendConnection", "Clerk did not return a Convex JWT.").toStdString();
}

} // namespace fenlark::backend
