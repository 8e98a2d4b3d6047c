// The server driven with the frames a standard client of the protocol sends (recorded as JSON
// sequences under conformance/), each of its answers matched against what the sequence expects
// and checked against the protocol's definitions.
#include "LoopbackMember.h"
#include "SyncWire.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>

using namespace fenlark::localbackend;

namespace {

// A sequence file: {"steps": [...]}, each step one of
//   {"send": frame}             a client frame; "$token:<user>" becomes a token of that user and
//                               "$<name>" the value bound to <name> by an earlier expectation
//   {"expect": frame}           the next server frame holds these fields; "$any" matches any value,
//                               "$<name>" binds a value on first use and must equal it after
//   {"fault": "closeAfterNextMutationResponse"}
//   {"fault": "stall"}          the server holds the frames that arrive from here on
//   {"release": n}              once it holds n of them, it handles them back to back
//   {"expectClosed": true}      the server closed the connection
//   {"reconnect": true}         a new connection of the same client session
//   {"applied": n}              the server has applied n mutations in all
class SequenceRunner
{
public:
    // Keeps a reference to the backend, which must outlive the runner. `users` maps the names
    // allowed after "$token:" to the user ids that tokens are issued for.
    SequenceRunner(LocalBackend &backend, std::map<QString, QString> users)
        : m_backend(backend)
        , m_users(std::move(users))
    {
    }

    // Runs the steps in order on one connection at a time. The first key recognised decides what a
    // step does, so a step should carry one action.
    void run(const QJsonArray &steps)
    {
        openConnection();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps.at(i).toObject();
            // Labels every failure raised during this step, those from the helper methods
            // included, with the step's index and the first 160 bytes of its JSON.
            SCOPED_TRACE("step " + std::to_string(i) + ": "
                         + QJsonDocument(step).toJson(QJsonDocument::Compact).left(160).toStdString());
            if (step.contains(QLatin1String("send"))) {
                m_client->send(substitute(step.value(QLatin1String("send"))).toObject());
            } else if (step.contains(QLatin1String("expect"))) {
                // A missing frame ends the sequence, while a frame that differs is only recorded
                // and the steps go on.
                const auto frame = m_client->next();
                ASSERT_TRUE(frame) << "no frame came";
                std::string why;
                EXPECT_TRUE(matches(step.value(QLatin1String("expect")), *frame, "", why))
                    << why << " in " << QJsonDocument(*frame).toJson(QJsonDocument::Compact).toStdString();
            } else if (step.contains(QLatin1String("fault"))) {
                const QString fault = step.value(QLatin1String("fault")).toString();
                if (fault == QStringLiteral("stall"))
                    m_backend.server().setStalled(true);
                else if (fault == QStringLiteral("closeAfterNextMutationResponse"))
                    m_backend.server().closeAfterNextMutationResponse();
                else
                    FAIL() << "unknown fault";
            } else if (step.contains(QLatin1String("release"))) {
                const int held = step.value(QLatin1String("release")).toInt();
                // Frames still on their way when the stall is lifted would be handled as they
                // arrive, not back to back, so the wait for `held` of them comes first.
                ASSERT_TRUE(fixture::LoopbackMember::wait([&] { return m_backend.server().heldFrames() >= held; }));
                m_backend.server().setStalled(false);
            } else if (step.contains(QLatin1String("expectClosed"))) {
                ASSERT_TRUE(m_client->waitClosed());
                // Makes closeConnection() skip the checker's finish() for a connection that the
                // server ended.
                m_cut = true;
            } else if (step.contains(QLatin1String("reconnect"))) {
                // The old connection has to be closed first: openConnection() replaces the client
                // and its checker, and the problems collected there would be lost unreported.
                // Bound names survive the reconnect.
                closeConnection();
                openConnection();
            } else if (step.contains(QLatin1String("applied"))) {
                EXPECT_EQ(m_backend.server().mutationsApplied(), step.value(QLatin1String("applied")).toInt());
            } else {
                FAIL() << "unknown step";
            }
            // A fatal assertion returns only from the function it stands in, so one that fails
            // inside openConnection() has to be noticed here to stop the run.
            if (::testing::Test::HasFatalFailure())
                return;
        }
        EXPECT_EQ(m_client->pending(), 0u) << "the server sent more than the sequence expects";
        closeConnection();
    }

private:
    void openConnection()
    {
        // Taken before the assignment below destroys the previous client. The new checker
        // continues with the same replies because both connections belong to one client session;
        // on the first call there is nothing to carry over.
        auto replies = m_client ? m_client->checker.replies : nullptr;
        m_client = std::make_unique<wire::WireClient>(m_backend.deploymentUrl());
        if (replies)
            m_client->checker.replies = replies;
        m_cut = false;
        ASSERT_TRUE(m_client->open());
    }

    void closeConnection()
    {
        if (!m_cut)
            m_client->checker.finish();
        // Each problem becomes a non-fatal failure, so all of them are listed and the connection
        // is still closed.
        for (const auto &problem : m_client->checker.problems)
            ADD_FAILURE() << "protocol: " << problem;
        m_client->close();
    }

    // Rebuilds a frame recursively, replacing placeholders in values but leaving object keys
    // alone. Any string that starts with '$' counts as a placeholder, so "$any" cannot be sent:
    // matches() never binds it.
    QJsonValue substitute(const QJsonValue &value) const
    {
        if (value.isObject()) {
            QJsonObject out;
            const QJsonObject in = value.toObject();
            for (auto it = in.begin(); it != in.end(); ++it)
                out.insert(it.key(), substitute(it.value()));
            return out;
        }
        if (value.isArray()) {
            QJsonArray out;
            for (const auto &item : value.toArray())
                out.append(substitute(item));
            return out;
        }
        const QString text = value.toString();
        if (!value.isString() || !text.startsWith(QLatin1Char('$')))
            return value;
        if (text.startsWith(QLatin1String("$token:"))) {
            // "$token:" is seven characters long, so "$token:ada" looks up "ada". A name that is
            // not in the map makes at() throw. The token is issued anew at each use.
            const QString userId = m_users.at(text.mid(7));
            return QString::fromLatin1(m_backend.tokens().issue(userId, QStringLiteral("convex"), 3600));
        }
        const auto bound = m_bound.find(text);
        EXPECT_TRUE(bound != m_bound.end()) << text.toStdString() << " is not bound";
        // An unbound name is a non-fatal failure, and the frame goes out with null in its place.
        return bound == m_bound.end() ? QJsonValue() : bound->second;
    }

    // Compares recursively and stops at the first difference, leaving its place in `why`, such as
    // ".modifications[0].value differs". Fields of an actual object that the expectation does not
    // name are ignored. Not const, because it binds names.
    bool matches(const QJsonValue &expected, const QJsonValue &actual, const std::string &path, std::string &why)
    {
        // A field the frame lacks arrives here as undefined, which "$any" rejects, while an
        // explicit null passes. The comma expression sets `why` and yields false.
        if (expected.isString() && expected.toString() == QLatin1String("$any"))
            return !actual.isUndefined() || (why = path + " is missing", false);
        if (expected.isString() && expected.toString().startsWith(QLatin1Char('$'))) {
            // emplace() leaves an existing entry untouched. If "$ts" was bound to "A" earlier, a
            // later "B" does not overwrite it but is compared with "A" and fails. The key keeps
            // its '$', as the lookup in substitute() expects.
            const auto [it, fresh] = m_bound.emplace(expected.toString(), actual);
            return fresh || it->second == actual || (why = path + " differs from " + expected.toString().toStdString(), false);
        }
        if (expected.isObject()) {
            const QJsonObject want = expected.toObject();
            const QJsonObject have = actual.toObject();
            for (auto it = want.begin(); it != want.end(); ++it)
                if (!matches(it.value(), have.value(it.key()), path + "." + it.key().toStdString(), why))
                    return false;
            // Needed for an expected {}: the loop then checks nothing, and without this test a
            // number or a string would match it.
            return actual.isObject() || (why = path + " is not an object", false);
        }
        if (expected.isArray()) {
            const QJsonArray want = expected.toArray();
            const QJsonArray have = actual.toArray();
            // Unlike objects, arrays must agree in full: [] matches only an empty array, and one
            // extra element is a mismatch.
            if (!actual.isArray() || want.size() != have.size())
                return (why = path + " has another length", false);
            for (qsizetype i = 0; i < want.size(); ++i)
                if (!matches(want.at(i), have.at(i), path + "[" + std::to_string(i) + "]", why))
                    return false;
            return true;
        }
        // The type counts as well: 1 does not equal "1", and an expected null does not match a
        // missing field.
        return expected == actual || (why = path + " differs", false);
    }

    LocalBackend &m_backend;
    std::map<QString, QString> m_users;
    std::map<QString, QJsonValue> m_bound;
    std::unique_ptr<wire::WireClient> m_client;
    bool m_cut = false;
};

// The parameter is a sequence file's name without ".json".
class ConformanceTest : public ::testing::TestWithParam<std::string>
{
};

} // namespace

TEST_P(ConformanceTest, ServerAnswersAStandardClientsSequence)
{
    QFile file(QDir(QStringLiteral(CONFORMANCE_DIR)).filePath(QString::fromStdString(GetParam() + ".json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam();
    const QJsonObject sequence = QJsonDocument::fromJson(file.readAll()).object();
    // Also catches a file that is not valid JSON, since parsing then gives an empty object without
    // "steps".
    ASSERT_TRUE(sequence.value(QLatin1String("steps")).isArray());

    LocalBackend::Options options;
    options.seedDemo = false;
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    // Long enough that no ping falls due during a sequence, where it could come between the frames
    // the steps expect.
    backend.server().setPingInterval(3600 * 1000);
    std::map<QString, QString> users;
    // The ids that insert() returns are collected here because the runner needs them to issue
    // tokens. Only "ada" and "bo" can be named in a sequence's "$token:" strings.
    backend.server().write([&] {
        for (const char *name : {"ada", "bo"}) {
            const QString first = QString::fromLatin1(name);
            users[first] = backend.store().insert(QStringLiteral("users"),
                                                  {{QStringLiteral("email"), first + QStringLiteral("@example.com")},
                                                   {QStringLiteral("firstName"), first}});
        }
    });
    SequenceRunner(backend, users).run(sequence.value(QLatin1String("steps")).toArray());
}

// A new sequence file runs only once its name is added to this list.
INSTANTIATE_TEST_SUITE_P(Sequences, ConformanceTest,
                         ::testing::Values("mutation-with-writes", "mutation-without-writes", "action",
                                           "reconnect-with-mutations-in-flight", "authentication-change"),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "authentication-change" is shown as
                             // "authentication_change". GetParam() keeps the dashes, and the file
                             // is still found.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
