#pragma once

#include "backend/records/BudgetTag.h"
#include "platform/reactive/Cancellable.h"

#include <QString>

#include <functional>
#include <vector>

namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::settings {

// The household's tags and their three writes, as the tags category uses them. Answers arrive
// on the main thread.
class TagsCategoryServices
{
public:
    // None on success.
    using Done = std::function<void(const realtime::ClientError *failure)>;

    virtual ~TagsCategoryServices();

    // The live list, in the order the facade holds it.
    virtual const std::vector<records::BudgetTag> &tags() const = 0;
    // The member may change the household's tags.
    virtual bool canEdit() const = 0;
    virtual rx::Cancellable createTag(const QString &name, const QString &color, Done done) = 0;
    virtual rx::Cancellable updateTag(const QString &tagId, const QString &name, const QString &color, Done done) = 0;
    virtual rx::Cancellable deleteTag(const QString &tagId, Done done) = 0;
};

} // namespace fenlark::settings
