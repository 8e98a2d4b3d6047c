#include "features/assistant/exports/IntelligenceIntro.h"

#include <QCoreApplication>

namespace fenlark::assistant::IntelligenceIntro {

namespace {
struct IntelligenceIntroTexts
{
    Q_DECLARE_TR_FUNCTIONS(IntelligenceIntro)
};
} // namespace

QStringList whatItDoes()
{
    return {IntelligenceIntroTexts::tr("Answers questions from your own Fenlark data: spending, budgets, bills, goals, balances, and more."),
            IntelligenceIntroTexts::tr("Prepares changes for you to approve, like budgets, Needs review, bills, and goals."),
            IntelligenceIntroTexts::tr("Sets reminders when you ask, and can send you a short weekly note if you turn it on.")};
}

IntelligenceIntroPage whatItDoesPage()
{
    return {QStringLiteral("sparkles"), IntelligenceIntroTexts::tr("What it does"), whatItDoes()};
}

std::vector<IntelligenceIntroPage> commonPages(bool onThisComputer)
{
    IntelligenceIntroPage control{
        QStringLiteral("shield-check"),
        IntelligenceIntroTexts::tr("You stay in control"),
        {IntelligenceIntroTexts::tr("Nothing changes until you approve it, unless you turn on auto-apply for small, low-risk changes."),
         IntelligenceIntroTexts::tr("Most applied changes can be undone for 7 days."),
         IntelligenceIntroTexts::tr("If you ask it to remember something, like a goal, it keeps that for you only. You can see and delete what it "
                   "remembers.")}};
    IntelligenceIntroPage wont{
        QStringLiteral("ban"),
        IntelligenceIntroTexts::tr("What it won\u2019t do"),
        {IntelligenceIntroTexts::tr("It can\u2019t move money, or sign off on or seal a month. It shows you where to do that in the app."),
         IntelligenceIntroTexts::tr("It can be wrong, so check anything important."), IntelligenceIntroTexts::tr("It isn\u2019t financial advice.")}};
    IntelligenceIntroPage data{QStringLiteral("lock"), IntelligenceIntroTexts::tr("About your data"), {}};
    if (onThisComputer) {
        // The embedded backend answers from the data file on this computer: no provider sees it.
        data.lines = {IntelligenceIntroTexts::tr("Answers are worked out on this computer from the data you can see. Nothing you ask or "
                                "that it looks up leaves this computer."),
                      IntelligenceIntroTexts::tr("It never reads account numbers, bank logins, or a partner\u2019s private accounts."),
                      IntelligenceIntroTexts::tr("The weekly note, if you turn it on, is worked out the same way."),
                      IntelligenceIntroTexts::tr("Conversations stay until you delete them or your account."),
                      IntelligenceIntroTexts::tr("You can turn it off any time; that also deletes what it remembers.")};
    } else {
        data.lines = {
            IntelligenceIntroTexts::tr("To answer, it looks up what each question needs from what you can see and sends it with your message: "
                      "transactions (merchants, bank descriptions, amounts, categories, notes, and tags), account and bank "
                      "names, balances, budgets, bills, cash flow, debts, goals, and investments, including each holding\u2019s "
                      "name, ticker, and quantity."),
            IntelligenceIntroTexts::tr("It also sends your household members\u2019 first names and internal member IDs, your time zone, questions "
                      "you\u2019ve asked a partner, and anything you\u2019ve asked it to remember."),
            IntelligenceIntroTexts::tr("It never receives account numbers, bank logins, or a partner\u2019s private accounts."),
            IntelligenceIntroTexts::tr("Requests go through Convex AI Gateway to our AI model provider, currently Anthropic, with "
                      "zero-data-retention routing, so the provider doesn\u2019t keep them after answering. They\u2019re never "
                      "used to train AI models."),
            IntelligenceIntroTexts::tr("The weekly note, if you turn it on, uses the same data and provider."),
            IntelligenceIntroTexts::tr("Conversations stay until you delete them or your account."),
            IntelligenceIntroTexts::tr("You can turn it off any time; that also deletes what it remembers.")};
    }
    return {control, wont, data};
}

IntelligenceIntroPage turnOnPage(bool onThisComputer)
{
    IntelligenceIntroPage page{QStringLiteral("power"), IntelligenceIntroTexts::tr("Turn on Fenlark Intelligence"), {}};
    page.lines.append(onThisComputer ? IntelligenceIntroTexts::tr("Turning it on lets it read the data you can see, on this computer, to answer you.")
                                     : IntelligenceIntroTexts::tr("Turning it on lets it send your messages and the data you can see to our AI "
                                                 "model provider, currently Anthropic, to answer you, as described on the "
                                                 "previous page."));
    page.lines.append(IntelligenceIntroTexts::tr("You can turn it off any time from the chat\u2019s menu."));
    return page;
}

QString greeting(const QString &firstName)
{
    const QString name = firstName.trimmed();
    return name.isEmpty() ? IntelligenceIntroTexts::tr("Hi there") : IntelligenceIntroTexts::tr("Hi %1").arg(name);
}

std::vector<IntelligenceIntroPage> onboardingPages(const QString &firstName, bool onThisComputer)
{
    std::vector<IntelligenceIntroPage> pages{{QStringLiteral("sparkles"), greeting(firstName), whatItDoes()}};
    for (IntelligenceIntroPage &page : commonPages(onThisComputer))
        pages.push_back(std::move(page));
    pages.push_back(turnOnPage(onThisComputer));
    return pages;
}

std::vector<IntelligenceIntroPage> aboutSections(bool onThisComputer)
{
    std::vector<IntelligenceIntroPage> sections{whatItDoesPage()};
    for (IntelligenceIntroPage &page : commonPages(onThisComputer))
        sections.push_back(std::move(page));
    return sections;
}

} // namespace fenlark::assistant::IntelligenceIntro
