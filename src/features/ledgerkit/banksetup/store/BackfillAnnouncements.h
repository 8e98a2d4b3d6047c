#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace fenlark::bankconnections {

// A bank link whose transaction history has begun to come in: what the import's progress screen
// needs to show it.
struct BackfillSession
{
    QString itemId;                         // the link; a second session for it keeps its screen
    std::optional<QString> institutionName; // as the announcer knows it; none after a relink
    bool isReconnect = false;               // an existing link was repaired, not a new one made

    bool operator==(const BackfillSession &) const = default;
};

// Where every feature that finishes a bank link says its history import has begun, and where
// the import's progress screen listens. One for the app, provided by the bank links feature;
// announcers are not told what the listener does. Main thread only: listeners run within
// `announce`.
class BackfillAnnouncements : public QObject
{
    Q_OBJECT

public:
    explicit BackfillAnnouncements(QObject *parent = nullptr);
    ~BackfillAnnouncements() override;

    void announce(const BackfillSession &session) { Q_EMIT started(session); }

Q_SIGNALS:
    void started(const fenlark::bankconnections::BackfillSession &session);
};

} // namespace fenlark::bankconnections

Q_DECLARE_METATYPE(fenlark::bankconnections::BackfillSession)
