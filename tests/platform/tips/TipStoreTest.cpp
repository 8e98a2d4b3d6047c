/*
 * Runs TipStore against a QSettings ini file in a temporary folder. One test reopens the file as a
 * second launch would; the other checks that refused ids are neither displayed nor written.
 */
#include "platform/tips/TipStore.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using fenlark::tips::TipStore;

namespace {

class TipStoreTest : public ::testing::Test
{
protected:
    QString file() const { return dir.filePath(QStringLiteral("tips.ini")); }
    QTemporaryDir dir;
};

TEST_F(TipStoreTest, DismissedTipStaysDismissedAcrossLaunches)
{
    const QString id = QStringLiteral("MonthlySpendingPagerTip");
    {
        // Leaving this scope destroys the QSettings, which writes its pending changes, so the
        // second one finds them in the file.
        QSettings settings(file(), QSettings::IniFormat);
        TipStore tips(settings);
        EXPECT_TRUE(tips.shouldDisplay(id));
        tips.markShown(id);
        EXPECT_TRUE(tips.wasShown(id));
        tips.invalidate(id, TipStore::InvalidationReason::TipClosed);
        EXPECT_FALSE(tips.shouldDisplay(id));
    }
    QSettings settings(file(), QSettings::IniFormat); // the next launch
    TipStore tips(settings);
    EXPECT_TRUE(tips.wasShown(id));
    EXPECT_TRUE(tips.isInvalidated(id));
    EXPECT_FALSE(tips.shouldDisplay(id));
    EXPECT_TRUE(tips.shouldDisplay(QStringLiteral("OtherTip"))); // tips are independent

    tips.reset(id);
    EXPECT_TRUE(tips.shouldDisplay(id));
}

TEST_F(TipStoreTest, RefusesIdsThatAreNotPlainNames)
{
    QSettings settings(file(), QSettings::IniFormat);
    TipStore tips(settings);
    for (const char *bad : {"", "a/b", "../x", "with space", "tips\\x"}) {
        const QString id = QString::fromLatin1(bad);
        EXPECT_FALSE(TipStore::isValidId(id)) << bad;
        tips.invalidate(id, TipStore::InvalidationReason::TipClosed);
        tips.markShown(id);
        EXPECT_FALSE(tips.shouldDisplay(id)) << bad;
    }
    // A slash separates groups in QSettings keys, so an accepted "a/b" would have been stored
    // inside a group; no key at all may remain.
    EXPECT_TRUE(settings.allKeys().isEmpty());
}

} // namespace
