// Reading a picked file into its preview: the caps checked before reading, the reader by
// extension, and the worker job whose older results are dropped.
#include "ImportTestSupport.h"

#include "features/import/store/ImportFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

// Writes small files into a temporary directory and reads them back, first through the direct
// calls readImportFile and readImportFileBytes, then through ImportFileReader, whose jobs run on
// the fixture's pool. The results of those jobs reach the test's thread as posted events, so none
// arrives until settle() runs. The two texts here are valid files that the cases shorten, extend
// or pad to land on either side of a cap. This one is 119 bytes with three data rows.
const char *const kAccounts = "name,type,issuer,last4,opening balance\n"
                              "Joint,Checking,Chase,1234,100\n"
                              "Spare,Savings,Chase,5678,50\n"
                              "Cash,Cash,Home,0000,5\n";
const char *const kTransactions = "Date,Description,Amount,Account\n"
                                  "2024-01-15,Lunch,-12.50,Joint\n";

class ImportFileReaderTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        // Opening write-only truncates, so cases may reuse a name such as accounts.csv. The QFile
        // flushes and closes as it goes out of scope, before the caller opens the path.
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT, because a fatal ASSERT can return only from a void function.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Lets every started read finish and hands their results over.
    void settle()
    {
        // The order matters: a job must have finished before its posted result can be delivered
        // below.
        pool.waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    // Declared after dir and so destroyed first: its destructor waits for running reads while
    // their files still exist. As the fixture's own pool, it lets waitForDone() wait for this
    // test's jobs alone.
    QThreadPool pool;
};

TEST_F(ImportFileReaderTest, RefusesWhatIsTooLargeOrUnreadable)
{
    // Each cap is crossed alone: three account rows against two, two transaction rows against one,
    // and 201 bytes against 200. Exactly 200 bytes still pass, and the spaces after the last line
    // break don't count as a second row.
    ImportFileLimits small;
    small.maxFileBytes = 200;
    small.maxAccountRows = 2;
    small.maxTransactionRows = 1;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        ImportKind kind;
        QString message; // empty: read
    };
    // Budget.XLSX shows that the extension is matched whatever its case, and that size comes
    // before content: 201 bytes that are no workbook give the size message. In latin1.csv the byte
    // e9 followed by a comma is not valid UTF-8.
    const std::vector<Case> cases{
        {"accounts.csv", kAccounts, ImportKind::Accounts, "The file is too large to import."},
        {"accounts.csv", QByteArray(kAccounts).replace("Cash,Cash,Home,0000,5\n", ""), ImportKind::Accounts, {}},
        {"spending.csv", kTransactions, ImportKind::Transactions, {}},
        {"spending.csv", QByteArray(kTransactions) + "2024-01-16,Dinner,-20,Joint\n", ImportKind::Transactions,
         "The file is too large to import."},
        {"padded.csv", QByteArray(kTransactions).leftJustified(201, ' '), ImportKind::Transactions, "The file is too large to import."},
        {"padded.csv", QByteArray(kTransactions).leftJustified(200, ' '), ImportKind::Transactions, {}},
        {"Budget.XLSX", QByteArray(201, 'x'), ImportKind::Transactions, "The file is too large to import."},
        {"Budget.XLSX", QByteArray(kTransactions), ImportKind::Transactions, "The Excel file could not be read."},
        {"latin1.csv", QByteArray("Date,Description,Amount\n2024-01-15,Caf\xe9,-3\n"), ImportKind::Transactions,
         "The file is not valid UTF-8 text."},
        {"header.csv", "Date,Amount\n", ImportKind::Transactions, "The CSV does not contain any data rows."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.bytes.left(40).toStdString());
        const auto read = readImportFile(write(c.name, c.bytes), c.kind, {account("Joint", "Checking")}, {}, small);
        if (c.message.isEmpty()) {
            ASSERT_TRUE(read) << read.error().toStdString();
            EXPECT_EQ(read->fileName, c.name);
            EXPECT_GT(read->preview.totalRows, 0);
        } else {
            ASSERT_FALSE(read);
            EXPECT_EQ(read.error(), c.message);
        }
    }
    EXPECT_FALSE(readImportFile(dir.filePath("missing.csv"), ImportKind::Accounts, {}, {}).has_value());
}

TEST_F(ImportFileReaderTest, AFileOverFiftyMebibytesIsRefusedUnread)
{
    QFile file(dir.filePath("huge.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 52,428,801 bytes, one over the cap; no limits are passed below, so the defaults apply.
    ASSERT_TRUE(file.resize((50ll << 20) + 1)); // sparse: nothing written
    file.close();
    const auto read = readImportFile(file.fileName(), ImportKind::Transactions, {}, {});
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "The file is too large to import.");
}

// A small file under the 50 MiB cap takes a buffer of its own size, not of the cap's.
TEST_F(ImportFileReaderTest, ReadingTakesTheFilesSizeNotTheCaps)
{
    QFile file(write("small.csv", kTransactions));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto bytes = readImportFileBytes(file, 50ll << 20);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray(kTransactions));
    // The content is 62 bytes; a buffer reserved at the cap would hold over 50 million.
    EXPECT_LT(bytes->capacity(), 4096);
}

TEST_F(ImportFileReaderTest, OnlyTheLatestPickOrKindIsDelivered)
{
    ImportFileReader reader(&pool);
    // Connected without a context object, the lambdas run on the thread that emits, so these
    // unlocked vectors rely on the reader emitting on the test's thread.
    std::vector<QString> loaded, failed;
    QObject::connect(&reader, &ImportFileReader::loaded, [&] { loaded.push_back(reader.takeContents().fileName); });
    QObject::connect(&reader, &ImportFileReader::failed, [&](const QString &message) { failed.push_back(message); });
    const QString accounts = write("accounts.csv", kAccounts);
    const QString broken = write("broken.csv", "Date,Amount\n");

    // Both reads finish before either result reaches the window's thread.
    reader.read(broken, ImportKind::Transactions, {}, {});
    reader.read(accounts, ImportKind::Accounts, {}, {});
    // True even if both jobs have ended, since no posted event has been handled yet.
    EXPECT_TRUE(reader.isReading());
    settle();
    EXPECT_EQ(loaded, std::vector<QString>{"accounts.csv"});
    EXPECT_TRUE(failed.empty()) << "the earlier pick's failure is dropped";
    EXPECT_FALSE(reader.isReading());

    // The kind changes while a read is on its way.
    reader.read(accounts, ImportKind::Accounts, {}, {});
    reader.cancel();
    // cancel() takes effect at once, though the job may still be running; what it posts must not
    // add to loaded in settle().
    EXPECT_FALSE(reader.isReading());
    settle();
    EXPECT_EQ(loaded.size(), 1u);

    // The reader works again after a cancel, and the latest read's failure is delivered.
    reader.read(broken, ImportKind::Transactions, {}, {});
    settle();
    EXPECT_EQ(failed, std::vector<QString>{"The CSV does not contain any data rows."});
}

} // namespace
} // namespace fenlark::imports::testing
