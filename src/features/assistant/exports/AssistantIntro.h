#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace fenlark::assistant {

// One page of the assistant's introduction: a symbol, a title and its bulleted lines.
struct IntelligenceIntroPage
{
    QString symbol;
    QString title;
    QStringList lines;
    bool operator==(const IntelligenceIntroPage &) const = default;
};

// The fixed introduction of the assistant, read by the onboarding, the about page and the
// settings pages. `onThisComputer`: the app runs on its embedded backend, whose answers are
// worked out on this computer, so the data pages say nothing leaves it.
namespace IntelligenceIntro {

QStringList whatItDoes();
IntelligenceIntroPage whatItDoesPage();
// You stay in control, what it won't do, and about your data.
std::vector<IntelligenceIntroPage> commonPages(bool onThisComputer);
IntelligenceIntroPage turnOnPage(bool onThisComputer);
// "Hi Sam", or "Hi there" without a usable first name.
QString greeting(const QString &firstName);
// The greeting page, the three common pages and the turn-on page.
std::vector<IntelligenceIntroPage> onboardingPages(const QString &firstName, bool onThisComputer);
// What it does and the three common pages.
std::vector<IntelligenceIntroPage> aboutSections(bool onThisComputer);

} // namespace IntelligenceIntro

} // namespace fenlark::assistant
