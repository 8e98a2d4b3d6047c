#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <string>
#include <utility>

namespace fenlark::localbackend {

// Writes what the backend refuses its peers to the log without letting a flood of it fill the
// log: the first of a kind at once, then how many more came, once a minute while they keep
// coming. Every refusal a peer can cause over and over goes through here.
class RefusalLog
{
public:
    // What was refused, which words the lines.
    enum class Subject {
        Connection, // refused before or at its handshake
        Closing,    // a connection closed for what it sent
        Token,      // a token a connection authenticated with
        SignIn,     // a sign-in on the bank-link page
    };

    // `kind` says why in a few words that stay the same for every refusal of the kind ("the peer
    // is another user"); `detail` (what differs from one to the next) goes only into the first line.
    void refused(const char *kind, qint64 nowSeconds, Subject subject = Subject::Connection, const QString &detail = {});
    // Writes the counts of the minutes that are over; quiet kinds start afresh.
    void flush(qint64 nowSeconds);

private:
    struct Kind {
        qint64 since = 0;
        qint64 more = 0;
    };
    std::map<std::pair<Subject, std::string>, Kind> m_kinds;
};

} // namespace fenlark::localbackend
