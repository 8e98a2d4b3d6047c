#pragma once

#include <QByteArrayView>
#include <QHostAddress>

#include <optional>

namespace fenlark::localbackend {

// Who is at the other end of a loopback TCP connection. The kernel lists every TCP socket of
// the machine with its owner in /proc/net/tcp and /proc/net/tcp6; the peer's socket is the one
// whose local end is the connection's remote end and the other way round.
class LoopbackPeer
{
public:
    struct Endpoint {
        QHostAddress address;
        quint16 port = 0;
    };

    // The uid owning the socket at `peer` that is connected to `server`; nothing when no table
    // lists it (or the tables cannot be read).
    static std::optional<uint> ownerUid(const Endpoint &peer, const Endpoint &server);

    // The owner of the socket whose local end is `local` and remote end `remote`, in the text
    // of one socket table.
    static std::optional<uint> findOwner(QByteArrayView table, const Endpoint &local, const Endpoint &remote);
};

} // namespace fenlark::localbackend
