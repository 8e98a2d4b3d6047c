// A keyed update of a 2,000-row list with a few changes, as a live query's new result brings it:
// the one list model (the facade's transaction list) against the floor, a copy of the rows and
// a comparison of each with its old self, which any update does. Each iteration hands the model
// a copy of the other list, so the copy is in both figures. Argument 0: three rows changed in
// place; 1: those and one row gone, one new and one moved.
#include "BenchDocuments.h"

#include "backend/facade/TransactionListModel.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

using namespace fenlark;
using records::BudgetTransaction;

namespace {

constexpr int kRows = 2000;

struct Lists
{
    std::vector<BudgetTransaction> before;
    std::vector<BudgetTransaction> values; // three rows changed in place
    std::vector<BudgetTransaction> mixed;  // and one gone, one new, one moved
};

const Lists &lists()
{
    static const Lists instance = [] {
        Lists out;
        const std::string json = bench::transactionPageJson(kRows);
        const simdjson::padded_string bytes(json);
        out.before = records::decode<records::TransactionPage>(simdjson::padded_string_view(bytes)).value().page;
        out.values = out.before;
        for (int at : {150, 900, 1700})
            out.values[std::size_t(at)].amount -= 1;
        out.mixed = out.values;
        out.mixed.erase(out.mixed.begin() + 400);
        BudgetTransaction added = out.mixed[1200];
        added.id = "added-row";
        out.mixed.insert(out.mixed.begin() + 1000, added);
        std::rotate(out.mixed.begin() + 1500, out.mixed.begin() + 1501, out.mixed.begin() + 1800);
        return out;
    }();
    return instance;
}

template<class Rows, class Apply>
void alternate(benchmark::State &state, const Rows &a, const Rows &b, Apply apply)
{
    bool toB = true;
    for (auto _ : state) {
        apply(toB ? b : a);
        toB = !toB;
    }
    state.counters["rows"] = double(kRows);
}

const std::vector<BudgetTransaction> &target(benchmark::State &state)
{
    return state.range(0) == 0 ? lists().values : lists().mixed;
}

void BM_KeyedUpdate2000_Floor(benchmark::State &state)
{
    std::vector<BudgetTransaction> held = lists().before;
    alternate(state, lists().before, target(state), [&](const std::vector<BudgetTransaction> &next) {
        std::vector<BudgetTransaction> copy = next;
        std::size_t same = 0;
        for (std::size_t i = 0; i < std::min(copy.size(), held.size()); ++i)
            same += copy[i] == held[i];
        benchmark::DoNotOptimize(same);
        held = std::move(copy);
    });
}

void BM_KeyedUpdate2000_KeyedList(benchmark::State &state)
{
    backend::TransactionListModel model;
    model.setRows(lists().before);
    alternate(state, lists().before, target(state), [&](const auto &next) { model.setRows(next); });
}

} // namespace

BENCHMARK(BM_KeyedUpdate2000_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyedUpdate2000_KeyedList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
