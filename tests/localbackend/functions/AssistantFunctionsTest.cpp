// The embedded backend's assistant functions: the status and the unread replies of the demo
// household, as the app's assistant store reads them.
#include "DemoHouseholdTest.h"

#include "features/assistant/records/IntelligenceStatus.h"
#include "features/assistant/records/IntelligenceUnreadCodec.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace fenlark::localbackend {
namespace {

using fixture::s;

class AssistantFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    template<class T>
    std::optional<T> query(const char *name, const QJsonObject &args, const QString &user)
    {
        const auto result = call(FunctionKind::Query, name, args, user);
        EXPECT_TRUE(result) << name;
        if (!result)
            return std::nullopt;
        const QByteArray json = QJsonDocument(result->toObject()).toJson(QJsonDocument::Compact);
        auto decoded = records::decode<T>(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
        EXPECT_TRUE(decoded) << json.toStdString();
        return decoded ? std::optional<T>(std::move(*decoded)) : std::nullopt;
    }
};

TEST_F(AssistantFunctionsTest, TheDemoHouseholdHasTheAssistantAndOneUnreadReply)
{
    const QJsonObject month{{s("month"), s("2025-03")}, {s("client"), s("native")}};
    const auto status = query<assistant::IntelligenceStatus>("intelligence/chat:getStatus", month, s("owner1"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, "ready");
    EXPECT_TRUE(status->canApplyChanges);

    const auto unread = query<assistant::IntelligenceUnread>("intelligence/chat:getUnread", {}, s("owner1"));
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->count, 1);
    ASSERT_EQ(unread->threadIds.size(), 1u);
    EXPECT_EQ(unread->latestThreadId, unread->threadIds.front());
}

// The app opens the unread feed only while the assistant is available, which it is not outside a
// household; the feed itself reads the household's threads.
TEST_F(AssistantFunctionsTest, SomeoneOutsideAHouseholdFindsItUnavailableAndHasNoUnreadFeed)
{
    const QJsonObject month{{s("month"), s("2025-03")}};
    const auto status = query<assistant::IntelligenceStatus>("intelligence/chat:getStatus", month, s("stranger"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, "unavailable");
    EXPECT_FALSE(status->canApplyChanges);
    const auto unread = call(FunctionKind::Query, "intelligence/chat:getUnread", {}, s("stranger"));
    EXPECT_EQ(unread ? QString() : unread.error().code(), s("NO_HOUSEHOLD"));
}

} // namespace
} // namespace fenlark::localbackend
