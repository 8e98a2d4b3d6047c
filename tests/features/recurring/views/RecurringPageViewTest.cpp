// The recurring page in a window over the series store on a fake client: loading, failure, the
// empty page and a full household, light and dark, wide and narrow (PNGs left in the build
// folder to be looked at); and, driven, the calendar pill, the view toggle and the ended header,
// with a quiet log.
#include "../RecurringFixtures.h"
#include "../RecurringPageFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/recurring/page/RecurringPageModel.h"
#include "features/recurring/store/RecurringStore.h"
#include "platform/core/DayClock.h"
#include "support/FakeTimers.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>

namespace fenlark::recurring::testing {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Model = RecurringPageModel;

// What is logged above debug and info while it lives.
class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(&LogCapture::collect))
    {
        s_current = this;
    }
    ~LogCapture()
    {
        s_current = nullptr;
        qInstallMessageHandler(m_previous);
    }
    std::string text() const { return m_messages.join(QLatin1Char('\n')).toStdString(); }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (s_current && type != QtDebugMsg && type != QtInfoMsg)
            s_current->m_messages << message;
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};

std::string item(const std::string &id, const std::string &name, const std::string &kind, const std::string &direction,
                 const std::string &cadence, const std::string &label, double monthly, const std::string &status,
                 const std::string &next, const std::string &more = "")
{
    return R"({"_id":")" + id + R"(","matchKind":"merchant","matchValue":")" + id + R"(","displayName":")" + name
         + R"(","direction":")" + direction + R"(","kind":")" + kind + R"(","cadence":")" + cadence + R"(","cadenceLabel":")"
         + label + R"(","monthlyEquivalent":)" + std::to_string(monthly) + R"(,"expectedAmount":)" + std::to_string(monthly)
         + R"(,"amountTolerance":2,"lastSeenDate":"2025-02-20","nextExpectedDate":")" + next
         + R"(","occurrenceCount":6,"confidence":1,"status":")" + status + "\"" + more + "}";
}

// A household with every kind: bills, subscriptions, a gym, a transfer, two paychecks, a
// missed bill, a paused and an ended series, and two detections.
const std::string kHousehold = listJson({
    item("rent", "Rent", "bill", "outflow", "monthly", "Monthly", 1850, "confirmed", "2025-04-01", R"(,"categoryId":"c-home")"),
    item("power", "City Power", "bill", "outflow", "monthly", "Monthly", 142.6, "confirmed", "2025-03-21"),
    item("water", "Water & Sewer", "bill", "outflow", "quarterly", "Quarterly", 38.4, "missed", "2025-03-02"),
    item("phone", "Mobile plan", "bill", "outflow", "monthly", "Monthly", 65, "confirmed", "2025-03-18"),
    item("stream", "Streamly", "subscription", "outflow", "monthly", "Monthly", 15.49, "confirmed", "2025-03-22"),
    item("music", "Tunes Family", "subscription", "outflow", "monthly", "Monthly", 16.99, "confirmed", "2025-03-27"),
    item("cloud", "Cloud storage", "subscription", "outflow", "annual", "Annual", 8.33, "confirmed", "2025-09-10"),
    item("gym", "Iron Gym", "fitness", "outflow", "monthly", "Monthly", 45, "confirmed", "2025-03-16"),
    item("save", "To savings", "transfer", "outflow", "monthly", "Monthly", 400, "confirmed", "2025-03-28"),
    item("pay", "Acme payroll", "paycheck", "inflow", "biweekly", "Every 2 weeks", 5633.33, "confirmed", "2025-03-21"),
    item("pay2", "Side gig", "paycheck", "inflow", "monthly", "Monthly", 600, "confirmed", "2025-03-30"),
    item("news", "Daily News", "subscription", "outflow", "monthly", "Monthly", 12, "confirmed", "2025-03-19", R"(,"lifecycle":"paused")"),
    item("old", "Old gym", "fitness", "outflow", "monthly", "Monthly", 30, "ended", "2024-11-01"),
    item("new1", "Pet insurance", "bill", "outflow", "monthly", "Monthly", 28, "detected", "2025-03-25"),
    item("new2", "Refund club", "other", "inflow", "monthly", "Monthly", 5, "detected", "2025-03-25"),
});

class RecurringPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    RecurringPageViewTest()
    {
        // The views' environment first: setting it up may log before any view is made.
        QuickViewEnvironment::get();
        services.cats = {category("c-home", "Housing", "#0EA5E9", "\U0001F3E0")};
    }

    void show()
    {
        page->setShown(true);
        pump();
    }

    // The page at both sizes in both schemes, each render checked for `objectName` first.
    void renderAll(const char *scene, const char *objectName)
    {
        for (const char *scheme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                LogCapture log;
                page->setWindowWidth(size.width());
                QuickViewWindow view("import Fenlark.Recurring\nRecurringPage {}\n",
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page.get())}}, size,
                                     QStringLiteral(RECURRING_RENDER_DIR));
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                EXPECT_TRUE(view.save(QStringLiteral("recurring-%1-%2-%3x%4.png")
                                          .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                          .arg(size.width())
                                          .arg(size.height())));
                EXPECT_EQ(log.text(), "") << scene << " " << scheme;
            }
        }
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    }

    std::unique_ptr<Model> makePage()
    {
        Model::Dependencies d;
        d.services = &services;
        d.store = &store;
        d.settings = &settings;
        d.dayClock = &clock;
        d.timers = timers;
        return std::make_unique<Model>(std::move(d));
    }

    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    platform::DayClock clock{{[] { return QDateTime(QDate(2025, 3, 15), QTime(9, 0)); }, timers}};
    FakeRecurringPageServices services;
    RecurringStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
    std::unique_ptr<Model> page = makePage();
};

TEST_F(RecurringPageViewTest, Loading)
{
    show();
    renderAll("loading", "recurring-loading");
}

TEST_F(RecurringPageViewTest, Failure)
{
    show();
    fail(kList, "Couldn't load recurring data.");
    renderAll("failure", "recurring-retry");
}

TEST_F(RecurringPageViewTest, EmptyHousehold)
{
    show();
    send(kList, "[]");
    renderAll("empty", "recurring-empty");
}

TEST_F(RecurringPageViewTest, FullHousehold)
{
    show();
    send(kList, kHousehold);
    page->toggleEnded();
    renderAll("household", "recurring-detections-pointer");
}

TEST_F(RecurringPageViewTest, PillsToggleAndEndedHeaderDriveThePage)
{
    show();
    send(kList, kHousehold);
    LogCapture log;
    QuickViewWindow view("import Fenlark.Recurring\nRecurringPage {}\n",
                         {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page.get())}}, QSize(1440, 900),
                         QStringLiteral(RECURRING_RENDER_DIR));
    view.settle();
    ASSERT_TRUE(view.find(QStringLiteral("recurring-treemap-slot")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-ended-rows-slot")));

    view.click(view.find(QStringLiteral("recurring-ended-header")));
    view.settle();
    EXPECT_TRUE(page->isEndedExpanded());
    EXPECT_TRUE(view.find(QStringLiteral("recurring-ended-rows-slot")));

    view.click(view.find(QStringLiteral("segment1"), view.find(QStringLiteral("recurring-view-toggle"))));
    view.settle();
    EXPECT_EQ(page->mainArea(), Model::MainArea::List);
    EXPECT_TRUE(view.find(QStringLiteral("recurring-list-slot")));

    view.click(view.find(QStringLiteral("recurring-pill-stale")));
    view.settle();
    EXPECT_EQ(page->effectiveFilter(), Model::Stale);
    EXPECT_FALSE(view.find(QStringLiteral("recurring-ended"))) << "the ended section shows under all only";

    view.click(view.find(QStringLiteral("recurring-calendar-toggle")));
    view.settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-slot")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-view-toggle")));
    view.save(QStringLiteral("recurring-calendar-light-1440x900.png"));

    view.click(view.find(QStringLiteral("recurring-detections-pointer")));
    EXPECT_EQ(services.inboxOpened, 1);
    EXPECT_EQ(log.text(), "");
}

} // namespace
} // namespace fenlark::recurring::testing
