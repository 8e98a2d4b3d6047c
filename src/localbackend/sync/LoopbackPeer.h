#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>

#include <optional>

namespace fenlark::localbackend {

// Who is at the other end of a loopback TCP connection. The peer's socket is the one whose local
// end is the connection's remote end and the other way round. The kernel's socket diagnostics
// (netlink) look that one socket up; where they cannot be asked, the socket tables in
// /proc/net/tcp and /proc/net/tcp6 list every TCP socket of the machine with its owner, at the
// cost of the kernel walking all of them.
class LoopbackPeer
{
public:
    struct Endpoint {
        QHostAddress address;
        quint16 port = 0;
    };

    // The uid owning the socket at `peer` that is connected to `server`; nothing when neither the
    // kernel nor the tables know it.
    static std::optional<uint> ownerUid(const Endpoint &peer, const Endpoint &server);

    // The owner as the kernel's socket diagnostics tell it; nothing when they cannot be asked or
    // know no such socket.
    static std::optional<uint> askSocketDiagnostics(const Endpoint &local, const Endpoint &remote);

    // One netlink message asking for the TCP socket whose local end is `local` and remote end
    // `remote`; empty when an address is not one the family `family` (AF_INET, AF_INET6) can hold.
    static QByteArray diagnosticsRequest(int family, const Endpoint &local, const Endpoint &remote, quint32 sequence);
    // The owner in the kernel's reply to the request numbered `sequence` for that pair of ends;
    // nothing for an error, a reply to another request, another socket or a message cut short.
    static std::optional<uint> ownerInDiagnosticsReply(QByteArrayView reply, quint32 sequence, const Endpoint &local,
                                                       const Endpoint &remote);

    // The owner of the socket whose local end is `local` and remote end `remote`, in the text
    // of one socket table.
    static std::optional<uint> findOwner(QByteArrayView table, const Endpoint &local, const Endpoint &remote);
};

} // namespace fenlark::localbackend
