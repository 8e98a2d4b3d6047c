#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <vector>

class QTimer;

namespace fenlark::localbackend {

class LocalDocumentStore;
class LocalSyncServer;
class TokenAuthority;

// Streams the assistant's replies on the backend's thread. `send` leaves a live message holding
// its worked-out reply; each frame, one write through the server shows the next step of every
// live reply, or its next few words, and the last puts the finished message and its cards in
// place (a low-risk card applied at once for an asker who turned automatic changes on and may
// still write), marks the thread unread unless its asker was looking at it and tells the inbox. Frames
// are at least 16 ms apart on a monotonic clock, so a reply's conversation is re-run at most once
// a frame. A reply an earlier process left live is failed when the scheduler starts.
class ReplyScheduler : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    ReplyScheduler(LocalSyncServer &server, LocalDocumentStore &db, TokenAuthority &tokens, QObject *parent = nullptr);
    ~ReplyScheduler() override;

    // Tests: frames run only when `step` is called, on this clock.
    void setAutomatic(bool automatic);
    void setClock(Clock clock);
    // One frame, when the last was at least a frame ago; returns how many replies are still live.
    int step();
    // What is due by the store's clock: reminders turn "sent" and tell their inbox; on a Monday
    // (UTC) whoever asked for the weekly note finds a new conversation with it. Runs at the start
    // and each minute; tests call it.
    void sweep();
    // More work due by the store's clock (its now in milliseconds), run first at each sweep
    // from the next one on.
    void alsoSweep(std::function<void(qint64 nowMs)> work);

    static constexpr qint64 kFrameMs = 16;
    static constexpr int kWordsPerFrame = 4;
    // A reply its asker saw within this long is not marked unread.
    static constexpr qint64 kPresenceMs = 45'000;

private:
    void onServerThread(const std::function<void()> &work);
    void wake();
    int frame();
    void failInterrupted();
    void sweepOnThread();

    LocalSyncServer &m_server;
    LocalDocumentStore &m_db;
    TokenAuthority &m_tokens;
    Clock m_clock;
    QTimer *m_timer = nullptr;
    QTimer *m_sweep = nullptr;
    std::vector<std::function<void(qint64)>> m_dueWork;
    bool m_automatic = true;
    qint64 m_lastFrame = -1;
};

namespace assistant {
// Puts a live reply's finished message and cards in place as its last frame does; `notify`
// also tells the asker's inbox when the thread is left unread.
void finishReply(LocalDocumentStore &db, TokenAuthority &tokens, const QJsonObject &live, qint64 wallNow, bool notify = true);
} // namespace assistant

} // namespace fenlark::localbackend
