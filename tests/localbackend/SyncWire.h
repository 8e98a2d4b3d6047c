/*
 * Drives one sync connection by hand and judges what comes back. WireClient turns its send calls
 * into JSON text messages; each text message received is parsed, passed to its ProtocolChecker
 * and, unless it is a Ping, queued for next(). A broken rule does not fail a test by itself: it
 * becomes a line in the checker's problems, which the test has to read, after finish() if the
 * connection ended normally. The checker compares each frame with what earlier ones left behind,
 * so it needs them in arrival order and serves a single connection. Frames are delivered while an
 * event loop runs, which the waiting methods see to.
 */
#pragma once

#include "platform/realtime/SyncCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A client of the sync protocol at the level of its frames, and a check of every frame the
// server sends against the protocol's type definitions (the npm package convex,
// src/browser/sync/protocol.ts) and the rules a standard client relies on.
namespace fenlark::localbackend::wire {

// Polls the condition while processing Qt events, so socket signals still arrive during the wait;
// a plain sleep would hold them back. Gives false if the condition does not hold within 15
// seconds.
inline bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

// Checks the server's frames on one connection, field by field and in sequence.
class ProtocolChecker
{
public:
    // One line per broken rule, in order of arrival, starting with the frame's type except for the
    // line finish() adds. Empty means no rule has been broken so far.
    std::vector<std::string> problems;

    // Carries on after a problem, so one frame can add several lines. Text that is not a JSON
    // object arrives here as an empty object, whose type is "", and ends up as an unknown message
    // type.
    void check(const QJsonObject &frame)
    {
        const QString type = frame.value(QLatin1String("type")).toString();
        const std::string at = type.toStdString() + ": ";
        auto problem = [&](const std::string &what) { problems.push_back(at + what); };
        // The set of required names is a copy that is used up: each key found is taken out of it,
        // and what remains at the end is missing. A FatalError with type and detail but no error
        // gives two lines, "unexpected field detail" and "missing field error".
        const auto keys = [&](const QJsonObject &object, QSet<QString> required, const QSet<QString> &optional,
                              const std::string &where) {
            for (auto it = object.begin(); it != object.end(); ++it)
                if (!required.remove(it.key()) && !optional.contains(it.key()))
                    problem(where + "unexpected field " + it.key().toStdString());
            for (const QString &missing : required)
                problem(where + "missing field " + missing.toStdString());
        };
        // A missing field is not a double either, so it is reported here as well as by keys. The
        // round trip through qint64 finds fractions: 2.5 comes back as 2 and is refused.
        const auto natural = [&](const QJsonValue &v, const std::string &name) {
            if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() != double(qint64(v.toDouble())))
                problem(name + " is not a non-negative integer");
        };
        const auto logLines = [&](const QJsonValue &v) {
            if (!v.isArray())
                return problem("logLines is not an array");
            for (const auto &line : v.toArray())
                if (!line.isString())
                    problem("logLines holds a non-string");
        };
        const auto timestamp = [&](const QJsonValue &v, const std::string &name) -> quint64 {
            const auto ts = v.isString() ? realtime::sync::decodeTimestamp(v.toString().toStdString()) : std::nullopt;
            // The client reads it as a signed 64-bit Long.
            if (!ts || *ts >= (quint64(1) << 63)) {
                // The 0 lets the caller go on comparing. As an endVersion.ts it also fails the
                // growth check, so one bad timestamp can give more than one line.
                problem(name + " is not an encoded timestamp");
                return 0;
            }
            return *ts;
        };
        // Hands the object back whether or not it passed, for the comparisons that follow. A value
        // that is not an object reads as an empty one and is reported as three missing fields.
        const auto version = [&](const QJsonValue &v, const std::string &name) {
            const QJsonObject o = v.toObject();
            keys(o, {QStringLiteral("querySet"), QStringLiteral("ts"), QStringLiteral("identity")}, {}, name + ".");
            natural(o.value(QLatin1String("querySet")), name + ".querySet");
            natural(o.value(QLatin1String("identity")), name + ".identity");
            timestamp(o.value(QLatin1String("ts")), name + ".ts");
            return o;
        };
        // The rules MutationResponse and ActionResponse share. A success field that is missing or
        // not a boolean reads as false, so the rest of such a frame is judged as a failure.
        const auto outcome = [&](bool isMutation) {
            const bool success = frame.value(QLatin1String("success")).toBool();
            if (!frame.value(QLatin1String("success")).isBool())
                problem("success is not a boolean");
            QSet<QString> required{QStringLiteral("type"), QStringLiteral("requestId"), QStringLiteral("success"),
                                   QStringLiteral("result"), QStringLiteral("logLines")};
            // The timestamp belongs to a mutation that succeeded. On a failed mutation or on an
            // action's answer, keys reports ts as an unexpected field.
            if (success && isMutation)
                required.insert(QStringLiteral("ts"));
            keys(frame, required, success ? QSet<QString>{} : QSet<QString>{QStringLiteral("errorData")}, "");
            natural(frame.value(QLatin1String("requestId")), "requestId");
            logLines(frame.value(QLatin1String("logLines")));
            if (!success && !frame.value(QLatin1String("result")).isString())
                problem("a failure's result is not its message");
            return success;
        };

        if (type == QLatin1String("Transition")) {
            keys(frame, {QStringLiteral("type"), QStringLiteral("startVersion"), QStringLiteral("endVersion"),
                         QStringLiteral("modifications")},
                 {QStringLiteral("clientClockSkew"), QStringLiteral("serverTs")}, "");
            const QJsonObject start = version(frame.value(QLatin1String("startVersion")), "startVersion");
            const QJsonObject end = version(frame.value(QLatin1String("endVersion")), "endVersion");
            // Transitions form a chain: each one must start exactly where the previous one ended,
            // compared as whole objects. If the last ended with querySet 1, this one must start
            // with querySet 1 and the same ts and identity. The first on a connection must start
            // at the zero version m_version is built with.
            if (start != m_version)
                problem("starts at a version the client was not last sent");
            const quint64 startTs = timestamp(start.value(QLatin1String("ts")), "startVersion.ts");
            const quint64 endTs = timestamp(end.value(QLatin1String("ts")), "endVersion.ts");
            // Strict: a Transition that ends at the timestamp it started from is reported too.
            if (endTs <= startTs)
                problem("its timestamp does not grow");
            // Unlike the timestamp, these two may stay as they are from one Transition to the
            // next; a lower number is what breaks the rule.
            for (const char *part : {"querySet", "identity"})
                if (end.value(QLatin1String(part)).toDouble() < start.value(QLatin1String(part)).toDouble())
                    problem(std::string(part) + " goes back");
            // A value that is not an array gives no items here and is reported after the loop.
            for (const auto &item : frame.value(QLatin1String("modifications")).toArray()) {
                const QJsonObject m = item.toObject();
                const QString kind = m.value(QLatin1String("type")).toString();
                if (kind == QLatin1String("QueryUpdated"))
                    keys(m, {QStringLiteral("type"), QStringLiteral("queryId"), QStringLiteral("value"),
                             QStringLiteral("logLines"), QStringLiteral("journal")}, {}, "QueryUpdated.");
                else if (kind == QLatin1String("QueryFailed"))
                    keys(m, {QStringLiteral("type"), QStringLiteral("queryId"), QStringLiteral("errorMessage"),
                             QStringLiteral("logLines"), QStringLiteral("errorData"), QStringLiteral("journal")}, {},
                         "QueryFailed.");
                else if (kind == QLatin1String("QueryRemoved"))
                    keys(m, {QStringLiteral("type"), QStringLiteral("queryId")}, {}, "QueryRemoved.");
                else
                    problem("unknown modification " + kind.toStdString());
                natural(m.value(QLatin1String("queryId")), "queryId");
                if (m.contains(QLatin1String("logLines")))
                    logLines(m.value(QLatin1String("logLines")));
                const QJsonValue journal = m.value(QLatin1String("journal"));
                // The field must be present even when there is no journal: a missing one is
                // Undefined, which is neither null nor a string. QueryRemoved is left out because
                // its form has no journal.
                if (kind != QLatin1String("QueryRemoved") && !journal.isNull() && !journal.isString())
                    problem("journal is neither text nor null");
            }
            if (!frame.value(QLatin1String("modifications")).isArray())
                problem("modifications is not an array");
            // Taken over even when the start did not match, so one break in the chain is reported
            // once and not again for each later Transition.
            m_version = end;
            m_seenTs = std::max(m_seenTs, endTs);
            // A standard client completes a mutation only on a Transition that reaches its time.
            if (m_owedTs && *m_owedTs > endTs)
                problem("the Transition after a MutationResponse does not reach its timestamp");
            // Cleared whether or not it was reached, so just the first Transition after a reply is
            // held to it. After a reply at 50, a Transition ending at 40 is reported, and the next
            // one is not measured against 50.
            m_owedTs.reset();
        } else if (type == QLatin1String("MutationResponse")) {
            // A failed mutation leaves no timestamp to remember and no Transition to wait for.
            if (outcome(true)) {
                const quint64 ts = timestamp(frame.value(QLatin1String("ts")), "ts");
                const auto requestId = quint32(frame.value(QLatin1String("requestId")).toDouble());
                const auto earlier = replies->find(requestId);
                // A repeat is the same id with the same timestamp, or an id the test put in
                // resent. Say id 3 was answered at 50 and the client has since seen 60: 3 at 50
                // again passes, while 3 at 55 counts as new and is reported, because 55 is not
                // above 60.
                const bool repeated = (earlier != replies->end() && earlier->second == ts) || resent.count(requestId);
                if (!repeated && ts <= m_seenTs)
                    problem("a new mutation's timestamp is one the client has seen");
                (*replies)[requestId] = ts;
                // Several replies may come before one Transition, which then has to reach the
                // highest of them: after replies at 50 and 52 it must end at 52 or later.
                m_owedTs = std::max(m_owedTs.value_or(0), ts);
                // A reply's timestamp counts as seen as well, so two new mutations on one
                // connection cannot share one.
                m_seenTs = std::max(m_seenTs, ts);
            }
        } else if (type == QLatin1String("ActionResponse")) {
            // The answer is not needed here: an action has no timestamp, so no Transition is owed
            // for it.
            outcome(false);
        } else if (type == QLatin1String("AuthError")) {
            keys(frame, {QStringLiteral("type"), QStringLiteral("error"), QStringLiteral("baseVersion"),
                         QStringLiteral("authUpdateAttempted")}, {}, "");
            natural(frame.value(QLatin1String("baseVersion")), "baseVersion");
            if (!frame.value(QLatin1String("authUpdateAttempted")).isBool())
                problem("authUpdateAttempted is not a boolean");
        } else if (type == QLatin1String("FatalError")) {
            keys(frame, {QStringLiteral("type"), QStringLiteral("error")}, {}, "");
        } else if (type == QLatin1String("TransitionChunk")) {
            // Checked by field names alone. The pieces are not joined, so they leave m_version and
            // m_owedTs unchanged.
            keys(frame, {QStringLiteral("type"), QStringLiteral("chunk"), QStringLiteral("partNumber"),
                         QStringLiteral("totalParts"), QStringLiteral("transitionId")}, {}, "");
        } else if (type == QLatin1String("Ping")) {
            keys(frame, {QStringLiteral("type")}, {}, "");
        } else {
            problem("unknown message type");
        }
    }

    // At the end of a connection that was not cut: nothing is left waiting for a Transition.
    void finish()
    {
        // Call it once per connection. The owed timestamp is not cleared here, so a second call
        // would add the same line again.
        if (m_owedTs)
            problems.push_back("a MutationResponse was never followed by a Transition");
    }

    // Mutation timestamps by request id, shared across the connections of one client session:
    // an answer repeated after a reconnect keeps its timestamp.
    std::shared_ptr<std::map<quint32, quint64>> replies = std::make_shared<std::map<quint32, quint64>>();
    // Request ids sent again whose first answer never arrived: it may carry a commit's timestamp
    // from before the client's latest Transition.
    std::set<quint32> resent;

private:
    // The version a new connection counts from. Its ts is encoded text, as in the server's frames,
    // because the comparison with startVersion is one of JSON values.
    QJsonObject m_version{{QStringLiteral("querySet"), 0},
                          {QStringLiteral("ts"), QString::fromStdString(realtime::sync::encodeTimestamp(0))},
                          {QStringLiteral("identity"), 0}};
    // The highest timestamp a Transition or a successful MutationResponse has brought on this
    // connection. Starting from 0, it makes a new mutation's timestamp at least 1.
    quint64 m_seenTs = 0;
    // Empty when no reply is waiting for a Transition. That differs from 0, which a reply with an
    // unreadable timestamp leaves and which finish() still reports as waiting.
    std::optional<quint64> m_owedTs;
};

// One WebSocket connection that sends frames and keeps what the server sends, Pings aside, each
// checked by a ProtocolChecker as it arrives.
class WireClient
{
public:
    explicit WireClient(QUrl url)
        : m_url(std::move(url))
    {
        // Whatever scheme the given address has is replaced, so a test can pass
        // backend->deploymentUrl() as it is.
        m_url.setScheme(QStringLiteral("ws"));
        // The checker runs before Pings are dropped, so they are checked although next() does not
        // return them. Both handlers hold this, so the client has to stay where it was built.
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
            const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
            checker.check(frame);
            if (frame.value(QLatin1String("type")).toString() != QLatin1String("Ping"))
                m_frames.push_back(frame);
        });
        // Nothing sets the flag back to false, so a client serves one connection; a test that
        // reconnects needs a new WireClient.
        QObject::connect(&m_socket, &QWebSocket::disconnected, [this] { m_closed = true; });
    }

    // Must succeed before anything is sent. A close also ends the wait, and the last condition
    // turns that into false instead of leaving the test to run into the timeout.
    [[nodiscard]] bool open()
    {
        m_socket.open(m_url);
        return waitFor([&] { return m_closed || m_socket.state() == QAbstractSocket::ConnectedState; }) && !m_closed;
    }

    void send(const QJsonObject &frame) { m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact))); }
    // Presents itself as a first connection each time: the count is 0 and the reason
    // InitialConnect, even if the session id was used before. The clock value is a constant, so
    // the frame is the same in each run.
    void sendConnect(const QString &sessionId)
    {
        send({{QStringLiteral("type"), QStringLiteral("Connect")},
              {QStringLiteral("sessionId"), sessionId},
              {QStringLiteral("connectionCount"), 0},
              {QStringLiteral("lastCloseReason"), QStringLiteral("InitialConnect")},
              {QStringLiteral("clientTs"), 1.7e12}});
    }
    // The caller counts baseVersion; the client keeps no version of its own and does not check the
    // number.
    void sendAuthenticate(const QByteArray &token, int baseVersion)
    {
        send({{QStringLiteral("type"), QStringLiteral("Authenticate")},
              {QStringLiteral("tokenType"), QStringLiteral("User")},
              {QStringLiteral("value"), QString::fromLatin1(token)},
              {QStringLiteral("baseVersion"), baseVersion}});
    }
    // The type is the frame's own name for the call, such as "Action". The arguments travel as an
    // array holding one object, so a call without any sends [{}] and not an empty array.
    void sendCall(const char *type, int requestId, const QString &udfPath, const QJsonObject &args = {})
    {
        send({{QStringLiteral("type"), QLatin1String(type)},
              {QStringLiteral("requestId"), requestId},
              {QStringLiteral("udfPath"), udfPath},
              {QStringLiteral("args"), QJsonArray{args}}});
    }
    // One call is one step of the query set's version: base 0 sends 0 to 1, and the next call has
    // to pass 1. The caller keeps the count.
    void sendQuerySet(int base, const QJsonArray &modifications)
    {
        send({{QStringLiteral("type"), QStringLiteral("ModifyQuerySet")},
              {QStringLiteral("baseVersion"), base},
              {QStringLiteral("newVersion"), base + 1},
              {QStringLiteral("modifications"), modifications}});
    }

    // The next frame the server sent; nothing when none came.
    std::optional<QJsonObject> next()
    {
        // A close ends the wait early but does not discard what came before it: queued frames are
        // still handed out, and nothing is returned once the queue is empty.
        if (!waitFor([&] { return !m_frames.empty() || m_closed; }) || m_frames.empty())
            return std::nullopt;
        QJsonObject frame = m_frames.front();
        m_frames.pop_front();
        return frame;
    }
    // The type of the next frame ("" when none came).
    QString nextType()
    {
        // Takes the frame off the queue, so its other fields are gone afterwards; use next() when
        // they matter. A frame without a type gives "" too.
        const auto frame = next();
        return frame ? frame->value(QLatin1String("type")).toString() : QString();
    }

    [[nodiscard]] bool waitClosed() { return waitFor([&] { return m_closed; }); }
    bool closed() const { return m_closed; }
    quint16 localPort() const { return m_socket.localPort(); }
    // Does not wait: it counts what has arrived so far and not been taken, so a 0 does not show
    // that nothing is on its way.
    std::size_t pending() const { return m_frames.size(); }
    // Starts the closing handshake and returns; waitClosed() tells when it is done.
    void close() { m_socket.close(); }

    // Public so that a test can read problems, call finish(), hand one replies map to the clients
    // of one session and fill resent before the frames concerned arrive.
    ProtocolChecker checker;

private:
    QUrl m_url;
    QWebSocket m_socket;
    std::deque<QJsonObject> m_frames;
    bool m_closed = false;
};

// One entry for sendQuerySet's modifications. The caller picks queryId, the number by which the
// server's modifications name the query.
inline QJsonObject addQuery(int queryId, const QString &udfPath, const QJsonObject &args = {})
{
    return {{QStringLiteral("type"), QStringLiteral("Add")},
            {QStringLiteral("queryId"), queryId},
            {QStringLiteral("udfPath"), udfPath},
            {QStringLiteral("args"), QJsonArray{args}}};
}

} // namespace fenlark::localbackend::wire
