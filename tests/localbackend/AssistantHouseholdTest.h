#pragma once

#include "InboxHouseholdTest.h"

#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/functions/assistant/ReplyScheduler.h"

namespace fenlark::localbackend::fixture {

// The demo household of the inbox tests, whose owner took over the demo's conversation and the
// assistant turned on, beside its partner ("partner@demo.fenlark", a member). Replies stream
// only when a test steps them, on a clock the test moves.
class AssistantHouseholdTest : public InboxHouseholdTest
{
protected:
    void SetUp() override
    {
        InboxHouseholdTest::SetUp();
        auto &db = backend->store();
        assistant::handOverWaitingRecords(db, demo, s("owner1"));
        partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark")))
                        .first().value(s("_id")).toString();
        partner = member(partnerId);
        backend->replies().setAutomatic(false);
        backend->replies().setClock([this] { return frameClock; });
    }

    static QJsonObject month() { return {{s("month"), s("2025-03")}, {s("client"), s("native")}}; }
    static QString state(LoopbackMember &who)
    {
        return ok(who.query("intelligence/chat:getStatus", month()), "status").toObject().value(s("state")).toString();
    }
    static QString startThread(LoopbackMember &who)
    {
        return ok(who.mutate("intelligence/chat:startThread", {{s("client"), s("native")}}), "start").toObject().value(s("threadId")).toString();
    }
    static void consent(LoopbackMember &who)
    {
        ok(who.mutate("intelligence/chat:setConsent", {{s("enabled"), true}, {s("client"), s("native")}}), "consent");
    }
    static QJsonObject question(const QString &thread, const QString &text)
    {
        return {{s("threadId"), thread}, {s("text"), text}, {s("today"), s("2025-03-15")}, {s("client"), s("native")},
                {s("timeZone"), s("America/New_York")}};
    }
    // Every frame of the live replies, the clock moving a frame each time.
    int streamAll()
    {
        int frames = 0;
        while (backend->replies().step() > 0 && frames < 100'000) {
            frameClock += ReplyScheduler::kFrameMs;
            ++frames;
        }
        return frames;
    }
    // Asks, streams the answer to its end and returns the conversation.
    QJsonObject ask(LoopbackMember &who, const QString &thread, const QString &text, QJsonObject extra = {})
    {
        QJsonObject args = question(thread, text);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            args.insert(it.key(), it.value());
        ok(who.act("intelligence/chat:send", args), "send");
        streamAll();
        return ok(who.query("intelligence/chat:getConversation", {{s("threadId"), thread}, {s("supports"), QJsonArray{s("stacked"), s("table")}}}),
                  "conversation").toObject();
    }
    // The conversation's last message and the items after it.
    static QJsonObject lastReply(const QJsonObject &conversation)
    {
        const QJsonArray items = conversation.value(s("items")).toArray();
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            if (items[i].toObject().value(s("kind")).toString() == s("message"))
                return items[i].toObject();
        return {};
    }
    static QJsonArray itemsOfKind(const QJsonObject &conversation, const char *kind)
    {
        QJsonArray out;
        for (const auto &item : conversation.value(s("items")).toArray())
            if (item.toObject().value(s("kind")).toString() == s(kind))
                out.append(item);
        return out;
    }

    qint64 frameClock = 0;
    QString partnerId;
    std::unique_ptr<LoopbackMember> partner;
};

} // namespace fenlark::localbackend::fixture
