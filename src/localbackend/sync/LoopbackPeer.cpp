#include "localbackend/sync/LoopbackPeer.h"

#include <QFile>
#include <QList>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace fenlark::localbackend {

namespace {

// "0100007F:1F90": the address as the kernel printed it (each 32-bit word of the address in
// the machine's byte order, in hex) and the port (hex, as a number).
std::optional<LoopbackPeer::Endpoint> parseEndpoint(QByteArrayView text)
{
    const qsizetype colon = text.indexOf(':');
    if (colon != 8 && colon != 32)
        return std::nullopt;
    const QByteArrayView port = text.sliced(colon + 1);
    if (port.size() != 4)
        return std::nullopt;
    bool ok = false;
    LoopbackPeer::Endpoint out;
    out.port = quint16(port.toUInt(&ok, 16));
    if (!ok)
        return std::nullopt;
    quint8 bytes[16];
    for (qsizetype word = 0; word * 8 < colon; ++word) {
        const quint32 value = text.sliced(word * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        std::memcpy(bytes + word * 4, &value, 4);
    }
    if (colon == 8)
        out.address = QHostAddress(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3]);
    else
        out.address = QHostAddress(bytes);
    return out;
}

bool same(const LoopbackPeer::Endpoint &a, const LoopbackPeer::Endpoint &b)
{
    // 127.0.0.1 and ::ffff:127.0.0.1 are the same end; ::1 is another.
    return a.port == b.port && a.address.isEqual(b.address, QHostAddress::ConvertV4MappedToIPv4);
}

// The address in the four words of a diagnostics socket id, in network order.
bool putAddress(int family, const QHostAddress &address, __be32 (&words)[4])
{
    std::memset(words, 0, sizeof words);
    if (family == AF_INET) {
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        if (!isV4)
            return false;
        words[0] = htonl(v4);
        return true;
    }
    if (family != AF_INET6 || address.isNull())
        return false;
    // An IPv4 address becomes its mapped form, which the kernel looks up as IPv4.
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    std::memcpy(words, v6.c, sizeof words);
    return true;
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QByteArray LoopbackPeer::diagnosticsRequest(int family, const Endpoint &local, const Endpoint &remote, quint32 sequence)
{
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    if (!putAddress(family, local.address, message.request.id.idiag_src)
        || !putAddress(family, remote.address, message.request.id.idiag_dst))
        return {};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // No dump: the kernel looks the one socket up by its two ends.
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.header.nlmsg_seq = sequence;
    message.request.sdiag_family = quint8(family);
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0u;
    message.request.id.idiag_sport = htons(local.port);
    message.request.id.idiag_dport = htons(remote.port);
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    return QByteArray(reinterpret_cast<const char *>(&message), sizeof message);
}

std::optional<uint> LoopbackPeer::ownerInDiagnosticsReply(QByteArrayView reply, quint32 sequence,
                                                          const Endpoint &local, const Endpoint &remote)
{
    const qsizetype headerSize = sizeof(nlmsghdr);
    qsizetype offset = 0;
    while (reply.size() - offset >= headerSize) {
        nlmsghdr header;
        std::memcpy(&header, reply.data() + offset, sizeof header);
        if (header.nlmsg_len < headerSize || header.nlmsg_len > reply.size() - offset)
            return std::nullopt;
        if (header.nlmsg_seq == sequence) {
            if (header.nlmsg_type == SOCK_DIAG_BY_FAMILY && header.nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
                inet_diag_msg socket;
                std::memcpy(&socket, reply.data() + offset + NLMSG_HDRLEN, sizeof socket);
                // A listener found in place of the connection is not the peer.
                if (ntohs(socket.id.idiag_sport) != local.port || ntohs(socket.id.idiag_dport) != remote.port)
                    return std::nullopt;
                return socket.idiag_uid;
            }
            if (header.nlmsg_type == NLMSG_ERROR || header.nlmsg_type == NLMSG_DONE)
                return std::nullopt;
        }
        offset += NLMSG_ALIGN(header.nlmsg_len);
    }
    return std::nullopt;
}

std::optional<uint> LoopbackPeer::askSocketDiagnostics(const Endpoint &local, const Endpoint &remote)
{
    bool localV4 = false;
    bool remoteV4 = false;
    local.address.toIPv4Address(&localV4);
    remote.address.toIPv4Address(&remoteV4);
    const int family = localV4 && remoteV4 ? AF_INET : AF_INET6;
    constexpr quint32 sequence = 1;
    const QByteArray request = diagnosticsRequest(family, local, remote, sequence);
    if (request.isEmpty())
        return std::nullopt;
    const Descriptor diag{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)};
    if (diag.fd < 0)
        return std::nullopt;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag.fd, request.constData(), size_t(request.size()), 0, reinterpret_cast<const sockaddr *>(&kernel),
                 sizeof kernel)
        != request.size())
        return std::nullopt;
    // The kernel answers while it takes the request, so the reply is there already; a reply
    // that is not cannot be waited for on the server's thread.
    alignas(nlmsghdr) char reply[4096];
    const ssize_t received = ::recv(diag.fd, reply, sizeof reply, MSG_DONTWAIT);
    if (received <= 0)
        return std::nullopt;
    return ownerInDiagnosticsReply(QByteArrayView(reply, received), sequence, local, remote);
}

std::optional<uint> LoopbackPeer::findOwner(QByteArrayView table, const Endpoint &local, const Endpoint &remote)
{
    // Columns: sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
    for (const QByteArray &line : table.toByteArray().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8)
            continue;
        const auto localEnd = parseEndpoint(fields[1]);
        const auto remoteEnd = parseEndpoint(fields[2]);
        if (!localEnd || !remoteEnd || !same(*localEnd, local) || !same(*remoteEnd, remote))
            continue;
        bool ok = false;
        const uint uid = fields[7].toUInt(&ok);
        if (ok)
            return uid;
    }
    return std::nullopt;
}

std::optional<uint> LoopbackPeer::ownerUid(const Endpoint &peer, const Endpoint &server)
{
    if (const auto uid = askSocketDiagnostics(peer, server))
        return uid;
    for (const char *path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (auto uid = findOwner(file.readAll(), peer, server))
            return uid;
    }
    return std::nullopt;
}

} // namespace fenlark::localbackend
