#pragma once

#include "localbackend/demo/DemoSeeds.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace fenlark::localbackend {

class LocalDocumentStore;

// Fills a store with the demo household, every record the pages read, from one story: accounts
// of several kinds, a year of pay, bills, spending near budget, transfers and splits, categories
// in groups, budgets and tags; then each area's part of the story (demo/DemoSeeds.h): the card's
// statements and their payments, debts of the loan and card accounts, goals on savings accounts,
// series of the bills paid, a few rows to review. The same options always give the same
// documents. `size` multiplies accounts and activity and `years` lengthens the history, for the
// large households the benchmarks use (about 400 transactions per size and year: size 23 over
// 10 years makes some 96,000).
class DemoHouseholdGenerator
{
public:
    struct Options {
        int size = 1;
        int years = 1;
        std::uint64_t seed = 20240601;
        // The household's today: every record is dated from it, so that the story holds on
        // whichever day it is made.
        QDate today;
        // Now, on `today`: what happened minutes before now (the links' last syncs, the newest
        // notices) is stamped from it. Invalid, or on another day: noon of `today`.
        QDateTime now;
        QString householdName = QStringLiteral("Demo household");
        demo::AssistantDemoOptions assistant = {};
        // The demo's three tags, or more (up to the 500 a household keeps), on no row.
        int tagCount = 3;
        // The households beside it that whoever takes it over joins and is invited to.
        bool otherHouseholds = true;
    };

    // Returns the household's id. Its only members are a partner and a viewer, who cannot sign
    // in: the first person to set up a household on this backend takes it over as its owner.
    static QString generate(LocalDocumentStore &db, const Options &options);
};

} // namespace fenlark::localbackend
