#pragma once

#include "localbackend/store/DocumentAccess.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

namespace fenlark::localbackend {

// The values functions computed from their reads, each kept with those reads until a write
// touches any of them (LocalDocumentStore::kept). Not thread-safe: the store's lock guards it.
class KeptResults
{
public:
    // The value kept under `key`, its reads handed to `record`; none when nothing is kept.
    std::shared_ptr<const void> find(const QString &key, const std::function<void(const DocumentRead &)> &record) const;
    void keep(const QString &key, ReadSet reads, std::shared_ptr<const void> value);
    // Drops the values `writes` touch.
    void forget(const WriteSet &writes);
    void clear() { m_kept.clear(); }
    std::size_t size() const { return std::size_t(m_kept.size()); }

private:
    struct Kept {
        ReadSet reads;
        std::shared_ptr<const void> value;
    };
    QHash<QString, Kept> m_kept;
};

} // namespace fenlark::localbackend
