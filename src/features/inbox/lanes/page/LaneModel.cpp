/*
 * Holds the state the lanes share and the path of a row's call. send() marks the row busy, hands
 * the call to LaneCall, and on completion applies the lane's own change, shows a toast, clears the
 * busy row and rebuilds the rows through the virtual refresh().
 */
#include "features/inbox/lanes/page/LaneModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/PosixDateFormatter.h"
#include "features/inbox/lanes/page/LaneCall.h"
#include "features/inbox/lanes/rules/LaneTexts.h"
#include "platform/core/Clock.h"
#include "shell/SettingsToaster.h"

namespace fenlark::inbox::lanes {

LaneModel::LaneModel(shell::SettingsToaster *toaster, Clock now, QObject *parent)
    : QObject(parent)
    , m_toaster(toaster)
    , m_now(now ? std::move(now) : [] { return platform::systemClock()->timePoint(); })
{
}

LaneModel::~LaneModel() = default;

void LaneModel::setCanEdit(bool canEdit)
{
    if (m_canEdit == canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT canEditChanged();
}

void LaneModel::setBusyId(std::optional<std::string> id)
{
    if (id == m_busyId)
        return;
    m_busyId = std::move(id);
    Q_EMIT busyIdChanged();
    // Rows carry their own busy flag, computed with isBusy() during a rebuild, so a new id shows
    // in the lists only after this.
    refresh();
}

std::string LaneModel::today() const
{
    return records::dayKeyFormatter().format(m_now());
}

void LaneModel::send(const std::string &key, rx::Publisher<std::string, realtime::ClientError> call, Toasts toasts,
                     std::function<void()> succeeded)
{
    setBusyId(key);
    QPointer<LaneModel> self(this);
    QPointer<shell::SettingsToaster> toaster(m_toaster);
    LaneCall::run(m_toaster, std::move(call),
                  [self, toaster, toasts = std::move(toasts),
                   succeeded = std::move(succeeded)](const std::optional<realtime::ClientError> &failure) {
                      // `succeeded` may capture the lane by raw pointer, so it runs only while
                      // `self` is set; the toast below needs only the toaster.
                      if (!failure && self && succeeded)
                          succeeded();
                      if (toaster) {
                          if (failure)
                              toaster->show(toasts.failureTitle,
                                            QString::fromStdString(backend::userFacingErrorMessage(*failure, tryAgain().toStdString())),
                                            true);
                          else
                              toaster->show(toasts.successTitle, toasts.successText, false);
                      }
                      if (!self)
                          return;
                      // Whichever call ends first clears the busy row, as the page's other lists do.
                      self->setBusyId(std::nullopt);
                      // Needed even after setBusyId(), which returns early when the id is already
                      // empty. With calls A and B overlapping, A's end clears the id, and B's
                      // change would otherwise not reach the rows.
                      self->refresh();
                  });
}

} // namespace fenlark::inbox::lanes
