#pragma once

#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banklink/records/PlaidLinkSuccess.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>
#include <variant>

namespace fenlark::bankconnections {

// The bank-link page and its protocol, as pure functions: the page the web view loads, what one
// posted message means, and where the page and its pop-ups may go.
namespace linkpage {

// The name the page's channel object is registered under.
inline constexpr const char *kHandlerName = "fenlarkPlaid";
// The provider's script host of a deployment; nothing else is ever loaded then.
inline constexpr const char *kProviderScriptOrigin = "https://cdn.plaid.com";
inline constexpr const char *kScriptPath = "/link/v2/stable/link-initialize.js";

struct PageOptions
{
    std::string linkToken;
    QUrl scriptOrigin;  // the provider's host, or the embedded backend's responder
    QString nonce;      // the only inline or external script the page itself runs carries it
};

// The provider's host with a deployment; the responder's origin with the embedded backend.
QUrl scriptOriginFor(const std::optional<QUrl> &embeddedResponder);
// A fresh random nonce, URL-safe base64 of 16 bytes.
QString newNonce();

// The token as a JSON string literal that is also safe inside a script element: "<", U+2028
// and U+2029 escaped as well. Empty quotes when it is not valid UTF-8.
QString scriptStringLiteral(const std::string &text);

QString contentSecurityPolicy(const QUrl &scriptOrigin, const QString &nonce);
QString pageHtml(const PageOptions &options);

// What one posted message means: nothing (ignored, the page still waits), a success, or an exit.
using Outcome = std::variant<std::monostate, PlaidLinkSuccess, PlaidLinkExitDetails>;
Outcome outcomeOf(const QVariant &message);

// The exit the page reports when the provider's flow could not open or gave no token.
PlaidLinkExitDetails syntheticExit(std::string errorMessage);

// The web view loads the page as a data URL carrying its text; that load, and no other data URL,
// is the page itself.
bool isPageItself(const QUrl &target, const QString &pageHtml);
// The page's own frame may only move within the page's origin; subframes are the provider's.
bool allowsNavigation(const QUrl &target, const QUrl &pageOrigin, bool isMainFrame);
// Pop-ups open over https only; the embedded backend's stand-in sign-in is the one http page,
// and only while the embedded backend runs.
bool allowsPopup(const QUrl &target, const std::optional<QUrl> &embeddedResponder);

bool sameOrigin(const QUrl &a, const QUrl &b);

} // namespace linkpage
} // namespace fenlark::bankconnections
