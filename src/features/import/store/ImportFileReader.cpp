/*
 * Turns a picked file into an import preview away from the owner's thread: the bytes are read
 * under a cap, parsed as a workbook or as CSV into rows, and the rows are built into a preview
 * whose row count is capped too. Each stage hands back its result or a text to show, and the first
 * failure ends the work. Starting or cancelling a read raises a generation number, and an outcome
 * counts only if the number it started with is still current. Loaded contents wait in the object
 * until they are taken or a later load replaces them.
 */
#include "ImportFileReader.h"

#include "features/import/rules/CsvTokenizer.h"
#include "features/import/rules/ImportPreviewBuilder.h"
#include "platform/xlsx/XlsxReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <utility>

namespace fenlark::imports {

namespace {

// Gives the free functions here a tr() whose texts belong to the ImportFileReader context.
struct ReaderTr
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::imports::ImportFileReader)
};

QString tooLarge()
{
    return ReaderTr::tr("The file is too large to import.");
}

Expected<ImportRows, QString> readWorkbookRows(const QByteArray &bytes, ImportKind kind, const ImportFileLimits &limits)
{
    xlsx::XlsxReadOptions options;
    options.preferredSheetNames = {kind == ImportKind::Accounts ? "Accounts" : "Transactions"};
    options.limits.maxFileBytes = std::uint64_t(limits.maxFileBytes);
    ImportRows rows;
    const auto error = xlsx::readXLSXRows(std::string_view(bytes.constData(), std::size_t(bytes.size())), options,
                                          [&rows](std::uint64_t number, std::span<const std::string> cells) {
                                              for (const std::string &cell : cells) {
                                                  rows.appendToField(cell);
                                                  rows.endField();
                                              }
                                              // The row is closed under the number the workbook
                                              // reader gives, not under a count kept here.
                                              rows.endRow(std::int64_t(number));
                                          });
    if (error)
        return Unexpected(error->errorDescription());
    return rows;
}

} // namespace

Expected<QByteArray, QString> readImportFileBytes(QFile &file, std::int64_t maxBytes)
{
    // The size is checked before anything is read, and the buffer is the file's size, not the
    // cap's; a file that grows meanwhile is read on in steps up to one byte past the cap.
    const qint64 size = file.size();
    if (size > maxBytes)
        return Unexpected(tooLarge());
    QByteArray bytes;
    bytes.reserve(qsizetype(size) + 1);
    constexpr qint64 kStep = 1 << 20;
    // With 10 bytes and a cap of 10, the first pass asks for 11 and gets 10, the second asks for 1
    // and gets 0, which ends the loop. Had the file grown, the 11th byte would arrive, end the
    // loop by its condition and lead to the refusal below. A short read just goes round again for
    // the rest.
    while (bytes.size() <= maxBytes) {
        // The whole file and one byte more (so its end is seen), and once more that byte (it
        // fits the buffer); only a file that grew meanwhile is read on in steps.
        const qint64 want = bytes.size() < size ? size - bytes.size() + 1 : bytes.size() == size ? 1 : kStep;
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(std::min<qint64>(want, maxBytes + 1 - at)));
        const qint64 got = file.read(bytes.data() + at, bytes.size() - at);
        if (got < 0)
            return Unexpected(file.errorString());
        // Cuts off the part of the buffer the read did not fill; the loop's condition and the next
        // offset both rely on the size being the bytes really read.
        bytes.resize(at + qsizetype(got));
        if (got == 0)
            break;
    }
    if (bytes.size() > maxBytes)
        return Unexpected(tooLarge());
    return bytes;
}

Expected<ImportFileContents, QString> readImportFile(const QString &path, ImportKind kind,
                                                     const std::vector<records::BudgetAccount> &accounts,
                                                     const std::vector<records::BudgetCategory> &categories,
                                                     const ImportFileLimits &limits)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(file.errorString());
    const auto read = readImportFileBytes(file, limits.maxFileBytes);
    if (!read)
        return Unexpected(read.error());
    const QByteArray &bytes = *read;

    Expected<ImportRows, QString> rows = Unexpected(QString());
    // Only the last suffix decides, so "data.xlsx.csv" is read as CSV.
    if (info.suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0) {
        rows = readWorkbookRows(bytes, kind, limits);
    } else {
        auto csv = readCSVRows(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (csv)
            rows = std::move(*csv);
        else
            rows = Unexpected(csv.error().message);
    }
    if (!rows)
        return Unexpected(rows.error());

    auto preview = buildImportPreview(*rows, kind, accounts, categories);
    if (!preview)
        return Unexpected(preview.error().message);
    // The row cap can be checked only now, since the total comes from the built preview. With the
    // default limits 2,000 account rows pass and 2,001 are refused.
    const std::int64_t maxRows = kind == ImportKind::Accounts ? limits.maxAccountRows : limits.maxTransactionRows;
    if (preview->totalRows > maxRows)
        return Unexpected(tooLarge());
    return ImportFileContents{info.fileName(), std::move(*preview)};
}

ImportFileReader::ImportFileReader(QThreadPool *pool, QObject *parent)
    : QObject(parent)
    , m_pool(pool ? pool : QThreadPool::globalInstance())
{
}

void ImportFileReader::read(const QString &path, ImportKind kind, std::vector<records::BudgetAccount> accounts,
                            std::vector<records::BudgetCategory> categories)
{
    using Outcome = Expected<ImportFileContents, QString>;
    // If a second read starts while the first still runs, the first carries 1 and the second 2;
    // whichever ends first, only the outcome carrying 2 is delivered.
    const std::uint64_t generation = ++m_generation;
    setReading(true);

    auto promise = std::make_shared<QPromise<Outcome>>();
    // The watcher lives on this object's thread and reports there, so the members need no lock. As
    // a child it goes with this object, and a read still running then reports to nobody.
    auto *watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        QFuture<Outcome> future = watcher->future();
        // A promise destroyed before it was given a result leaves its future finished with none,
        // and takeResult must not be called on that.
        deliver(generation, future.resultCount() > 0 ? future.takeResult() : Outcome(Unexpected(ReaderTr::tr("The file could not be read."))));
    });
    // Set only after the handler is connected, so that even a read that ends at once is noticed.
    watcher->setFuture(promise->future());
    promise->start();
    // The task holds its own copies of all it needs, the limits included, and never touches this
    // object, which may change or be gone meanwhile.
    m_pool->start([promise, path, kind, accounts = std::move(accounts), categories = std::move(categories), limits = m_limits] {
        promise->addResult(readImportFile(path, kind, accounts, categories, limits));
        promise->finish();
    });
}

void ImportFileReader::cancel()
{
    // The worker is not stopped; its outcome merely becomes out of date. Contents already loaded
    // stay.
    ++m_generation;
    setReading(false);
}

ImportFileContents ImportFileReader::takeContents()
{
    return std::exchange(m_contents, {});
}

void ImportFileReader::discard(ImportPreview &&preview)
{
    // The task holds the only reference: were one kept here, the worker could finish first and
    // leave the freeing of every row to this thread.
    auto doomed = std::make_shared<ImportPreview>(std::move(preview));
    m_pool->start([doomed = std::move(doomed)]() mutable { doomed.reset(); });
}

void ImportFileReader::deliver(std::uint64_t generation, Expected<ImportFileContents, QString> outcome)
{
    // An outdated outcome leaves the reading flag alone: it belongs to the newer read, or cancel
    // has already cleared it.
    if (generation != m_generation) {
        if (outcome)
            discard(std::move(outcome->preview));
        return;
    }
    setReading(false);
    if (outcome) {
        // The new contents are in place before the signal, so a handler can take them at once; the
        // preview they displace is freed on the worker.
        discard(std::exchange(m_contents, std::move(*outcome)).preview);
        Q_EMIT loaded();
    } else {
        Q_EMIT failed(outcome.error());
    }
}

// Signals real changes only: a read started while another is running emits nothing.
void ImportFileReader::setReading(bool reading)
{
    if (m_reading == reading)
        return;
    m_reading = reading;
    Q_EMIT readingChanged();
}

} // namespace fenlark::imports
