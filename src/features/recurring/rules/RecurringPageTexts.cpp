#include "features/recurring/rules/RecurringPageTexts.h"

#include <QCoreApplication>

namespace fenlark::recurring::texts {

namespace {

QString pageText(const char *text, int n = -1)
{
    return QCoreApplication::translate("RecurringPage", text, nullptr, n);
}

} // namespace

QString detectionsTitle(int count)
{
    // The singular has its own text, so that English reads right without a translation.
    return count == 1 ? pageText("%n new detection waiting in the Inbox", 1)
                      : pageText("%n new detections waiting in the Inbox", count);
}

QString emptyText(bool hasEnded)
{
    return hasEnded ? pageText("Nothing is being tracked right now. Paused, archived and ended series are below \u2014 open one to "
                               "resume it.")
                    : pageText("Nothing recurring yet. As transactions come in, detected paychecks, bills, and subscriptions appear "
                               "in the Inbox \u2014 confirmed ones are managed here.");
}

} // namespace fenlark::recurring::texts
