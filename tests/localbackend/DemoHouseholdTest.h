#pragma once

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace fenlark::localbackend::fixture {

inline QString s(const char *text) { return QString::fromUtf8(text); }

// The embedded backend at noon on 15 March 2025 (or at `at`, when a test sets it before SetUp)
// with its demo household, whose members are "owner1" (an owner) and "viewer1" (a viewer),
// beside an empty household of neighbours. Functions are called straight through the function
// table, as a signed-in member's calls arrive.
class DemoHouseholdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalBackend::Options options;
        options.clock = fenlark::testing::clockAt(at, motion);
        backend = std::make_unique<LocalBackend>(options);
        ASSERT_TRUE(backend->start());
        auto &db = backend->store();
        demo = db.documents(s("households")).first().value(s("_id")).toString();
        other = db.insert(s("households"), {{s("name"), s("Neighbours")}});
        for (const auto &[user, role] : {std::pair{s("owner1"), s("owner")}, std::pair{s("viewer1"), s("viewer")}})
            db.insert(s("members"), {{s("householdId"), demo}, {s("userId"), user}, {s("role"), role}});
    }

    // No `user` calls as someone signed out; `nowMs` 0 leaves the time to the backend's clock.
    FunctionResult call(FunctionKind kind, const char *name, const QJsonObject &args = {},
                        const std::optional<QString> &user = s("owner1"), qint64 nowMs = 0)
    {
        CallContext ctx{backend->store(), backend->tokens(), std::nullopt, {}, {}, nowMs};
        if (user)
            ctx.identity = Identity{*user, 0};
        return backend->functions().call(kind, s(name), QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString(), ctx);
    }

    QDateTime at = QDateTime(QDate(2025, 3, 15), QTime(12, 0));
    fenlark::testing::ManualClock::Motion motion = fenlark::testing::ManualClock::Motion::Stopped;
    std::unique_ptr<LocalBackend> backend;
    QString demo;  // the demo household
    QString other; // the neighbours' household
};

} // namespace fenlark::localbackend::fixture
