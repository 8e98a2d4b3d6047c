// The tag list's writes over the facade on a fake client: what each sends for a member who
// writes, and that a viewer's fails at once with the household's refusal and is never sent.
#include "../../backend/facade/FacadeHarness.h"
#include "features/settings/tags/store/TagListWrites.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fenlark::settings {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// Checks the tag list's writes twice over one table of cases: first as a viewer, when each must
// fail at once and leave no request, then as a member who may write, when each must send exactly
// the listed arguments. The household access sits in front of the facade, so a refusal comes from
// the app and not from the backend.
TEST(TagListWrites, EachSendsItsArgumentsOnlyForAMemberWhoWrites)
{
    FacadeHarness h;
    fenlark::testing::FakeHouseholdAccess access;
    const TagListWrites writes(h.facade.get(), household::HouseholdWrites(&access));
    // Creating and updating deliver a tag while deleting delivers a string; mapping the tag to an
    // empty string gives the three cases one publisher type.
    const auto none = [](records::BudgetTag) { return std::string(); };
    const struct
    {
        const char *function;
        std::function<rx::Publisher<std::string, ClientError>()> write;
        const char *args;
    } cases[] = {
        {"tags:createTag", [&] { return writes.createTag("Trip", std::string("#0EA5E9")).map(none); }, R"({"name":"Trip","color":"#0EA5E9"})"},
        {"tags:updateTag", [&] { return writes.updateTag("tag1", "Travel", "#F97316").map(none); },
         R"({"tagId":"tag1","name":"Travel","color":"#F97316"})"},
        {"tags:deleteTag", [&] { return writes.deleteTag("tag1"); }, R"({"tagId":"tag1"})"},
    };
    // The viewer's pass comes first, while the client has no requests, so finding a call can only
    // mean that a refused write was sent.
    access.setReadOnly(true);
    for (const auto &c : cases) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        h.drain();
        EXPECT_FALSE(h.call(c.function)) << c.function << " was sent for a viewer";
    }
    // The same writes object now sends, so the role is read for each write and not fixed when the
    // object is built.
    access.setReadOnly(false);
    std::vector<rx::Cancellable> sent;
    for (const auto &c : cases) {
        sent.push_back(c.write().subscribe([](std::string) {}));
        h.drain();
        const auto call = h.call(c.function);
        ASSERT_TRUE(call) << c.function << " was not sent";
        EXPECT_EQ(call->args, c.args) << c.function;
    }
}

TEST(TagListWrites, WithoutABackendEachFailsAtOnce)
{
    const TagListWrites writes(nullptr, {});
    // With no facade the error is the one for a missing backend, not the viewer's refusal.
    EXPECT_EQ(fenlark::testing::failureAtOnce(writes.deleteTag("tag1")), household::HouseholdWrites::noBackend());
}

} // namespace
} // namespace fenlark::settings
