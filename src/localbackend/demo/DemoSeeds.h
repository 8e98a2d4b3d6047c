#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace fenlark::localbackend {

class LocalDocumentStore;
class TokenAuthority;

namespace demo {

// The parts of the demo household's story, each adding what one area reads to the ledger
// DemoHouseholdGenerator makes; it runs them in the order the story needs. A new part goes in a
// file of its own and runs after the parts whose documents it reads.

// The demo household's goals, each on a real savings account, and the money they hold as it
// moved: transfers from the everyday account into the goals' accounts (made here, before the
// parts that read the checking balance), each goal's contributions its shares of those
// transfers or of the ledger's monthly ones to the rainy-day account, and a withdrawal that is
// a transfer back.
void seedSavingsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);
// The rest of the goals' story, made after every other part so that the ids the others hold stay
// as they were: goals on track, almost funded and without a rhythm, an archived one, one that
// holds what the emergency fund leaves of the rainy-day account's balance, the partner's on a
// private account, a running plan and one not started, and the last paycheck split over two
// goals; their contributions are
// shares of the rows seedSavingsDemo and the ledger made.
void seedSavingsPlansDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's debts, each linked to its account: the card (without a known rate), the
// car loan with seven statement payments, the synced student loan, a card on a promotional rate
// that ends in two months, a buy-now-pay-later plan without its term and a sofa loan paid off
// and closed, whose accounts this part opens; and a saved plan, smallest balance first with 150
// extra a month towards a target month. After the card statements.
void seedDebtDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's links: two synced minutes before `now`, one removed.
void seedBankConnectionsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now);

// What the demo's assistant starts with besides its story.
struct AssistantDemoOptions {
    bool enabled = true;  // the household's assistant flag
    int messagesUsed = 0; // this month's questions already asked (100 reaches the limit)
    int extraThreads = 0; // older conversations, a question and its answer each, for large histories
};
// The demo's conversations, waiting for whoever takes the household over: one reply not read
// yet (this month's groceries, with a chip, steps, a chart and a table), cards pending, applied
// by themselves and setting a budget, reminders in each status, memories, archived threads.
void seedAssistantDemo(LocalDocumentStore &db, TokenAuthority &tokens, const QString &householdId, const QDate &today,
                       const AssistantDemoOptions &options);

// The demo household's accounts in every state the accounts page shows: synced on the demo
// links (one of them broken), private ones, a phone-wallet card, a year of values, an
// investment question, pending bank accounts and one opened mid-year.
void seedAccountsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now);

// The demo household's categories and budgets beyond the generator's: categories of its own
// (one hidden, one under a parent), the system fallback, a year of budgets, personal budgets of
// the owner-to-be and of the partner, a carry-over and a yearly bill due this month.
void seedCategoriesDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's series beyond the generator's: a paused and an archived one, two the
// backend detected (one paying in), a subscription whose price went up, a bill that did not
// come and one that ended. Made last, so that every earlier document keeps its id.
void seedRecurringDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's set-asides: the yearly home insurance, nearly funded, and a yearly
// property tax whose bill came in last week; both have this month still to book. The card's
// yearly car insurance stays a suggestion. Made after every earlier document, so each keeps
// its id.
void seedAccrualsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo's two open issues: the brokerage's bank link asks to be renewed, and last week's
// dinner on the card posted for more than it first showed. Runs last, so the ids the other demo
// parts made stay as they were.
void seedAccountChecksDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's imports: the past bank export gets what it made (210 of the demo's
// oldest transactions) and its two refused rows, and a card export that was rolled back joins
// it. Made after every earlier document, so each keeps its id.
void seedImportsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's series due within two weeks, as the cash flow page draws them: a
// retainer paid in, a cashback filed under an expense category, bills on the checking account,
// one whose day went by unpaid. Before the insights' demo, which keeps its budgets around what
// this spends.
void seedCashFlowDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// The demo household's activity for the insights, this month and the three before it: budgets
// kept for three months and overrun in the fourth, a category over budget and one close to it
// with days left, a large unbudgeted one, refunds beyond a category's spending, a category that
// doubles and one that stops, and a merchant seen for the first time.
void seedInsightsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// Last of the money: the checking balance left thin the day before the retainer comes in.
void seedThinCheckingDemo(LocalDocumentStore &db, TokenAuthority &tokens, const QString &householdId, const QDate &today);

// Each generated card's statements from its own rows: closed monthly, paid in full from its
// family's checking account before they are due; the latest one, its minimum and due date as
// the card company reports them. After every part that charges a card.
void seedCardStatementsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now);

// The demo household's recent notifications, some read, of several kinds, the newest minutes
// before `now`.
void seedNotificationsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now);

// The demo household's investments: the brokerage's positions in every class and a retirement
// account on its link, daily closes over the whole history, and an investment account in every
// holdings status (two waiting for consent: on the Harbor link and on the partner's). Made last,
// so that every earlier document keeps its id.
void seedInvestmentsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now);

// The month close as the household keeps it by hand: the checking account's month before last
// reconciled and closed, last month open and $42.17 off; the investment account kept by hand
// open on last month the same way, with rows of earlier months still uncleared. After the
// investments, so that every earlier document keeps its id.
void seedMonthCloseDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

// Two households beside the demo's: "Lake cabin", small, which whoever takes the demo household
// over also joins (its "joinsWithDemo" names the role), reaching its member limit; and
// "Parents' budget", which invites them (its "invitesDemoClaimant" names the invitation's role).
// Made after the demo household, which stays the first.
inline const QString kJoinsWithDemo = QStringLiteral("joinsWithDemo");
inline const QString kInvitesDemoClaimant = QStringLiteral("invitesDemoClaimant");
void seedOtherHouseholdsDemo(LocalDocumentStore &db, const QDate &today);

} // namespace demo

} // namespace fenlark::localbackend
