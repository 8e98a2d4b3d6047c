#pragma once

#include "features/inbox/store/RefileRunWatcher.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace fenlark::inbox {

// Holds the watchers that nobody else keeps (a refund run started from the second look outlives
// the lane that started it) until their run leaves "running" or their watch ends. It belongs to
// the signed-in session: a change of user or household stops and drops every watcher, so a run
// of one household never reports in another. Main thread only.
class RefileRunKeeper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")

public:
    explicit RefileRunKeeper(QObject *parent = nullptr);
    ~RefileRunKeeper() override;

    // A new watcher of `runId`, kept until it leaves watching, then deleted; `finish` as
    // RefileRunWatcher::watch has it.
    RefileRunWatcher *watch(const std::string &runId, backend::BackendCalls *backend, RefileRunWatcher::Finish finish);
    // Stops every kept watcher, without its finish, and drops it.
    void clear();

    int size() const { return int(m_watchers.size()); }

private:
    void release(RefileRunWatcher *watcher);

    std::vector<RefileRunWatcher *> m_watchers;
};

} // namespace fenlark::inbox
