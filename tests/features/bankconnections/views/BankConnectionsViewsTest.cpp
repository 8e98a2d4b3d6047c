// The bank links' window views, light and dark, at a wide and a small window: the setup sheet in
// each state, the history import screen through its stages, the wallet import screen through
// its stages and the reconnect's notice. Each view draws with a quiet log; the PNGs, and one
// contact sheet per view and size, stay in the build folder to be looked at.
#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"
#include "features/bankconnections/page/AppleWalletImportScreen.h"
#include "features/bankconnections/page/BankBackfillPresenter.h"
#include "features/bankconnections/page/BankReconnectHost.h"
#include "features/bankconnections/store/AppleWalletStore.h"
#include "features/bankconnections/store/BankBackfillStore.h"
#include "shell/EscapeStack.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"

#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace fenlark::bankconnections {
namespace {

using namespace std::chrono_literals;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Every scene is drawn once per size and theme, four times in all. The five setup scenes thus give
// 20 pictures and two contact sheets.
const QSize kSizes[] = {{1440, 900}, {960, 640}};
const char *kThemes[] = {"light", "dark"};

QString renderDir() { return QStringLiteral(BANKCONNECTIONS_RENDER_DIR); }

// Collects what is logged above debug and info while it lives.
class QuietLog
{
public:
    // The new handler is installed before s_current is set. A message arriving between the two
    // finds a null pointer and is dropped, which is why collect() tests it.
    QuietLog()
        : m_previous(qInstallMessageHandler(&QuietLog::collect))
    {
        s_current = this;
    }
    ~QuietLog()
    {
        // Cleared before the old handler returns, so a message logged in between cannot reach an
        // object that is being destroyed.
        s_current = nullptr;
        qInstallMessageHandler(m_previous);
    }
    // Warnings and worse in the order they were logged. They are kept here and not passed on to
    // the previous handler, so a test has to print them itself when it fails.
    QStringList messages;

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (s_current && type != QtDebugMsg && type != QtInfoMsg)
            s_current->messages << message;
    }
    // Qt's handler is a plain function without an object, so it finds its collector here. Only one
    // QuietLog may live at a time: the end of a second one would clear this pointer and leave the
    // first collecting nothing.
    static inline QuietLog *s_current = nullptr;
    QtMessageHandler m_previous;
};

// Half-size renders side by side, one row per scene, light then dark.
class ContactSheet
{
public:
    // Both sides are halved, so a 1440x900 render becomes 720x450. The order of the calls fixes
    // the layout, and light has to be added just before dark for a scene to fill one row.
    void add(const QImage &image) { m_images.push_back(image.scaled(image.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)); }
    bool save(const QString &name) const
    {
        if (m_images.empty())
            return false;
        // The first picture sets the cell for all of them, so one sheet must hold renders of a
        // single size.
        const QSize cell = m_images.front().size();
        // Rounds up so that an odd last picture still gets a row: 5 pictures give (5 + 1) / 2 = 3
        // rows, and 10 give 11 / 2 = 5.
        const int rows = int(m_images.size() + 1) / 2;
        QImage sheet(cell.width() * 2, cell.height() * rows, QImage::Format_ARGB32);
        sheet.fill(Qt::gray);
        QPainter painter(&sheet);
        // The remainder picks the column and the quotient the row. With 720x450 cells, picture 3
        // lands in column 1 of row 1, at (720, 450).
        for (std::size_t i = 0; i < m_images.size(); ++i)
            painter.drawImage(int(i % 2) * cell.width(), int(i / 2) * cell.height(), m_images[i]);
        // Painting has to be finished before the image is written out.
        painter.end();
        return sheet.save(renderDir() + QLatin1Char('/') + name, "PNG");
    }

private:
    std::vector<QImage> m_images;
};

struct Scene
{
    // Part of the PNG's file name, so it must be unique within a view or a later scene overwrites
    // an earlier one's picture.
    const char *name;
    // Makes the scene's models (owned by `keep`) and returns the view's properties.
    std::function<QVariantMap(std::vector<std::unique_ptr<QObject>> &keep, fenlark::testing::FakeTimers &timers)> make;
    // Runs once the window has settled and before the picture is taken, so it sees the state that
    // gets saved.
    std::function<void(QuickViewWindow &)> check = {};
    std::function<void(QuickViewWindow &)> after = {}; // once saved
};

// Each scene in each theme and size: drawn quietly, saved, and gathered on a contact sheet.
void render(const char *view, const QByteArray &qml, const std::vector<Scene> &scenes)
{
    auto &environment = QuickViewEnvironment::get();
    for (const QSize size : kSizes) {
        // A fresh sheet for each size keeps its cells uniform.
        ContactSheet contact;
        for (const Scene &scene : scenes) {
            for (const char *theme : kThemes) {
                SCOPED_TRACE(std::string(view) + " " + scene.name + " " + theme);
                // The environment is shared by the tests and the theme is not put back afterwards,
                // so a test that depends on a theme sets it itself.
                environment.theme.setPreference(QString::fromLatin1(theme));
                // Declared before the models, because they hold a pointer to these timers and have
                // to be destroyed first.
                fenlark::testing::FakeTimers timers;
                std::vector<std::unique_ptr<QObject>> keep;
                // Models are built anew for every theme and size, so nothing a check or an after
                // step changed carries over to the next picture.
                const QVariantMap properties = scene.make(keep, timers);
                // Starts after the models are made and outlives the window, so what counts is
                // anything logged while the view loads, draws, is checked and is torn down.
                const QuietLog log;
                {
                    QuickViewWindow window(qml, properties, size, renderDir());
                    QuickViewWindow::settle();
                    if (scene.check)
                        scene.check(window);
                    // Gives names such as "backfill-history-light-1440x900.png". The three texts
                    // go in through one call, so a percent sign inside one of them could not be
                    // taken for a later placeholder.
                    const QString file = QStringLiteral("%1-%2-%3-%4x%5.png")
                                             .arg(QString::fromLatin1(view), QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                             .arg(size.width())
                                             .arg(size.height());
                    EXPECT_TRUE(window.save(file));
                    contact.add(window.window.grabWindow());
                    if (scene.after)
                        scene.after(window);
                }
                // Read only after the inner block has closed the window, so warnings from bindings
                // that break during teardown fail the scene too.
                EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join(QLatin1Char('\n')).toStdString();
            }
        }
        EXPECT_TRUE(contact.save(QStringLiteral("%1-contact-%2x%3.png").arg(QString::fromLatin1(view)).arg(size.width()).arg(size.height())));
    }
}

// One account for each case the sheet has to draw: "ext-a" has a suggestion flagged true, "ext-b"
// one flagged false, and "ext-c" has none. The suggestions point at linkable accounts by id, so
// "card" and "sav" must stay the same in both lists.
PendingAccountSetup pendingSetup()
{
    PendingAccountSetup s;
    s.institutionName = "Harbor Bank";
    s.linkableAccounts = {{"card", "Cashback Card", records::AccountType::CreditCard, "Summit Card", "4821", std::nullopt},
                          {"chk", "Everyday Checking", records::AccountType::Checking, "Harbor Bank", "7310", std::nullopt},
                          {"sav", "Rainy Day Savings", records::AccountType::Savings, "Harbor Bank", "0042", std::nullopt}};
    s.accounts = {{"ext-a", "Visa Signature", std::nullopt, "4821", records::AccountType::CreditCard, {{"card", true}}},
                  {"ext-b", "Share Savings", "Harbor Share Savings", std::nullopt, records::AccountType::Savings, {{"sav", false}}},
                  {"ext-c", "Checking Plus", std::nullopt, "1177", records::AccountType::Checking, {}}};
    return s;
}

// Makes a model without any dependencies, so no backend answers and the scenes set its state
// directly through its store. The returned pointer is borrowed: `keep` owns the model and has to
// outlive the window that shows it.
BankAccountSetupSheetModel *sheetModel(std::vector<std::unique_ptr<QObject>> &keep)
{
    auto model = std::make_unique<BankAccountSetupSheetModel>(BankAccountSetupRequest{"item-1", "Harbor"},
                                                               BankAccountSetupSheetModel::Dependencies{});
    // Taken before the move, which leaves `model` empty.
    BankAccountSetupSheetModel *made = model.get();
    keep.push_back(std::move(model));
    return made;
}

QVariantMap sheetProperties(BankAccountSetupSheetModel *model) { return {{QStringLiteral("model"), QVariant::fromValue(model)}}; }

TEST(BankConnectionsViews, RendersTheSetupSheet)
{
    const QByteArray qml = R"QML(
import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.BankSetup

// The sheet as the add-account sheet frames it, on the window's canvas.
Rectangle {
    id: root
    required property BankAccountSetupSheetModel model
    color: Theme.brand.canvas
    BankAccountSetupSheet {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: Math.min(560, parent.width - 48)
        height: parent.height - 48
        model: root.model
    }
}
)QML";
    render("setup-sheet", qml,
           {{"loading", [](auto &keep, auto &) { return sheetProperties(sheetModel(keep)); },
             [](QuickViewWindow &w) { EXPECT_TRUE(w.find(QStringLiteral("bankSetup.loading"))); }},
            {"choosing", [](auto &keep, auto &) {
                 auto *model = sheetModel(keep);
                 // The setup must be in the store before a picker can be toggled or a finish
                 // tried, since the external accounts come with it. The "loading" scene is simply
                 // a model that has received nothing.
                 model->store().receive(pendingSetup());
                 return sheetProperties(model);
             },
             [](QuickViewWindow &w) {
                 EXPECT_TRUE(w.find(QStringLiteral("bankSetup.picker.ext-a")));
                 EXPECT_TRUE(w.find(QStringLiteral("bankSetup.match")));
                 EXPECT_TRUE(w.find(QStringLiteral("bankSetup.footer")));
             }},
            {"picker-open", [](auto &keep, auto &) {
                 auto *model = sheetModel(keep);
                 model->store().receive(pendingSetup());
                 model->togglePicker(QStringLiteral("ext-a"));
                 return sheetProperties(model);
             },
             [](QuickViewWindow &w) { EXPECT_TRUE(w.find(QStringLiteral("account-link-picker-search"))); }},
            {"failed", [](auto &keep, auto &) {
                 auto *model = sheetModel(keep);
                 // Fails the load itself, with no setup received. This is another state than
                 // "finish-failed", where the accounts are there and only the finish is refused.
                 model->store().fail();
                 return sheetProperties(model);
             },
             [](QuickViewWindow &w) { EXPECT_TRUE(w.find(QStringLiteral("bankSetup.failed"))); }},
            {"finish-failed", [](auto &keep, auto &) {
                 auto *model = sheetModel(keep);
                 model->store().receive(pendingSetup());
                 model->finish(); // no backend: refused before anything is sent
                 return sheetProperties(model);
             },
             [](QuickViewWindow &w) { EXPECT_TRUE(w.find(QStringLiteral("bankSetup.error"))); }}});
}

// Escape with a picker open closes the picker only; the next Escape is the holder's.
TEST(BankConnectionsViews, EscapeClosesAnOpenPickerBeforeWhatHoldsTheSheet)
{
    const QByteArray qml = R"QML(
import QtQuick
import Fenlark.Shell
import Fenlark.LedgerKit.BankSetup

Item {
    id: root
    required property BankAccountSetupSheetModel model
    required property EscapeStack stack
    property int holderEscapes: 0
    EscapeHandler {
        stack: root.stack
        onEscaped: root.holderEscapes += 1
    }
    BankAccountSetupSheet {
        anchors.fill: parent
        model: root.model
        escapeStack: root.stack
    }
}
)QML";
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    std::vector<std::unique_ptr<QObject>> keep;
    BankAccountSetupSheetModel *model = sheetModel(keep);
    model->store().receive(pendingSetup());
    // Declared before the window, so the QML handlers bound to it are gone by the time it is
    // destroyed.
    shell::EscapeStack stack;
    const QuietLog log;
    QuickViewWindow window(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}, {QStringLiteral("stack"), QVariant::fromValue(&stack)}},
                           QSize(960, 640), renderDir());
    model->togglePicker(QStringLiteral("ext-a"));
    QuickViewWindow::settle();
    // Stops here if no picker is open, because the first Escape would then go to the holder and
    // the checks below would say nothing about the order.
    ASSERT_TRUE(model->picker());
    QTest::keyClick(&window.window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_FALSE(model->picker());
    // The holder has not been reached: the sheet's picker used up this key press. Only the second
    // press, with no picker left, raises the count to 1.
    EXPECT_EQ(window.root()->property("holderEscapes").toInt(), 0);
    QTest::keyClick(&window.window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_EQ(window.root()->property("holderEscapes").toInt(), 1);
    EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join(QLatin1Char('\n')).toStdString();
}

// A first link's or a reconnect's screen, with the progress it got and the timers fired.
struct Backfill
{
    BackfillSession session;
    std::optional<BankBackfillProgress> progress;
    std::vector<std::chrono::milliseconds> fire;
};

QVariantMap backfillProperties(std::vector<std::unique_ptr<QObject>> &keep, fenlark::testing::FakeTimers &timers, const Backfill &b)
{
    auto presenter = std::make_unique<BankBackfillPresenter>(BankBackfillPresenter::Dependencies{nullptr, nullptr, &timers});
    auto screen = std::make_unique<BankBackfillStore>(b.session, BankBackfillStore::Dependencies{&timers});
    // Started without a backend, so no progress can arrive but the one handed to receive() below.
    // It comes first because the timers fired further down are set by a running screen.
    screen->start(nullptr);
    if (b.progress)
        screen->receive(b.progress);
    // No real time passes: a timer is fired by naming its delay, so values such as 90s, 20s and 4s
    // have to agree with the delays the store uses.
    for (const auto delay : b.fire)
        timers.fire(delay);
    // Filled before the moves below, while the local pointers still hold the objects. The
    // properties carry plain pointers, and `keep` is what keeps them valid.
    QVariantMap properties{{QStringLiteral("screen"), QVariant::fromValue(screen.get())},
                           {QStringLiteral("presenter"), QVariant::fromValue(presenter.get())}};
    keep.push_back(std::move(presenter));
    keep.push_back(std::move(screen));
    return properties;
}

BankBackfillProgress progressAt(const char *stage, std::optional<std::string> earliest = std::nullopt)
{
    BankBackfillProgress p;
    p.stage = stage;
    p.accountCount = 3;
    p.earliestDate = std::move(earliest);
    return p;
}

TEST(BankConnectionsViews, RendersTheHistoryImportStages)
{
    const QByteArray qml = R"QML(
import QtQuick
import Fenlark.BankConnections
BankBackfillView {}
)QML";
    // The first link knows its bank's name, while the reconnect has none, so the view is drawn
    // both with and without one.
    const BackfillSession first{"item-1", QStringLiteral("Harbor Bank"), false};
    const BackfillSession reconnect{"item-1", std::nullopt, true};
    // Wraps one state as a scene that expects the progress card. The state is captured by copy
    // because the scene runs later, inside render(), and more than once.
    const auto scene = [](const char *name, Backfill b) {
        return Scene{name, [b](auto &keep, auto &timers) { return backfillProperties(keep, timers, b); },
                     [](QuickViewWindow &w) { EXPECT_TRUE(w.find(QStringLiteral("bankProgress.card"))); }};
    };
    render("backfill", qml,
           {scene("connecting", {first, std::nullopt, {}}),
            scene("history", {first, progressAt("history", "2023-03-15"), {}}),
            scene("slow-balancing", {first, progressAt("balancing", "2023-03-15"), {90s}}),
            scene("attention", {first, progressAt("attention"), {90s}}),
            scene("settled", {first, progressAt("ready"), {4s}}),
            scene("reconnect-slow", {reconnect, std::nullopt, {20s}})});
}

// Puts a wallet store into one stage and builds its screen on top. The tracker is filled before
// the screen exists, so the screen starts out in that stage rather than passing through earlier
// ones.
QVariantMap walletProperties(std::vector<std::unique_ptr<QObject>> &keep, fenlark::testing::FakeTimers &timers,
                             AppleWalletImportTracker::Stage stage, bool slow)
{
    auto store = std::make_unique<AppleWalletStore>();
    // Refers into the store on the heap, so handing the store's pointer over to `keep` does not
    // move it.
    AppleWalletImportTracker &tracker = *store->importTracker();
    // The last flag of each account follows the stage: at History only "a" has it, at Balancing
    // "a" and "b", and at Done all three.
    tracker.setAccounts({{"a", "Apple Card", 1200, true}, {"b", "Apple Cash", 14, stage != AppleWalletImportTracker::Stage::History},
                         {"c", "Savings", 0, stage == AppleWalletImportTracker::Stage::Done}});
    tracker.setEarliestDate(QStringLiteral("2023-04-02"));
    // Only a failed stage carries a message; the others pass an empty text.
    tracker.setStage(stage, stage == AppleWalletImportTracker::Stage::Failed
                                ? QStringLiteral("Apple Wallet isn't available on this device.") : QString());
    // The screen refers to the store and the timers, so `keep` takes the store as well and not
    // just the screen.
    auto screen = std::make_unique<AppleWalletImportScreen>(*store, &timers);
    // Fired after the screen is built, because the slow timer is the screen's own. The "failed"
    // scene fires it too, and so draws a failure on an import that already counts as slow.
    if (slow)
        timers.fire(AppleWalletImportScreen::kSlow);
    QVariantMap properties{{QStringLiteral("screen"), QVariant::fromValue(screen.get())}};
    keep.push_back(std::move(store));
    keep.push_back(std::move(screen));
    return properties;
}

TEST(BankConnectionsViews, RendersTheWalletImportStages)
{
    using Stage = AppleWalletImportTracker::Stage;
    const QByteArray qml = R"QML(
import QtQuick
import Fenlark.BankConnections
AppleWalletImportView {}
)QML";
    // These scenes have no check of their own. They pass when the view draws without a warning and
    // its pictures can be saved.
    const auto scene = [](const char *name, Stage stage, bool slow) {
        return Scene{name, [stage, slow](auto &keep, auto &timers) { return walletProperties(keep, timers, stage, slow); }};
    };
    render("wallet", qml,
           {scene("history-slow", Stage::History, true), scene("balancing", Stage::Balancing, false),
            scene("done", Stage::Done, false), scene("failed", Stage::Failed, true)});
}

TEST(BankConnectionsViews, RendersTheReconnectNotice)
{
    const QByteArray qml = R"QML(
import QtQuick
import Fenlark.Ui
import Fenlark.BankConnections

// The notice over a stand-in of the page it covers.
Rectangle {
    id: root
    required property BankReconnectHost reconnects
    color: Theme.background
    BankReconnectOverlay {
        anchors.fill: parent
        shell: null
        reconnects: root.reconnects
    }
}
)QML";
    render("reconnect", qml,
           {{"token-refused", [](auto &keep, auto &) {
                 // Without a backend the update token cannot come: the fixed notice.
                 auto host = std::make_unique<BankReconnectHost>(BankReconnectHost::Dependencies{});
                 host->reconnect(QStringLiteral("item-1"), {});
                 QVariantMap properties{{QStringLiteral("reconnects"), QVariant::fromValue(host.get())}};
                 keep.push_back(std::move(host));
                 return properties;
             },
             [](QuickViewWindow &w) { EXPECT_TRUE(w.find(QStringLiteral("bankReconnect.notice"))); },
             [](QuickViewWindow &w) {
                 // Clicked only after the picture is saved, so the PNG shows the notice and the
                 // click then proves that it can be dismissed.
                 w.click(w.find(QStringLiteral("bankReconnect.ok")));
                 QuickViewWindow::settle();
                 EXPECT_FALSE(w.find(QStringLiteral("bankReconnect.notice"))) << "OK clears it";
             }},
            {"viewer", [](auto &keep, auto &) {
                 // A viewer's reconnect is not started: no sheet, no notice over the page.
                 auto access = std::make_unique<fenlark::testing::FakeHouseholdAccess>(true);
                 auto host = std::make_unique<BankReconnectHost>(BankReconnectHost::Dependencies{});
                 // Set before the reconnect, which has to know that the person is a viewer at the
                 // moment it is asked to start.
                 host->setAccess(access.get());
                 host->reconnect(QStringLiteral("item-1"), {});
                 QVariantMap properties{{QStringLiteral("reconnects"), QVariant::fromValue(host.get())}};
                 keep.push_back(std::move(host));
                 // The host was given only a plain pointer to the access, so this one has to be
                 // kept alive along with it.
                 keep.push_back(std::move(access));
                 return properties;
             },
             [](QuickViewWindow &w) { EXPECT_FALSE(w.find(QStringLiteral("bankReconnect.notice"))); },
             {}}});
}

} // namespace
} // namespace fenlark::bankconnections
