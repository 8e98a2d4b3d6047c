#pragma once

#include "backend/records/InstitutionLogo.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::backend {
class AppDataSets;
}

namespace fenlark::shell {

// The backend's institution branding made ready to draw: logos decoded and brand colours read,
// keyed by the institution's normalised name. It follows the session's institution logos; each
// new list is decoded off the window's thread, and only the newest list (or a reset) lands.
// Main thread, except for the decoding.
class InstitutionLogoCatalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the logo catalog.")
    // Raised with every change of the entries, so that bindings that read them run again.
    Q_PROPERTY(int revision READ revision NOTIFY entriesChanged FINAL)

public:
    struct Entry
    {
        QImage image;               // null when there is no readable logo
        std::optional<QColor> color;
    };

    // Logos are small badges: anything larger is refused rather than decoded.
    static constexpr int kMaxLogoSide = 512;
    // What one decoded logo may take in memory, checked from the image's header before reading.
    static constexpr qsizetype kMaxDecodedBytes = qsizetype(kMaxLogoSide) * kMaxLogoSide * 4;
    // The Base64 text of a logo beyond which it is not even decoded.
    static constexpr qsizetype kMaxEncodedLength = 1024 * 1024;

    // With `data`, the catalog follows its institution logos: a new list is applied, an empty
    // one (the session's reset) empties the catalog.
    explicit InstitutionLogoCatalog(const backend::AppDataSets *data = nullptr, QObject *parent = nullptr);
    ~InstitutionLogoCatalog() override;

    // The entry of an institution name, by its normalised key; none for a blank name.
    const Entry *entry(QStringView institutionName) const;
    int revision() const { return m_revision; }
    qsizetype size() const { return m_entries.size(); }

    // Decodes `payload` in the background unless it equals the last one; entries change later.
    void apply(std::vector<records::InstitutionLogo> payload);
    // Empties the catalog now; a decode still running is dropped when it ends.
    void reset();
    // Waits for running decodes and lands their results: for tests and shutdown.
    void finishDecoding();

    // One record's entry, or none when it has neither a readable logo nor a colour. Any thread.
    static std::optional<Entry> decode(const records::InstitutionLogo &record);
    // A logo from standard Base64 (no white space) of a PNG, JPEG, GIF or WebP file no larger
    // than kMaxLogoSide on either side; a null image for anything else. Any thread.
    static QImage decodeLogo(QStringView base64);

Q_SIGNALS:
    void entriesChanged();

private:
    void follow();
    void land(quint64 generation, QHash<QString, Entry> entries);

    QPointer<const backend::AppDataSets> m_data;
    QHash<QString, Entry> m_entries;
    std::vector<records::InstitutionLogo> m_lastPayload;
    quint64 m_generation = 0;
    int m_revision = 0;
    // Its own single thread, waited for on destruction, so no decode outlives the catalog.
    QThreadPool m_pool;
};

} // namespace fenlark::shell
