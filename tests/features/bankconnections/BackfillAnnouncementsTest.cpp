// The bank links feature gives every other feature one place to announce a link's history import,
// whatever order the features register in.
#include "features/bankconnections/BankConnectionsFeature.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "shell/FeatureRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace fenlark::bankconnections {
namespace {

TEST(BackfillAnnouncements, TheFeatureProvidesOneForListenersThatCameFirst)
{
    shell::FeatureRegistry registry;
    std::vector<BackfillSession> heard;
    // A listener that asks before the bank links registered.
    registry.whenProvided<BackfillAnnouncements>([&heard](BackfillAnnouncements &announcements) {
        QObject::connect(&announcements, &BackfillAnnouncements::started,
                         [&heard](const BackfillSession &session) { heard.push_back(session); });
    });
    registerBankConnections(registry);
    auto *announcements = registry.provided().get<BackfillAnnouncements>();
    ASSERT_TRUE(announcements);
    const std::vector<BackfillSession> sessions{{"item-1", "Harbor Bank", false}, {"item-2", std::nullopt, true}};
    for (const BackfillSession &session : sessions)
        announcements->announce(session);
    EXPECT_EQ(heard, sessions);
}

} // namespace
} // namespace fenlark::bankconnections
