#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace fenlark::assistant {

// One page of the assistant's introduction: a symbol, a title and its bulleted lines.
struct AssistantIntroPage
{
    QString symbol;
    QString title;
    QStringList lines;
    bool operator==(const AssistantIntroPage &) const = default;
};

// The fixed introduction of the assistant, read by the onboarding, the about page and the
// settings pages. `onThisComputer`: the app runs on its embedded backend, whose answers are
// worked out on this computer, so the data pages say nothing leaves it.
namespace AssistantIntro {

QStringList whatItDoes();
AssistantIntroPage whatItDoesPage();
// You stay in control, what it won't do, and about your data.
std::vector<AssistantIntroPage> commonPages(bool onThisComputer);
AssistantIntroPage turnOnPage(bool onThisComputer);
// "Hi Sam", or "Hi there" without a usable first name.
QString greeting(const QString &firstName);
// The greeting page, the three common pages and the turn-on page.
std::vector<AssistantIntroPage> onboardingPages(const QString &firstName, bool onThisComputer);
// What it does and the three common pages.
std::vector<AssistantIntroPage> aboutSections(bool onThisComputer);

} // namespace AssistantIntro

} // namespace fenlark::assistant
