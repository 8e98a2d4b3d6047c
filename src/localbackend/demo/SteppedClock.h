#pragma once

#include "localbackend/store/LocalDocumentStore.h"

#include <functional>

namespace fenlark::localbackend::demo {

// While it lives, the store's clock reads `created` a second later at each reading, so that the
// same options give the same documents; then the store's own clock is back.
class SteppedClock
{
public:
    SteppedClock(LocalDocumentStore &db, double &created)
        : m_db(db)
        , m_ownClock(db.clock())
    {
        db.setClock([&created] { return created += 1000; });
    }
    ~SteppedClock() { m_db.setClock(m_ownClock); }
    SteppedClock(const SteppedClock &) = delete;
    SteppedClock &operator=(const SteppedClock &) = delete;

private:
    LocalDocumentStore &m_db;
    std::function<double()> m_ownClock;
};

} // namespace fenlark::localbackend::demo
