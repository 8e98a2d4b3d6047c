#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportSourceFormat.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class QFile;
class QThreadPool;

namespace fenlark::imports {

// Caps for a picked file; tests lower them.
struct ImportFileLimits
{
    std::int64_t maxFileBytes = 50ll << 20;
    std::int64_t maxTransactionRows = 200'000;
    // An account file goes to the backend in one call, which takes at most this many rows.
    std::int64_t maxAccountRows = 2'000;
};

// A picked file's bytes, refused as too large when its size exceeds the cap; the buffer is
// sized by the file, not by the cap.
Expected<QByteArray, QString> readImportFileBytes(QFile &file, std::int64_t maxBytes);

// A picked file, read and checked.
struct ImportFileContents
{
    QString fileName; // the last path component
    ImportPreview preview;
};

// Reads the file at `path` whole and builds its preview: a name ending in ".xlsx" (any case) as a
// workbook, preferring the sheet named after the kind, anything else as UTF-8 CSV text. Fails
// with the text to show. Blocks; runs on a worker.
Expected<ImportFileContents, QString> readImportFile(const QString &path, ImportKind kind,
                                                     const std::vector<records::BudgetAccount> &accounts,
                                                     const std::vector<records::BudgetCategory> &categories,
                                                     const ImportFileLimits &limits = {});

// Runs readImportFile on a worker and hands the outcome to the thread that owns this object.
// Only the latest read counts: a result of an earlier pick, or of a read cancelled because the
// kind changed, is dropped on arrival. A preview can hold 200,000 rows: it is moved, never copied,
// on the owner's thread, and what is dropped is freed on the worker.
class ImportFileReader : public QObject
{
    Q_OBJECT

public:
    explicit ImportFileReader(QThreadPool *pool = nullptr, QObject *parent = nullptr);

    void setLimits(const ImportFileLimits &limits) { m_limits = limits; }
    bool isReading() const { return m_reading; }

    // The accounts and categories are those of this moment; later changes do not refresh it.
    void read(const QString &path, ImportKind kind, std::vector<records::BudgetAccount> accounts,
              std::vector<records::BudgetCategory> categories);
    // Drops whatever read is still on its way.
    void cancel();
    // The contents `loaded` announced, moved out; empty contents after the first call.
    ImportFileContents takeContents();
    // Frees a preview no longer shown on the worker.
    void discard(ImportPreview &&preview);

Q_SIGNALS:
    void readingChanged();
    // `takeContents` holds what was read.
    void loaded();
    void failed(const QString &message);

private:
    void deliver(std::uint64_t generation, Expected<ImportFileContents, QString> outcome);
    void setReading(bool reading);

    QThreadPool *m_pool;
    ImportFileLimits m_limits;
    ImportFileContents m_contents;
    std::uint64_t m_generation = 0;
    bool m_reading = false;
};

} // namespace fenlark::imports
