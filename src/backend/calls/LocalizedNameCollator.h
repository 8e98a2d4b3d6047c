#pragma once

#include "backend/records/TextMatching.h"

#include <memory>
#include <string>
#include <string_view>

namespace fenlark::backend {

// The localized, case-insensitive order of names under one locale: letter case never decides
// (names that differ only in case are ties), accents do. Compares by sort keys so a list is
// keyed once and sorted without collating pairs again.
class LocalizedNameCollator
{
public:
    explicit LocalizedNameCollator(const std::string &localeId = records::defaultLocaleId());
    ~LocalizedNameCollator();
    LocalizedNameCollator(const LocalizedNameCollator &) = delete;
    LocalizedNameCollator &operator=(const LocalizedNameCollator &) = delete;

    // Bytes that compare (as plain strings) in the order of the names.
    std::string sortKey(std::string_view name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace fenlark::backend
