/*
 * Assembles the translated pages that introduce the assistant. Small builders each make one page
 * or one group of pages, and two assemblers join them: one for onboarding, with a greeting and a
 * turn-on page, and one for the about sections. The on-this-computer flag is passed down to the
 * builders whose wording depends on where answers are worked out. No state is kept, so each call
 * builds its pages afresh.
 */
#include "features/assistant/exports/AssistantIntro.h"

#include <QCoreApplication>

namespace fenlark::assistant::AssistantIntro {

namespace {
// Gives the free functions here a tr() with the translation context "AssistantIntro". Renaming the
// context would detach the strings from translations stored under it.
struct AssistantIntroTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantIntro)
};
} // namespace

// The strings are looked up on every call, so a later call follows the translator installed at
// that time.
QStringList whatItDoes()
{
    return {AssistantIntroTexts::tr("Answers questions from your own Fenlark data: spending, budgets, bills, goals, balances, and more."),
            AssistantIntroTexts::tr("Prepares changes for you to approve, like budgets, Needs review, bills, and goals."),
            AssistantIntroTexts::tr("Sets reminders when you ask, and can send you a short weekly note if you turn it on.")};
}

// Shares its lines with the first onboarding page, which shows them under the greeting instead of
// this title.
AssistantIntroPage whatItDoesPage()
{
    return {QStringLiteral("sparkles"), AssistantIntroTexts::tr("What it does"), whatItDoes()};
}

// The flag changes only the data page; the other two pages read the same in both cases. Onboarding
// and the about sections both take their pages from here, so a change of wording or order reaches
// both.
std::vector<AssistantIntroPage> commonPages(bool onThisComputer)
{
    AssistantIntroPage control{
        QStringLiteral("shield-check"),
        AssistantIntroTexts::tr("You stay in control"),
        {AssistantIntroTexts::tr("Nothing changes until you approve it, unless you turn on auto-apply for small, low-risk changes."),
         AssistantIntroTexts::tr("Most applied changes can be undone for 7 days."),
         AssistantIntroTexts::tr("If you ask it to remember something, like a goal, it keeps that for you only. You can see and delete what it "
                   "remembers.")}};
    AssistantIntroPage wont{
        QStringLiteral("ban"),
        AssistantIntroTexts::tr("What it won\u2019t do"),
        {AssistantIntroTexts::tr("It can\u2019t move money, or sign off on or seal a month. It shows you where to do that in the app."),
         AssistantIntroTexts::tr("It can be wrong, so check anything important."), AssistantIntroTexts::tr("It isn\u2019t financial advice.")}};
    // Starts without lines; exactly one of the two branches below fills them.
    AssistantIntroPage data{QStringLiteral("lock"), AssistantIntroTexts::tr("About your data"), {}};
    if (onThisComputer) {
        // The embedded backend answers from the data file on this computer: no provider sees it.
        data.lines = {AssistantIntroTexts::tr("Answers are worked out on this computer from the data you can see. Nothing you ask or "
                                "that it looks up leaves this computer."),
                      AssistantIntroTexts::tr("It never reads account numbers, bank logins, or a partner\u2019s private accounts."),
                      AssistantIntroTexts::tr("The weekly note, if you turn it on, is worked out the same way."),
                      AssistantIntroTexts::tr("Conversations stay until you delete them or your account."),
                      AssistantIntroTexts::tr("You can turn it off any time; that also deletes what it remembers.")};
    } else {
        // The remote wording needs seven lines against five for the embedded backend, because it
        // also has to tell what is sent and how requests are handled. The lines on conversations
        // and on turning it off are the same in both branches, so an edit to one belongs in the
        // other too.
        data.lines = {
            AssistantIntroTexts::tr("To answer, it looks up what each question needs from what you can see and sends it with your message: "
                      "transactions (merchants, bank descriptions, amounts, categories, notes, and tags), account and bank "
                      "names, balances, budgets, bills, cash flow, debts, goals, and investments, including each holding\u2019s "
                      "name, ticker, and quantity."),
            AssistantIntroTexts::tr("It also sends your household members\u2019 first names and internal member IDs, your time zone, questions "
                      "you\u2019ve asked a partner, and anything you\u2019ve asked it to remember."),
            AssistantIntroTexts::tr("It never receives account numbers, bank logins, or a partner\u2019s private accounts."),
            AssistantIntroTexts::tr("Requests go through Convex AI Gateway to our AI model provider, currently Anthropic, with "
                      "zero-data-retention routing, so the provider doesn\u2019t keep them after answering. They\u2019re never "
                      "used to train AI models."),
            AssistantIntroTexts::tr("The weekly note, if you turn it on, uses the same data and provider."),
            AssistantIntroTexts::tr("Conversations stay until you delete them or your account."),
            AssistantIntroTexts::tr("You can turn it off any time; that also deletes what it remembers.")};
    }
    // The data page must stay last: the remote text of the turn-on page refers to it as "the
    // previous page", and onboarding adds that page directly after these.
    return {control, wont, data};
}

// One line depends on the flag and the closing line is shared, so the page has two lines either
// way.
AssistantIntroPage turnOnPage(bool onThisComputer)
{
    AssistantIntroPage page{QStringLiteral("power"), AssistantIntroTexts::tr("Turn on Fenlark Intelligence"), {}};
    page.lines.append(onThisComputer ? AssistantIntroTexts::tr("Turning it on lets it read the data you can see, on this computer, to answer you.")
                                     : AssistantIntroTexts::tr("Turning it on lets it send your messages and the data you can see to our AI "
                                                 "model provider, currently Anthropic, to answer you, as described on the "
                                                 "previous page."));
    page.lines.append(AssistantIntroTexts::tr("You can turn it off any time from the chat\u2019s menu."));
    return page;
}

// Trimming comes first, so " Sam " gives "Hi Sam" and a name of only spaces counts as missing.
QString greeting(const QString &firstName)
{
    const QString name = firstName.trimmed();
    return name.isEmpty() ? AssistantIntroTexts::tr("Hi there") : AssistantIntroTexts::tr("Hi %1").arg(name);
}

// Gives five pages in a fixed order: greeting, control, limits, data, turn on.
std::vector<AssistantIntroPage> onboardingPages(const QString &firstName, bool onThisComputer)
{
    std::vector<AssistantIntroPage> pages{{QStringLiteral("sparkles"), greeting(firstName), whatItDoes()}};
    // The vector returned by commonPages is a temporary that lives until the loop ends, so its
    // pages can be moved out rather than copied.
    for (AssistantIntroPage &page : commonPages(onThisComputer))
        pages.push_back(std::move(page));
    pages.push_back(turnOnPage(onThisComputer));
    return pages;
}

// Gives four sections. There is no greeting or turn-on page, so no name is needed.
std::vector<AssistantIntroPage> aboutSections(bool onThisComputer)
{
    std::vector<AssistantIntroPage> sections{whatItDoesPage()};
    for (AssistantIntroPage &page : commonPages(onThisComputer))
        sections.push_back(std::move(page));
    return sections;
}

} // namespace fenlark::assistant::AssistantIntro
