/*
 * Turns the backend's list of institution logos into a lookup table of decoded images and colours.
 * A new list goes from follow to apply, which decodes it on a single pool thread and posts the
 * finished table back, where land swaps it in whole. m_generation ties these steps together:
 * starting a decode or resetting raises it, and a table that carries an older number is dropped.
 */
#include "shell/InstitutionLogoCatalog.h"

#include "backend/facade/AppDataSets.h"
#include "backend/records/QtText.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InstitutionBrand.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>

namespace fenlark::shell {

namespace {

bool isAllowedFormat(const QByteArray &format)
{
    // Plain raster formats only: no vector formats, whose size is whatever they ask for.
    return format == "png" || format == "jpeg" || format == "jpg" || format == "gif" || format == "webp";
}

} // namespace

InstitutionLogoCatalog::InstitutionLogoCatalog(const backend::AppDataSets *data, QObject *parent)
    : QObject(parent)
    , m_data(data)
{
    m_pool.setMaxThreadCount(1);
    if (data) {
        connect(data, &backend::AppDataSets::institutionLogosChanged, this, &InstitutionLogoCatalog::follow);
        // Picks up a list that was there before the connection was made.
        follow();
    }
}

InstitutionLogoCatalog::~InstitutionLogoCatalog()
{
    // Drops a task that has not started, so the wait below is only for the one running, which
    // holds this.
    m_pool.clear();
    m_pool.waitForDone();
}

const InstitutionLogoCatalog::Entry *InstitutionLogoCatalog::entry(QStringView institutionName) const
{
    const QString key = ui::kit::institutions::normalizedKey(institutionName);
    if (key.isEmpty())
        return nullptr;
    const auto it = m_entries.constFind(key);
    // The pointer leads into the table, so it is good only until the next land or reset.
    return it == m_entries.cend() ? nullptr : &it.value();
}

void InstitutionLogoCatalog::follow()
{
    if (!m_data)
        return;
    if (m_data->institutionLogos().empty())
        reset();
    else
        apply(m_data->institutionLogos());
}

void InstitutionLogoCatalog::apply(std::vector<records::InstitutionLogo> payload)
{
    // Compared with the last list accepted, even if its decoding has not landed yet, so a repeat
    // starts no second decode.
    if (payload == m_lastPayload)
        return;
    m_lastPayload = std::move(payload);
    const quint64 generation = ++m_generation;
    // The task works on its own copy, since the main thread may replace m_lastPayload meanwhile.
    m_pool.start([this, generation, payload = m_lastPayload] {
        QHash<QString, Entry> entries;
        for (const records::InstitutionLogo &record : payload) {
            const QString key = ui::kit::institutions::normalizedKey(records::qstr(record.institutionName.view()));
            if (key.isEmpty())
                continue;
            if (std::optional<Entry> entry = decode(record))
                entries.insert(key, std::move(*entry));
        }
        // The destructor waits for this task, so the catalog is still there to post to.
        QMetaObject::invokeMethod(
            this, [this, generation, entries = std::move(entries)]() mutable { land(generation, std::move(entries)); },
            Qt::QueuedConnection);
    });
}

void InstitutionLogoCatalog::reset()
{
    // Outdates a decode in progress: if it began as generation 4, this makes 5 and land drops it.
    ++m_generation;
    // Forgotten as well, so that the same list is decoded again after a reset.
    m_lastPayload.clear();
    const bool hadEntries = !m_entries.isEmpty();
    m_entries.clear();
    if (hadEntries) {
        ++m_revision;
        Q_EMIT entriesChanged();
    }
}

void InstitutionLogoCatalog::finishDecoding()
{
    m_pool.waitForDone();
    // The wait only ensures that the result is posted; this delivers it now, without returning to
    // the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void InstitutionLogoCatalog::land(quint64 generation, QHash<QString, Entry> entries)
{
    if (generation != m_generation)
        return;
    m_entries = std::move(entries);
    ++m_revision;
    Q_EMIT entriesChanged();
}

std::optional<InstitutionLogoCatalog::Entry> InstitutionLogoCatalog::decode(const records::InstitutionLogo &record)
{
    Entry entry;
    if (record.logo)
        entry.image = decodeLogo(records::qstr(record.logo->view()));
    if (record.primaryColor)
        entry.color = ui::kit::colorFromHex(records::qstr(record.primaryColor->view()), ui::kit::HexColorOptions::brand());
    // A colour alone is enough for an entry, so image can be null in a stored one.
    if (entry.image.isNull() && !entry.color)
        return std::nullopt;
    return entry;
}

QImage InstitutionLogoCatalog::decodeLogo(QStringView base64)
{
    // The limit of 1048576 characters bounds the decoded file at 786432 bytes.
    if (base64.isEmpty() || base64.size() > kMaxEncodedLength)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::Base64Encoding |
                                                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    QByteArray bytes = *decoded;
    // The buffer reads from bytes without copying, so bytes must outlive it and the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // No format is set on the reader, so this is the one it detects from the content.
    if (!isAllowedFormat(reader.format()))
        return {};
    // The header's size is what the decoder would allocate: refuse before it does.
    const QSize size = reader.size();
    // The cast comes before the product, so it is not computed as int. A 512 by 512 image takes
    // 1048576 bytes, exactly the limit.
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxLogoSide || size.height() > kMaxLogoSide ||
        qsizetype(size.width()) * size.height() * 4 > kMaxDecodedBytes)
        return {};
    QImage image = reader.read();
    // Measured again on the result, which need not agree with the header.
    if (image.isNull() || image.width() > kMaxLogoSide || image.height() > kMaxLogoSide)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace fenlark::shell
