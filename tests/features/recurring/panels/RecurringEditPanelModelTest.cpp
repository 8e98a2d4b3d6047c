// The page's edit panel over fake calls: it opens with the series' values, opens one choice list
// at a time, saves only what changed with one busy flag for save and lifecycle, tells each
// outcome through the page's toaster (also after the panel has gone) and closes on success.
#include "FakeRecurringEditPanelServices.h"

#include "features/recurring/panels/page/RecurringEditPanelModel.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

namespace fenlark::recurring {
namespace {

using testing::FakeRecurringEditPanelServices;
using testing::historyItem;
using testing::rentSeries;
using Calls = std::vector<std::string>;
using Field = RecurringEditPanelModel::Field;
using realtime::ClientError;

// Runs the edit panel's model against services that record each call as a line and hold its reply
// until the test gives one, so no event loop or client is needed. A test opens the panel, edits it
// through its setters, and then looks at three outcomes: the recorded calls, the current toast and
// the count of close requests. Opening always records a history call, which tests that care about
// writes discard first with takeCalls(). The services and the toaster live as long as the fixture,
// so replies and toasts from an earlier panel stay around when another is opened.
struct Toast
{
    std::string title;
    std::string description;
    bool destructive = false;

    bool operator==(const Toast &) const = default;
};

// Lets a failed comparison print both toasts as readable text instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Toast &t)
{
    return out << t.title << " | " << t.description << (t.destructive ? " (destructive)" : "");
}

class RecurringEditPanelModelTest : public ::testing::Test
{
protected:
    // Also replaces a panel that is already open. Testers and spy are dropped first because they
    // watch the old model, which the assignment destroys. The services are not reset: promises of
    // earlier panels stay queued, so after a second open the newest one is at back().
    void open(records::RecurringSeriesItem series = rentSeries())
    {
        testers.clear();
        closes.reset();
        model = std::make_unique<RecurringEditPanelModel>(services, &toaster, std::move(series));
        for (auto *list : {model->kindOptions(), model->cadenceOptions(), model->lifecycleButtons(), model->history()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(list, QAbstractItemModelTester::FailureReportingMode::Fatal));
        closes = std::make_unique<QSignalSpy>(model.get(), &RecurringEditPanelModel::closeRequested);
    }

    // No toast gives nullopt, which differs from a toast without a description; that one gets an
    // empty string.
    std::optional<Toast> toast() const
    {
        const auto &t = toaster.current();
        if (!t)
            return std::nullopt;
        return Toast{t->title.toStdString(), t->description.value_or(QString()).toStdString(), t->destructive};
    }

    // Reads a role row by row through the list's own value(), so one comparison covers values,
    // order and row count.
    std::vector<std::string> column(fenlark::listmodel::KeyedListModel *list, const QByteArray &role) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->value(i, role).toString().toStdString());
        return out;
    }

    FakeRecurringEditPanelServices services;
    // Declared before the model, as the services are, so both outlive the panel that refers to
    // them.
    shell::SettingsToaster toaster;
    std::unique_ptr<RecurringEditPanelModel> model;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    // Counts the close requests of the current panel only; open() makes a new one each time.
    std::unique_ptr<QSignalSpy> closes;
};

TEST_F(RecurringEditPanelModelTest, OpensWithTheSeriesValuesAndLoadsItsHistory)
{
    auto series = rentSeries();
    // An amount with one decimal shows that the field pads to two: 9.5 opens as "9.50".
    series.expectedAmount = 9.5;
    series.lifecycle = records::Text("paused");
    open(series);
    EXPECT_EQ(model->name(), QStringLiteral("Rent"));
    EXPECT_EQ(model->kindLabel(), QStringLiteral("Bill"));
    EXPECT_EQ(model->kindIcon(), QStringLiteral("receipt-text"));
    EXPECT_EQ(model->cadenceLabel(), QStringLiteral("Monthly"));
    EXPECT_EQ(model->amountText(), QStringLiteral("9.50"));
    EXPECT_EQ(model->amountDisplayText(), QStringLiteral("$9.50"));
    EXPECT_EQ(model->dayText(), QStringLiteral("1"));
    EXPECT_TRUE(model->showsDayEditor());
    // Bill is the second of five kinds, so exactly the second flag is set.
    EXPECT_EQ(column(model->kindOptions(), "isSelected"), (std::vector<std::string>{"false", "true", "false", "false", "false"}));
    // The buttons depend on the lifecycle: a paused series is offered resuming in place of
    // pausing.
    EXPECT_EQ(column(model->lifecycleButtons(), "title"), (std::vector<std::string>{"Resume tracking", "Archive"}));
    EXPECT_EQ(services.takeCalls(), Calls{"history s1"});
    EXPECT_EQ(model->historyState(), RecurringEditPanelModel::HistoryState::Loading);
    EXPECT_EQ(model->historyCountText(), QString()) << "no count before the history loads";
}

TEST_F(RecurringEditPanelModelTest, HistoryShowsItsRowsOrReadsAsEmptyWhenItFails)
{
    open();
    // Only one panel has been opened so far, so the front promise is its history request.
    services.histories.front().succeed({historyItem("t1", "2025-03-01", -1200), historyItem("t2", "2025-02-01", -1200),
                                        historyItem("t3", "2025-01-01", -1150)});
    EXPECT_EQ(model->historyState(), RecurringEditPanelModel::HistoryState::Loaded);
    EXPECT_EQ(model->historyCountText(), QStringLiteral("3 linked"));
    // The divider is drawn above a row, so the first one has none.
    EXPECT_EQ(column(model->history(), "showsDivider"), (std::vector<std::string>{"false", "true", "true"}));
    EXPECT_EQ(column(model->history(), "subtitle").front(), "Mar 1, 2025 · Everyday Checking");

    open();
    // back() is the second panel's request; the front one has already been answered. A failed
    // history reads as empty with "0 linked", not as an error.
    services.histories.back().fail(ClientError::serverError("boom"));
    EXPECT_EQ(model->historyState(), RecurringEditPanelModel::HistoryState::Empty);
    EXPECT_EQ(model->historyCountText(), QStringLiteral("0 linked"));
    EXPECT_FALSE(toast()) << "no toast for the history";
}

TEST_F(RecurringEditPanelModelTest, OneChoiceListOpensAtATimeAndAChoiceClosesIt)
{
    auto series = rentSeries();
    // A kind outside the five options: the label shows the raw word, the icon falls back to
    // "repeat", and no option is marked.
    series.kind = "loan";
    open(series);
    EXPECT_EQ(model->kindLabel(), QStringLiteral("loan"));
    EXPECT_EQ(model->kindIcon(), QStringLiteral("repeat"));
    EXPECT_EQ(column(model->kindOptions(), "isSelected"), std::vector<std::string>(5, "false")) << "no option is chosen";

    model->toggle(Field::Kind);
    EXPECT_EQ(model->expanded(), Field::Kind);
    model->toggle(Field::Cadence);
    EXPECT_EQ(model->expanded(), Field::Cadence) << "opening one closes the other";
    // Toggling the open field closes it, where toggling another one moves the opening there.
    model->toggle(Field::Cadence);
    EXPECT_EQ(model->expanded(), Field::None);

    model->toggle(Field::Cadence);
    model->choose(Field::Cadence, QStringLiteral("weekly"));
    EXPECT_EQ(model->expanded(), Field::None);
    EXPECT_EQ(model->cadenceLabel(), QStringLiteral("Weekly"));
    EXPECT_FALSE(model->showsDayEditor()) << "only monthly has a day";
    EXPECT_EQ(column(model->cadenceOptions(), "isSelected")[0], "true");
    // A choice also counts when its list is not open, and it replaces the unknown kind.
    model->choose(Field::Kind, QStringLiteral("bill"));
    EXPECT_EQ(column(model->kindOptions(), "isSelected")[1], "true");
}

TEST_F(RecurringEditPanelModelTest, NamesAreCutToEightyCharacters)
{
    open();
    QSignalSpy names(model.get(), &RecurringEditPanelModel::nameChanged);
    const QString long100 = QString(100, u'x');
    model->setName(long100);
    EXPECT_EQ(model->name(), QString(80, u'x'));
    // The name is already the 80 characters the cut yields, so the value does not change here. The
    // signal must still fire, or a text field would go on showing the 100 characters typed into
    // it.
    model->setName(long100);
    EXPECT_EQ(names.count(), 2) << "the field is given the cut name back each time";
}

TEST_F(RecurringEditPanelModelTest, RefusalsToastAndSendNothing)
{
    // The last row shows that the day is checked even when the cadence is weekly and its editor is
    // hidden; an invalid day is refused and not silently dropped.
    const struct
    {
        const char *what;
        std::function<void(RecurringEditPanelModel &)> edit;
        const char *message;
    } cases[] = {
        {"blank name", [](auto &m) { m.setName(QStringLiteral("  \n")); }, "Enter a name"},
        {"amount of letters", [](auto &m) { m.setAmountText(QStringLiteral("abc")); }, "Enter an amount greater than zero"},
        {"day out of range", [](auto &m) { m.setDayText(QStringLiteral("32")); }, "Day of month must be 1–31"},
        {"day out of range while weekly",
         [](auto &m) {
             m.choose(Field::Cadence, QStringLiteral("weekly"));
             m.setDayText(QStringLiteral("0"));
         },
         "Day of month must be 1–31"},
    };
    for (const auto &c : cases) {
        open();
        // Drops the history call made by opening, so that an empty list afterwards means no write
        // was sent.
        services.takeCalls();
        c.edit(*model);
        model->save();
        EXPECT_EQ(toast(), (Toast{c.message, "", true})) << c.what;
        EXPECT_EQ(services.takeCalls(), Calls{}) << c.what;
        EXPECT_FALSE(model->isSaving()) << c.what;
        EXPECT_EQ(closes->count(), 0) << c.what;
    }
}

TEST_F(RecurringEditPanelModelTest, NothingChangedClosesWithoutACallOrAToast)
{
    auto series = rentSeries();
    // The stored value and the shown one differ on purpose. Typing "20" equals the shown 20.00 but
    // not 19.999, so a comparison with the stored number would send an update nobody asked for.
    series.expectedAmount = 19.999; // opens as 20.00
    open(series);
    services.takeCalls();
    model->setAmountText(QStringLiteral("20"));
    // Committing rewrites the typed "20" in the two-decimal form, which by itself must not count
    // as an edit.
    model->commitAmount();
    EXPECT_EQ(model->amountText(), QStringLiteral("20.00"));
    model->save();
    EXPECT_EQ(services.takeCalls(), Calls{});
    EXPECT_EQ(closes->count(), 1);
    EXPECT_FALSE(toast());
}

TEST_F(RecurringEditPanelModelTest, ASaveSendsTheChangesAndClosesOnSuccess)
{
    open();
    services.takeCalls();
    // The comma is read as the decimal separator: "1250,50" becomes 1250.5, not 125050.
    model->setAmountText(QStringLiteral("1250,50"));
    model->save();
    EXPECT_EQ(services.takeCalls(), Calls{R"(update {"seriesId":"s1","expectedAmount":1250.5})"});
    EXPECT_TRUE(model->isSaving());

    model->save();
    // Save and lifecycle share one busy flag, so neither can start while the first write is
    // unanswered.
    model->setLifecycle(QStringLiteral("paused"));
    EXPECT_EQ(services.takeCalls(), Calls{}) << "one write at a time";

    services.writes.front().succeed("null");
    EXPECT_EQ(toast(), (Toast{"Series updated", "", false}));
    EXPECT_EQ(closes->count(), 1);
    EXPECT_FALSE(model->isSaving());
}

TEST_F(RecurringEditPanelModelTest, AFailedSaveToastsItsTextAndStaysOpen)
{
    // The server's own text is shown when there is one, and an empty one gets the general advice.
    // For a function error the toast carries the plain message, without the "Uncaught Error:"
    // prefix.
    const struct
    {
        ClientError error;
        const char *description;
    } cases[] = {
        {ClientError::serverError("The server is down for maintenance."), "The server is down for maintenance."},
        {ClientError::serverError(""), "Please try again."},
        {ClientError::functionError("Uncaught Error: A name is 1 to 80 characters.",
                                    R"({"code":"INVALID_NAME","message":"A name is 1 to 80 characters."})"),
         "A name is 1 to 80 characters."},
    };
    for (const auto &c : cases) {
        open();
        model->setName(QStringLiteral("Flat rent"));
        model->save();
        // Each case adds a write and the answered ones stay in the queue, so the current one is
        // the last.
        services.writes.back().fail(c.error);
        EXPECT_EQ(toast(), (Toast{"Couldn't save", c.description, true})) << c.description;
        EXPECT_EQ(closes->count(), 0);
        EXPECT_FALSE(model->isSaving());
        EXPECT_EQ(model->name(), QStringLiteral("Flat rent")) << "the user's values stay";
    }
}

TEST_F(RecurringEditPanelModelTest, LifecycleButtonsSendAtOnceAndClose)
{
    // An absent lifecycle stands for a running series. Leaving the archive sends "active" and is
    // announced as resumed, the same as leaving a pause.
    const struct
    {
        std::optional<const char *> lifecycle;
        const char *sent;
        const char *toastTitle;
    } cases[] = {
        {std::nullopt, "paused", "Series paused"},
        {"paused", "active", "Series resumed"},
        {"archived", "active", "Series resumed"},
        {std::nullopt, "archived", "Series archived"},
    };
    for (const auto &c : cases) {
        auto series = rentSeries();
        if (c.lifecycle)
            series.lifecycle = records::Text(*c.lifecycle);
        open(series);
        services.takeCalls();
        // A pending edit is put in place to show that a lifecycle button sends only the lifecycle:
        // the new name is neither sent along nor does it hold up the change or the close.
        model->setName(QStringLiteral("Unsaved edit"));
        model->setLifecycle(QString::fromLatin1(c.sent));
        EXPECT_EQ(services.takeCalls(), Calls{std::string("lifecycle s1 ") + c.sent}) << "the edits are not sent";
        EXPECT_TRUE(model->isSaving());
        model->save();
        EXPECT_EQ(services.takeCalls(), Calls{}) << "save waits for the lifecycle change";
        services.writes.back().succeed("null");
        EXPECT_EQ(toast(), (Toast{c.toastTitle, "", false}));
        EXPECT_EQ(closes->count(), 1);
        EXPECT_FALSE(model->isSaving());
    }

    open();
    model->setLifecycle(QStringLiteral("archived"));
    // A failure keeps the panel open and frees the busy flag, so the button can be pressed again.
    services.writes.back().fail(ClientError::serverError(""));
    EXPECT_EQ(toast(), (Toast{"Could not update series", "Please try again.", true}));
    EXPECT_EQ(closes->count(), 0);
    EXPECT_FALSE(model->isSaving());
}

TEST_F(RecurringEditPanelModelTest, AWriteOutlivesItsPanelAndStillToasts)
{
    open();
    // Rent is due on the 1st, so 15 is a change and the save makes a call.
    model->setDayText(QStringLiteral("15"));
    model->save();
    // The testers go before the model because they watch lists that belong to it.
    testers.clear();
    model.reset();
    // Answered when no panel exists. The reply's handler may use the toaster, which the fixture
    // owns, but nothing of the destroyed model.
    services.writes.back().fail(ClientError::serverError("Offline"));
    EXPECT_EQ(toast(), (Toast{"Couldn't save", "Offline", true}));

    // The same again for a lifecycle change and for success, so both kinds of write and both
    // outcomes are seen to survive their panel.
    open();
    model->setLifecycle(QStringLiteral("paused"));
    testers.clear();
    model.reset();
    services.writes.back().succeed("null");
    EXPECT_EQ(toast(), (Toast{"Series paused", "", false}));
}

} // namespace
} // namespace fenlark::recurring
