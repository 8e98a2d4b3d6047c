/*
 * Serves the signed-in user's own settings: profile, theme, picture and the request to delete the
 * account. Each function here works on the user row of ctx.identity and answers null or success
 * false when that row is missing. Asking for deletion only writes a date on the row; the account
 * deletion code later acts on users whose date has passed, and cancelling clears the date.
 * registerSettingsFunctions puts these functions in the table and also registers the export and
 * investment income ones.
 */
#include "localbackend/functions/settings/SettingsFunctions.h"

#include "localbackend/functions/settings/ProfilePicture.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// 2,592,000,000 ms, which is more than a 32-bit int holds, so the product has to start from a
// 64-bit number.
constexpr qint64 kDeletionGraceMs = 30LL * 24 * 60 * 60 * 1000;

// The name given at sign-up unless the user set one of their own.
QString profileName(const QJsonObject &user)
{
    const QString own = user.value(u"name"_s).toString().trimmed();
    if (!own.isEmpty())
        return own;
    const QString first = user.value(u"firstName"_s).toString().trimmed();
    const QString last = user.value(u"lastName"_s).toString().trimmed();
    // The outer trim removes the joining space when one part is missing: an empty first name and
    // "Lee" give "Lee", and two empty parts give an empty name.
    return (first + u' ' + last).trimmed();
}

FunctionResult getCurrentProfile(CallContext &ctx, const QJsonObject &)
{
    const auto user = ctx.db.get(kUsers, ctx.identity->userId);
    if (!user)
        return QJsonValue(QJsonValue::Null);
    // The reply is built field by field, so other fields of the user row do not reach the client
    // unless they are added here. The two flags are always present, false when unset.
    QJsonObject profile{{u"_creationTime"_s, user->value(u"_creationTime"_s)},
                        {u"isAdmin"_s, user->value(u"isAdmin"_s).toBool()},
                        {u"isSuperAdmin"_s, user->value(u"isSuperAdmin"_s).toBool()}};
    if (const QString name = profileName(*user); !name.isEmpty())
        profile.insert(u"name"_s, name);
    for (const QString &key : {u"email"_s, u"imageUrl"_s, u"profilePictureUrl"_s, u"themePreference"_s})
        if (user->value(key).isString())
            profile.insert(key, user->value(key));
    // After a cancellation these are no longer numbers and are left out, so their presence tells
    // the client that a deletion is pending.
    for (const QString &key : {u"scheduledDeletionDate"_s, u"deletionInitiatedAt"_s})
        if (user->value(key).isDouble())
            profile.insert(key, user->value(key));
    return QJsonValue(profile);
}

FunctionResult setThemePreference(CallContext &ctx, const QJsonObject &args)
{
    const QString preference = args.value(u"themePreference"_s).toString();
    // Checked before the store is touched, so an unknown theme is refused even when there is no
    // user row.
    if (preference != u"system"_s && preference != u"light"_s && preference != u"dark"_s)
        return Unexpected(FunctionFailure::refusal(u"INVALID_THEME"_s, u"Choose system, light or dark."_s));
    if (!ctx.db.get(kUsers, ctx.identity->userId))
        return QJsonValue(QJsonObject{{u"success"_s, false}});
    ctx.db.patch(kUsers, ctx.identity->userId, {{u"themePreference"_s, preference}});
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

// A second request keeps the date of the first.
FunctionResult initiateAccountDeletion(CallContext &ctx, const QJsonObject &)
{
    const auto user = ctx.db.get(kUsers, ctx.identity->userId);
    if (!user)
        return QJsonValue(QJsonObject{{u"success"_s, false}, {u"scheduledDeletionDate"_s, 0}});
    double scheduled = user->value(u"scheduledDeletionDate"_s).toDouble();
    // Only a missing date is set. Asking again on day 10 returns the date already stored, 20 days
    // ahead, and does not start another 30 days.
    if (!user->value(u"scheduledDeletionDate"_s).isDouble()) {
        scheduled = double(ctx.now() + kDeletionGraceMs);
        ctx.db.patch(kUsers, ctx.identity->userId,
                     {{u"scheduledDeletionDate"_s, scheduled}, {u"deletionInitiatedAt"_s, double(ctx.now())}});
    }
    return QJsonValue(QJsonObject{{u"success"_s, true}, {u"scheduledDeletionDate"_s, scheduled}});
}

FunctionResult cancelAccountDeletion(CallContext &ctx, const QJsonObject &)
{
    const auto user = ctx.db.get(kUsers, ctx.identity->userId);
    // With no deletion pending there is nothing to cancel, and the answer is success false without
    // a write.
    if (!user || !user->value(u"scheduledDeletionDate"_s).isDouble())
        return QJsonValue(QJsonObject{{u"success"_s, false}});
    // dueUsers counts only numeric dates, so null takes the user off its list, and a later request
    // starts a full grace period.
    ctx.db.patch(kUsers, ctx.identity->userId,
                 {{u"scheduledDeletionDate"_s, QJsonValue::Null}, {u"deletionInitiatedAt"_s, QJsonValue::Null}});
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

FunctionResult setProfilePicture(CallContext &ctx, const QJsonObject &args)
{
    const auto url = ProfilePicture::dataUrl(args.value(u"image"_s).toString());
    // Size has its own refusal, with the limits taken from ProfilePicture so that the sentence
    // follows the constants; what remains is reported as not an image.
    if (!url && url.error() == ProfilePicture::Problem::TooLarge)
        return Unexpected(FunctionFailure::refusal(
            u"PICTURE_TOO_LARGE"_s, u"A profile picture is at most %1 by %1 pixels and %2 KB."_s.arg(ProfilePicture::kLongestSide).arg(ProfilePicture::kMostBytes / 1024)));
    if (!url)
        return Unexpected(FunctionFailure::refusal(u"INVALID_PICTURE"_s, u"A profile picture is a PNG or JPEG image."_s));
    if (!ctx.db.get(kUsers, ctx.identity->userId))
        return QJsonValue(QJsonObject{{u"success"_s, false}});
    // Stores the address dataUrl built from the decoded bytes, not the text the caller sent.
    ctx.db.patch(kUsers, ctx.identity->userId, {{u"profilePictureUrl"_s, *url}});
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

FunctionResult removeProfilePicture(CallContext &ctx, const QJsonObject &)
{
    if (!ctx.db.get(kUsers, ctx.identity->userId))
        return QJsonValue(QJsonObject{{u"success"_s, false}});
    // Clears only the uploaded picture; imageUrl is a separate field and stays in the profile.
    ctx.db.patch(kUsers, ctx.identity->userId, {{u"profilePictureUrl"_s, QJsonValue::Null}});
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

} // namespace

void registerSettingsFunctions(FunctionTable &table)
{
    table.add(u"users:getCurrentProfile"_s, callerQuery({}, getCurrentProfile));
    table.add(u"users:setThemePreference"_s,
              callerMutation({{u"themePreference"_s, ArgKind::String}}, setThemePreference));
    table.add(u"users:initiateAccountDeletion"_s, callerMutation({}, initiateAccountDeletion));
    table.add(u"users:cancelAccountDeletion"_s, callerMutation({}, cancelAccountDeletion));
    // Any length reaches the body, which refuses a large picture in a sentence of its own.
    table.add(u"users:setProfilePicture"_s,
              callerMutation({ArgSpec{u"image"_s, ArgKind::String}.upTo(ProfilePicture::kMostBase64 * 4)}, setProfilePicture));
    table.add(u"users:removeProfilePicture"_s, callerMutation({}, removeProfilePicture));
    registerExportFunctions(table);
    registerInvestmentIncomeFunctions(table);
}

} // namespace fenlark::localbackend
