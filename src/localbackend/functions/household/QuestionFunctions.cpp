/*
 * Lets the members of a household ask one another about a transaction. A question starts open and
 * ends either answered by someone else or withdrawn by its asker; asking also puts a notification
 * in front of each other member. The read handlers sort newest first and send out a chosen set of
 * fields, while answering and withdrawing share one lookup that refuses a question that is hidden,
 * missing or closed. Handlers report a refusal as a failure value and do so before they write, so
 * a refused call leaves the documents as they were.
 */
#include "localbackend/functions/household/QuestionFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// These words are stored in the documents and compared as text, so changing one would leave stored
// questions unmatched. Open is the sole state the handlers here move a question out of.
const QString kOpen = u"open"_s;
const QString kAnswered = u"answered"_s;
const QString kWithdrawn = u"withdrawn"_s;

// Notes and answers, in UTF-16 code units as the app counts them.
constexpr qsizetype kTextLimit = 280;
constexpr int kListLimit = 500;

// The same answer serves a question that is missing and one the caller may not see, so the reply
// doesn't tell which it was.
FunctionFailure questionNotFound() { return FunctionFailure::notFound(u"This question or transaction no longer exists."_s); }

// Empty when the call carries no identity.
QString questionUser(const CallContext &ctx) { return ctx.identity ? ctx.identity->userId : QString(); }

// How a member is named to the others: first and last name, else the address, as the app names
// its signed-in user.
QString questionDisplayName(const LocalDocumentStore &db, const QString &userId)
{
    // The fallback name is used twice: here for an id without a user document, and at the end for
    // a user with neither names nor address.
    const auto user = db.get(u"users"_s, userId);
    if (!user)
        return u"Fenlark User"_s;
    // Blank parts are left out before joining, so a user with just a last name gets no leading
    // space.
    QStringList parts;
    for (const QString &key : {u"firstName"_s, u"lastName"_s}) {
        const QString part = user->value(key).toString().trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    if (!parts.isEmpty())
        return parts.join(u' ');
    const QString email = user->value(u"email"_s).toString();
    return email.isEmpty() ? u"Fenlark User"_s : email;
}

// Convex refuses an id of another table at the validator; so does this backend.
std::optional<FunctionFailure> wrongTable(const CallContext &ctx, const QString &argument, const QString &id)
{
    // An id found nowhere passes this check; the caller's own lookup then turns it into null or a
    // not-found failure.
    const auto found = ctx.db.getAny(id);
    if (!found || found->first == kTransactionQuestions)
        return std::nullopt;
    // Passing all three values to one `arg` call fills the places in a single pass, so a percent
    // sign within a value is not taken for another place.
    return FunctionFailure{u"ArgumentValidationError: Value does not match validator.\nPath: .%1\nValue: \"%2\"\nValidator: v.id(\"%3\")"_s
                               .arg(argument, id, kTransactionQuestions),
                           std::nullopt};
}

// Fields are picked by name, so a field added to the stored document stays out of the answers
// until it is listed here; `householdId` is left out in this way.
QJsonObject publicQuestion(const QJsonObject &q)
{
    QJsonObject out{{u"_id"_s, q.value(u"_id"_s)},
                    {u"_creationTime"_s, q.value(u"_creationTime"_s)},
                    {u"transactionId"_s, q.value(u"transactionId"_s)},
                    {u"askedByUserId"_s, q.value(u"askedByUserId"_s)},
                    {u"askedByName"_s, q.value(u"askedByName"_s)},
                    {u"status"_s, q.value(u"status"_s)},
                    {u"createdAt"_s, q.value(u"createdAt"_s)}};
    // These exist just for some questions. A key absent from the document stays absent from the
    // answer and doesn't turn into null.
    for (const QString &key : {u"note"_s, u"answer"_s, u"answeredByUserId"_s, u"answeredByName"_s, u"resolvedAt"_s})
        if (q.contains(key))
            out.insert(key, q.value(key));
    return out;
}

// A question about a transaction of an account the caller may not see is as hidden as the
// transaction.
bool aboutHiddenAccount(const CallContext &ctx, const QJsonObject &question)
{
    // With nothing hidden, the transaction lookup is spared, which counts when a whole list is
    // filtered.
    const auto &hidden = ctx.hiddenAccounts();
    if (hidden.empty())
        return false;
    // A question whose transaction is gone does not count as hidden, since there is no account
    // left to compare.
    const auto transaction = ctx.db.get(u"transactions"_s, question.value(u"transactionId"_s).toString());
    return transaction && std::find(hidden.begin(), hidden.end(), transaction->value(u"accountId"_s).toString()) != hidden.end();
}

// The question when it is the caller's household's and about nothing hidden from the caller.
std::optional<QJsonObject> visibleQuestion(const CallContext &ctx, const QString &id)
{
    // Both reasons for refusing give the same empty result, so callers can't tell them apart.
    auto q = ctx.owned(kTransactionQuestions, id);
    if (!q || aboutHiddenAccount(ctx, *q))
        return std::nullopt;
    return q;
}

bool newerFirst(const QJsonObject &a, const QJsonObject &b)
{
    const double left = a.value(u"createdAt"_s).toDouble(), right = b.value(u"createdAt"_s).toDouble();
    // The id settles equal times, which keeps the order the same from call to call: at one
    // `createdAt`, id "b" comes before "a".
    return left != right ? left > right : a.value(u"_id"_s).toString() > b.value(u"_id"_s).toString();
}

// The questions about one transaction, newest first, found through their reference to it: they
// stay found when the transaction moves to another account.
QList<QJsonObject> questionsAbout(const CallContext &ctx, const QJsonObject &transaction)
{
    auto found = ctx.children(kTransactionQuestions, transaction.value(u"_id"_s).toString());
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

QStringList otherMembers(const CallContext &ctx)
{
    QStringList out;
    for (const QJsonObject &m : ctx.householdDocs(u"members"_s)) {
        const QString userId = m.value(u"userId"_s).toString();
        // A user with two membership rows is listed once, and so gets one notification.
        if (userId != questionUser(ctx) && !out.contains(userId))
            out.append(userId);
    }
    return out;
}

// The text trimmed, or the refusal when it is longer than the limit.
Expected<QString, FunctionFailure> limited(const QJsonValue &value, const QString &code, const QString &sentence)
{
    // Trimmed before it is measured: 280 characters followed by spaces pass, 281 are refused. A
    // missing value reads as empty text and passes, so a caller that needs text must check for it.
    const QString text = value.toString().trimmed();
    if (text.size() > kTextLimit)
        return Unexpected(FunctionFailure::refusal(code, sentence));
    return text;
}

FunctionResult listOpen(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    auto open = ctx.db.select(ctx.inHousehold(kTransactionQuestions).where(DocumentKey::Status, kOpen));
    // Sorted before the cap is applied, so it is the oldest questions that fall away.
    std::sort(open.begin(), open.end(), newerFirst);
    for (const QJsonObject &q : open) {
        // Counts what was put out, not what was looked at: of 600 open questions with 30 hidden,
        // the caller still gets 500.
        if (out.size() >= kListLimit)
            break;
        if (aboutHiddenAccount(ctx, q))
            continue;
        out.append(publicQuestion(q));
    }
    return QJsonValue(out);
}

FunctionResult getForTransaction(CallContext &ctx, const QJsonObject &args)
{
    const auto transaction = ctx.owned(u"transactions"_s, args.value(u"transactionId"_s).toString());
    if (!transaction)
        return QJsonValue(QJsonValue::Null);
    // An answered question is returned as well as an open one. If the newest was withdrawn and the
    // one before it answered, the answered one is the result.
    for (const QJsonObject &q : questionsAbout(ctx, *transaction))
        if (q.value(u"status"_s).toString() != kWithdrawn)
            return QJsonValue(publicQuestion(q));
    return QJsonValue(QJsonValue::Null);
}

FunctionResult getQuestion(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"questionId"_s).toString();
    if (auto refused = wrongTable(ctx, u"questionId"_s, id))
        return Unexpected(*refused);
    // A missing or hidden question is null here, not a failure; an id of another table was refused
    // above.
    const auto q = visibleQuestion(ctx, id);
    return q ? QJsonValue(publicQuestion(*q)) : QJsonValue(QJsonValue::Null);
}

FunctionResult askAboutTransaction(CallContext &ctx, const QJsonObject &args)
{
    const auto transaction = ctx.owned(u"transactions"_s, args.value(u"transactionId"_s).toString());
    if (!transaction)
        return Unexpected(questionNotFound());
    const QString accountId = transaction->value(u"accountId"_s).toString();
    // An account that can't be found is refused in the same way as a private one. An account with
    // no `visibility` passes.
    const auto account = ctx.owned(u"accounts"_s, accountId);
    if (!account || account->value(u"visibility"_s).toString() == u"private"_s)
        return Unexpected(FunctionFailure::refusal(u"PRIVATE_ACCOUNT"_s, u"Questions can't be asked about a private account's transactions."_s));
    // Checked before anything is stored, and used again below as the list of people to notify.
    const QStringList others = otherMembers(ctx);
    if (others.isEmpty())
        return Unexpected(FunctionFailure::refusal(u"NO_OTHER_MEMBER"_s, u"There's no one else in your household to ask."_s));
    // Measured ahead of the search for an open question, so the limit holds for a changed note
    // too.
    const auto note = limited(args.value(u"note"_s), u"NOTE_TOO_LONG"_s, u"Keep the note to 280 characters."_s);
    if (!note)
        return Unexpected(note.error());

    // Keeps a transaction to one open question: the first open one found ends the call, by a
    // refusal or by an update. Answered and withdrawn ones are passed over and don't prevent a new
    // question.
    for (const QJsonObject &q : questionsAbout(ctx, *transaction)) {
        if (q.value(u"status"_s).toString() != kOpen)
            continue;
        const QString id = q.value(u"_id"_s).toString();
        if (q.value(u"askedByUserId"_s).toString() != questionUser(ctx))
            return Unexpected(FunctionFailure::refusal(u"QUESTION_ALREADY_OPEN"_s,
                                      u"%1 already asked about this transaction. Answer their question instead."_s.arg(
                                          q.value(u"askedByName"_s).toString())));
        // Asking again changes the note of the open question.
        ctx.db.patch(kTransactionQuestions, id, {{u"note"_s, note->isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(*note)}});
        // The existing id goes back without new notifications, and `createdAt` keeps its first
        // value, so the question holds its place in the lists.
        return QJsonValue(id);
    }

    // The name is copied into the question as text, and the answers read it from there without
    // looking the user up again.
    const QString askedByName = questionDisplayName(ctx.db, questionUser(ctx));
    const double now = double(ctx.now());
    QJsonObject doc{{u"householdId"_s, ctx.householdId},    {u"transactionId"_s, transaction->value(u"_id"_s)},
                    {u"askedByUserId"_s, questionUser(ctx)},
                    {u"askedByName"_s, askedByName},        {u"status"_s, kOpen},
                    {u"createdAt"_s, now}};
    // An empty note leaves the key out altogether, so the public form has no `note` either.
    if (!note->isEmpty())
        doc.insert(u"note"_s, *note);
    const QString id = ctx.db.insert(kTransactionQuestions, doc);

    // A display name of nothing but spaces counts as missing, and the description takes its place.
    const QString title = transaction->value(u"displayName"_s).toString().trimmed().isEmpty()
        ? transaction->value(u"description"_s).toString()
        : transaction->value(u"displayName"_s).toString();
    // Runs after the insert because the link carries the new question's id. With title "Bakery"
    // and note "Lunch?" the body reads Bakery: “Lunch?”; without a note it is the title alone.
    for (const QString &member : others)
        ctx.db.insert(u"notifications"_s, {{u"householdId"_s, ctx.householdId},
                                           {u"userId"_s, member},
                                           {u"kind"_s, u"household_question"_s},
                                           {u"severity"_s, u"info"_s},
                                           {u"title"_s, u"%1 asked about a transaction"_s.arg(askedByName)},
                                           {u"body"_s, note->isEmpty() ? title : u"%1: “%2”"_s.arg(title, *note)},
                                           {u"deepLink"_s, u"/transactions?question=%1"_s.arg(id)},
                                           {u"occurredAt"_s, now}});
    return QJsonValue(id);
}

// The open question named by the arguments, for a caller who may write.
Expected<QJsonObject, FunctionFailure> openQuestionForWrite(CallContext &ctx, const QJsonObject &args)
{
    // The order matters: the status is looked at last, so a caller who may not see the question
    // isn't told that it was closed. The role is not checked here; that rests on the handlers
    // being registered as write mutations.
    const QString id = args.value(u"questionId"_s).toString();
    if (auto refused = wrongTable(ctx, u"questionId"_s, id))
        return Unexpected(*refused);
    const auto q = visibleQuestion(ctx, id);
    if (!q)
        return Unexpected(questionNotFound());
    if (q->value(u"status"_s).toString() != kOpen)
        return Unexpected(FunctionFailure::refusal(u"QUESTION_CLOSED"_s, u"This question was already answered or withdrawn."_s));
    return *q;
}

FunctionResult answerTransactionQuestion(CallContext &ctx, const QJsonObject &args)
{
    const auto q = openQuestionForWrite(ctx, args);
    if (!q)
        return Unexpected(q.error());
    // Asker and answerer must differ; withdrawing makes the opposite check, so each person has one
    // way to close a question.
    if (q->value(u"askedByUserId"_s).toString() == questionUser(ctx))
        return Unexpected(FunctionFailure::refusal(u"OWN_QUESTION"_s, u"You can't answer your own question."_s));
    const auto answer = limited(args.value(u"answer"_s), u"ANSWER_TOO_LONG"_s, u"Keep the answer to 280 characters."_s);
    if (!answer)
        return Unexpected(answer.error());
    // Unlike a note, an answer may not be empty. Text of spaces alone ends up here, since it was
    // trimmed before.
    if (answer->isEmpty())
        return Unexpected(FunctionFailure::refusal(u"ANSWER_EMPTY"_s, u"Write an answer."_s));
    // Status and answer go in with one patch, so no reader finds an answered question without its
    // text.
    ctx.db.patch(kTransactionQuestions, q->value(u"_id"_s).toString(),
                 {{u"status"_s, kAnswered},
                  {u"answer"_s, *answer},
                  {u"answeredByUserId"_s, questionUser(ctx)},
                  {u"answeredByName"_s, questionDisplayName(ctx.db, questionUser(ctx))},
                  {u"resolvedAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult withdrawTransactionQuestion(CallContext &ctx, const QJsonObject &args)
{
    const auto q = openQuestionForWrite(ctx, args);
    if (!q)
        return Unexpected(q.error());
    if (q->value(u"askedByUserId"_s).toString() != questionUser(ctx))
        return Unexpected(FunctionFailure::refusal(u"NOT_ASKER"_s, u"Only the person who asked can withdraw this question."_s));
    // `resolvedAt` is set on this path as on answering, so it marks the closing of a question and
    // not that it was answered.
    ctx.db.patch(kTransactionQuestions, q->value(u"_id"_s).toString(), {{u"status"_s, kWithdrawn}, {u"resolvedAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerQuestionFunctions(FunctionTable &t)
{
    // The names declared here must match the keys the handlers read from `args`; a handler would
    // take a misspelt one for empty text.
    const ArgSpec transactionId{u"transactionId"_s, ArgKind::String};
    const ArgSpec questionId{u"questionId"_s, ArgKind::String};
    t.add(u"transactionQuestions:listOpen"_s, query({}, listOpen));
    t.add(u"transactionQuestions:getForTransaction"_s, query({transactionId}, getForTransaction));
    t.add(u"transactionQuestions:getQuestion"_s, query({questionId}, getQuestion));
    t.add(u"transactionQuestions:askAboutTransaction"_s,
          writeMutation({transactionId, {u"note"_s, ArgKind::String, true}}, askAboutTransaction));
    t.add(u"transactionQuestions:answerTransactionQuestion"_s,
          writeMutation({questionId, {u"answer"_s, ArgKind::String}}, answerTransactionQuestion));
    t.add(u"transactionQuestions:withdrawTransactionQuestion"_s, writeMutation({questionId}, withdrawTransactionQuestion));
}

} // namespace fenlark::localbackend
