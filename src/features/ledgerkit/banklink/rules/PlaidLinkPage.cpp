/*
 * Builds the HTML page that runs the bank-link flow, interprets the messages it posts and decides
 * which addresses it may open. Outward, pageHtml fills the template with the policy, nonce, script
 * address, token and channel object name. Inward, outcomeOf turns a message into a map and picks
 * one outcome from it. The field names in the page's script and those read by outcomeOf and
 * parsedExit form one protocol and have to change together.
 */
#include "features/ledgerkit/banklink/rules/PlaidLinkPage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QStringConverter>

#include <array>

namespace fenlark::bankconnections::linkpage {

namespace {

// The page: the provider's script, then one script that opens the flow and posts its outcome.
// The channel's own script is injected by the web view into the main frame only, before the
// page runs. The token only ever enters as a JSON string literal.
constexpr const char *kPage = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="%1">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style nonce="%2">html, body { margin: 0; background: transparent; }</style>
<script nonce="%2" src="%3"></script>
</head>
<body>
<script nonce="%2">
(function () {
  var token = %4;
  var handler = null;
  var queue = [];
  function post(message) {
    if (handler) handler.post(message); else queue.push(message);
  }
  function field(object, key) {
    return object && object[key] !== undefined ? object[key] : null;
  }
  new QWebChannel(qt.webChannelTransport, function (channel) {
    handler = channel.objects.%5;
    queue.forEach(function (message) { handler.post(message); });
    queue = [];
    try {
      var link = Plaid.create({
        token: token,
        onSuccess: function (publicToken, metadata) {
          var institution = field(metadata, "institution");
          post({ event: "success", publicToken: publicToken,
                 institutionId: field(institution, "institution_id"), institutionName: field(institution, "name") });
        },
        onExit: function (error, metadata) {
          var institution = field(metadata, "institution");
          post({ event: "exit", errorType: field(error, "error_type"), errorCode: field(error, "error_code"),
                 errorMessage: field(error, "error_message"), displayMessage: field(error, "display_message"),
                 status: field(metadata, "status"), requestId: field(metadata, "request_id"),
                 linkSessionId: field(metadata, "link_session_id"),
                 institutionId: field(institution, "institution_id"), institutionName: field(institution, "name") });
        }
      });
      link.open();
    } catch (error) {
      post({ event: "exit", openError: String(error) });
    }
  });
})();
</script>
</body>
</html>
)";

// Leaves scheme, host and any explicit port, which is the form a policy source needs.
QString originText(const QUrl &url) { return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString(); }

// A value that isn't a string counts as absent. The page posts null for fields the provider left
// out, so those come back as none, while an empty string stays present.
std::optional<std::string> textField(const QVariantMap &map, const char *key)
{
    const auto it = map.find(QString::fromLatin1(key));
    if (it == map.end() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString().toStdString();
}

// The same message object can arrive as a variant map, a JSON object or a JSON value, so each is
// flattened to one map type. Anything else, such as plain text or an array, gives none.
std::optional<QVariantMap> dictionary(const QVariant &message)
{
    if (message.typeId() == QMetaType::QVariantMap)
        return message.toMap();
    if (message.typeId() == QMetaType::QJsonObject)
        return message.toJsonObject().toVariantMap();
    if (message.typeId() == QMetaType::QJsonValue && message.toJsonValue().isObject())
        return message.toJsonValue().toObject().toVariantMap();
    return std::nullopt;
}

PlaidLinkExitDetails parsedExit(const QVariantMap &m)
{
    PlaidLinkExitDetails d;
    const auto errorType = textField(m, "errorType");
    const auto errorCode = textField(m, "errorCode");
    // The error exists only when a type or a code came as text. With both null, as when the person
    // just leaves, the exit carries no error and gets no kind later.
    if (errorType || errorCode)
        d.input.error = PlaidLinkExitError{errorType, errorCode, textField(m, "displayMessage")};
    d.input.status = textField(m, "status");
    d.input.institutionName = textField(m, "institutionName");
    d.errorMessage = textField(m, "errorMessage");
    d.requestId = textField(m, "requestId");
    d.linkSessionId = textField(m, "linkSessionId");
    d.institutionId = textField(m, "institutionId");
    return d;
}

} // namespace

// The responder's URL is cut down to its origin, so a path or query in it has no effect.
QUrl scriptOriginFor(const std::optional<QUrl> &embeddedResponder)
{
    return embeddedResponder ? QUrl(originText(*embeddedResponder)) : QUrl(QString::fromLatin1(kProviderScriptOrigin));
}

QString newNonce()
{
    std::array<quint32, 4> bytes{};
    // The system generator draws from the operating system, which keeps the nonce unpredictable.
    // The count is in 32-bit elements, not bytes: 4 here, filling 16 bytes.
    QRandomGenerator::system()->fillRange(bytes.data(), bytes.size());
    // Sixteen bytes make 22 characters once the padding is dropped. This alphabet has no character
    // that HTML or the policy treats specially, so pageHtml can insert the nonce unescaped.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes.data()), sizeof(bytes))
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString scriptStringLiteral(const std::string &text)
{
    // A decoder object is used because it reports invalid input; a plain conversion would quietly
    // put replacement characters into the token.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (decoder.hasError())
        return QStringLiteral("\"\"");
    QString out;
    out.reserve(decoded.size() + 2);
    out += u'"';
    // Goes through UTF-16 units, so a character outside the basic plane passes as two surrogates,
    // each copied unchanged.
    for (const QChar c : decoded) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            // Control characters, "<" (so no "</script>" or "<!--" can end the element), and the
            // two line separators JavaScript once refused in strings.
            if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// Starts from denying everything and opens single resource types to the one origin. Scripts and
// styles may also come from elements carrying the nonce, and images from data URLs.
QString contentSecurityPolicy(const QUrl &scriptOrigin, const QString &nonce)
{
    const QString host = originText(scriptOrigin);
    return QStringLiteral("default-src 'none'; script-src 'nonce-%1' %2; style-src 'nonce-%1' %2; frame-src %2; "
                          "connect-src %2; img-src %2 data:; font-src %2; base-uri 'none'; form-action 'none'")
        .arg(nonce, host);
}

QString pageHtml(const PageOptions &options)
{
    // The script path is set on the bare origin, so the script always comes from the same origin
    // the policy names.
    QUrl script(originText(options.scriptOrigin));
    script.setPath(QString::fromLatin1(kScriptPath));
    // All five values go in with one arg call. Chained calls would also replace placeholders that
    // appear inside an inserted value, such as a percent sequence in the script address. The token
    // is not HTML-escaped, because entities are not decoded inside a script element;
    // scriptStringLiteral does that work.
    return QString::fromLatin1(kPage)
        .arg(contentSecurityPolicy(options.scriptOrigin, options.nonce).toHtmlEscaped(), options.nonce,
             script.toString(QUrl::FullyEncoded).toHtmlEscaped(), scriptStringLiteral(options.linkToken),
             QString::fromLatin1(kHandlerName));
}

// Shaped like a provider error so the exit rules can handle it. Neither text is in their lists, so
// it classifies as Unknown. The message goes to errorMessage, leaving the display message absent,
// so the technical text is reported but not shown.
PlaidLinkExitDetails syntheticExit(std::string errorMessage)
{
    PlaidLinkExitDetails d;
    d.input.error = PlaidLinkExitError{std::string("INTERNAL"), std::string("LINK_OPEN_FAILED"), std::nullopt};
    d.errorMessage = std::move(errorMessage);
    return d;
}

Outcome outcomeOf(const QVariant &message)
{
    const auto map = dictionary(message);
    if (!map)
        return std::monostate{};
    const auto event = textField(*map, "event");
    if (!event)
        return std::monostate{};
    if (*event == "success") {
        const auto publicToken = textField(*map, "publicToken");
        // A success without a token can't be exchanged, so it becomes an exit and is not ignored,
        // which would leave the page waiting.
        if (!publicToken)
            return syntheticExit("Link finished without a token.");
        return PlaidLinkSuccess{*publicToken, textField(*map, "institutionId"), textField(*map, "institutionName")};
    }
    // Checked before the ordinary fields, because a message from the page's catch block carries
    // nothing else to parse.
    if (auto openError = textField(*map, "openError"))
        return syntheticExit(std::move(*openError));
    return parsedExit(*map);
}

// A missing port is read as the scheme's default, so https with port 443 equals https without one.
// Invalid URLs, including two empty ones, never match.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.isValid() && b.isValid() && a.scheme() == b.scheme() && a.host() == b.host()
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool isPageItself(const QUrl &target, const QString &pageHtml)
{
    if (target.scheme() != QLatin1String("data"))
        return false;
    const QString path = target.path(QUrl::FullyDecoded);
    // The first comma ends the media type; later ones belong to the page's own text.
    const qsizetype comma = path.indexOf(u',');
    if (comma < 0)
        return false;
    const QStringView mediaType = QStringView(path).left(comma);
    // A base64 body is refused because the comparison is made on decoded plain text.
    return mediaType.startsWith(u"text/html", Qt::CaseInsensitive) && !mediaType.contains(u";base64", Qt::CaseInsensitive)
        && QStringView(path).mid(comma + 1) == pageHtml;
}

// The page's initial data URL doesn't match an http or https origin here; isPageItself is what
// recognises that load.
bool allowsNavigation(const QUrl &target, const QUrl &pageOrigin, bool isMainFrame)
{
    return !isMainFrame || sameOrigin(target, pageOrigin);
}

bool allowsPopup(const QUrl &target, const std::optional<QUrl> &embeddedResponder)
{
    if (!target.isValid())
        return false;
    if (target.scheme() == QLatin1String("https"))
        return true;
    // Requiring http here also turns down other schemes, such as file or javascript, even while a
    // responder is given.
    return embeddedResponder && target.scheme() == QLatin1String("http") && sameOrigin(target, *embeddedResponder);
}

} // namespace fenlark::bankconnections::linkpage
