#include "localbackend/LoopbackPeer.h"

#include <QFile>
#include <QList>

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

} // namespace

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
