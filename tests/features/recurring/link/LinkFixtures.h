#pragma once

#include "../../../backend/facade/StoreHarness.h"
#include "../RecurringFixtures.h"

#include "backend/records/RecordCodec.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/store/RecurringStore.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

#include <initializer_list>
#include <string>
#include <vector>

// Named series in a live store, for the tests of the link panel, the link sheet and the form.
namespace fenlark::recurring::testing {

inline constexpr const char *kMerge = "recurring:mergeSeries";

// A series as the list sends it; `more` adds keys (",\"lifecycle\":\"paused\"").
inline std::string linkSeries(const std::string &id, const std::string &name, const std::string &direction = "outflow",
                               const std::string &status = "confirmed", const std::string &more = "",
                               const std::string &amount = "15.49")
{
    return R"({"_id":")" + id + R"(","matchKind":"merchant","matchValue":")" + id + R"(","displayName":")" + name
         + R"(","direction":")" + direction + R"(","kind":"subscription","cadence":"monthly","cadenceLabel":"Monthly",)"
           R"("expectedAmount":)"
         + amount + R"(,"amountTolerance":1,"lastSeenDate":"2025-02-20","nextExpectedDate":"2025-03-20",)"
           R"("occurrenceCount":6,"confidence":0.9,"status":")"
         + status + "\"" + more + "}";
}

inline records::RecurringSeriesItem decodedSeries(const std::string &json)
{
    return records::decode<records::RecurringSeriesItem>(json).value();
}

// What a list model shows of one role, row by row.
inline std::vector<std::string> column(const QAbstractItemModel &model, const char *role)
{
    const int key = model.roleNames().key(role, -1);
    std::vector<std::string> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.push_back(model.data(model.index(row, 0), key).toString().toStdString());
    return out;
}

// A store on the facade of a fake client, started, whose list the test sends.
struct LiveSeries : backend::testing::StoreHarness
{
    LiveSeries()
    {
        store.start();
        pump();
    }

    void list(std::initializer_list<std::string> series) { send(kList, listJson(series)); }
    // The calls of a mutation so far.
    std::size_t calls(const std::string &name) const
    {
        std::size_t n = 0;
        for (const auto &r : h.client->requests())
            n += r.kind == "mutation" && r.name == name ? 1 : 0;
        return n;
    }

    RecurringStore store{{h.facade.get(), [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }}};
};

} // namespace fenlark::recurring::testing
