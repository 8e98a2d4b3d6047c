/*
 * Tests saving a shared file through FileShareSheetController, using real files in a temporary
 * folder. The fixture writes a small source file and hands it to the sheet as a URL among its
 * items. The tests then save to various destinations and compare file contents, the error text and
 * the confirmation text. Two tests call the static copyFile directly.
 */
#include "ui/controls/FileShareSheetController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using fenlark::ui::FileShareSheetController;

namespace {

// A file that cannot be opened yields a marker, which keeps it distinct from an existing empty
// file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opening with WriteOnly empties an existing file, and the data is flushed when `file` goes out of
// scope. The fatal assertion needs a void function and leaves only this helper, not the calling
// test.
void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class ShareSheetTest : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body. The source is written before the sheet receives
    // it, with a text placed ahead of the URL so that the file is not simply the first item.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath(QStringLiteral("report.csv"));
        write(source, "Date,Amount\n2024-01-02,12\n");
        sheet.setItems({QStringLiteral("Export"), QUrl::fromLocalFile(source)});
    }

    QTemporaryDir dir;
    QString source;
    FileShareSheetController sheet;
};

TEST_F(ShareSheetTest, TheFirstUrlAmongTheItemsIsTheFile)
{
    EXPECT_TRUE(sheet.hasFile());
    EXPECT_EQ(sheet.fileUrl(), QUrl::fromLocalFile(source));
    // The title comes from the file name, not from the text item "Export".
    EXPECT_EQ(sheet.title(), QStringLiteral("report.csv"));
    EXPECT_EQ(sheet.suggestedSaveUrl().fileName(), QStringLiteral("report.csv"));
}

TEST_F(ShareSheetTest, WithoutAUrlTheSheetIsAnExportWithNoFile)
{
    // A text that looks like an address is still text.
    sheet.setItems({QStringLiteral("file:///tmp/report.csv"), 42});
    EXPECT_FALSE(sheet.hasFile());
    EXPECT_EQ(sheet.title(), QStringLiteral("Export"));
    // Saving without a file must fail with a message, even though the destination is writable.
    EXPECT_FALSE(sheet.saveCopy(QUrl::fromLocalFile(dir.filePath(QStringLiteral("copy.csv")))));
    EXPECT_FALSE(sheet.errorText().isEmpty());
}

TEST_F(ShareSheetTest, SavingOntoAnExistingFileReplacesIt)
{
    const QString destination = dir.filePath(QStringLiteral("saved.csv"));
    // Longer than the new data, so overwriting without truncating would leave a visible tail.
    write(destination, "old contents that are longer than the new ones\n");
    EXPECT_TRUE(sheet.saveCopy(QUrl::fromLocalFile(destination)));
    EXPECT_EQ(contents(destination), contents(source));
    EXPECT_TRUE(sheet.errorText().isEmpty());
}

TEST_F(ShareSheetTest, AFailedSaveIsReportedAndLeavesTheDestinationAlone)
{
    const QString destination = dir.filePath(QStringLiteral("saved.csv"));
    write(destination, "keep me\n");
    // Created after SetUp, so it counts only the signals of the failed save.
    QSignalSpy errors(&sheet, &FileShareSheetController::errorTextChanged);

    // The source is gone by the time the user picks the destination.
    ASSERT_TRUE(QFile::remove(source));
    EXPECT_FALSE(sheet.saveCopy(QUrl::fromLocalFile(destination)));
    EXPECT_EQ(contents(destination), QByteArray("keep me\n"));
    EXPECT_TRUE(sheet.errorText().contains(QStringLiteral("report.csv")));
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(ShareSheetTest, ADestinationThatCannotBeWrittenIsReported)
{
    // Its folder is a file.
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    write(blocker, "x");
    // A path below a regular file cannot be created, whatever permissions the user running the
    // test has.
    EXPECT_FALSE(sheet.saveCopy(QUrl::fromLocalFile(blocker + QStringLiteral("/copy.csv"))));
    EXPECT_FALSE(sheet.errorText().isEmpty());
    EXPECT_EQ(contents(blocker), QByteArray("x"));
}

// On a first run there may be no documents folder: the dialog starts at home, and what the
// dialog hands back (a typed name, a path from home) is saved where it says, as the ledger's
// export saves.
TEST_F(ShareSheetTest, ASaveGoesWhereTheDialogSaysEvenWithoutADocumentsFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray before = qgetenv("HOME");
    // Points the home folder at an empty directory. The guard is declared after `home`, so HOME is
    // restored before that directory is removed, also when the test ends early.
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restore = qScopeGuard([&] { qputenv("HOME", before); });
    EXPECT_EQ(sheet.suggestedSaveUrl(), QUrl::fromLocalFile(home.filePath(QStringLiteral("report.csv"))));

    // The first two destinations have no URL scheme. A bare name lands in the home folder,
    // `<home>/~/from-home.csv` becomes `<home>/from-home.csv`, and a folder receives the source's
    // own name.
    const struct {
        const char *what;
        QUrl destination;
        QString written;
    } cases[] = {
        {"a typed name", QUrl(QStringLiteral("typed.csv")), home.filePath(QStringLiteral("typed.csv"))},
        {"a path from home", QUrl(home.path() + QStringLiteral("/~/from-home.csv")), home.filePath(QStringLiteral("from-home.csv"))},
        {"a picked folder", QUrl::fromLocalFile(home.path()), home.filePath(QStringLiteral("report.csv"))},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(sheet.saveCopy(c.destination)) << c.what << ": " << sheet.errorText().toStdString();
        EXPECT_EQ(contents(c.written), contents(source)) << c.what;
        EXPECT_EQ(sheet.savedText(), QStringLiteral("Saved “%1” in %2.").arg(QFileInfo(c.written).fileName(), home.path()))
            << c.what;
    }
    EXPECT_FALSE(sheet.saveCopy(QUrl(QStringLiteral("https://example.com/x.csv"))));
    // The last pass of the loop left a confirmation behind, so the refused save has to clear it.
    EXPECT_TRUE(sheet.savedText().isEmpty()) << "no confirmation of a refused save";
}

TEST_F(ShareSheetTest, CopyingAFileOntoItselfKeepsItWhole)
{
    // copyFile returns an error if there is one, so an empty optional means success. Opening the
    // destination for writing first would empty the source before it is read.
    EXPECT_FALSE(FileShareSheetController::copyFile(source, source).has_value());
    EXPECT_EQ(contents(source), QByteArray("Date,Amount\n2024-01-02,12\n"));
}

TEST_F(ShareSheetTest, AFolderAsSourceFailsWithoutTouchingTheDestination)
{
    const QString destination = dir.filePath(QStringLiteral("saved.csv"));
    write(destination, "keep me\n");
    // A returned value is the error. The source has to be found unreadable before the destination
    // is replaced.
    EXPECT_TRUE(FileShareSheetController::copyFile(dir.path(), destination).has_value());
    EXPECT_EQ(contents(destination), QByteArray("keep me\n"));
}

} // namespace
