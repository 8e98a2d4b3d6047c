#pragma once

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/demo/DemoSeeds.h"

#include <QDate>
#include <QString>

#include <functional>
#include <string>

namespace fenlark::localbackend {
class SqliteStatement;
}

namespace fenlark::bench {

// The generator's household at size 23 over ten years (or `years`) in a store of its own, its
// owner "user_bench" a member, with the functions `registerFunctions` adds (and the assistant's
// story as `assistant` asks); its today at noon is the calls' clock.
struct GeneratedStore {
    localbackend::LocalDocumentStore store;
    localbackend::TokenAuthority tokens;
    localbackend::FunctionTable functions;
    QString household;
    QDate today;

    GeneratedStore(const QDate &today, const std::function<void(localbackend::FunctionTable &)> &registerFunctions, int years = 10,
                   const localbackend::demo::AssistantDemoOptions &assistant = {});

    // One query as the server runs it: its reads in one read transaction, recorded.
    bool call(const char *name, const std::string &args);
    // The same, with the answer's text as the client receives it ("" on a failure).
    std::string reply(const char *name, const std::string &args);
    // Plain SQL over the rows a call reads, bound by `bind` and stepped through, the sum in
    // column `sumColumn` read from each row: a floor.
    void plain(const std::string &sql, int sumColumn, const std::function<void(localbackend::SqliteStatement &)> &bind);
};

} // namespace fenlark::bench
