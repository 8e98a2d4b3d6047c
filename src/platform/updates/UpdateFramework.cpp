/*
 * Builds a FeedUpdateFramework from the given settings, or returns null when the feed address is
 * invalid or empty, so callers must test the result.
 */
#include "platform/updates/UpdateFramework.h"

#include "platform/updates/FeedUpdateFramework.h"

namespace fenlark::updates {

UpdateFramework::~UpdateFramework() = default;

std::unique_ptr<UpdateFramework> platformUpdateFramework(const FeedSettings &feed)
{
    if (!feed.feedUrl.isValid() || feed.feedUrl.isEmpty())
        return nullptr;
    FeedUpdateFramework::Options options;
    options.feed = feed;
    return std::make_unique<FeedUpdateFramework>(std::move(options));
}

} // namespace fenlark::updates
