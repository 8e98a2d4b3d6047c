// The values section, the value history card and the record form over a real values store on a
// fake backend: what they list as the store changes, how a deletion goes from request to the
// store's answer, and how a save ends.
#include "AccountValuesFixture.h"

#include "features/accounts/values/page/AccountValueCardModel.h"
#include "features/accounts/values/page/AccountValueSectionModel.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "platform/listmodel/KeyedListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::accounts::testing::values {
namespace {

const char *kDelete = "accountValues:deleteAccountValue";
const char *kRecord = "accountValues:recordAccountValue";

// Reads one role from each row the list currently shows, top to bottom. Booleans turn into "true"
// and "false", which is why the tests compare flags as strings. Rows hidden by a collapsed list
// are not included.
QStringList column(const listmodel::KeyedListModel &rows, const char *role)
{
    QStringList out;
    for (int i = 0; i < rows.count(); ++i)
        out << rows.value(i, role).toString();
    return out;
}

// Takes one section through growing, shrinking and empty lists. Six values fit without a toggle,
// and the seventh brings it in.
TEST(AccountValueSectionModel, FollowsTheStoreAndCollapsesAtSixRows)
{
    AccountValuesFixture d;
    AccountValueSectionModel section(&d.store, AccountValuesFixture::account("Asset"));
    // Fatal stops the run at the first inconsistent row signal, so a faulty insert or removal
    // shows up where it happens and not in a later expectation.
    QAbstractItemModelTester tester(section.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(section.values().state, AccountValueSectionModel::State::Loading);

    d.send(AccountValuesFixture::valuesOf({6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(section.values().state, AccountValueSectionModel::State::Shown);
    EXPECT_EQ(section.rows()->count(), 6);
    EXPECT_FALSE(section.values().list.showsShowAll);
    // The spy starts after the six values have arrived, so it counts only what the repeated signal
    // below causes. The section has to compare the new list with the old one and stay silent when
    // they are equal.
    QSignalSpy told(&section, &ui::SectionObject::changed);
    Q_EMIT d.store.valuesChanged();
    EXPECT_EQ(told.count(), 0) << "the same list tells the view nothing";

    d.send(AccountValuesFixture::valuesOf({7, 6, 5, 4, 3, 2, 1}));
    // Still six rows although seven values are held: the title counts the whole list, not the rows
    // shown.
    EXPECT_EQ(section.rows()->count(), 6);
    EXPECT_EQ(section.values().list.showAllTitle, "Show all 7 values");
    section.toggleShowsAll();
    EXPECT_EQ(section.rows()->count(), 7);
    EXPECT_EQ(section.values().list.showAllTitle, "Show fewer");
    // Values come newest first, so the last row is the oldest and has nothing before it to compare
    // with. It is only among the rows while the list is expanded.
    EXPECT_EQ(column(*section.rows(), "changeText").last(), "First recorded value");
    section.toggleShowsAll();
    EXPECT_EQ(section.rows()->count(), 6);

    // A manual account with no values keeps the section, with its empty note.
    d.send({});
    EXPECT_EQ(section.values().state, AccountValueSectionModel::State::Shown);
    EXPECT_TRUE(section.values().isEmpty);
    // The same empty list now hides the section, because a linked account gets no note asking for
    // a first value and no button to record one.
    section.setAccount(AccountValuesFixture::account("Investment", "plaid"));
    EXPECT_EQ(section.values().state, AccountValueSectionModel::State::Hidden);
    EXPECT_FALSE(section.values().list.showsUpdateButton);
}

TEST(AccountValueSectionModel, ADeletionIsConfirmedSentOnceAndToldAsAToast)
{
    // A case without a refusal is a deletion the backend accepts. A refusal with a sentence in it
    // is shown to the user word for word.
    const struct
    {
        const char *name;
        std::optional<std::string> refusal;
        QString title;
        QString description;
        bool destructive;
    } cases[] = {
        {"deleted", std::nullopt, "Value deleted", "Removed the Mar 2, 2025 value from Lake House.", false},
        {"refused", std::string("This value is locked."), "Couldn't delete value", "This value is locked.", true},
        {"refused without words", std::string(""), "Couldn't delete value", "We couldn't delete this value. Please try again.", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AccountValuesFixture d;
        AccountValueSectionModel section(&d.store, AccountValuesFixture::account("Asset"));
        QSignalSpy toasts(&section, &AccountValueSectionModel::toast);
        // Ids and days count down with the list: the first of these two values is v2, dated Mar 2,
        // and the second is v1.
        d.send(AccountValuesFixture::valuesOf({250000, 240000}));

        section.requestDeletion("v2");
        ASSERT_TRUE(section.values().list.isConfirming);
        EXPECT_EQ(section.values().list.confirmMessage, "This removes the $250,000.00 value from Mar 2, 2025 for Lake House. If "
                                            "it's the newest value, the balance goes back to the one before it.");
        // The sheet closes before its action runs.
        section.cancelDeletion();
        // The id is passed in again because closing the sheet has already cleared the pending one.
        // Relying on the pending value here would delete nothing.
        section.confirmDeletion("v2");
        EXPECT_FALSE(section.values().list.isConfirming);
        EXPECT_EQ(d.h.calls(kDelete), 1u);
        // The buttons of both rows go off, not only that of the row being deleted, until the
        // backend answers.
        EXPECT_EQ(column(*section.rows(), "deleteEnabled"), (QStringList{"false", "false"})) << "one deletion at a time";
        // Confirming v1 while v2 is under way is dropped in the model itself, so the count of
        // calls stays at one.
        section.confirmDeletion("v1");
        EXPECT_EQ(d.h.calls(kDelete), 1u);

        d.answer(kDelete, c.refusal);
        ASSERT_EQ(toasts.count(), 1);
        EXPECT_EQ(toasts[0][0].toString(), c.title);
        EXPECT_EQ(toasts[0][1].toString(), c.description);
        EXPECT_EQ(toasts[0][2].toBool(), c.destructive);
        // The row is not taken out on success. The store's list alone decides what is shown, so a
        // refused deletion has nothing to put back.
        EXPECT_EQ(section.rows()->count(), 2) << "the row goes only with the store's next list";
        EXPECT_EQ(column(*section.rows(), "deleteEnabled"), (QStringList{"true", "true"}));
    }
}

TEST(AccountValueSectionModel, AnAssetsLastValueAndAViewersRowsCannotBeDeleted)
{
    AccountValuesFixture d;
    AccountValueSectionModel section(&d.store, AccountValuesFixture::account("Asset"));
    d.send(AccountValuesFixture::valuesOf({250000}));
    // An asset has to keep one value, so the request opens no sheet. confirmDeletion below checks
    // the rule again, since it can be called without a request before it.
    section.requestDeletion("v1");
    EXPECT_FALSE(section.values().list.isConfirming);
    section.confirmDeletion("v1");
    EXPECT_EQ(d.h.calls(kDelete), 0u);

    // With two values v2 could be deleted, so what stops it below is the viewer's role and not the
    // last-value rule.
    d.send(AccountValuesFixture::valuesOf({250000, 240000}));
    section.setCanEdit(false);
    EXPECT_EQ(column(*section.rows(), "showsDelete"), (QStringList{"false", "false"}));
    EXPECT_FALSE(section.values().list.showsUpdateButton);
    section.requestDeletion("v2");
    EXPECT_FALSE(section.values().list.isConfirming);

    // A value that left the list while its sheet was up is no longer pending.
    section.setCanEdit(true);
    QSignalSpy updates(&section, &AccountValueSectionModel::updateValueRequested);
    section.updateValue();
    EXPECT_EQ(updates.count(), 1);
    section.requestDeletion("v2");
    // The new list holds only v1. The sheet for v2 has to close by itself, or the user would
    // confirm the removal of something no longer there.
    d.send(AccountValuesFixture::valuesOf({240000}));
    EXPECT_FALSE(section.values().list.isConfirming);
}

TEST(AccountValueCardModel, BodyFollowsTheStore)
{
    AccountValuesFixture d;
    AccountValueCardModel card(&d.store, AccountValuesFixture::account("Investment"));
    QAbstractItemModelTester tester(card.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(card.values().body, AccountValueCardModel::Body::Loading);

    // The load fails before any list has arrived, so the error takes the whole body. The failure
    // at the end of this test comes with values on screen and leaves them there.
    d.failList();
    EXPECT_EQ(card.values().body, AccountValueCardModel::Body::Failed);
    EXPECT_EQ(card.values().loadError, "Value history is unavailable right now.");
    // Counted before the retry, so the check proves exactly one new query, made without waiting
    // for a timer.
    const auto queries = d.h.client->count();
    card.retry();
    EXPECT_EQ(d.h.client->count(), queries + 1) << "Try again resubscribes at once";

    d.send({});
    EXPECT_EQ(card.values().body, AccountValueCardModel::Body::Empty);
    EXPECT_TRUE(card.values().emptyText.startsWith("Record what this investment is worth"));

    d.send(AccountValuesFixture::valuesOf({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(card.values().body, AccountValueCardModel::Body::List);
    // The card shows eight rows before it collapses, where the section stops at six.
    ASSERT_EQ(card.rows()->count(), 8);
    // Row 7 holds 5 and the first hidden value is 4, hence +$1.00. The change must be worked out
    // from the full list: from the visible rows alone this one would pass for the first value ever
    // recorded.
    EXPECT_EQ(card.rows()->value(7, "changeText").toString(), "+$1.00") << "the last row shown compares with the first hidden";
    EXPECT_EQ(card.values().list.showAllTitle, "Show all 12 values");

    d.failList();
    EXPECT_EQ(card.values().body, AccountValueCardModel::Body::List) << "a failed load keeps the values, with the error under them";
    EXPECT_FALSE(card.values().loadError.isEmpty());
}

// The card keeps a failed deletion as text in its own state, where the section hands it on as a
// toast.
TEST(AccountValueCardModel, AFailedDeletionStaysAtTheFootUntilTheNextRequest)
{
    AccountValuesFixture d;
    AccountValueCardModel card(&d.store, AccountValuesFixture::account("Asset"));
    d.send(AccountValuesFixture::valuesOf({250000, 240000}));
    card.requestDeletion("v2");
    EXPECT_EQ(card.values().list.confirmMessage, "Removes the $250,000.00 value from Mar 2, 2025. The next most recent value becomes the balance.");
    card.cancelDeletion();
    card.confirmDeletion("v2");
    // Only the row being deleted shows progress, while deleting is switched off for both.
    EXPECT_EQ(column(*card.rows(), "isDeleting"), (QStringList{"true", "false"}));
    EXPECT_EQ(column(*card.rows(), "canDelete"), (QStringList{"false", "false"}));

    d.answer(kDelete, std::string(""));
    EXPECT_EQ(card.values().deleteError, "Couldn't delete that value. Try again.");
    EXPECT_EQ(column(*card.rows(), "isDeleting"), (QStringList{"false", "false"}));
    // Asking to delete another value is enough to clear the old error. It doesn't wait for the
    // confirmation.
    card.requestDeletion("v1");
    EXPECT_TRUE(card.values().deleteError.isEmpty());
}

// The form asks this function for the day, so the default date and the latest date allowed stay at
// Mar 15, 2025 whenever the tests run.
UpdateAccountValueForm::Today fixedToday()
{
    return [] { return QDate(2025, 3, 15); };
}

TEST(UpdateAccountValueForm, StartsFromWhatTheStoreHolds)
{
    AccountValuesFixture d;
    // Sent before the form is built, because the form takes its starting amount from the newest
    // value the store then holds, here 1500.
    d.send(AccountValuesFixture::valuesOf({1500, 1200}));
    UpdateAccountValueForm form(&d.store, AccountValuesFixture::account("Investment"), fixedToday());
    EXPECT_EQ(form.amountText(), "1500");
    EXPECT_TRUE(form.canSave());
    // With an amount filled in there is no need to put the cursor there. The blank form at the end
    // of this test does ask for it.
    EXPECT_FALSE(form.focusesAmount());
    EXPECT_EQ(form.date(), "2025-03-15");
    EXPECT_EQ(form.amountLabel(), "Account value");
    EXPECT_TRUE(form.replacesNotice().isEmpty());

    // Mar 2 is the day of the newest value, so saving would overwrite it. The notice names the
    // amount that would be lost.
    form.setDate("2025-03-02");
    EXPECT_EQ(form.replacesNotice(), "Replaces the $1,500.00 value already recorded for this date.");
    // One day past the fixed today. The date is refused and the earlier one stays, rather than
    // being moved back to Mar 15.
    form.setDate("2025-03-16");
    EXPECT_EQ(form.date(), "2025-03-02") << "no day after today";
    form.setDate("2025-03-03");
    EXPECT_TRUE(form.replacesNotice().isEmpty());

    // An invalid QVariant stands for a cleared field. save() checks the amount itself and explains
    // what is wrong, so it sends nothing even when called while canSave is false.
    form.setAmount(QVariant());
    EXPECT_FALSE(form.canSave());
    form.save();
    EXPECT_EQ(form.errorMessage(), "Enter a value of zero or more.");
    EXPECT_EQ(d.h.calls(kRecord), 0u);

    AccountValuesFixture empty;
    empty.send({});
    UpdateAccountValueForm blank(&empty.store, AccountValuesFixture::account("Investment"), fixedToday());
    EXPECT_TRUE(blank.amountText().isEmpty());
    EXPECT_FALSE(blank.canSave());
    EXPECT_TRUE(blank.focusesAmount());
}

TEST(UpdateAccountValueForm, ASaveDismissesOnlyOnceTheValueIsRecorded)
{
    AccountValuesFixture d;
    d.send({});
    UpdateAccountValueForm form(&d.store, AccountValuesFixture::account("Asset", nullptr, 315000), fixedToday());
    // Notes the saving state at each dismissal, so one vector shows both how often the form was
    // dismissed and what state it was in.
    std::vector<bool> savingWhenDismissed;
    QObject::connect(&form, &UpdateAccountValueForm::dismissed, [&] { savingWhenDismissed.push_back(form.isSaving()); });
    form.setAmount(320000.5);
    form.setDate("2025-03-10");
    form.save();
    EXPECT_TRUE(form.isSaving());
    EXPECT_FALSE(form.canSave());
    const auto call = d.h.call(kRecord);
    ASSERT_TRUE(call);
    // Only the two values entered are searched for in the arguments, so the test doesn't depend on
    // the other keys or their order.
    EXPECT_NE(call->args.find(R"("value":320000.5)"), std::string::npos) << call->args;
    EXPECT_NE(call->args.find(R"("date":"2025-03-10")"), std::string::npos) << call->args;

    // A refusal ends the saving state but keeps the form open with the amount and date as entered,
    // so the user can correct them.
    d.answer(kRecord, std::string("Values can't be dated before the account was opened."));
    EXPECT_TRUE(savingWhenDismissed.empty());
    EXPECT_FALSE(form.isSaving());
    EXPECT_EQ(form.errorMessage(), "Values can't be dated before the account was opened.");
    EXPECT_EQ(form.amountText(), "320000.5");
    EXPECT_EQ(form.date(), "2025-03-10");

    // A second save with the same input. The old message is gone as soon as it starts, before the
    // backend has answered.
    form.save();
    EXPECT_TRUE(form.errorMessage().isEmpty());
    d.answer(kRecord);
    // Exactly one dismissal for the two saves, sent while isSaving is still true. In the other
    // order the form would be open for editing for a moment before it closes.
    EXPECT_EQ(savingWhenDismissed, std::vector<bool>{true}) << "dismissed before the saving state ends";
    EXPECT_FALSE(form.isSaving());
}

TEST(UpdateAccountValueForm, WithoutAStoreOrAccountTheSaveFailsAndTheFormStays)
{
    const QString notConfigured = "Values can't be saved yet. Please try again in a moment.";
    AccountValuesFixture unbound;
    AccountValuesStore loose{{unbound.timers}};
    // Covers a missing store and one that was given timers but no account. The cast gives both
    // list entries the same pointer type, which the braces need to deduce one.
    for (AccountValuesStore *store : {static_cast<AccountValuesStore *>(nullptr), &loose}) {
        UpdateAccountValueForm form(store, AccountValuesFixture::account("Asset", nullptr, 100), fixedToday());
        QSignalSpy dismissed(&form, &UpdateAccountValueForm::dismissed);
        // The failure comes within the call: nothing is delivered before the checks, and the form
        // must not be left in its saving state.
        form.save();
        EXPECT_EQ(form.errorMessage(), notConfigured);
        EXPECT_FALSE(form.isSaving());
        EXPECT_EQ(dismissed.count(), 0);
    }
    EXPECT_EQ(unbound.h.calls(kRecord), 0u);
}

} // namespace
} // namespace fenlark::accounts::testing::values
