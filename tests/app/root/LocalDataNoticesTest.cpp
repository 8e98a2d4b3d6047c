// What the person hears when reads of the embedded backend meet damaged records, or the check of
// its file finds damage: one toast per new count, one for the damage, in the window that is open,
// or in the next one when none is.
#include "app/LocalDataNotices.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace fenlark::app {
namespace {

TEST(LocalDataNotices, SaysHowManyRecordsCouldNotBeReadOncePerNewCount)
{
    EXPECT_EQ(LocalDataNotices::unreadableRecordsText(1), QStringLiteral("1 record could not be read; the rest of your data is fine."));
    EXPECT_EQ(LocalDataNotices::unreadableRecordsText(3), QStringLiteral("3 records could not be read; the rest of your data is fine."));

    bool windowOpen = false;
    QStringList shown;
    LocalDataNotices notices([&](const QString &message) {
        if (windowOpen)
            shown.append(message);
        return windowOpen;
    });
    // Before a window opens the notice waits for it, and is shown there once.
    notices.unreadableRecordsFound(1);
    EXPECT_TRUE(shown.isEmpty());
    windowOpen = true;
    notices.windowOpened();
    notices.windowOpened();
    EXPECT_EQ(shown, QStringList{LocalDataNotices::unreadableRecordsText(1)});
    // A count already told, or a smaller one, says nothing; a larger one says the whole count.
    notices.unreadableRecordsFound(1);
    notices.unreadableRecordsFound(0);
    notices.unreadableRecordsFound(2);
    EXPECT_EQ(shown, (QStringList{LocalDataNotices::unreadableRecordsText(1), LocalDataNotices::unreadableRecordsText(2)}));
}

TEST(LocalDataNotices, SaysOnceThatTheFilesCheckFoundDamageInTheWindowThatOpens)
{
    bool windowOpen = false;
    QStringList shown;
    LocalDataNotices notices([&](const QString &message) {
        if (windowOpen)
            shown.append(message);
        return windowOpen;
    });
    notices.dataFileDamageFound();
    EXPECT_TRUE(shown.isEmpty());
    windowOpen = true;
    notices.windowOpened();
    notices.dataFileDamageFound();
    notices.windowOpened();
    EXPECT_EQ(shown, QStringList{LocalDataNotices::dataFileDamageText()});
}

} // namespace
} // namespace fenlark::app
