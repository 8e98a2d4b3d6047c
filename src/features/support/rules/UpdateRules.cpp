#include "features/support/rules/UpdateRules.h"

#include "ui/DateText.h"

#include <QCoreApplication>

namespace fenlark::support {

namespace {

struct Updates
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::Updates)
};

} // namespace

CheckOutcome classifyCycle(bool feedLoaded, const std::optional<updates::CycleError> &error)
{
    if (feedLoaded)
        return CheckOutcome::ReachedFeed;
    if (!error || *error != updates::CycleError::Failed)
        return CheckOutcome::Other;
    return CheckOutcome::Failed;
}

QString updatesNotSetUpText()
{
    return Updates::tr("Updates aren't set up in this build.");
}

QString updateStatusText(bool isConfigured, const QDateTime &lastSuccess, const QDateTime &lastFailure)
{
    if (!isConfigured)
        return updatesNotSetUpText();
    const auto dayText = [](const QDateTime &moment) { return ui::DateText::dayWithYear(moment.toLocalTime().date()); };
    const auto timeText = [](const QDateTime &moment) { return ui::DateText::time(moment.toLocalTime().time()); };
    const QString success = lastSuccess.isValid()
        ? Updates::tr("Last checked %1 at %2.").arg(dayText(lastSuccess), timeText(lastSuccess))
        : QString();
    if (!lastFailure.isValid())
        return success.isEmpty() ? Updates::tr("Not checked yet.") : success;
    return Updates::tr("Couldn't check for updates %1 at %2. %3")
        .arg(dayText(lastFailure), timeText(lastFailure),
             success.isEmpty() ? Updates::tr("No check has succeeded yet.") : success);
}

QString automaticDownloadsDescription(bool isConfigured, bool allowsAutomaticUpdates)
{
    if (!isConfigured)
        return updatesNotSetUpText();
    if (allowsAutomaticUpdates)
        return Updates::tr("New versions download in the background and install when you quit Fenlark.");
    return Updates::tr("Turn on automatic checks first.");
}

} // namespace fenlark::support
