// The CSV export of the listed transactions: the cells (quotes, line breaks, the formula guard
// on every text cell, whole and fractional amounts), the tags cell, the file name around
// midnight, and a save that fails being reported.
#include "features/transactions/page/TransactionsCsvSaver.h"
#include "features/transactions/rules/TransactionsCsvExport.h"

#include "backend/records/BudgetTransaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

namespace fenlark::transactions {
namespace {

// Builds an expense with fixed date, account and category, so a test names just the cells it cares
// about. The fixed values reappear in the expected lines below.
records::BudgetTransaction transaction(const char *id, const char *description, double amount)
{
    records::BudgetTransaction t;
    t.id = id;
    t.date = "2025-01-31";
    t.description = description;
    t.amount = amount;
    t.type = "Expense";
    t.account.edit().name = "Checking";
    t.category.edit().name = "Food";
    return t;
}

// A fixed moment in the middle of the day, so the file name does not depend on when the tests run.
const QDateTime kNoon(QDate(2025, 1, 31), QTime(12, 0), Qt::UTC);

TEST(CsvExportTest, CellsAreQuotedGuardedAndAmountsStayNumbers)
{
    // The cells run in header order, which makes the sixth the amount. It is quoted like the
    // others but takes no apostrophe: "-3" stays "-3" while the account text "-B" becomes "'-B".
    // The guard also looks past leading blanks and treats the full-width equals sign as a formula
    // start, putting its apostrophe before the blanks. An empty cell is still written as a pair of
    // quotes.
    const struct
    {
        const char *name;
        TransactionsCsvExport::Row row;
        const char *line;
    } cases[] = {
        {"quote, comma and line break stay in the cell",
         {"2025-01-31", "Say \"hi\", then\nleave", "A", "B", "", "-12.5", "Expense"},
         "\"2025-01-31\",\"Say \"\"hi\"\", then\nleave\",\"A\",\"B\",\"\",\"-12.5\",\"Expense\""},
        {"formula guard on every text cell, the date included",
         {"=1+1", "=HYPERLINK(\"x\")", "+A", "-B", "@tag", "-3", "\tType"},
         "\"'=1+1\",\"'=HYPERLINK(\"\"x\"\")\",\"'+A\",\"'-B\",\"'@tag\",\"-3\",\"'\tType\""},
        {"full-width sign after a blank", {"d", "  ＝SUM()", "a", "c", "t", "1", "x"},
         "\"d\",\"'  ＝SUM()\",\"a\",\"c\",\"t\",\"1\",\"x\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TransactionsCsvExport::csvLine(c.row), QString::fromUtf8(c.line)) << c.name;

    // Negative zero loses its sign. The digits are the fewest that read back as the same double:
    // 0.1 + 0.2 needs all 17, while 19.99 stays short, where a fixed 17 digits would print
    // 19.989999999999998.
    const struct
    {
        double amount;
        const char *text;
    } amounts[] = {{100.0, "100"}, {0.5, "0.5"}, {-0.0, "0"}, {0.0, "0"}, {1200.0, "1200"},
                   {-42.0, "-42"}, {-3.75, "-3.75"}, {19.99, "19.99"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto &c : amounts)
        EXPECT_EQ(TransactionsCsvExport::amountText(c.amount), QString::fromLatin1(c.text)) << c.amount;
}

TEST(CsvExportTest, TheDocumentAndItsTagsCell)
{
    auto tagged = transaction("t1", "Rent", -1200);
    tagged.tags = {records::BudgetTag{"g1", "Home", "#000000"}, records::BudgetTag{"g2", "Work", "#111111"}};
    const auto untagged = transaction("t2", "Coffee", -4.5);
    // A split transaction stays one row with its own category name and the whole amount of -30;
    // its lines of -10 and -20 do not become rows.
    auto split = transaction("t3", "Market", -30);
    split.isCategorySplit = true;
    split.categoryLines = {{"c1", -10}, {"c2", -20}};

    // The store's meta knows t2 only; a row's own tags win over it.
    const TransactionsCsvExport::TagNames storeTags = [](const std::string &id) {
        // The lookup answers for t1 as well, so "Home; Work" below shows that it was passed over.
        // For t3 it returns nothing, which gives an empty tags cell.
        return id == "t2" || id == "t1" ? std::vector<std::string>{"FromMeta"} : std::vector<std::string>{};
    };
    const TransactionsCsvExport csv({&tagged, &untagged, &split}, storeTags, kNoon);
    EXPECT_EQ(csv.rows()[0].tags, QStringLiteral("Home; Work"));
    EXPECT_EQ(csv.rows()[1].tags, QStringLiteral("FromMeta")) << "the meta fills rows without tags";
    // The header is unquoted, unlike the rows. Line breaks stand between lines and not after the
    // last one, which the endsWith checks of the saver tests rely on.
    EXPECT_EQ(csv.csvText(),
              QStringLiteral("Date,Description,Account,Category,Tags,Amount,Type\n"
                             "\"2025-01-31\",\"Rent\",\"Checking\",\"Food\",\"Home; Work\",\"-1200\",\"Expense\"\n"
                             "\"2025-01-31\",\"Coffee\",\"Checking\",\"Food\",\"FromMeta\",\"-4.5\",\"Expense\"\n"
                             "\"2025-01-31\",\"Market\",\"Checking\",\"Food\",\"\",\"-30\",\"Expense\""));

    // Before the store has loaded anything, the rows' own tags still reach the file.
    const TransactionsCsvExport early({&tagged}, {}, kNoon);
    // An empty lookup is passed here, so the export must cope without a function to call.
    EXPECT_EQ(early.rows()[0].tags, QStringLiteral("Home; Work"));

    const TransactionsCsvExport empty({}, storeTags, kNoon);
    // No rows still give a valid document: the header alone, without a line break.
    EXPECT_EQ(empty.csvText(), QStringLiteral("Date,Description,Account,Category,Tags,Amount,Type"));
    EXPECT_FALSE(empty.csvBytes().startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
}

TEST(CsvExportTest, TheFileNameIsTheLocalDayOfTheExport)
{
    // Berlin is one hour ahead of UTC in winter, so 00:30 there on 1 February is 23:30 UTC on 31
    // January. The name takes its day after conversion to local time, not from the date stored in
    // the QDateTime.
    const QTimeZone berlin("Europe/Berlin");
    const struct
    {
        QDateTime now;
        const char *name;
    } cases[] = {
        {QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59), Qt::LocalTime), "transactions-2025-01-31.csv"},
        {QDateTime(QDate(2025, 2, 1), QTime(0, 0, 1), Qt::LocalTime), "transactions-2025-02-01.csv"},
        // Just after midnight somewhere else is still the previous day here (the tests run in UTC).
        {QDateTime(QDate(2025, 2, 1), QTime(0, 30), berlin), "transactions-2025-01-31.csv"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TransactionsCsvExport::fileNameFor(c.now), QString::fromLatin1(c.name)) << c.now.toString(Qt::ISODate).toStdString();
}

TEST(CsvExportTest, TheSaverWritesOnlyThePickedPathAndReportsAFailedSave)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto coffee = transaction("t1", "Coffee", -4.5);
    TransactionsCsvSaver saver;
    saver.setExport(std::make_shared<TransactionsCsvExport>(std::vector<const records::BudgetTransaction *>{&coffee},
                                                            TransactionsCsvExport::TagNames{}, kNoon));
    // Just the end is compared, since the suggested folder depends on the machine. The day comes
    // from kNoon, the moment given to the export.
    EXPECT_TRUE(saver.suggestedUrl().toLocalFile().endsWith(QStringLiteral("/transactions-2025-01-31.csv")));

    // The spies are attached before the first save so that no signal can slip by uncounted.
    QSignalSpy saved(&saver, &TransactionsCsvSaver::saved);
    QSignalSpy failed(&saver, &TransactionsCsvSaver::failed);
    const QString target = folder.filePath(QStringLiteral("mine.csv"));
    // True means that the save was accepted, not that the file exists; the outcome comes later as
    // saved or failed.
    ASSERT_TRUE(saver.save(QUrl::fromLocalFile(target)));
    EXPECT_TRUE(saver.isSaving());
    // QSignalSpy::wait sees just the signals that arrive after it starts, so saved has to come
    // from the event loop. If save emitted it directly, this would run into the timeout.
    ASSERT_TRUE(saved.wait(5000));
    EXPECT_FALSE(saver.isSaving());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().endsWith("\"-4.5\",\"Expense\""));
    // The listing would also show a temporary file left beside the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("mine.csv")}) << "nothing else written";
    EXPECT_TRUE(saver.savedText().contains(QStringLiteral("mine.csv"))) << saver.savedText().toStdString();
    EXPECT_TRUE(saver.savedText().contains(QDir::toNativeSeparators(folder.path()))) << saver.savedText().toStdString();

    // A folder that does not exist: the save fails and says so.
    ASSERT_TRUE(saver.save(QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone/x.csv")))));
    // The missing folder is not noticed by save, which accepted the path; the error arrives
    // through the signal.
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_FALSE(saver.errorText().isEmpty());
    // The confirmation of the first save is gone by now, so the texts never claim both outcomes.
    EXPECT_TRUE(saver.savedText().isEmpty()) << "no confirmation of a failed save";
    // Still the one from the first save.
    EXPECT_EQ(saved.count(), 1);

    // A URL that is not a local file is refused by save itself, with false and no signal to wait
    // for.
    EXPECT_FALSE(saver.save(QUrl(QStringLiteral("https://example.com/x.csv"))));
    EXPECT_FALSE(saver.errorText().isEmpty());
}

// The place may be picked before the whole export has come from the backend: the file is
// written once it comes, and an export that could not be made fails the save with its reason.
TEST(CsvExportTest, APlacePickedBeforeTheExportCameIsWrittenOnceItComes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto coffee = transaction("t1", "Coffee", -4.5);
    TransactionsCsvSaver saver;
    QSignalSpy saved(&saver, &TransactionsCsvSaver::saved);
    QSignalSpy failed(&saver, &TransactionsCsvSaver::failed);
    // Each expect hands out a token for one awaited export. The second call replaces the first,
    // which makes this token stale.
    const std::uint64_t stale = saver.expect(QStringLiteral("transactions-2025-01-31.csv"));
    const std::uint64_t token = saver.expect(QStringLiteral("transactions-2025-01-31.csv"));
    // An awaited export already counts as one, which lets the place be picked now.
    EXPECT_TRUE(saver.hasExport());
    const QString target = folder.filePath(QStringLiteral("early.csv"));
    ASSERT_TRUE(saver.save(QUrl::fromLocalFile(target)));
    // The saver is busy from the moment the place is picked, including the wait for the export.
    EXPECT_TRUE(saver.isSaving());
    // Gives queued work a chance to run; without it the next check could pass merely because a
    // write had not started yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(target)) << "nothing before the export";
    // The save for the newer token must survive this call: it is still waiting when provide comes.
    saver.fail(stale, QStringLiteral("an older export"));
    EXPECT_EQ(failed.count(), 0) << "an older export's outcome is dropped";
    // The matching token releases the waiting save, and the file goes to the path picked earlier.
    saver.provide(token, std::make_shared<TransactionsCsvExport>(std::vector<const records::BudgetTransaction *>{&coffee},
                                                                 TransactionsCsvExport::TagNames{}, kNoon));
    ASSERT_TRUE(saved.wait(5000));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().endsWith("\"-4.5\",\"Expense\""));

    // The same saver takes a second round after a finished save, with a fresh token.
    const std::uint64_t next = saver.expect(QStringLiteral("transactions-2025-01-31.csv"));
    ASSERT_TRUE(saver.save(QUrl::fromLocalFile(folder.filePath(QStringLiteral("late.csv")))));
    saver.fail(next, QStringLiteral("The transactions could not be loaded."));
    // Checked without a wait: fail reports the waiting save as failed before it returns.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(saver.errorText(), QStringLiteral("The transactions could not be loaded."));
    EXPECT_FALSE(saver.isSaving());
    // A failed export leaves no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("late.csv"))));
}

TEST(CsvExportTest, AFailedCommitIsAFailedSave)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The target is a folder: everything can be written but the commit cannot replace it.
    const QString target = folder.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkdir(target));
    // The result is an error text, or nothing when the write succeeded.
    const std::optional<QString> error = writeCsvFile(target, "Date\n");
    ASSERT_TRUE(error.has_value());
    // The folder in the way is left standing.
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The same bytes go through to a free path, so the failure above comes from the target alone.
    EXPECT_FALSE(writeCsvFile(folder.filePath(QStringLiteral("ok.csv")), "Date\n").has_value());
}

} // namespace
} // namespace fenlark::transactions
