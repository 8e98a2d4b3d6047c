// A question sent from every kind of time zone a system reports reaches the embedded backend and
// is answered: names, aliases the zone database lists under no region ("Etc/UTC", "Etc/GMT+5"),
// a zone made from a TZ rule, one made from an offset, and a zone nothing can read. Each
// question asks for a reminder, which falls due at 9:00 the next day where the asker is.
#include "support/MemberLoopback.h"

#include "features/assistant/store/AssistantStore.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"

#include <QJsonObject>
#include <QTimeZone>

#include <optional>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace {

using fenlark::testing::waitFor;

const QDateTime kNow(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc());

class AssistantZoneSendTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    AssistantZoneSendTest() { options.clock = std::make_shared<platform::ManualClock>(kNow, platform::ManualClock::Motion::Running); }

    realtime::QtTimerSource timers;
};

TEST_F(AssistantZoneSendTest, AQuestionFromEveryZoneIsAnsweredAndItsReminderFallsDueThere)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(signIn());
    const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
    const struct {
        const char *what;
        QTimeZone zone;
        QTimeZone dueIn;
    } cases[] = {
        {"Etc/UTC", QTimeZone("Etc/UTC"), QTimeZone::utc()},
        {"UTC", QTimeZone("UTC"), QTimeZone::utc()},
        {"Etc/GMT+5", QTimeZone("Etc/GMT+5"), QTimeZone(-5 * 3600)},
        {"America/New_York", QTimeZone("America/New_York"), QTimeZone("America/New_York")},
        // Daylight time on the day asked: four hours behind.
        {"a TZ rule", QTimeZone("EST5EDT,M3.2.0,M11.1.0"), QTimeZone(-4 * 3600)},
        {"a zone of the system's own", QTimeZone("Fenlark/Harbour", 3 * 3600 + 1800, QStringLiteral("Harbour"), QStringLiteral("HBT")),
         QTimeZone(3 * 3600 + 1800)},
        {"no zone at all", QTimeZone(), QTimeZone::utc()},
    };
    int asked = 0;
    for (const auto &c : cases) {
        // Each question's reminder told apart by what it is for.
        const QString what = QStringLiteral("water plant %1").arg(++asked);
        AssistantStore store{{timers, nullptr, [] { return kNow; }, c.zone}};
        store.configure(facade.get(), {userId, household});
        store.panelDidOpen();
        ASSERT_TRUE(waitFor([&] { return store.status().has_value(); })) << c.what;
        std::optional<bool> consented;
        store.setConsent(true, true, [&](bool ok) { consented = ok; });
        ASSERT_TRUE(waitFor([&] { return consented.has_value(); }) && *consented) << c.what;

        std::optional<bool> taken;
        store.send(QStringLiteral("Remind me tomorrow to %1").arg(what), QStringLiteral("dashboard"), [&](bool ok) { taken = ok; });
        ASSERT_TRUE(waitFor([&] { return taken.has_value(); })) << c.what;
        EXPECT_TRUE(*taken) << c.what << ": " << store.errorMessage().value_or(QString()).toStdString();
        EXPECT_FALSE(store.errorMessage()) << c.what;

        const auto reminder = [&]() -> std::optional<QJsonObject> {
            for (const QJsonObject &r : local->store().documents(QStringLiteral("intelligenceReminders")))
                if (r.value(QStringLiteral("text")).toString() == what)
                    return r;
            return std::nullopt;
        };
        ASSERT_TRUE(waitFor([&] { return reminder().has_value(); })) << c.what;
        EXPECT_EQ(reminder()->value(QStringLiteral("dueAt")).toDouble(),
                  double(QDateTime(QDate(2025, 3, 16), QTime(9, 0), c.dueIn).toMSecsSinceEpoch()))
            << c.what;
    }
}

} // namespace
} // namespace fenlark::assistant
