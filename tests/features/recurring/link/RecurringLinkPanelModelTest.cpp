// The page's link panel over a live store on a fake client: its candidates follow the list, the
// search shows from seven on, the empty texts, the choice by row and arrow key, and the merge
// with its toasts, its single call and its end when the panel has gone.
#include "LinkFixtures.h"

#include "features/recurring/link/page/RecurringLinkPanelModel.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace fenlark::recurring::testing {
namespace {


// Drives the link panel's model from the outside: the test sends the series list, chooses and
// links on the panel, then answers the merge call and reads the toast. This struct adds a toaster
// and model testers to the live store. Tests with one panel inherit it through the fixture, while
// table tests build a fresh one per case so that calls and toasts start from nothing. A request
// has to be pumped before the fake client shows it and can be given a reply.
struct LinkPanel : LiveSeries
{
    // The source is decoded from its own JSON and handed to the panel directly, so it need not be
    // in the store's list. A tester is attached to the choices before the caller gets the panel,
    // so a model that breaks Qt's rules on a later change aborts the test at once.
    std::unique_ptr<RecurringLinkPanelModel> open(const std::string &sourceJson = linkSeries("src", "Gym"))
    {
        auto panel = std::make_unique<RecurringLinkPanelModel>(store, decodedSeries(sourceJson), &toaster);
        testers.push_back(std::make_unique<QAbstractItemModelTester>(panel->choices(),
                                                                     QAbstractItemModelTester::FailureReportingMode::Fatal));
        return panel;
    }

    // Flattens the current toast to "title | description", with "! " in front of a destructive
    // one. No toast gives an empty string, and a missing description leaves nothing after the bar.
    std::string toast() const
    {
        const auto &t = toaster.current();
        return t ? (t->destructive ? "! " : "") + t->title.toStdString() + " | " + t->description.value_or(QString()).toStdString()
                 : "";
    }

    // Belongs to the harness and not to the panel, so a toast can be read after its panel has been
    // destroyed.
    shell::SettingsToaster toaster;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

class RecurringLinkPanelModelTest : public ::testing::Test, protected LinkPanel
{
};

TEST_F(RecurringLinkPanelModelTest, CandidatesFollowTheLiveListAndTheSearchShowsFromSeven)
{
    // The store has started but no list has come, which the panel shows the same way as having no
    // candidates.
    auto panel = open();
    EXPECT_EQ(panel->listState(), RecurringLinkPanelModel::ListState::NoCandidates) << "no list yet";

    // Of four series two remain: "src" is the source itself and "i" is income. "city gym" comes
    // before "Rent" because case is ignored; by byte value the capital R would come first.
    list({linkSeries("src", "Gym"), linkSeries("b", "Rent"), linkSeries("a", "city gym"), linkSeries("i", "Pay", "inflow")});
    EXPECT_EQ(column(*panel->choices(), "name"), (std::vector<std::string>{"city gym", "Rent"}));
    EXPECT_EQ(column(*panel->choices(), "detail"), (std::vector<std::string>{"Monthly · $15.49", "Monthly · $15.49"}));
    EXPECT_FALSE(panel->showsSearch());

    // Two longer lists follow, yet the signal is counted once: it goes with the search field
    // appearing and not with every new list.
    QSignalSpy searchShown(panel.get(), &RecurringLinkPanelModel::candidatesChanged);
    std::vector<std::string> seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back(linkSeries("s" + std::to_string(i), "Series " + std::to_string(i)));
    // The array is joined by hand because list() takes an initializer_list, which a vector cannot
    // supply.
    send(kList, "[" + seven[0] + "," + seven[1] + "," + seven[2] + "," + seven[3] + "," + seven[4] + "," + seven[5] + "]");
    EXPECT_FALSE(panel->showsSearch()) << "six";
    send(kList, "[" + seven[0] + "," + seven[1] + "," + seven[2] + "," + seven[3] + "," + seven[4] + "," + seven[5] + ","
                    + seven[6] + "]");
    EXPECT_TRUE(panel->showsSearch()) << "seven";
    EXPECT_EQ(searchShown.count(), 1);

    panel->setQuery(QStringLiteral("series 3"));
    EXPECT_EQ(column(*panel->choices(), "seriesId"), std::vector<std::string>{"s3"});
    // Two candidates are too few for the search field, but the query set earlier still applies: s2
    // is a candidate and stays hidden.
    send(kList, "[" + seven[2] + "," + seven[3] + "]");
    EXPECT_FALSE(panel->showsSearch());
    EXPECT_EQ(column(*panel->choices(), "seriesId"), std::vector<std::string>{"s3"}) << "the query still filters";
}

TEST_F(RecurringLinkPanelModelTest, EmptyTextsSayWhyNothingIsListed)
{
    // Only the exact word "inflow" reads as income. An empty direction or another spelling falls
    // to the spending text.
    const struct
    {
        const char *direction;
        const char *text;
    } none[] = {
        {"inflow", "No other tracked income series to link to yet."},
        {"outflow", "No other tracked spending series to link to yet."},
        {"", "No other tracked spending series to link to yet."},
        {"Inflow", "No other tracked spending series to link to yet."},
    };
    // No list has been sent at this point, so every panel opened here is without candidates and
    // shows its empty text.
    for (const auto &c : none) {
        auto panel = open(linkSeries("src", "Gym", c.direction));
        EXPECT_EQ(panel->emptyText().toStdString(), c.text) << c.direction;
    }

    list({linkSeries("a", "Rent")});
    auto panel = open();
    EXPECT_EQ(panel->listState(), RecurringLinkPanelModel::ListState::Choices);
    EXPECT_TRUE(panel->emptyText().isEmpty());
    panel->setQuery(QStringLiteral("   "));
    EXPECT_EQ(panel->choices()->rowCount(), 1) << "a blank query filters nothing";
    // The spy starts after the blank query, so it counts just the change from one shown row to
    // none.
    QSignalSpy shown(panel.get(), &RecurringLinkPanelModel::shownChanged);
    // The text quotes the query without its outer blanks but with its capital N, so the folding
    // used for matching does not reach the display.
    panel->setQuery(QStringLiteral("  Netflix \n"));
    EXPECT_EQ(panel->listState(), RecurringLinkPanelModel::ListState::NoMatch);
    EXPECT_EQ(panel->emptyText().toStdString(), "No series match “Netflix”.") << "trimmed, as typed";
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(RecurringLinkPanelModelTest, TheChosenTargetNamesTheButtonAlsoWhileTheSearchHidesIt)
{
    list({linkSeries("a", "Apple TV"), linkSeries("b", "Bakery"), linkSeries("c", "Cinema")});
    auto panel = open();
    EXPECT_EQ(panel->primaryTitle().toStdString(), "Link series");
    EXPECT_TRUE(panel->isPrimaryDisabled());
    panel->link();
    EXPECT_FALSE(h.call(kMerge)) << "never without a target";

    // With nothing chosen, a step down lands on the first row, Apple TV.
    EXPECT_TRUE(panel->moveSelection(+1));
    EXPECT_EQ(column(*panel->choices(), "isSelected"), (std::vector<std::string>{"true", "false", "false"}));
    // Choosing the same row twice leaves it chosen; a choice is not a toggle.
    panel->choose(QStringLiteral("b"));
    panel->choose(QStringLiteral("b"));
    EXPECT_EQ(panel->primaryTitle().toStdString(), "Link to Bakery");
    EXPECT_FALSE(panel->isPrimaryDisabled());

    panel->setQuery(QStringLiteral("tv"));
    EXPECT_EQ(panel->primaryTitle().toStdString(), "Link to Bakery") << "hidden but still chosen";
    // All three names contain an "e", so every row is shown again and b has a above it.
    panel->setQuery(QStringLiteral("e"));
    EXPECT_TRUE(panel->moveSelection(-1));
    EXPECT_EQ(panel->targetId(), std::optional<std::string>("a")) << "b is shown: up from it is a";
    panel->setQuery(QStringLiteral("zzz"));
    EXPECT_FALSE(panel->moveSelection(+1)) << "no rows: the key is not handled";

    panel->choose(QStringLiteral("b"));
    // The target is held against the candidates and not against the shown rows: a search that
    // hides it keeps it, a list without it drops it and disables the button.
    send(kList, listJson({linkSeries("a", "Apple TV")}));
    EXPECT_EQ(panel->primaryTitle().toStdString(), "Link series") << "the target left the list";
    EXPECT_TRUE(panel->isPrimaryDisabled());
}

TEST_F(RecurringLinkPanelModelTest, ALinkToastsWhatMovedAndClosesThePanel)
{
    // Only 1 takes the singular, 0 takes the plural, and 1234 is written without a thousands
    // separator.
    const struct
    {
        int moved;
        const char *description;
    } cases[] = {
        {0, "0 transactions moved. Future matches will join it automatically."},
        {1, "1 transaction moved. Future matches will join it automatically."},
        {2, "2 transactions moved. Future matches will join it automatically."},
        {1234, "1234 transactions moved. Future matches will join it automatically."},
    };
    for (const auto &c : cases) {
        // A harness per case keeps the count of merge calls at one and rules out a toast left over
        // from the case before.
        LinkPanel p;
        p.list({linkSeries("src", "Gym"), linkSeries("t", "Gym Membership")});
        auto panel = p.open();
        QSignalSpy closes(panel.get(), &RecurringLinkPanelModel::closeRequested);
        panel->choose(QStringLiteral("t"));
        panel->link();
        // This press comes before the first request is pumped, so the guard must already hold from
        // the moment link() is called, not from when the request goes out.
        panel->link();
        EXPECT_TRUE(panel->isLinking());
        p.pump();
        ASSERT_TRUE(p.h.call(kMerge));
        EXPECT_EQ(p.h.call(kMerge)->args, R"({"sourceSeriesId":"src","targetSeriesId":"t"})");
        EXPECT_EQ(p.calls(kMerge), 1u) << "a second press while linking sends nothing";
        // A choice made during the merge must not alter its outcome: the toast still names Gym
        // Membership, the target that was sent.
        panel->choose(QStringLiteral("src"));
        p.reply(kMerge, R"({"movedCount":)" + std::to_string(c.moved) + "}");
        EXPECT_EQ(p.toast(), std::string("Linked to Gym Membership | ") + c.description);
        EXPECT_EQ(closes.count(), 1);
        EXPECT_FALSE(panel->isLinking());
    }
}

TEST_F(RecurringLinkPanelModelTest, AFailedLinkToastsItsTextAndKeepsThePanelAsItWas)
{
    const struct
    {
        // The failure is given as a function of the harness because each case answers the call of
        // its own fake client. FORBIDDEN is shown with the app's own sentence instead of the
        // server's, a thrown error loses its "Uncaught Error:" prefix and its stack line, and an
        // empty text falls back to a general one.
        const char *name;
        std::function<void(LinkPanel &)> fail;
        const char *toast;
    } cases[] = {
        {"a refusal", [](LinkPanel &p) { p.refuseWith(kMerge, "FORBIDDEN", "Viewers can't merge series."); },
         "! Couldn't link recurring series | Your role can't change this household."},
        {"a thrown error", [](LinkPanel &p) { p.refuse(kMerge, "Uncaught Error: Target series not found\n  at merge"); },
         "! Couldn't link recurring series | Target series not found"},
        {"no description", [](LinkPanel &p) { p.refuse(kMerge, ""); },
         "! Couldn't link recurring series | Please try again."},
    };
    for (const auto &c : cases) {
        LinkPanel p;
        p.list({linkSeries("a", "Apple TV"), linkSeries("b", "Bakery")});
        auto panel = p.open();
        QSignalSpy closes(panel.get(), &RecurringLinkPanelModel::closeRequested);
        // The query and the choice are both set before the merge so that the checks after the
        // failure can show that neither was cleared. The person can press the button again without
        // picking anew.
        panel->setQuery(QStringLiteral("bak"));
        panel->choose(QStringLiteral("b"));
        panel->link();
        p.pump();
        c.fail(p);
        EXPECT_EQ(p.toast(), c.toast) << c.name;
        EXPECT_EQ(closes.count(), 0) << c.name;
        EXPECT_FALSE(panel->isLinking()) << c.name;
        EXPECT_EQ(panel->query().toStdString(), "bak") << c.name;
        EXPECT_EQ(panel->primaryTitle().toStdString(), "Link to Bakery") << c.name;
    }
}

TEST_F(RecurringLinkPanelModelTest, AMergeRunsOnWhenThePanelGoes)
{
    list({linkSeries("a", "Apple TV")});
    auto panel = open();
    panel->choose(QStringLiteral("a"));
    panel->link();
    // The request has to be out before the panel is destroyed, since this is about a merge already
    // in flight.
    pump();
    panel.reset();
    // The reply arrives with no panel left. The toast still names Apple TV, so the completion must
    // hold the name and the toaster itself and must not reach back into the panel.
    reply(kMerge, R"({"movedCount":3})");
    EXPECT_EQ(toast(), "Linked to Apple TV | 3 transactions moved. Future matches will join it automatically.");
}

TEST_F(RecurringLinkPanelModelTest, TextsNameTheSource)
{
    // The name serves twice, first as a candidate and then as the source. A negative amount is
    // shown in parentheses, 0.004 rounds to $0.00, and markup in a name passes through unescaped.
    const struct
    {
        const char *name;
        const char *amount;
        const char *detail;
        const char *subtitle;
    } cases[] = {
        {"Gym", "-42.5", "Monthly · ($42.50)", "Move Gym into the series it belongs to."},
        {"<b>A&B</b>", "0.004", "Monthly · $0.00", "Move <b>A&B</b> into the series it belongs to."},
    };
    for (const auto &c : cases) {
        LinkPanel p;
        p.list({linkSeries("t", c.name, "outflow", "confirmed", "", c.amount)});
        auto panel = p.open();
        EXPECT_EQ(column(*panel->choices(), "detail"), std::vector<std::string>{c.detail});
        // A second panel on the same store, now with the tested name on the source, because
        // subtitle and explanation speak of the series that moves.
        auto self = p.open(linkSeries("src", c.name));
        EXPECT_EQ(self->subtitle().toStdString(), c.subtitle) << "plain text, shown as such";
        EXPECT_EQ(self->explanation().toStdString(),
                  std::string("Its transactions move into the series you pick, and future ones that look like it join "
                              "that series automatically. ")
                      + c.name + " then stops being tracked on its own.");
    }
}

} // namespace
} // namespace fenlark::recurring::testing
