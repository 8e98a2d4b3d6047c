/*
 * Drives a board that holds at most one status per section, first directly and then through a
 * publisher that fills it from property setters. Signal spies count the notifications, so a count
 * also shows that a repeated or ineffective write stayed quiet. The publisher holds back until
 * componentComplete(), after which its setters act on the board. The last test pins the raw names
 * and order of the household stages.
 */
#include "navigation/HouseholdStage.h"
#include "navigation/RailStatusBoard.h"
#include "navigation/RailStatusPublisher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace fenlark::navigation;

namespace {

// PublishesWhenCompleteAndOnChanges rebuilds this value through the publisher's setters, so a
// change to a member here needs the same change there.
const RailStatus kThreeToReview{QStringLiteral("3 to review"), RailStatus::Tone::Warning, std::nullopt, true};

TEST(RailStatusBoard, SetStatusNotifiesOnlyRealChanges)
{
    RailStatusBoard board;
    QSignalSpy changed(&board, &RailStatusBoard::statusesChanged);
    EXPECT_TRUE(board.statuses().isEmpty());

    board.setStatus(std::nullopt, AuthenticatedSection::Review); // nothing to remove
    EXPECT_EQ(changed.count(), 0);

    board.setStatus(kThreeToReview, AuthenticatedSection::Review);
    board.setStatus(kThreeToReview, AuthenticatedSection::Review); // same again
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(board.status(AuthenticatedSection::Review), kThreeToReview);

    // Differs from the stored status by its label alone, so the second signal shows that the
    // comparison includes the label.
    RailStatus labelled = kThreeToReview;
    labelled.label = QStringLiteral("new");
    board.setStatus(labelled, AuthenticatedSection::Review);
    EXPECT_EQ(changed.count(), 2);

    board.setStatus(std::nullopt, AuthenticatedSection::Review);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(board.status(AuthenticatedSection::Review));
}

TEST(RailStatusBoard, AssigningEqualStatusesIsSilent)
{
    RailStatusBoard board;
    board.setStatus(kThreeToReview, AuthenticatedSection::Review);
    QSignalSpy changed(&board, &RailStatusBoard::statusesChanged);
    board.setStatuses({{AuthenticatedSection::Review, kThreeToReview}});
    EXPECT_EQ(changed.count(), 0);
    // The new map replaces the old one instead of merging with it: Review is absent, so it goes,
    // and dropping it while adding Debt costs one signal.
    board.setStatuses({{AuthenticatedSection::Debt, kThreeToReview}});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(board.status(AuthenticatedSection::Review));
}

TEST(RailStatusBoard, StatusForQml)
{
    RailStatusBoard board;
    board.setStatus(RailStatus{QStringLiteral("On track"), RailStatus::Tone::Positive, QStringLiteral("May"), false},
                    AuthenticatedSection::CashFlow);
    const QVariantMap status = board.statusFor(QStringLiteral("cashFlow"));
    EXPECT_EQ(status.value(QStringLiteral("text")).toString(), QStringLiteral("On track"));
    EXPECT_EQ(status.value(QStringLiteral("tone")).toString(), QStringLiteral("positive"));
    EXPECT_EQ(status.value(QStringLiteral("label")).toString(), QStringLiteral("May"));
    // A known section without a status and a name that matches no section both give an empty map.
    EXPECT_TRUE(board.statusFor(QStringLiteral("debt")).isEmpty());
    EXPECT_TRUE(board.statusFor(QStringLiteral("nonsense")).isEmpty());
}

TEST(RailStatusPublisher, PublishesWhenCompleteAndOnChanges)
{
    RailStatusBoard board;
    QSignalSpy changed(&board, &RailStatusBoard::statusesChanged);
    RailStatusPublisher publisher;
    publisher.classBegin();
    publisher.setBoard(&board);
    publisher.setSection(QStringLiteral("review"));
    publisher.setText(QStringLiteral("3 to review"));
    publisher.setTone(RailStatusPublisher::Warning);
    publisher.setFlag(true);
    EXPECT_EQ(changed.count(), 0); // nothing before the page is complete
    publisher.componentComplete();
    EXPECT_EQ(board.status(AuthenticatedSection::Review), kThreeToReview);
    // Five setters ran before completion, yet there is one signal, because the status reached the
    // board as a whole.
    EXPECT_EQ(changed.count(), 1);

    publisher.setHasStatus(false);
    EXPECT_FALSE(board.status(AuthenticatedSection::Review));
}

TEST(RailStatusPublisher, WithoutBoardDoesNothing)
{
    // Taken off the board it had, the publisher no longer writes to it.
    RailStatusBoard board;
    QSignalSpy changed(&board, &RailStatusBoard::statusesChanged);
    RailStatusPublisher publisher;
    publisher.setBoard(&board);
    publisher.setBoard(nullptr);
    publisher.setSection(QStringLiteral("review"));
    publisher.setText(QStringLiteral("x"));
    // Completion and a later text change are both moments when a publisher with a board would
    // write, so both are tried without one.
    publisher.componentComplete();
    publisher.setText(QStringLiteral("y"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(board.statuses().isEmpty());
}

TEST(RailStatusPublisher, LastStatusStaysWhenPublisherGoes)
{
    RailStatusBoard board;
    {
        // The inner scope destroys the publisher while the board is still alive to be inspected.
        RailStatusPublisher publisher;
        publisher.setBoard(&board);
        publisher.setSection(QStringLiteral("debt"));
        publisher.setText(QStringLiteral("Plan ready"));
        publisher.componentComplete();
    }
    // ASSERT ends the test when the status is missing, since the next line dereferences the
    // optional.
    ASSERT_TRUE(board.status(AuthenticatedSection::Debt));
    EXPECT_EQ(board.status(AuthenticatedSection::Debt)->text, QStringLiteral("Plan ready"));
}

TEST(HouseholdStage, RawValuesAndOrder)
{
    QStringList raws;
    for (HouseholdStage stage : allHouseholdStages())
        raws << rawValue(stage);
    EXPECT_EQ(raws, QStringList({"home", "review", "accounts", "plan", "insights"}));
    EXPECT_EQ(householdStageFromRawValue(u"plan"), HouseholdStage::Plan);
    // The lookup is case-sensitive: "Plan" fails although "plan" is a stage.
    for (const char *bad : {"Plan", "", "settings"})
        EXPECT_EQ(householdStageFromRawValue(QString::fromLatin1(bad)), std::nullopt) << bad;
}

} // namespace
