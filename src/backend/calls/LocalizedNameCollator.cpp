#include "backend/calls/LocalizedNameCollator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

namespace fenlark::backend {

struct LocalizedNameCollator::Impl
{
    std::unique_ptr<icu::Collator> collator;
};

LocalizedNameCollator::LocalizedNameCollator(const std::string &localeId)
    : m_impl(std::make_unique<Impl>())
{
    auto &collator = m_impl->collator;
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale(localeId.c_str()), status));
    if (U_FAILURE(status))
        collator.reset();
    if (collator)
        collator->setStrength(icu::Collator::SECONDARY);
}

LocalizedNameCollator::~LocalizedNameCollator() = default;

std::string LocalizedNameCollator::sortKey(std::string_view name) const
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    // Folded first: some locales (the POSIX one among them) tell cases apart beyond the tertiary level.
    text.foldCase();
    const auto &collator = m_impl->collator;
    if (!collator) {
        std::string folded;
        text.toUTF8String(folded);
        return folded;
    }
    std::vector<uint8_t> key(64);
    int32_t length = collator->getSortKey(text, key.data(), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        length = collator->getSortKey(text, key.data(), length);
    }
    // The key ends with a terminating zero byte, which is not part of the order.
    return std::string(reinterpret_cast<const char *>(key.data()), length > 0 ? static_cast<std::size_t>(length - 1) : 0);
}

} // namespace fenlark::backend
