/*
 * Handles sign-up, sign-in, sessions, token issue, name changes and password changes on top of the
 * local document store. startSession hands the client a random secret and stores only its hash;
 * later calls present the session id with that secret, and openSession turns the pair into the
 * session and user documents or nothing. Sign-up, sign-in and getSession share one reply, built by
 * sessionReply. The active household is checked against the memberships each time it goes into a
 * reply or a token, so leaving a household takes effect without touching the session.
 */
#include "localbackend/auth/AuthFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/auth/PasswordHasher.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/store/TableNames.h"

#include <sodium.h>

#include <QJsonArray>

#include <algorithm>
#include <limits>
#include <tuple>

namespace fenlark::localbackend {

namespace {

// An unkeyed libsodium generic hash: 32 bytes, written as 44 base64 characters. The same secret
// always gives the same text, which openSession needs for its comparison. A fast hash is enough
// here because the secrets are long and random; passwords, which people choose, go through
// PasswordHasher instead.
QString secretHash(const QString &secret)
{
    const QByteArray bytes = secret.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       std::size_t(bytes.size()), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toBase64());
}

// 32 random bytes become 43 characters of URL-safe base64, without the padding.
QString newSecret()
{
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), std::size_t(bytes.size()));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Picks the fields that may leave the service one by one, so the password hash and any field added
// to the user document later stay out of replies.
QJsonObject publicUser(const QJsonObject &user)
{
    return {{QStringLiteral("id"), user.value(QStringLiteral("_id"))},
            {QStringLiteral("firstName"), user.value(QStringLiteral("firstName"))},
            {QStringLiteral("lastName"), user.value(QStringLiteral("lastName"))},
            {QStringLiteral("primaryEmailAddress"), user.value(QStringLiteral("email"))}};
}

// The order matters: startSession makes the first entry the active household.
QJsonArray organizationsOf(const LocalDocumentStore &db, const QString &userId)
{
    QJsonArray out;
    for (const auto &m : db.find(QStringLiteral("members"), [&](const QJsonObject &m) {
             return m.value(QStringLiteral("userId")).toString() == userId;
         })) {
        const QString householdId = m.value(QStringLiteral("householdId")).toString();
        const auto household = db.get(QStringLiteral("households"), householdId);
        // A membership whose household document is gone is still listed, with a null name.
        out.append(QJsonObject{{QStringLiteral("id"), householdId},
                               {QStringLiteral("name"), household ? household->value(QStringLiteral("name")) : QJsonValue()},
                               {QStringLiteral("role"), m.value(QStringLiteral("role"))}});
    }
    return out;
}

// The user's membership of `householdId`, if there is one.
std::optional<QJsonObject> membershipOf(const LocalDocumentStore &db, const QString &userId, const QString &householdId)
{
    // Without this, an empty id would match a membership document that has no householdId.
    if (householdId.isEmpty())
        return std::nullopt;
    for (const auto &m : db.select(DocumentQuery::from(QStringLiteral("members")).where(DocumentKey::Person, userId)))
        if (m.value(QStringLiteral("householdId")).toString() == householdId)
            return m;
    return std::nullopt;
}

// The session's active household while its user is still a member of it; else none.
QString activeOrganizationOf(const LocalDocumentStore &db, const QString &sessionId)
{
    const auto session = db.get(kAuthSessions, sessionId);
    if (!session)
        return {};
    // A session without an active household stores null here, which reads as an empty string and
    // which membershipOf turns down. The function only reads: a household the user has left stays
    // recorded in the session but is not reported.
    const QString active = session->value(QStringLiteral("activeOrganizationId")).toString();
    return membershipOf(db, session->value(QStringLiteral("userId")).toString(), active) ? active : QString();
}

QJsonObject sessionReply(const LocalDocumentStore &db, const QString &sessionId, const QString &secret,
                         const QJsonObject &user)
{
    const QString userId = user.value(QStringLiteral("_id")).toString();
    const QJsonArray orgs = organizationsOf(db, userId);
    // Read back from the stored session, so the session must already be in the store when this is
    // called.
    const QString active = activeOrganizationOf(db, sessionId);
    // What this service changes besides the names, so that the app offers only that.
    const QJsonArray offers{QStringLiteral("passwordChange"), QStringLiteral("profilePicture")};
    QJsonObject reply{{QStringLiteral("sessionId"), sessionId},
                      {QStringLiteral("status"), QStringLiteral("active")},
                      {QStringLiteral("user"), publicUser(user)},
                      {QStringLiteral("organizations"), orgs},
                      {QStringLiteral("lastActiveOrganizationId"), active.isEmpty() ? QJsonValue() : QJsonValue(active)},
                      {QStringLiteral("offers"), offers}};
    // Only a newly started session has a clear secret to hand out. getSession passes an empty one,
    // and the key is then left out.
    if (!secret.isEmpty())
        reply.insert(QStringLiteral("sessionSecret"), secret);
    return reply;
}

} // namespace

// The gate for calls made with a session: returns the session first and its user second. An
// unknown session, a wrong secret and a deleted user all give the same empty result, so a caller
// cannot tell which it was.
std::optional<std::pair<QJsonObject, QJsonObject>> openSession(const LocalDocumentStore &db, const QJsonObject &args)
{
    const auto session = db.get(kAuthSessions, args.value(QStringLiteral("sessionId")).toString());
    if (!session)
        return std::nullopt;
    const QByteArray expected = session->value(QStringLiteral("secretHash")).toString().toLatin1();
    const QByteArray given = secretHash(args.value(QStringLiteral("sessionSecret")).toString()).toLatin1();
    // sodium_memcmp reads given.size() bytes from both buffers, so the sizes must be compared
    // first. A session without a stored hash has size 0 against 44 and is refused here. The
    // comparison takes the same time wherever the first difference lies.
    if (expected.size() != given.size() || sodium_memcmp(expected.constData(), given.constData(), std::size_t(given.size())) != 0)
        return std::nullopt;
    // A session may outlive its user document; it then opens nothing.
    const auto user = db.get(kUsers, session->value(QStringLiteral("userId")).toString());
    if (!user)
        return std::nullopt;
    return std::make_pair(*session, *user);
}

namespace {

// A person's names as they are kept: trimmed, at most this many characters each.
constexpr qsizetype kMaxNameCharacters = 100;

// Counts Unicode code points, not the UTF-16 units that size() gives: an emoji outside the basic
// plane counts as 1 here and as 2 there.
qsizetype characters(const QString &text) { return text.toUcs4().size(); }

// The first and last names the arguments give, trimmed, as fields to store (a name not given is
// left out, null stays null); a name over the cap is refused.
Expected<QJsonObject, FunctionFailure> nameFields(const QJsonObject &args)
{
    // Nothing is stored here. A refusal of either name discards both, so callers that write only
    // on success never save half of a change.
    QJsonObject fields;
    for (const auto &[key, code, sentence] :
         {std::tuple{QStringLiteral("firstName"), QStringLiteral("FIRST_NAME_TOO_LONG"), QStringLiteral("A first name has at most 100 characters.")},
          std::tuple{QStringLiteral("lastName"), QStringLiteral("LAST_NAME_TOO_LONG"), QStringLiteral("A last name has at most 100 characters.")}}) {
        if (!args.contains(key))
            continue;
        const QJsonValue value = args.value(key);
        if (!value.isString()) {
            fields.insert(key, value);
            continue;
        }
        // Trimmed before it is measured, so 100 letters with spaces around them still pass.
        const QString name = value.toString().trimmed();
        if (characters(name) > kMaxNameCharacters)
            return Unexpected(FunctionFailure::refusal(code, sentence));
        // A name is shown on one line, in lists and greetings.
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            return Unexpected(FunctionFailure::refusal(QStringLiteral("INVALID_NAME"), QStringLiteral("A name is one line of text.")));
        // A name made only of spaces is empty by now and is stored as an empty string, which
        // differs from a name not given at all.
        fields.insert(key, name);
    }
    return fields;
}

// Any length reaches the body, which refuses a long name in a sentence of its own.
ArgSpec nameArg(const QString &key)
{
    return ArgSpec{key, ArgKind::String, true, true}.upTo(std::numeric_limits<int>::max());
}

// The rule of a new password, at sign-up and when it is changed; none when it may be used.
std::optional<FunctionFailure> passwordRefusal(const QString &password)
{
    // Both limits are inclusive: 8 and 1024 characters pass, 7 and 1025 do not. The password is
    // not trimmed, so spaces count and must be typed again at sign-in.
    const qsizetype length = characters(password);
    if (length < 8)
        return FunctionFailure::refusal(QStringLiteral("WEAK_PASSWORD"), QStringLiteral("Passwords need at least 8 characters."));
    if (length > 1024)
        return FunctionFailure::refusal(QStringLiteral("PASSWORD_TOO_LONG"), QStringLiteral("A password has at most 1024 characters."));
    return std::nullopt;
}

// Shared by the handlers that need an open session, so they all answer a failed openSession alike.
FunctionFailure invalidSession()
{
    return FunctionFailure::refusal(QStringLiteral("SESSION_INVALID"), QStringLiteral("This session has ended. Sign in again."));
}

QJsonValue startSession(CallContext &ctx, const QJsonObject &user)
{
    // The clear secret exists only here and in the reply. The store gets its hash, so a lost
    // secret cannot be recovered and the user has to sign in again.
    const QString secret = newSecret();
    // A new session starts in the user's first household, as the hosted service does.
    const QJsonArray orgs = organizationsOf(ctx.db, user.value(QStringLiteral("_id")).toString());
    // Null for a user without a household, as after a first sign-up.
    const QJsonValue active = orgs.isEmpty() ? QJsonValue() : orgs.first().toObject().value(QStringLiteral("id"));
    const QString sessionId = ctx.db.insert(kAuthSessions, {{QStringLiteral("userId"), user.value(QStringLiteral("_id"))},
                                                        {QStringLiteral("secretHash"), secretHash(secret)},
                                                        {QStringLiteral("activeOrganizationId"), active}});
    // Must follow the insert, because sessionReply looks the active household up in the stored
    // session.
    return sessionReply(ctx.db, sessionId, secret, user);
}

} // namespace

// Sign-up and sign-in must both go through this, or an address typed with a capital or a trailing
// space would miss its account or open a second one.
QString normalizedEmail(const QString &email) { return email.trimmed().toLower(); }

// Compares the session's owner but not its secret, so it proves nothing about who is asking. It
// turns false as soon as sign-out or a password change removes the session.
bool isLiveSession(const LocalDocumentStore &db, const QString &sessionId, const QString &userId)
{
    const auto session = db.get(kAuthSessions, sessionId);
    return session && session->value(QStringLiteral("userId")).toString() == userId;
}

void registerAuthFunctions(FunctionTable &table, AuthSettings settings)
{
    registerOrganizationFunctions(table);

    const ArgSpec sessionId{QStringLiteral("sessionId"), ArgKind::String};
    const ArgSpec sessionSecret{QStringLiteral("sessionSecret"), ArgKind::String};

    // The checks run from cheap to costly, and nothing is written until the address, the password
    // and the names have all passed and the hash exists.
    table.add(QStringLiteral("auth:signUp"),
              {FunctionKind::Action, false,
               {{QStringLiteral("email"), ArgKind::String},
                {QStringLiteral("password"), ArgKind::String},
                nameArg(QStringLiteral("firstName")),
                nameArg(QStringLiteral("lastName"))},
               [settings](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   const QString email = normalizedEmail(args.value(QStringLiteral("email")).toString());
                   const QString password = args.value(QStringLiteral("password")).toString();
                   const int at = email.indexOf(QLatin1Char('@'));
                   // A missing '@' gives -1 and a leading one gives 0, so `at < 1` refuses both
                   // and also keeps -1 from reaching the second search. That search starts at the
                   // '@', so a dot before it does not count.
                   if (at < 1 || email.indexOf(QLatin1Char('.'), at) < 0 || email.size() > 254)
                       return Unexpected(FunctionFailure::refusal(QStringLiteral("INVALID_EMAIL"),
                                                               QStringLiteral("Enter a valid e-mail address.")));
                   if (const auto refused = passwordRefusal(password))
                       return Unexpected(*refused);
                   const auto names = nameFields(args);
                   if (!names)
                       return Unexpected(names.error());
                   // In the users table the Person key is the e-mail address, while in members and
                   // sessions it is the user id. The lookup is exact, so it needs the normalized
                   // address.
                   const bool taken = ctx.db.count(DocumentQuery::from(kUsers).where(DocumentKey::Person, email)) > 0;
                   if (taken)
                       return Unexpected(FunctionFailure::refusal(QStringLiteral("EMAIL_TAKEN"),
                                                               QStringLiteral("An account with this e-mail address exists.")));
                   // Hashing is slow by design and comes after the address is known to be free.
                   const QString hash = PasswordHasher::hash(password, settings.passwordCost);
                   if (hash.isEmpty())
                       return Unexpected(FunctionFailure{QStringLiteral("InternalError: could not hash the password"), std::nullopt});
                   // Starts from the checked names, so a name that was not given is simply absent
                   // from the document.
                   QJsonObject user = *names;
                   user.insert(QStringLiteral("email"), email);
                   user.insert(QStringLiteral("passwordHash"), hash);
                   const QString userId = ctx.db.insert(kUsers, user);
                   // Read back because the local object has no _id, which the session and the
                   // reply both need.
                   return startSession(ctx, *ctx.db.get(kUsers, userId));
               },
               Writes::CallerOwn});

    table.add(QStringLiteral("auth:signIn"),
              {FunctionKind::Action, false,
               {{QStringLiteral("email"), ArgKind::String}, {QStringLiteral("password"), ArgKind::String}},
               [settings](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   const QString email = normalizedEmail(args.value(QStringLiteral("email")).toString());
                   const QString password = args.value(QStringLiteral("password")).toString();
                   const auto users = ctx.db.select(DocumentQuery::from(kUsers).where(DocumentKey::Person, email));
                   // One answer for an unknown address and a wrong password, in about the same time.
                   const auto refused = FunctionFailure::refusal(QStringLiteral("INVALID_CREDENTIALS"),
                                                              QStringLiteral("The e-mail address or password is not right."));
                   if (users.isEmpty()) {
                       // Uses the same cost setting as sign-up, so that this branch takes about as
                       // long as checking a real hash of that cost.
                       PasswordHasher::verifyAgainstDummy(password, settings.passwordCost);
                       return Unexpected(refused);
                   }
                   if (!PasswordHasher::verify(users.first().value(QStringLiteral("passwordHash")).toString(), password))
                       return Unexpected(refused);
                   // Each sign-in adds a session; the user's others, on other devices for
                   // instance, stay open.
                   return startSession(ctx, users.first());
               },
               Writes::CallerOwn});

    table.add(QStringLiteral("auth:getToken"),
              {FunctionKind::Action, false,
               {sessionId, sessionSecret, {QStringLiteral("template"), ArgKind::String}},
               [settings](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   auto open = openSession(ctx.db, args);
                   if (!open)
                       return Unexpected(invalidSession());
                   const QString templ = args.value(QStringLiteral("template")).toString();
                   if (templ.isEmpty())
                       return Unexpected(FunctionFailure::refusal(QStringLiteral("UNKNOWN_TEMPLATE"), QStringLiteral("This kind of token is not known.")));
                   const auto &user = open->second;
                   // sid ties the token to its session, and jti gives each token an identifier of
                   // its own: 16 characters of a fresh secret, which hold 96 random bits.
                   QJsonObject claims{{QStringLiteral("email"), user.value(QStringLiteral("email"))},
                                      {QStringLiteral("sid"), open->first.value(QStringLiteral("_id"))},
                                      {QStringLiteral("jti"), newSecret().left(16)}};
                   // The backend opens the household the token names, while the user belongs to it.
                   const QString active = activeOrganizationOf(ctx.db, open->first.value(QStringLiteral("_id")).toString());
                   // Without an active household the claim is left out, not sent empty.
                   if (!active.isEmpty())
                       claims.insert(QStringLiteral("org_id"), active);
                   // Read once, so that the expiry in the token and the expiresAt in the reply
                   // agree: with now at 1000 and a lifetime of 60, both are 1060.
                   const qint64 now = ctx.tokens.nowSeconds();
                   const QByteArray token = ctx.tokens.issueAt(user.value(QStringLiteral("_id")).toString(), templ, now,
                                                               now + settings.tokenLifetimeSeconds, claims);
                   // An empty token means that none could be issued. It is reported as an internal
                   // error and not as a refusal, as the user can do nothing about it.
                   if (token.isEmpty())
                       return Unexpected(FunctionFailure{QStringLiteral("InternalError: tokens are unavailable"), std::nullopt});
                   return QJsonValue(QJsonObject{{QStringLiteral("jwt"), QString::fromLatin1(token)},
                                                 {QStringLiteral("expiresAt"), double(now + settings.tokenLifetimeSeconds)}});
               },
               Writes::CallerOwn});

    table.add(QStringLiteral("auth:getSession"),
              {FunctionKind::Action, false, {sessionId, sessionSecret},
               [](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   auto open = openSession(ctx.db, args);
                   if (!open)
                       return Unexpected(invalidSession());
                   // The empty secret keeps sessionSecret out of the reply; the client already
                   // holds it.
                   return QJsonValue(sessionReply(ctx.db, open->first.value(QStringLiteral("_id")).toString(), {}, open->second));
               },
               Writes::CallerOwn});

    table.add(QStringLiteral("auth:updateUser"),
              {FunctionKind::Action, false,
               {sessionId, sessionSecret,
                nameArg(QStringLiteral("firstName")),
                nameArg(QStringLiteral("lastName"))},
               [](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   auto open = openSession(ctx.db, args);
                   if (!open)
                       return Unexpected(invalidSession());
                   const QString userId = open->second.value(QStringLiteral("_id")).toString();
                   const auto fields = nameFields(args);
                   if (!fields)
                       return Unexpected(fields.error());
                   // Touches only the names that were given. With neither, the patch is empty and
                   // the call simply returns the user as stored.
                   ctx.db.patch(kUsers, userId, *fields);
                   // Read again because the document from openSession still holds the old names.
                   return QJsonValue(publicUser(*ctx.db.get(kUsers, userId)));
               },
               Writes::CallerOwn});

    // The caller's session stays; every other one of the user ends, and its tokens with it.
    // Wrong guesses are slowed as sign-ins are (LocalSyncServer).
    table.add(QStringLiteral("auth:changePassword"),
              {FunctionKind::Action, false,
               {sessionId, sessionSecret, {QStringLiteral("currentPassword"), ArgKind::String},
                {QStringLiteral("newPassword"), ArgKind::String}},
               [settings](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   auto open = openSession(ctx.db, args);
                   if (!open)
                       return Unexpected(invalidSession());
                   const QString next = args.value(QStringLiteral("newPassword")).toString();
                   // The rule for the new password is cheap to test and runs before the slow check
                   // of the current one.
                   if (const auto refused = passwordRefusal(next))
                       return Unexpected(*refused);
                   const auto &[session, user] = *open;
                   // An open session alone is not enough to change the password; whoever holds it
                   // must also know the current one.
                   if (!PasswordHasher::verify(user.value(QStringLiteral("passwordHash")).toString(),
                                               args.value(QStringLiteral("currentPassword")).toString()))
                       return Unexpected(FunctionFailure::refusal(QStringLiteral("WRONG_PASSWORD"),
                                                               QStringLiteral("The current password is not right.")));
                   const QString hash = PasswordHasher::hash(next, settings.passwordCost);
                   if (hash.isEmpty())
                       return Unexpected(FunctionFailure{QStringLiteral("InternalError: could not hash the password"), std::nullopt});
                   const QString userId = user.value(QStringLiteral("_id")).toString();
                   // The session making the call, which the loop below has to spare so that the
                   // user stays signed in here.
                   const QString own = session.value(QStringLiteral("_id")).toString();
                   // Stored before the sessions are removed, so from here on a sign-in needs the
                   // new password.
                   ctx.db.patch(kUsers, userId, {{QStringLiteral("passwordHash"), hash}});
                   int ended = 0;
                   for (const auto &other : ctx.db.select(DocumentQuery::from(kAuthSessions).where(DocumentKey::Person, userId))) {
                       const QString id = other.value(QStringLiteral("_id")).toString();
                       // Only removals that the store confirms are counted: a user with three open
                       // sessions gets an endedSessions of 2.
                       if (id != own && ctx.db.remove(kAuthSessions, id))
                           ++ended;
                   }
                   return QJsonValue(QJsonObject{{QStringLiteral("endedSessions"), ended}});
               },
               Writes::CallerOwn});

    table.add(QStringLiteral("auth:signOut"),
              {FunctionKind::Action, false, {sessionId, sessionSecret},
               [](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
                   // A session that is unknown or already closed is not an error. The reply is
                   // null either way, so a client can repeat a sign-out whose answer it never
                   // received.
                   if (auto open = openSession(ctx.db, args))
                       ctx.db.remove(kAuthSessions, open->first.value(QStringLiteral("_id")).toString());
                   return QJsonValue();
               },
               Writes::CallerOwn});
}

} // namespace fenlark::localbackend
