#include "ui/controls/SaveDestination.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace fenlark::ui {
namespace {

// Whatever the save dialog hands over for a place on this computer is a file to write: a picked
// file, a picked folder (the export's name in it), a name or a path typed after the dialog's
// folder, a path from home.
TEST(SaveDestinationTest, ThePickedOrTypedDestinationIsALocalFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path(), name = QStringLiteral("transactions-2025-01-31.csv");
    ASSERT_TRUE(QDir(base).mkdir(QStringLiteral("sub")));
    const QString home = QDir::homePath();
    const struct {
        const char *what;
        QUrl destination;
        std::optional<QString> expected;
    } cases[] = {
        {"a picked file", QUrl::fromLocalFile(base + "/mine.csv"), base + "/mine.csv"},
        {"a picked folder", QUrl::fromLocalFile(base + "/sub"), base + "/sub/" + name},
        {"a name typed in the folder", QUrl(base + "/sub/mine.csv"), base + "/sub/mine.csv"},
        {"a path typed after the folder", QUrl(base + "/sub/" + base + "/mine.csv"), base + "/mine.csv"},
        {"a home path typed after the folder", QUrl(base + "/sub/~/mine.csv"), home + "/mine.csv"},
        {"a relative name", QUrl(QStringLiteral("mine.csv")), base + "/mine.csv"},
        {"nothing", QUrl(), std::nullopt},
        {"a web address", QUrl(QStringLiteral("https://example.com/x.csv")), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SaveDestination::pathOf(c.destination, name, base), c.expected) << c.what;
}

// The dialog opens in a folder that exists: the documents folder, else home.
TEST(SaveDestinationTest, TheSuggestedFolderExists)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray before = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString withoutDocuments = SaveDestination::suggestedFolder();
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString withDocuments = SaveDestination::suggestedFolder();
    qputenv("HOME", before);
    EXPECT_EQ(withoutDocuments, home.path());
    EXPECT_EQ(withDocuments, home.path() + QStringLiteral("/Documents"));
}

} // namespace
} // namespace fenlark::ui
