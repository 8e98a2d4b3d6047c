#include "localbackend/demo/DemoHousehold.h"

#include "localbackend/demo/DemoSeeds.h"

namespace fenlark::localbackend {

QString seedDemoHousehold(LocalDocumentStore &db, TokenAuthority &tokens, const DemoHouseholdGenerator::Options &options)
{
    const QString household = DemoHouseholdGenerator::generate(db, options);
    const QDate &today = options.today;
    demo::seedSavingsDemo(db, household, today);
    demo::seedDebtDemo(db, household, today);
    demo::seedBankConnectionsDemo(db, household, today);
    demo::seedAssistantDemo(db, household, today);
    demo::seedAccountsDemo(db, household, today);
    demo::seedCategoriesDemo(db, household, today);
    // Last: the documents made before it keep their ids.
    demo::seedRecurringDemo(db, household, today);
    demo::seedAccrualsDemo(db, household, today);
    demo::seedAccountChecksDemo(db, household, today);
    demo::seedImportsDemo(db, household, today);
    demo::seedCashFlowDemo(db, household, today);
    demo::seedInsightsDemo(db, household, today);
    demo::seedThinCheckingDemo(db, tokens, household, today);
    // Last of all: the notices tell the story of the whole demo.
    demo::seedNotificationsDemo(db, household, today);
    return household;
}

} // namespace fenlark::localbackend
