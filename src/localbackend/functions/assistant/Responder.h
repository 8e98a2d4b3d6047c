#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace fenlark::localbackend {

struct CallContext;

namespace assistant {

// What a question is about, as the panel sends it ({kind, id}).
struct Focus {
    QString kind;
    QString id;
};

struct Question {
    QString text;
    QDate today; // the asker's day, which periods count from
    QString timeZone; // the asker's, as sent, for the time of a reminder (askerZone)
    std::optional<Focus> focus;
};

// A worked-out reply: what the stream shows step by step and word by word, and what the
// finished message carries. Cards are transcript items without their ids.
struct Reply {
    QString text;
    QJsonArray segments; // text runs and entity chips; empty: the text alone
    QStringList steps;
    QStringList suggestions;
    QJsonArray cards;
    QString title; // a title for a conversation that has none yet
    // What the reply keeps for the asker once it is written.
    std::optional<QJsonObject> reminder; // {text, when, dueAt}
    std::optional<QString> memory;
};

// The fixed responder: English questions matched against one table of patterns, each answered
// from the figures the pages show, read as the asker may read them. Anything else gets a reply
// that says what it can answer. No language model is involved.
Reply answer(const CallContext &ctx, const Question &question);

// The live message's plan of `reply`: what the stream shows and what it leaves.
QJsonObject planOf(const Reply &reply);

// The in-app paths replies may carry: only these, built from ids the reply read.
namespace paths {
QString category(const QString &id);
QString account(const QString &id);
QString transaction(const QString &id);
QString recurring();
QString savings();
QString review();
QString analytics();
} // namespace paths

} // namespace assistant
} // namespace fenlark::localbackend
