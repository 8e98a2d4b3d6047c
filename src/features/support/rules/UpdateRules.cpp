/*
 * Holds the updater's decisions and wording apart from its state: how a finished check counts,
 * what the settings rows say and what the notice sheet says. The functions work from their
 * arguments alone, and the status texts turn moments into local time for display. Where several
 * conditions hold at once, the order of the tests decides which text wins.
 */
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
    // Tested before the error, so a cycle that loaded the feed and then ended in Failed still
    // counts as ReachedFeed.
    if (feedLoaded)
        return CheckOutcome::ReachedFeed;
    // Only Failed counts as a failure; a cycle with no error or another one is Other, which
    // AppUpdater doesn't record.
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
    // The day is taken after the change to local time: 23:30 UTC is already the next day at UTC+2.
    const auto dayText = [](const QDateTime &moment) { return ui::DateText::dayWithYear(moment.toLocalTime().date()); };
    const auto timeText = [](const QDateTime &moment) { return ui::DateText::time(moment.toLocalTime().time()); };
    const QString success = lastSuccess.isValid()
        ? Updates::tr("Last checked %1 at %2.").arg(dayText(lastSuccess), timeText(lastSuccess))
        : QString();
    // A recorded failure takes the lead, since AppUpdater removes it when a later check reaches
    // the feed. With both dates set, the text gives the failure first and then "Last checked…" as
    // its last part.
    if (!lastFailure.isValid())
        return success.isEmpty() ? Updates::tr("Not checked yet.") : success;
    return Updates::tr("Couldn't check for updates %1 at %2. %3")
        .arg(dayText(lastFailure), timeText(lastFailure),
             success.isEmpty() ? Updates::tr("No check has succeeded yet.") : success);
}

QString automaticDownloadsDescription(bool isConfigured, bool allowsAutomaticUpdates, bool installsUpdates)
{
    if (!isConfigured)
        return updatesNotSetUpText();
    // Comes before the automatic-updates test, so a framework that installs nothing never promises
    // an install on quit, even if it allows automatic updates.
    if (!installsUpdates)
        return Updates::tr("Your system's package manager installs new versions.");
    if (allowsAutomaticUpdates)
        return Updates::tr("New versions download in the background and install when you quit Fenlark.");
    return Updates::tr("Turn on automatic checks first.");
}

} // namespace fenlark::support

namespace fenlark::support {

QString updateNoticeTitle(const updates::UpdateNotice &notice)
{
    switch (notice.kind) {
    case updates::UpdateNotice::Kind::Available: return Updates::tr("Fenlark %1 is available").arg(notice.update.version);
    case updates::UpdateNotice::Kind::UpToDate: return Updates::tr("Fenlark is up to date");
    case updates::UpdateNotice::Kind::CouldNotCheck: return Updates::tr("Couldn't check for updates");
    }
    return {};
}

QString updateNoticeMessage(const updates::UpdateNotice &notice, const QString &runningLabel)
{
    switch (notice.kind) {
    case updates::UpdateNotice::Kind::Available: {
        const QString install = Updates::tr("You have %1. Download the new version and install it with your system's package manager.")
                                    .arg(runningLabel);
        // Without notes the message is the install text alone, with no blank lines before it.
        return notice.update.notes.isEmpty() ? install : notice.update.notes + QStringLiteral("\n\n") + install;
    }
    case updates::UpdateNotice::Kind::UpToDate: return Updates::tr("%1 is the newest version.").arg(runningLabel);
    // Leaves the switch, as the text depends on the problem and is chosen below.
    case updates::UpdateNotice::Kind::CouldNotCheck: break;
    }
    // A notice without a stated problem reads as an unreachable feed.
    switch (notice.problem.value_or(updates::FeedProblem::Unreachable)) {
    case updates::FeedProblem::Unreachable: return Updates::tr("The update feed couldn't be reached. Check your connection and try again.");
    case updates::FeedProblem::Unsigned: return Updates::tr("The update feed isn't signed, so nothing from it was used.");
    case updates::FeedProblem::BadSignature:
        return Updates::tr("The update feed's signature doesn't match this build's key, so nothing from it was used.");
    case updates::FeedProblem::Malformed: return Updates::tr("The update feed couldn't be read, so nothing from it was used.");
    }
    return {};
}

} // namespace fenlark::support
