/*
 * Checks passwords against the real PAM library, with a temporary configuration folder whose one
 * service loads a test module. The table cases call the verifier directly and wait for its answer,
 * while the conversation tests call the PAM callback by hand and free what it hands out. The last
 * group drives the asynchronous check built on the same verifier: evaluate opens a prompt, submit
 * starts the verification, and the result comes back later through the event loop, so those tests
 * have to spin it.
 */
#include "platform/devicelock/PamConversation.h"
#include "platform/devicelock/PamPasswordVerifier.h"
#include "platform/devicelock/PasswordDeviceOwnerCheck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <security/pam_appl.h>

#include <cstdlib>

using namespace fenlark::devicelock;
using Outcome = PamPasswordVerifier::Outcome;

namespace {

// A PAM configuration folder with one service that uses the test module.
class PamFolder
{
public:
    explicit PamFolder(const QByteArray &moduleArgs = {})
    {
        // Closed at the end of the constructor, which flushes the line to disk before a verifier
        // reads it.
        QFile file(m_dir.filePath(QStringLiteral("fenlark-test")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // One line of PAM configuration: type, control, module path, arguments. The macro has to
        // be a string literal, since it is joined to the literals beside it. Without arguments the
        // line just ends in a space.
        file.write("auth required " FENLARK_TEST_PAM_MODULE " " + moduleArgs + "\n");
    }
    QString path() const { return m_dir.path(); }

private:
    // Deletes the folder when it is destroyed, so a PamFolder has to outlive the checks that read
    // from its path.
    QTemporaryDir m_dir;
};

PamPasswordVerifier verifierIn(const PamFolder &folder)
{
    return PamPasswordVerifier(QStringLiteral("fenlark-test"), folder.path());
}

struct PamCase
{
    const char *name;
    QByteArray moduleArgs;
    QByteArray password;
    Outcome expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PamCase. It makes a failure show the case name instead of the bytes of the struct.
void PrintTo(const PamCase &c, std::ostream *os) { *os << c.name; }

class PamVerifierTable : public ::testing::TestWithParam<PamCase>
{
};

TEST_P(PamVerifierTable, ChecksThePasswordThroughPam)
{
    const PamFolder folder(GetParam().moduleArgs);
    const PamPasswordVerifier verifier = verifierIn(folder);
    ASSERT_TRUE(verifier.isAvailable());
    EXPECT_EQ(verifier.verify(GetParam().password), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pam, PamVerifierTable,
    ::testing::Values(PamCase{"Right", {}, "correct horse", Outcome::Success},
                      PamCase{"Wrong", {}, "battery staple", Outcome::Refused},
                      PamCase{"Empty", {}, "", Outcome::Refused},
                      PamCase{"InfoMessageFirst", "info", "correct horse", Outcome::Success},
                      // The password goes to one question only, never to a second hidden one.
                      PamCase{"SecondHiddenQuestionRefused", "twice", "correct horse", Outcome::Refused}),
    [](const ::testing::TestParamInfo<PamCase> &info) { return std::string(info.param.name); });

TEST(PamPasswordVerifier, UnknownServiceIsUnavailable)
{
    const PamFolder folder;
    const PamPasswordVerifier verifier(QStringLiteral("no-such-service"), folder.path());
    EXPECT_FALSE(verifier.isAvailable());
    // A service that is not configured gives Error rather than Refused, so it can be told apart
    // from a wrong password.
    EXPECT_EQ(verifier.verify("correct horse"), Outcome::Error);
    EXPECT_FALSE(PamPasswordVerifier::currentUserName().isEmpty());
}

TEST(PamConversation, AnswersTheFirstHiddenPromptAndIgnoresMessages)
{
    PamConversation conversation("secret");
    const pam_message info{PAM_TEXT_INFO, "hello"};
    const pam_message prompt{PAM_PROMPT_ECHO_OFF, "Password: "};
    const pam_message *messages[] = {&info, &prompt};
    pam_response *responses = nullptr;
    ASSERT_EQ(PamConversation::converse(2, messages, &responses, &conversation), PAM_SUCCESS);
    ASSERT_NE(responses, nullptr);
    // There is one reply per message, in the same order: the info text takes slot 0 with no
    // answer, so the password has to be in slot 1.
    EXPECT_EQ(responses[0].resp, nullptr);
    ASSERT_NE(responses[1].resp, nullptr);
    EXPECT_STREQ(responses[1].resp, "secret");
    // By PAM's convention the caller owns the answer and the array, both from malloc, and frees
    // them separately.
    std::free(responses[1].resp);
    std::free(responses);

    // A prompt that echoes asks for something other than a password, here a login name, and fails
    // the conversation instead of being answered. A count of zero fails too.
    const pam_message visible{PAM_PROMPT_ECHO_ON, "login: "};
    const pam_message *visibleOnly[] = {&visible};
    EXPECT_EQ(PamConversation::converse(1, visibleOnly, &responses, &conversation), PAM_CONV_ERR);
    EXPECT_EQ(PamConversation::converse(0, visibleOnly, &responses, &conversation), PAM_CONV_ERR);
}

TEST(PamConversation, ScrubClearsTheBuffer)
{
    QByteArray secret("secret");
    QByteArray shared = secret; // an implicitly shared copy must not be the one wiped
    scrub(secret);
    EXPECT_TRUE(secret.isEmpty());
    EXPECT_EQ(shared, QByteArray("secret"));
}

class PasswordCheckTest : public ::testing::Test
{
protected:
    // Takes one check from request to result, testing the state at each stage: prompting after
    // evaluate, verifying right after submit, and no longer prompting once the result is in.
    std::optional<DeviceOwnerCheckResult> evaluate(PasswordDeviceOwnerCheck &check, const QString &password)
    {
        std::optional<DeviceOwnerCheckResult> result;
        check.evaluate(QStringLiteral("Unlock Fenlark."), [&](DeviceOwnerCheckResult r) { result = r; });
        EXPECT_TRUE(check.isPrompting());
        EXPECT_EQ(check.reason(), QStringLiteral("Unlock Fenlark."));
        check.submit(password);
        EXPECT_TRUE(check.isVerifying());
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        EXPECT_FALSE(check.isPrompting());
        return result;
    }

    // Made before each test body and destroyed after it, so it outlives the checks created inside
    // the test.
    PamFolder folder;
};

TEST_F(PasswordCheckTest, RightAndWrongPasswords)
{
    PasswordDeviceOwnerCheck check(verifierIn(folder));
    EXPECT_EQ(check.capability(), DeviceOwnerCapability::Password);
    EXPECT_EQ(evaluate(check, QStringLiteral("correct horse")), DeviceOwnerCheckResult::Success);
    // The same object takes a new request once the earlier one has been answered.
    EXPECT_EQ(evaluate(check, QStringLiteral("wrong")), DeviceOwnerCheckResult::Failed);
}

TEST_F(PasswordCheckTest, CancelAndSecondRequest)
{
    PasswordDeviceOwnerCheck check(verifierIn(folder));
    std::optional<DeviceOwnerCheckResult> first, second;
    check.evaluate(QStringLiteral("first"), [&](DeviceOwnerCheckResult r) { first = r; });
    check.evaluate(QStringLiteral("second"), [&](DeviceOwnerCheckResult r) { second = r; });
    EXPECT_FALSE(second.has_value()); // answers are never synchronous
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, 5000));
    // The later request is the one turned away; the first keeps its prompt and its callback.
    EXPECT_EQ(second, DeviceOwnerCheckResult::AppCancel);
    EXPECT_EQ(check.reason(), QStringLiteral("first")); // the open prompt stays

    check.cancel();
    // Nothing waits between cancel() and this line: the callback has already run when cancel()
    // returns.
    EXPECT_EQ(first, DeviceOwnerCheckResult::UserCancel);
    EXPECT_FALSE(check.isPrompting());

    check.submit(QStringLiteral("correct horse")); // no prompt: ignored
    EXPECT_FALSE(check.isVerifying());
}

TEST_F(PasswordCheckTest, CancelIsIgnoredWhileVerifying)
{
    PasswordDeviceOwnerCheck check(verifierIn(folder));
    std::optional<DeviceOwnerCheckResult> result;
    check.evaluate(QStringLiteral("r"), [&](DeviceOwnerCheckResult r) { result = r; });
    check.submit(QStringLiteral("correct horse"));
    check.cancel();
    check.submit(QStringLiteral("again")); // a second password while one is checked: ignored
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
    // Success shows that both calls were ignored: a cancel would have given UserCancel, and
    // "again" is a wrong password.
    EXPECT_EQ(result, DeviceOwnerCheckResult::Success);
}

TEST(PasswordDeviceOwnerCheck, WithoutServiceAnswersPasswordNotSet)
{
    const PamFolder folder;
    PasswordDeviceOwnerCheck check(PamPasswordVerifier(QStringLiteral("missing"), folder.path()));
    EXPECT_EQ(check.capability(), DeviceOwnerCapability::None);
    std::optional<DeviceOwnerCheckResult> result;
    check.evaluate(QStringLiteral("r"), [&](DeviceOwnerCheckResult r) { result = r; });
    // No prompt opens, yet the answer still has to be waited for like the others.
    EXPECT_FALSE(check.isPrompting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(result, DeviceOwnerCheckResult::PasswordNotSet);
}

} // namespace
