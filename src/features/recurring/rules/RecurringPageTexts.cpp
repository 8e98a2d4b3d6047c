/*
 * Words the recurring page's sentences that depend on its figures.
 */
#include "features/recurring/rules/RecurringPageTexts.h"

#include <QCoreApplication>

namespace fenlark::recurring::texts {

namespace {

struct PageTextTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringPage)
};

} // namespace

QString detectionsTitle(int count)
{
    // The count picks the singular or plural form from the loaded translation and replaces %n;
    // without a translation the source text is shown, "(s)" included.
    return PageTextTr::tr("%n new detection(s) waiting in the Inbox", nullptr, count);
}

QString emptyText(bool hasEnded)
{
    return hasEnded ? PageTextTr::tr("Nothing is being tracked right now. Paused, archived and ended series are below \u2014 open one to "
                               "resume it.")
                    : PageTextTr::tr("Nothing recurring yet. As transactions come in, detected paychecks, bills, and subscriptions appear "
                               "in the Inbox \u2014 confirmed ones are managed here.");
}

} // namespace fenlark::recurring::texts
