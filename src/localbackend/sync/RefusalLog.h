#pragma once

#include <QtGlobal>

#include <map>
#include <string>

namespace fenlark::localbackend {

// Writes the refusals of connections to the log without letting a flood of them fill it: the
// first of a kind at once, then how many more came, once a minute while they keep coming.
class RefusalLog
{
public:
    // `kind` says why, in a few words ("the peer is another user").
    void refused(const char *kind, qint64 nowSeconds);
    // Writes the counts of the minutes that are over; quiet kinds start afresh.
    void flush(qint64 nowSeconds);

private:
    struct Kind {
        qint64 since = 0;
        qint64 more = 0;
    };
    std::map<std::string, Kind> m_kinds;
};

} // namespace fenlark::localbackend
