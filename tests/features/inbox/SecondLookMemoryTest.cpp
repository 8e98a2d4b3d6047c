// The second-look items the user kept, per household, in a settings file of the test's own.
#include "features/inbox/rules/SecondLookMemory.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

// Each test gets a settings file in its own temporary folder, so nothing is read from or written
// to the user's settings.
class SecondLookMemoryTest : public ::testing::Test
{
protected:
    // Reads the stored list itself and not the returned set, so that the tests can check the order
    // of the ids.
    QStringList stored(const QString &scope) const { return settings->value(secondLookKeptKey(scope)).toStringList(); }

    // Declared before the settings on purpose: members are destroyed in reverse, so the settings
    // object is closed while its folder still exists.
    QTemporaryDir folder;
    std::unique_ptr<QSettings> settings = std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
};

TEST_F(SecondLookMemoryTest, TheScopeIsTheActiveHouseholdElseDefault)
{
    EXPECT_EQ(secondLookScope(QStringLiteral("org_1")), "org_1");
    EXPECT_EQ(secondLookScope(std::nullopt), "default");
    // A household that is present but empty counts as none, so it cannot make a key with an empty
    // scope.
    EXPECT_EQ(secondLookScope(QString()), "default");
    EXPECT_EQ(secondLookKeptKey("default"), "fl.review.secondLook.kept:default");
}

TEST_F(SecondLookMemoryTest, KeptIdsAreAppendedOnceAndReadBackAfterARestart)
{
    EXPECT_TRUE(secondLookKeptIds(*settings, "org_1").empty());
    EXPECT_EQ(rememberSecondLookKept(*settings, "charge:t1", "org_1"), (IdSet{"charge:t1"}));
    rememberSecondLookKept(*settings, "series:s1", "org_1");
    EXPECT_EQ(rememberSecondLookKept(*settings, "charge:t1", "org_1"), (IdSet{"charge:t1", "series:s1"}));
    EXPECT_EQ(stored("org_1"), (QStringList{"charge:t1", "series:s1"})) << "an id kept again keeps its place";
    EXPECT_TRUE(secondLookKeptIds(*settings, "org_2").empty()) << "households never mix";

    // Writes the file out and opens the same path with a new object, which stands for a restart of
    // the app.
    settings->sync();
    settings = std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(secondLookKeptIds(*settings, "org_1"), (IdSet{"charge:t1", "series:s1"}));
}

TEST_F(SecondLookMemoryTest, OnlyTheNewestTwoHundredStay)
{
    // Fills the list exactly to its limit, starting at charge:t0. The next id goes over it by one,
    // so charge:t0 alone must go and charge:t1 must stay.
    for (int i = 0; i < kMostKept; ++i)
        rememberSecondLookKept(*settings, "charge:t" + std::to_string(i), "default");
    EXPECT_EQ(stored("default").size(), kMostKept);
    const IdSet kept = rememberSecondLookKept(*settings, "charge:new", "default");
    EXPECT_EQ(kept.size(), std::size_t(kMostKept));
    EXPECT_FALSE(kept.count("charge:t0")) << "the oldest dropped out";
    EXPECT_TRUE(kept.count("charge:t1"));
    EXPECT_EQ(stored("default").back(), "charge:new");
}

TEST_F(SecondLookMemoryTest, AValueThatIsNoTextListReadsAsNone)
{
    // A settings file keeps a one-entry list as its text.
    rememberSecondLookKept(*settings, "charge:only", "org_1");
    settings->sync();
    settings = std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(secondLookKeptIds(*settings, "org_1"), (IdSet{"charge:only"}));

    // A number is no list of ids, and reading it gives an empty set instead of an error.
    settings->setValue(secondLookKeptKey("org_2"), 42);
    EXPECT_TRUE(secondLookKeptIds(*settings, "org_2").empty());
    // One entry that is not text rejects the whole list. QVariant would convert the 7 to text by
    // itself, so the entries' types have to be checked to get this result.
    settings->setValue(secondLookKeptKey("org_3"), QVariantList{QStringLiteral("charge:a"), 7});
    EXPECT_TRUE(secondLookKeptIds(*settings, "org_3").empty());
    EXPECT_EQ(rememberSecondLookKept(*settings, "charge:b", "org_2"), (IdSet{"charge:b"})) << "it is replaced on the next keep";
}

} // namespace
} // namespace fenlark::inbox::testing
