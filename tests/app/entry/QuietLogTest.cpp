// The whole app on its embedded local backend, as a new person first meets it: the welcome
// screen, the sign-up, every section, every side panel, the bell's and quick add's dropdowns,
// the account menu, both colour schemes and the sign-out; and as a viewer the owner invited, who
// is shown a household to look at but offered none of its writes. Any word from QML or
// JavaScript in the log along the way is a fault, and the test fails with the messages.
#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/FenlarkApp.h"
#include "backend/facade/BackendArgs.h"
#include "backend/facade/FenlarkBackend.h"
#include "features/accounts/add/page/AddAccountModel.h"
#include "features/assistant/page/AssistantHistoryModel.h"
#include "features/assistant/page/AssistantPanelKinds.h"
#include "features/assistant/store/AssistantStore.h"
#include "features/bankconnections/exports/BankReconnects.h"
#include "features/debt/exports/DebtPanels.h"
#include "features/debt/store/DebtStore.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheets.h"
#include "features/ledgerkit/feed/page/TransactionRowLook.h"
#include "features/insights/runway/page/RunwayChartModel.h"
#include "features/recurring/form/page/RecurringSeriesForms.h"
#include "features/savings/exports/SavingsPanels.h"
#include "features/savings/store/SavingsStore.h"
#include "features/recurring/store/RecurringStore.h"
#include "features/settings/page/SettingsRouter.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "platform/auth/AuthClient.h"
#include "shell/AuthenticatedShell.h"
#include "shell/GlobalQuickAdd.h"
#include "shell/PageStoreCatalog.h"
#include "shell/PageStoresOwner.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"
#include "support/QuickItemSearch.h"
#include "support/SettledClick.h"
#include "support/StateWait.h"
#include "support/TestClock.h"
#include "ui/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include <QAbstractItemModel>
#include <QFile>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonArray>
#include <QMutex>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>
#include <set>

using fenlark::app::FenlarkApp;
using fenlark::shell::SlideOverRoute;

namespace {

bool waitFor(const std::function<bool()> &condition) { return fenlark::testing::waitUntil(condition); }

// Whether a message is QML's or JavaScript's, or tells of a fault in a binding or script.
bool fromQml(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    const QLatin1String file(context.file ? context.file : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js"))
        return true;
    if (type != QtDebugMsg && type != QtInfoMsg && category.startsWith(QLatin1String("qt.qml")))
        return true;
    if (file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js")))
        return true;
    for (const char *fault : {"TypeError", "ReferenceError", "Binding loop", ".qml:"})
        if (message.contains(QLatin1String(fault)))
            return true;
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // The engine's and the scene's own complaints ("QQmlContext: Cannot set property ..."), and
    // the models' and their views' ("DelegateModel::cancel: index out range 6 2": a view dropped
    // a row its model had taken away), which name no file and come in the default category.
    for (const char *owner : {"QQml", "QQuick", "DelegateModel", "ListModel", "ListElement", "TableView", "Delegate must",
                              "QAbstractItemModel", "QAbstractProxyModel", "QSortFilterProxyModel", "QIdentityProxyModel",
                              "QItemSelectionModel", "QItemSelectionRange"})
        if (message.startsWith(QLatin1String(owner)))
            return true;
    // A model under QAbstractItemModelTester that breaks its contract.
    return category.startsWith(QLatin1String("qt.modeltest"));
}

QMutex g_lock;
QStringList g_heard;
QtMessageHandler g_previous = nullptr;

void listen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (fromQml(type, context, message)) {
        QMutexLocker locker(&g_lock);
        g_heard << QStringLiteral("[%1] %2").arg(QLatin1String(context.category ? context.category : "?"), message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

class QuietLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A home of its own: the app's data, its embedded backend's database and its settings
        // start empty and stay out of other tests' way.
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("FENLARK_DEPLOYMENT_URL");
        g_previous = qInstallMessageHandler(listen);
        app = std::make_unique<FenlarkApp>(FenlarkApp::Options{clock});
        ASSERT_TRUE(app->start());
        ASSERT_TRUE(app->services()->localBackend()) << "runs on the embedded backend";
        window = qobject_cast<QQuickWindow *>(app->engine()->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        app.reset();
        // A dropdown panel dismissed last goes by a deferred delete, which must run while the
        // application still exists: its views lay out text as they go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(g_previous);
    }

    QQuickItem *item(const QString &objectName) const
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *each : windows) {
            auto *quick = qobject_cast<QQuickWindow *>(each);
            if (quick && quick->isVisible())
                if (QQuickItem *found = fenlark::testing::findItem(quick->contentItem(), objectName,
                                                                   fenlark::testing::ItemSearch::Shown))
                    return found;
        }
        return nullptr;
    }
    bool shown(const QString &objectName) const { return item(objectName) != nullptr; }
    // Shown and within its window: a side panel slides in before its controls take clicks.
    bool inReach(const QString &objectName) const
    {
        const QQuickItem *found = item(objectName);
        if (!found)
            return false;
        const QPointF centre = found->mapToScene(QPointF(found->width() / 2, found->height() / 2));
        return QRectF(QPointF(0, 0), found->window()->size()).contains(centre);
    }

    // In reach and no longer moving (a panel sliding in moves its controls between two polls),
    // so a click lands where it was aimed even on a loaded machine.
    bool steady(const QString &objectName)
    {
        const QQuickItem *found = item(objectName);
        const QPointF at = found ? found->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
        const bool still = found && at == m_lastSeen;
        m_lastSeen = at;
        return still && inReach(objectName);
    }

    // Once the item has settled in its window: a busy machine moves panels in late.
    void click(const QString &objectName)
    {
        ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] { return item(objectName); })) << objectName.toStdString();
    }

    // Through the welcome screen and the sign-up sheet, up to the household gate or the window.
    void signUp(const QString &firstName, const QString &email)
    {
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("welcome-create-account")); }));
        click(QStringLiteral("welcome-create-account"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("hosted-sign-in-first-name")); }));
        item(QStringLiteral("hosted-sign-in-first-name"))->setProperty("text", firstName);
        item(QStringLiteral("hosted-sign-in-email"))->setProperty("text", email);
        item(QStringLiteral("hosted-sign-in-password"))->setProperty("text", QStringLiteral("correct horse battery"));
        click(QStringLiteral("hosted-sign-in-continue"));
    }

    // The first shown item whose objectName starts with `prefix` and that `matches`.
    QQuickItem *itemStartingWith(const QString &prefix, const std::function<bool(const QQuickItem &)> &matches = {}) const
    {
        const auto wanted = [&](const QQuickItem &each) { return each.objectName().startsWith(prefix) && (!matches || matches(each)); };
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *each : windows) {
            auto *quick = qobject_cast<QQuickWindow *>(each);
            if (quick && quick->isVisible())
                if (QQuickItem *found = fenlark::testing::findItemWhere(quick->contentItem(), wanted, fenlark::testing::ItemSearch::Shown))
                    return found;
        }
        return nullptr;
    }

    // Scrolls every vertical list around the item so that its middle is in the window, as a
    // person scrolls a long page to what they want.
    void scrollTo(QQuickItem *target)
    {
        ASSERT_TRUE(target);
        bringIntoView(*target);
    }

    static void bringIntoView(const QQuickItem &target)
    {
        for (QQuickItem *each = target.parentItem(); each; each = each->parentItem()) {
            if (!each->inherits("QQuickFlickable"))
                continue;
            // A list's content may start above zero and carry margins: a header above its rows.
            const qreal origin = each->property("originY").toReal();
            const qreal top = origin - each->property("topMargin").toReal();
            const qreal bottom = origin + each->property("contentHeight").toReal() + each->property("bottomMargin").toReal() - each->height();
            if (bottom <= top)
                continue;
            auto *content = each->property("contentItem").value<QQuickItem *>();
            const qreal middle = target.mapToItem(content, QPointF(0, target.height() / 2)).y();
            each->setProperty("contentY", std::clamp(middle - each->height() / 2, top, bottom));
        }
    }

    // Clicks an item of a scrolling page once it has settled, scrolled to on every look: what
    // lands above it after one scroll (a card's values arriving) pushes it out of the window.
    void clickScrolledTo(const std::function<QQuickItem *()> &find, const std::string &what)
    {
        ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] {
            QQuickItem *found = find();
            if (found)
                bringIntoView(*found);
            return found;
        })) << what;
    }
    void clickScrolledTo(const QString &objectName)
    {
        clickScrolledTo([&] { return item(objectName); }, objectName.toStdString());
    }

    void clickItem(QQuickItem *target)
    {
        ASSERT_TRUE(target);
        ASSERT_TRUE(fenlark::testing::clickWhenSettled(target)) << target->objectName().toStdString();
    }

    // A role's value in every row of a list model.
    static QStringList column(QObject *rows, const char *role)
    {
        QStringList out;
        auto *model = qobject_cast<QAbstractItemModel *>(rows);
        if (!model)
            return out;
        const int key = model->roleNames().key(role, -1);
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->data(model->index(row, 0), key).toString();
        return out;
    }

    // The settings page's own categories, one after another from its navigation, and the
    // contact-support panel from the access category.
    void walkSettingsCategories()
    {
        for (const char *key : {"account", "deletion", "tags", "household", "access"}) {
            const QString row = QStringLiteral("settingsNavRow_") + QLatin1String(key);
            ASSERT_TRUE(waitFor([&] { return steady(row); })) << key;
            click(row);
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("settings-") + QLatin1String(key) + QStringLiteral("-category")); }))
                << key;
            drawn();
        }
        ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("settings-contact-support-row")); }));
        click(QStringLiteral("settings-contact-support-row"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("issue-report-form")); }));
        drawn();
    }

    // What a change made, laid out and painted: a grab renders the scene as it is now.
    // The assistant's panel: turned on first where it asks, then its conversation and each
    // sub-view drawn in both colour schemes; then a question whose answer is a card (a budget),
    // which offers its Apply to an owner and none to a viewer.
    void walkAssistant(fenlark::shell::AuthenticatedShell &shell, bool asViewer)
    {
        auto *intelligence = shell.features().provided().get<fenlark::assistant::AssistantStore>();
        ASSERT_TRUE(intelligence);
        ASSERT_TRUE(waitFor([&] { return intelligence->hasStatus(); }));
        if (intelligence->status()->state == "consent_required") {
            std::optional<bool> agreed;
            intelligence->setConsent(true, true, [&](bool ok) { agreed = ok; });
            ASSERT_TRUE(waitFor([&] { return agreed.has_value(); }));
            ASSERT_TRUE(*agreed);
        }
        ASSERT_TRUE(waitFor([&] { return intelligence->status()->state == "ready"; }));
        using fenlark::assistant::assistantpanel::Subview;
        const std::pair<Subview, const char *> subviews[] = {{Subview::History, "intelligenceHistory"},
                                                             {Subview::Reminders, "intelligenceReminders"},
                                                             {Subview::Settings, "intelligenceSettings"},
                                                             {Subview::About, "intelligenceAbout"}};
        for (const char *scheme : {"dark", "light"}) {
            app->theme()->setPreference(QLatin1String(scheme));
            shell.slideOver()->present(fenlark::shell::SlideOverRoute::fromPage(intelligence->panelKind(), QStringLiteral("dashboard")));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligencePanel")); })) << scheme;
            drawn();
            QObject *panel = item(QStringLiteral("intelligencePanel"))->property("panel").value<QObject *>();
            ASSERT_TRUE(panel);
            for (const auto &[subview, name] : subviews) {
                QMetaObject::invokeMethod(panel, "showSubview", Q_ARG(fenlark::assistant::assistantpanel::Subview, subview));
                ASSERT_TRUE(waitFor([&] { return shown(QString::fromLatin1(name)); })) << name << " " << scheme;
                drawn();
            }
            QMetaObject::invokeMethod(panel, "showSubview", Q_ARG(fenlark::assistant::assistantpanel::Subview, Subview::NoSubview));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceTranscript")); })) << scheme;
            drawn();
            if (QLatin1String(scheme) == QLatin1String("light")) {
                QMetaObject::invokeMethod(panel, "send", Q_ARG(QString, QStringLiteral("Set my groceries budget to 300")));
                ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceCard")) && !intelligence->isResponding(); }));
                drawn();
                EXPECT_EQ(shown(QStringLiteral("intelligenceApply")), !asViewer);
            }
            shell.slideOver()->close();
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("intelligencePanel")); })) << scheme;
        }
    }

    // The launcher as a new owner first meets it: the badge counts the demo's one unread reply,
    // and a click opens the panel on that conversation, which is then read.
    void walkAssistantLauncher(fenlark::shell::AuthenticatedShell &shell)
    {
        auto *intelligence = shell.features().provided().get<fenlark::assistant::AssistantStore>();
        ASSERT_TRUE(intelligence);
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("shell-assistant-launcher-badge")); }));
        EXPECT_EQ(item(QStringLiteral("shell-assistant-launcher-badge"))->property("text").toString(), QStringLiteral("1"));
        drawn();
        click(QStringLiteral("shell-assistant-launcher"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligencePanel")); }));
        if (intelligence->status() && intelligence->status()->state == "consent_required") {
            std::optional<bool> agreed;
            intelligence->setConsent(true, true, [&](bool ok) { agreed = ok; });
            ASSERT_TRUE(waitFor([&] { return agreed.has_value(); }));
            ASSERT_TRUE(*agreed);
        }
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceTranscript")) && intelligence->conversation().has_value(); }));
        ASSERT_TRUE(intelligence->threadId().has_value());
        EXPECT_EQ(QString::fromStdString(intelligence->conversation()->threadId), *intelligence->threadId());
        EXPECT_TRUE(waitFor([&] { return !shown(QStringLiteral("shell-assistant-launcher-badge")); })) << "the reply shown is read";
        drawn();
        shell.slideOver()->close();
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("intelligencePanel")); }));
    }

    // The assistant as a person uses it, each in a new conversation: a question about a
    // category, streamed, whose chip opens the category; Needs review's card, applied and undone
    // by an owner and offered to no viewer; a reminder; the history searched, an entry archived
    // and one deleted; and a question left by closing the panel, whose answer comes to the bell.
    void walkAssistantUse(fenlark::shell::AuthenticatedShell &shell, bool asViewer)
    {
        using fenlark::assistant::AssistantMessage;
        using fenlark::assistant::assistantpanel::Subview;
        auto *intelligence = shell.features().provided().get<fenlark::assistant::AssistantStore>();
        ASSERT_TRUE(intelligence);
        ASSERT_TRUE(waitFor([&] { return intelligence->status() && intelligence->status()->state == "ready"; }));
        QObject *panel = nullptr;
        const auto openPanel = [&] {
            shell.slideOver()->present(fenlark::shell::SlideOverRoute::fromPage(intelligence->panelKind(), QStringLiteral("dashboard")));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceTranscript")); }));
            panel = item(QStringLiteral("intelligencePanel"))->property("panel").value<QObject *>();
            ASSERT_TRUE(panel);
        };
        // The reply to `question` once it has landed whole; whether a live value came first,
        // seen at every change of the conversation rather than at the wait's polls.
        bool streamed = false;
        const QMetaObject::Connection watchLive = QObject::connect(intelligence, &fenlark::assistant::AssistantStore::conversationChanged,
                                                                   intelligence, [&] {
                                                                       const auto &c = intelligence->conversation();
                                                                       streamed = streamed || (c && c->live.has_value());
                                                                   });
        const auto ask = [&](const QString &question) -> std::optional<AssistantMessage> {
            QMetaObject::invokeMethod(panel, "startNewChat");
            streamed = false;
            QMetaObject::invokeMethod(panel, "send", Q_ARG(QString, question));
            std::optional<AssistantMessage> reply;
            waitFor([&] {
                const auto &c = intelligence->conversation();
                if (!c)
                    return false;
                if (c->live || intelligence->isResponding())
                    return false;
                bool asked = false;
                for (const auto &each : c->items)
                    if (const auto *m = each.as<AssistantMessage>(); m && m->isUser())
                        asked = m->text == question.toStdString();
                    else if (m && asked)
                        reply = *m;
                return reply.has_value();
            });
            return reply;
        };
        ASSERT_NO_FATAL_FAILURE(openPanel());

        // A loaded machine's server may send a short answer's frames as one change: asked again
        // until one comes in pieces.
        std::optional<AssistantMessage> groceries;
        for (int attempt = 0; attempt < 5 && !(groceries && streamed); ++attempt)
            groceries = ask(QStringLiteral("How much did I spend on groceries last month?"));
        QObject::disconnect(watchLive);
        ASSERT_TRUE(groceries);
        EXPECT_TRUE(streamed) << "the answer is written as it comes";
        EXPECT_NE(groceries->text.find("You spent $"), std::string::npos) << groceries->text;
        drawn();
        std::string chipPath;
        for (const auto &segment : groceries->segments->value_or(std::vector<fenlark::assistant::AssistantSegment>{}))
            if (const auto *chip = std::get_if<fenlark::assistant::AssistantEntityChip>(&segment); chip && chip->entity == "category")
                chipPath = chip->path;
        ASSERT_FALSE(chipPath.empty());
        QMetaObject::invokeMethod(panel, "openPath", Q_ARG(QString, QString::fromStdString(chipPath)));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("category-detail-view")) && !shown(QStringLiteral("intelligencePanel")); }))
            << chipPath;
        drawn();
        ASSERT_NO_FATAL_FAILURE(openPanel());

        ASSERT_TRUE(ask(QStringLiteral("Help me clear Needs review")));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceCard")); }));
        drawn();
        EXPECT_EQ(shown(QStringLiteral("intelligenceApply")), !asViewer);
        if (!asViewer) {
            click(QStringLiteral("intelligenceApply"));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceUndo")); }));
            drawn();
            click(QStringLiteral("intelligenceUndo"));
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("intelligenceUndo")) && shown(QStringLiteral("intelligenceCardStatus")); }));
            drawn();
        }

        ASSERT_TRUE(ask(QStringLiteral("Remind me tomorrow to pay the rent")));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceReminderChip")); }));
        drawn();

        QMetaObject::invokeMethod(panel, "showSubview", Q_ARG(fenlark::assistant::assistantpanel::Subview, Subview::History));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceHistory")); }));
        QObject *history = item(QStringLiteral("intelligenceHistory"))->property("history").value<QObject *>();
        ASSERT_TRUE(history);
        auto *rows = qobject_cast<QAbstractItemModel *>(history->property("rows").value<QObject *>());
        ASSERT_TRUE(rows);
        // The conversations' keys, headings left out.
        const auto conversations = [&] {
            QStringList keys;
            const QStringList all = column(rows, "key"), headings = column(rows, "isHeading");
            for (qsizetype i = 0; i < all.size(); ++i)
                if (headings.value(i) != QStringLiteral("true"))
                    keys << all[i];
            return keys;
        };
        ASSERT_TRUE(waitFor([&] { return conversations().size() >= 3; }));
        drawn();
        const QStringList before = conversations();
        item(QStringLiteral("intelligenceHistorySearch"))->setProperty("text", QStringLiteral("rent"));
        ASSERT_TRUE(waitFor([&] { return !conversations().isEmpty() && conversations().size() < before.size(); }));
        drawn();
        item(QStringLiteral("intelligenceHistorySearch"))->setProperty("text", QString());
        ASSERT_TRUE(waitFor([&] { return conversations() == before; }));
        QMetaObject::invokeMethod(history, "setArchived", Q_ARG(QString, before.at(0)), Q_ARG(bool, true));
        ASSERT_TRUE(waitFor([&] { return !conversations().contains(before.at(0)); }));
        QMetaObject::invokeMethod(history, "askToDelete", Q_ARG(QString, before.at(1)));
        ASSERT_TRUE(waitFor([&] {
            return !history->property("values").value<fenlark::assistant::AssistantHistoryValues>().deletingTitle.isEmpty();
        }));
        drawn();
        QMetaObject::invokeMethod(history, "confirmDelete");
        ASSERT_TRUE(waitFor([&] { return !conversations().contains(before.at(1)); }));
        drawn();
        QMetaObject::invokeMethod(panel, "showSubview", Q_ARG(fenlark::assistant::assistantpanel::Subview, Subview::NoSubview));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("intelligenceTranscript")); }));

        // Closed while it answers: the answer lands unseen, and the bell says so. On a loaded
        // machine the answer can end on the server before the panel's closing reaches it, and so
        // be seen: asked again until one answer ended after the panel had closed.
        bool closedWhileAnswering = false;
        bool rang = false;
        for (int attempt = 0; attempt < 5 && !rang; ++attempt) {
            if (attempt > 0) {
                ASSERT_NO_FATAL_FAILURE(openPanel());
            }
            const int unread = item(QStringLiteral("shell-bell"))->property("unreadCount").toInt();
            QMetaObject::invokeMethod(panel, "startNewChat");
            QMetaObject::invokeMethod(panel, "send", Q_ARG(QString, QStringLiteral("Where could we cut back?")));
            ASSERT_TRUE(waitFor([&] { return intelligence->isResponding(); }));
            shell.slideOver()->close();
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("intelligencePanel")); }));
            const bool stillAnswering = intelligence->isResponding();
            closedWhileAnswering = closedWhileAnswering || stillAnswering;
            ASSERT_TRUE(waitFor([&] { return !intelligence->isResponding(); }));
            // The bell's count follows the answer's end within moments; a shorter wait here only
            // decides whether to ask again.
            rang = stillAnswering && QTest::qWaitFor([&] { return item(QStringLiteral("shell-bell"))->property("unreadCount").toInt() > unread; }, 15000);
        }
        EXPECT_TRUE(closedWhileAnswering) << "the panel closed while an answer was coming";
        EXPECT_TRUE(rang) << "an answer that ended with the panel closed raised the bell";
        drawn();
    }

    // The settings page's bank links, preferences and the assistant's sub-pages from its
    // navigation, each drawn once shown, in both colour schemes; a viewer is told it may only
    // look at the banks.
    void walkDataAndPreferences(fenlark::shell::AuthenticatedShell &shell, bool asViewer)
    {
        shell.openSettings();
        const auto open = [&](const char *key, const char *shownName) {
            const QString row = QStringLiteral("settingsNavRow_") + QLatin1String(key);
            ASSERT_TRUE(waitFor([&] { return steady(row); })) << key;
            click(row);
            ASSERT_TRUE(waitFor([&] { return shown(QLatin1String(shownName)); })) << key;
        };
        ASSERT_NO_FATAL_FAILURE(open("data", "settings-banks-section"));
        EXPECT_EQ(shown(QStringLiteral("settings-banks-view-only")), asViewer);
        drawn();
        ASSERT_NO_FATAL_FAILURE(open("preferences", "settings-app-lock-row"));
        auto *router = qobject_cast<fenlark::settings::SettingsRouter *>(
            item(QStringLiteral("settings-preferences-category"))->property("router").value<QObject *>());
        ASSERT_TRUE(router);
        for (const char *scheme : {"dark", "light"}) {
            app->theme()->setPreference(QLatin1String(scheme));
            drawn();
            using Router = fenlark::settings::SettingsRouter;
            const std::pair<Router::Subpage, const char *> pages[] = {{Router::Intelligence, "settings-intelligence-status"},
                                                                      {Router::IntelligenceAbout, "settings-intelligence-about-subpage"},
                                                                      {Router::IntelligenceTurnOn, "settings-intelligence-turn-on-subpage"}};
            for (const auto &[subpage, shownName] : pages) {
                router->push(subpage);
                ASSERT_TRUE(waitFor([&] { return shown(QLatin1String(shownName)); })) << shownName;
                drawn();
            }
            while (router->top())
                router->pop();
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("settings-app-lock-row")); }));
        }
    }

    // A goal's detail, its form, a contribution to it, the edit of its first contribution and the
    // new goal's form, each drawn once its data is in; a viewer is offered no save.
    void walkSavingsPanels(fenlark::shell::AuthenticatedShell &shell, fenlark::savings::SavingsStore &savings, bool canEdit)
    {
        using fenlark::shell::SlideOverRoute;
        const auto *panels = shell.features().provided().get<fenlark::savings::SavingsPanels>();
        ASSERT_TRUE(panels);
        const fenlark::savings::SavingsGoal goal = savings.goals()->front();
        const QString goalId = QString::fromStdString(goal.id);
        shell.slideOver()->present(SlideOverRoute::withStore(panels->goalDetail, &savings, goalId, QVariant::fromValue(goal)));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-goal-detail")) && savings.goalDetailFor(goal.id); }));
        drawn();
        shell.slideOver()->present(SlideOverRoute::withStore(panels->goalForm, &savings, goalId, QVariant::fromValue(goal)));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-goal-form")) && shown(QStringLiteral("savings-goal-plan-switch")); }));
        drawn();
        EXPECT_EQ(item(QStringLiteral("formFooterPrimary"))->isEnabled(), canEdit) << "the goal's save";
        shell.slideOver()->present(SlideOverRoute::withStore(panels->contribution, &savings, goalId, QVariant::fromValue(goal)));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-contribution-form")); }));
        drawn();
        // A contribution entered by hand opens its fields; one that comes from a transaction (the
        // demo's are its rows' shares) only its notice.
        const auto contributions = *savings.contributions();
        const auto manual = std::find_if(contributions.begin(), contributions.end(), [](const auto &c) { return c.type.str() == "manual"; });
        ASSERT_NE(manual, contributions.end());
        shell.slideOver()->present(SlideOverRoute::withStore(panels->editContribution, &savings,
                                                             QString::fromStdString(manual->id), QVariant::fromValue(*manual)));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-contribution-amount")); }));
        drawn();
        const auto linked = std::find_if(contributions.begin(), contributions.end(), [](const auto &c) { return c.type.str() != "manual"; });
        if (linked != contributions.end()) {
            shell.slideOver()->present(SlideOverRoute::withStore(panels->editContribution, &savings,
                                                                 QString::fromStdString(linked->id), QVariant::fromValue(*linked)));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-linked-notice")); }));
            drawn();
        }
        if (canEdit) {
            shell.quickAddNamed(QStringLiteral("savingsGoal"));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-goal-form")) && !shown(QStringLiteral("savings-goal-plan-switch")); }));
            drawn();
        }
        shell.slideOver()->close();
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("savings-goal-form")); }));
    }

    // The investments page of the demo household as a person walks it, in both colour schemes: a
    // holding's panel, one of the accounts holding it, a holding stacked over that account and
    // closed with Escape, the account's detail screen over it closed with Escape, and the panel
    // closed; a viewer is offered no consent.
    void walkInvestments(bool canEdit)
    {
        click(QStringLiteral("sidebar-row-investments"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("investments.page")) && itemStartingWith(QStringLiteral("investments.holding.")); }));
        for (const char *scheme : {"dark", "light"}) {
            app->theme()->setPreference(QLatin1String(scheme));
            drawn();
            QQuickItem *holding = itemStartingWith(QStringLiteral("investments.holding."));
            scrollTo(holding);
            clickItem(holding);
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("holding-detail-panel")) && shown(QStringLiteral("investments.panel.value")); }))
                << scheme;
            drawn();
            QQuickItem *placement = item(QStringLiteral("holding-placement"));
            ASSERT_TRUE(placement) << scheme;
            scrollTo(placement);
            clickItem(placement);
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("investment-account-panel")); })) << scheme;
            drawn();
            if (!canEdit) {
                const QQuickItem *consent = item(QStringLiteral("investment-account-panel-show-holdings"));
                EXPECT_FALSE(consent && consent->isEnabled()) << "a viewer is offered no consent";
            }
            if (QQuickItem *row = item(QStringLiteral("account-holding-row"))) {
                scrollTo(row);
                clickItem(row);
                ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("investment-account-panel-holding")); })) << scheme;
                drawn();
                QTest::keyClick(window, Qt::Key_Escape);
                ASSERT_TRUE(waitFor([&] { return !inReach(QStringLiteral("investment-account-panel-holding")); })) << scheme;
                ASSERT_TRUE(shown(QStringLiteral("investment-account-panel"))) << "Escape closes the stacked holding first";
                drawn();
            }
            // The account's detail screen in a panel of its own over the account's; Escape closes it first.
            click(QStringLiteral("investment-account-details"));
            ASSERT_TRUE(waitFor([&] {
                const QQuickItem *panel = item(QStringLiteral("investments-account-detail-panel"));
                return panel && panel->width() >= panel->property("panelWidth").toReal() && shown(QStringLiteral("accounts-detail-screen"));
            })) << scheme;
            drawn();
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("accounts-detail-side-panel")); })) << scheme;
            ASSERT_TRUE(shown(QStringLiteral("investment-account-panel"))) << "Escape closes the detail screen first";
            drawn();
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("investment-account-panel")); })) << scheme;
            // The page lays its allocation out again once the panel is all gone.
            ASSERT_TRUE(waitFor([&] {
                const QObject *panel = item(QStringLiteral("shell-investments-page"))->findChild<QObject *>(QStringLiteral("investments-side-panel"));
                return panel && panel->property("width").toReal() == 0;
            })) << scheme;
            drawn();
        }
    }

    // The investment account's row on the investments page, its panel, its detail screen and that
    // screen's month-close card, each clicked once it has settled.
    void openMonthClose(const QString &accountName)
    {
        const auto accountRow = [&] {
            return itemStartingWith(QStringLiteral("investment-account-row"), [&](const QQuickItem &each) {
                return each.property("accessibleName").toString().contains(accountName);
            });
        };
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("investments.page")) && accountRow(); })) << accountName.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickScrolledTo(accountRow, accountName.toStdString()));
        ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("investment-account-details")); }));
        click(QStringLiteral("investment-account-details"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("accounts-detail-screen")) && shown(QStringLiteral("accounts-detail-month-close")); }));
        // Found afresh on each try (the screen of the walk before may still be leaving), and
        // scrolled to each time: the value history card above it grows once its values land.
        ASSERT_NO_FATAL_FAILURE(clickScrolledTo(QStringLiteral("accounts-detail-month-close")));
        ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("monthclose-panel")); })) << accountName.toStdString();
    }

    // Escape through each panel that is still open, newest first.
    void escapeMonthClose()
    {
        for (const char *panel : {"monthclose-panel", "accounts-detail-screen", "investment-account-panel"}) {
            if (!shown(QLatin1String(panel)))
                continue;
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(waitFor([&] { return !shown(QLatin1String(panel)); })) << panel;
        }
    }

    // A row of this month (the list's own, not an earlier month's, which leaves its list once
    // cleared), shown and not locked, whose mark is `cleared`.
    QQuickItem *markableRow(bool cleared) const
    {
        const QQuickItem *list = item(QStringLiteral("monthclose-list"));
        const auto *rows = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        return itemStartingWith(QStringLiteral("monthclose-row-"), [&](const QQuickItem &each) {
            return each.parentItem() == rows && !each.property("locked").toBool() && each.property("cleared").toBool() == cleared;
        });
    }

    void typeText(const QString &text)
    {
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // The month close as the running app reaches it, in both colour schemes, on the investment
    // account kept by hand: last month open and off; as its owner, one row ticked and another
    // unticked, the statement corrected with the pencil to the cleared balance, the month closed
    // and the card reading "Books are reconciled", and this month started from its statement; as a
    // viewer, the same months offered no write.
    // Then the linked account whose bank agrees: "Checked automatically". The writes are done once.
    void walkMonthClose(bool canEdit)
    {
        click(QStringLiteral("sidebar-row-investments"));
        bool closed = false, started = false;
        for (const char *scheme : {"dark", "light"}) {
            app->theme()->setPreference(QLatin1String(scheme));
            drawn();
            ASSERT_NO_FATAL_FAILURE(openMonthClose(QStringLiteral("Company Stock Plan"))) << scheme;
            // Last month: open, or closed by the walk before.
            ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("monthclose-detail")); })) << scheme;
            drawn();
            if (!canEdit) {
                const QQuickItem *close = item(QStringLiteral("monthclose-close-button"));
                ASSERT_TRUE(close) << "last month is open";
                EXPECT_FALSE(close->property("active").toBool()) << "a viewer closes no month";
                EXPECT_FALSE(shown(QStringLiteral("monthclose-pencil"))) << "a viewer edits no statement";
                EXPECT_TRUE(itemStartingWith(QStringLiteral("monthclose-row-"))) << "the month's rows are listed";
                EXPECT_FALSE(markableRow(true) || markableRow(false)) << "a viewer marks no row";
            } else if (!closed) {
                ASSERT_TRUE(shown(QStringLiteral("monthclose-close-button"))) << "last month is open";
                // One row ticked, another unticked, each kept once the backend has it.
                for (const bool wasCleared : {false, true}) {
                    QQuickItem *found = markableRow(wasCleared);
                    ASSERT_TRUE(found) << "a row to mark, cleared " << wasCleared;
                    const QString name = found->objectName();
                    ASSERT_NO_FATAL_FAILURE(clickScrolledTo(name));
                    ASSERT_TRUE(waitFor([&] {
                        const QQuickItem *row = item(name);
                        return row && row->property("cleared").toBool() != wasCleared && !row->property("toggling").toBool();
                    })) << name.toStdString();
                }
                drawn();
                click(QStringLiteral("monthclose-pencil"));
                ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-statement-draft")); }));
                // The cleared balance as typed: "($1,234.56)" is "-1234.56".
                QString cleared;
                for (const QChar c : item(QStringLiteral("monthclose-cleared"))->property("amount").toString())
                    if (c.isDigit() || c == u'.')
                        cleared += c;
                    else if (c == u'-' || c == u'(' || c == QChar(0x2212))
                        cleared.prepend(u'-');
                clickItem(item(QStringLiteral("monthclose-statement-draft")));
                typeText(cleared);
                click(QStringLiteral("monthclose-save"));
                ASSERT_TRUE(waitFor([&] {
                    const QQuickItem *close = item(QStringLiteral("monthclose-close-button"));
                    return close && close->property("active").toBool();
                })) << "the month balances at " << cleared.toStdString();
                drawn();
                click(QStringLiteral("monthclose-close-button"));
                ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-closed-badge")); })) << "the month closes";
                closed = true;
            }
            if (canEdit) {
                ASSERT_TRUE(shown(QStringLiteral("monthclose-closed-badge"))) << scheme;
                EXPECT_FALSE(markableRow(true) || markableRow(false)) << "a closed month's rows are locked";
            }
            drawn();
            // This month asks for its statement; its owner starts it once.
            click(QStringLiteral("monthclose-next"));
            if (!started) {
                ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-start-button")); })) << scheme;
                drawn();
                if (canEdit) {
                    clickItem(item(QStringLiteral("monthclose-statement-input")));
                    typeText(QStringLiteral("7600"));
                    click(QStringLiteral("monthclose-start-button"));
                    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-detail")) && shown(QStringLiteral("monthclose-close-button")); }))
                        << "this month starts";
                    started = true;
                } else {
                    EXPECT_FALSE(item(QStringLiteral("monthclose-start-button"))->property("active").toBool()) << "a viewer starts no month";
                    EXPECT_FALSE(item(QStringLiteral("monthclose-statement-input"))->isEnabled()) << "a viewer types no statement";
                }
            } else {
                ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-detail")) && shown(QStringLiteral("monthclose-close-button")); }))
                    << scheme << ": this month runs";
            }
            drawn();
            click(QStringLiteral("monthclose-previous"));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-detail")) && shown(QLatin1String(canEdit ? "monthclose-closed-badge" : "monthclose-close-button")); }))
                << scheme;
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("monthclose-panel")); })) << scheme;
            ASSERT_TRUE(shown(QStringLiteral("accounts-detail-screen"))) << "Escape closes the month close first";
            if (canEdit) {
                // The card follows the close.
                const auto cardTitle = [&] {
                    QQuickItem *card = item(QStringLiteral("accounts-detail-month-close"));
                    const QQuickItem *title = card ? fenlark::testing::findItem(card, QStringLiteral("accounts-detail-status-title")) : nullptr;
                    return title ? title->property("text").toString() : QString();
                };
                ASSERT_TRUE(waitFor([&] { return cardTitle() == QStringLiteral("Books are reconciled"); }))
                    << scheme << ": " << cardTitle().toStdString();
                drawn();
            }
            ASSERT_NO_FATAL_FAILURE(escapeMonthClose()) << scheme;
            drawn();
        }
        // The linked account whose bank agrees with its posted activity.
        ASSERT_NO_FATAL_FAILURE(openMonthClose(QStringLiteral("Harbor College 529")));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthclose-bank-agrees")); }));
        EXPECT_FALSE(shown(QStringLiteral("monthclose-start-button"))) << "a month its bank agrees with is not started";
        drawn();
        ASSERT_NO_FATAL_FAILURE(escapeMonthClose());
    }

    void drawn()
    {
        EXPECT_FALSE(window->grabWindow().isNull());
    }

    QTemporaryDir home;
    // The moment the run is pinned to, moving on as the walk goes: the app and its backend read it.
    std::shared_ptr<fenlark::testing::ManualClock> clock = fenlark::testing::testClock(fenlark::testing::kRunning);
    std::unique_ptr<FenlarkApp> app;
    QQuickWindow *window = nullptr;
    QPointF m_lastSeen{-1, -1};
};

// What the walks count as a fault: QML's own words, and Qt's about a model or a view's delegates,
// which come with no file and in the default category; not the app's own notes nor a warning
// from elsewhere in Qt.
TEST(QuietLogFilter, CountsQmlsAndTheModelsWordsAndNothingElse)
{
    struct Case
    {
        QtMsgType type;
        const char *category;
        const char *file;
        const char *message;
        bool counts;
    };
    const Case cases[] = {
        {QtWarningMsg, "default", nullptr, "DelegateModel::cancel: index out range 6 2", true},
        {QtWarningMsg, "default", nullptr, "QAbstractItemModel::endRemoveRows:  Invalid index ( 3 , 0 ) in model fenlark::listmodel::KeyedListModel", true},
        {QtWarningMsg, "default", nullptr, "QSortFilterProxyModel: inconsistent changes reported by source model", true},
        {QtWarningMsg, "default", nullptr, "TableView: failed loading index: 4", true},
        {QtWarningMsg, "qt.modeltest", nullptr, "FAIL! Compared values are not the same", true},
        {QtWarningMsg, "default", nullptr, "QQmlComponent: Component is not ready", true},
        {QtWarningMsg, "qml", nullptr, "Picked", true},
        {QtWarningMsg, "default", "Row.qml", "Unable to assign [undefined] to QString", true},
        {QtInfoMsg, "fenlark.reconnect", nullptr, "subscribeToData preserving=1 historyRows=0", false},
        {QtWarningMsg, "default", nullptr, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false},
        {QtDebugMsg, "default", nullptr, "DelegateModel rows: 3", false},
    };
    for (const Case &each : cases) {
        const QMessageLogContext context(each.file, 0, nullptr, each.category);
        EXPECT_EQ(fromQml(each.type, context, QLatin1String(each.message)), each.counts) << each.message;
    }
}

TEST_F(QuietLogTest, ANewPersonsFirstRunLeavesNothingFromQmlInTheLog)
{
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")) && shown(QStringLiteral("welcome-create-account")); }));
    drawn();

    // The sign-up, first sent empty.
    click(QStringLiteral("welcome-create-account"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("hosted-sign-in-first-name")); }));
    click(QStringLiteral("hosted-sign-in-continue"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("hosted-sign-in-email-error")); }));
    const std::pair<const char *, const char *> entries[] = {
        {"hosted-sign-in-first-name", "Robin"},
        {"hosted-sign-in-last-name", "Ng"},
        {"hosted-sign-in-email", "robin@example.com"},
        {"hosted-sign-in-password", "correct horse battery"},
    };
    for (const auto &[name, text] : entries)
        item(QLatin1String(name))->setProperty("text", QLatin1String(text));
    click(QStringLiteral("hosted-sign-in-password-reveal"));
    click(QStringLiteral("hosted-sign-in-continue"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] {
        return !facade.accounts().empty() && !facade.recentTransactions().empty() && !facade.categories().empty();
    }));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("dashboardContent")); }));
    drawn();

    // Every section, in both colour schemes.
    for (const char *scheme : {"dark", "light"}) {
        app->theme()->setPreference(QLatin1String(scheme));
        for (const char *section : {"dashboard", "review", "transactions", "accounts", "investments", "categories",
                                    "recurring", "savings", "debt", "cashFlow", "analytics"}) {
            click(QStringLiteral("sidebar-row-") + QLatin1String(section));
            EXPECT_EQ(shell->selectionText(), QLatin1String(section));
            drawn();
        }
        shell->openSettings();
        EXPECT_EQ(shell->selectionText(), QStringLiteral("settings"));
        drawn();
    }
    // The debt page once its debts are in, and its plan settings sheet with the target month open.
    click(QStringLiteral("sidebar-row-debt"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt.page")) && shown(QStringLiteral("debt-hero")); }));
    QObject *debtPage = item(QStringLiteral("shell-debt-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(debtPage);
    QMetaObject::invokeMethod(debtPage, "openPlanSettings");
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-plan-settings")); }));
    click(QStringLiteral("debt.plan.targetMonth"));
    drawn();
    shell->slideOver()->close();
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("debt-plan-settings")); }));
    // A debt's edit panel once its history is in, its payment panel, and the new debt's form.
    auto *debts = shell->stores()->find<fenlark::debt::DebtStore>();
    ASSERT_TRUE(debts);
    ASSERT_TRUE(waitFor([&] { return debts->hasLoadedDebts() && !debts->debts().empty(); }));
    const fenlark::debt::DebtItem firstDebt = debts->debts().front();
    QMetaObject::invokeMethod(debtPage, "openDebt", Q_ARG(QString, QString::fromStdString(firstDebt.id.str())));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-edit")) && !shown(QStringLiteral("debt-edit-loading")); }));
    drawn();
    const auto *debtPanels = shell->features().provided().get<fenlark::debt::DebtPanels>();
    ASSERT_TRUE(debtPanels);
    shell->slideOver()->present(fenlark::shell::SlideOverRoute::withStore(
        debtPanels->recordPayment, debts, QString::fromStdString(firstDebt.id.str()), QVariant::fromValue(firstDebt)));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-record-payment")); }));
    click(QStringLiteral("debt-payment-breakdown"));
    drawn();
    click(QStringLiteral("debt-payment-date"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-payment-calendar")); }));
    drawn();
    shell->quickAddNamed(QStringLiteral("debt"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-add")); }));
    drawn();
    shell->slideOver()->close();
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("debt-add")); }));
    // The savings page with a goal and a contribution of the person's own, and its four panels.
    click(QStringLiteral("sidebar-row-savings"));
    auto *savings = shell->stores()->find<fenlark::savings::SavingsStore>();
    ASSERT_TRUE(savings);
    ASSERT_TRUE(waitFor([&] { return savings->goals().has_value() && savings->contributions().has_value(); }));
    std::vector<fenlark::rx::Cancellable> savingsWrites;
    savingsWrites.push_back(savings->createGoal(fenlark::backend::BackendArgs().set("name", "Summer trip").set("targetAmount", 1200).set("color", "#0EA5E9"))
                                .subscribe([](std::string) {}, [](fenlark::rx::Completion<fenlark::realtime::ClientError>) {}));
    ASSERT_TRUE(waitFor([&] { return !savings->goals()->empty(); }));
    const std::string goalId = savings->goals()->front().id;
    savingsWrites.push_back(savings->addContribution(goalId, 150, "2025-03-02", std::string("Tax refund"))
                                .subscribe([](std::string) {}, [](fenlark::rx::Completion<fenlark::realtime::ClientError>) {}));
    ASSERT_TRUE(waitFor([&] { return !savings->contributions()->empty() && shown(QStringLiteral("savings.page")); }));
    drawn();
    walkSavingsPanels(*shell, *savings, true);
    // A deposit in the transaction editor: its split over goals fills the editor's slot.
    const auto *editorPanels = shell->features().provided().get<fenlark::transactionforms::TransactionPanels>();
    ASSERT_TRUE(editorPanels);
    // The household's newest deposit, which this month's newest rows may not reach.
    std::set<QString> accounts;
    for (const auto &a : facade.accounts())
        accounts.insert(QString::fromStdString(a.id.str()));
    QString depositId, depositDay;
    for (const auto &t : app->services()->localBackend()->store().documents(QStringLiteral("transactions")))
        if (accounts.count(t.value(QStringLiteral("accountId")).toString()) && t.value(QStringLiteral("type")).toString() == QLatin1String("Income")
            && t.value(QStringLiteral("amount")).toDouble() > 0 && t.value(QStringLiteral("date")).toString() > depositDay) {
            depositId = t.value(QStringLiteral("_id")).toString();
            depositDay = t.value(QStringLiteral("date")).toString();
        }
    ASSERT_FALSE(depositId.isEmpty());
    std::optional<fenlark::records::BudgetTransaction> deposit;
    const auto fetched = app->services()->facade().fetchTransaction(depositId.toStdString()).subscribe([&](auto t) { deposit = t; });
    ASSERT_TRUE(waitFor([&] { return deposit.has_value(); }));
    shell->slideOver()->present(editorPanels->edit(*deposit));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("savings-allocation-section")) && !shown(QStringLiteral("savings-allocation-load-error")); }));
    drawn();
    shell->slideOver()->close();
    // The accounts page's side panel on one account, in view mode, until its activity is in.
    click(QStringLiteral("sidebar-row-accounts"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("account-row")); }));
    // Opened through the page, as a row far down the list may be out of the window.
    QObject *accountsPage = item(QStringLiteral("shell-accounts-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(accountsPage);
    QMetaObject::invokeMethod(accountsPage, "toggleAccountPanel", Q_ARG(QString, QString::fromStdString(facade.accounts().front().id.str())));
    ASSERT_TRUE(waitFor([&] {
        return inReach(QStringLiteral("accounts-detail-panel")) && !shown(QStringLiteral("accounts-activity-loading"));
    }));
    drawn();
    // The panel's other screens and sections: a manual asset's values, its value form and edit
    // form, a card's edit form and its statement opened, and the bank setup panel.
    const auto accountNamed = [&](QStringView name) {
        for (const auto &account : facade.accounts())
            if (account.name.str() == name.toString().toStdString())
                return QString::fromStdString(account.id.str());
        return QString();
    };
    const QString home = accountNamed(u"Home");
    const QString card = accountNamed(u"Cashback Card");
    ASSERT_FALSE(home.isEmpty());
    ASSERT_FALSE(card.isEmpty());
    struct PanelStep
    {
        QString accountId;
        int mode; // view, edit, value
        const char *shows;
    };
    for (const PanelStep &step : {PanelStep{home, 0, "account-values-section"}, PanelStep{home, 2, "update-account-value"},
                                  PanelStep{home, 1, "edit-account-asset-note"},
                                  PanelStep{card, 1, "edit-account-details"},
                                  PanelStep{card, 0, "accounts-card-statement"}}) {
        // Through the engine, which takes the mode's number for the page's enum.
        QJSEngine *engine = qmlEngine(item(QStringLiteral("shell-accounts-page")));
        const QJSValue page = engine->toScriptValue(accountsPage);
        page.property(QStringLiteral("openAccountPanel")).callWithInstance(page, {QJSValue(step.accountId), QJSValue(step.mode)});
        ASSERT_TRUE(waitFor([&] { return shown(QLatin1String(step.shows)); })) << step.shows;
        drawn();
    }
    click(QStringLiteral("accounts-card-statement"));
    drawn();
    // A value of the asset deleted: the rows after it change their tags in place.
    {
        QJSEngine *engine = qmlEngine(item(QStringLiteral("shell-accounts-page")));
        const QJSValue page = engine->toScriptValue(accountsPage);
        page.property(QStringLiteral("openAccountPanel")).callWithInstance(page, {QJSValue(home), QJSValue(0)});
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("account-value-row")); }));
        QObject *values = item(QStringLiteral("account-values-section"))->property("model").value<QObject *>();
        auto *rows = qobject_cast<QAbstractItemModel *>(values->property("rows").value<QObject *>());
        ASSERT_TRUE(rows && rows->rowCount() > 2);
        const int before = rows->rowCount();
        const QString second = rows->data(rows->index(1, 0), rows->roleNames().key("valueId")).toString();
        // Straight to the deletion: the sheet's popup is walked with the page's dialogs.
        QMetaObject::invokeMethod(values, "confirmDeletion", Q_ARG(QString, second));
        ASSERT_TRUE(waitFor([&] {
            return rows->rowCount() < before ||
                   rows->data(rows->index(1, 0), rows->roleNames().key("valueId")).toString() != second;
        }));
        drawn();
    }
    QObject *setupRows = accountsPage->property("setupRows").value<QObject *>();
    auto *setups = qobject_cast<QAbstractItemModel *>(setupRows);
    ASSERT_TRUE(setups && setups->rowCount() > 0);
    // The last link waits on one new account only, so Finish goes through as it stands.
    const QString itemId = setups->data(setups->index(setups->rowCount() - 1, 0), setups->roleNames().key("itemId")).toString();
    QMetaObject::invokeMethod(accountsPage, "openSetup", Q_ARG(QString, itemId));
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("account-setup-finish")); }));
    drawn();
    // Finishing closes the panel from the page's side.
    QObject *setupModel = item(QStringLiteral("account-setup-panel"))->property("model").value<QObject *>();
    ASSERT_TRUE(waitFor([&] { return setupModel->property("canFinish").toBool(); }));
    QMetaObject::invokeMethod(setupModel, "finish");
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("account-setup-panel")) && !shown(QStringLiteral("accounts-detail-panel")); }));
    drawn();
    // The delete dialog, and the disconnect dialog of a linked account, opened and closed with Escape.
    QMetaObject::invokeMethod(accountsPage, "requestDeletion", Q_ARG(QString, home));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("accounts-delete-dialog-host")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("accounts-delete-dialog-host")); }));
    QMetaObject::invokeMethod(accountsPage, "requestDisconnect", Q_ARG(QString, card));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("accounts-unlink-dialog-host")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("accounts-unlink-dialog-host")); }));

    // The categories page once its month is in (or its wait is over), with a filter, the hidden
    // categories open and the delete dialog, closed with Escape.
    click(QStringLiteral("sidebar-row-categories"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("categories-sections")); }));
    drawn();
    QObject *categoriesPage = item(QStringLiteral("shell-categories-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(categoriesPage);
    QMetaObject::invokeMethod(categoriesPage, "setFilter", Q_ARG(int, 1));
    QMetaObject::invokeMethod(categoriesPage, "toggleHidden");
    drawn();
    QMetaObject::invokeMethod(categoriesPage, "setFilter", Q_ARG(int, 0));
    QMetaObject::invokeMethod(categoriesPage, "requestDelete", Q_ARG(QString, QString::fromStdString(facade.categories().front().id.str())));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("categories-delete-dialog-host")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("categories-delete-dialog-host")); }));
    // A row's Edit opens the category's form in the side panel; Escape closes it.
    QMetaObject::invokeMethod(categoriesPage, "editCategory", Q_ARG(QString, QString::fromStdString(facade.categories().front().id.str())));
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("edit-category-name")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("edit-category-view")); }));
    // A category's panel: its chart and list, the budget editor with the carry-over settings,
    // the icon picker, a transaction's editor over it and the deletion's confirmation, each closed
    // with Escape (or Cancel) before the panel.
    const auto groceries = std::find_if(facade.categories().begin(), facade.categories().end(),
                                        [](const auto &c) { return c.name.view() == "Groceries"; });
    ASSERT_NE(groceries, facade.categories().end());
    QMetaObject::invokeMethod(categoriesPage, "openCategory", Q_ARG(QString, QString::fromStdString(groceries->id.str())));
    ASSERT_TRUE(waitFor([&] {
        return inReach(QStringLiteral("category-detail-title")) && shown(QStringLiteral("category-trend-chart")) &&
               shown(QStringLiteral("transaction-feed-row"));
    }));
    drawn();
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("category-budget-editor")); }));
    click(QStringLiteral("category-budget-editor"));
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("category-rollover-switch")); }));
    // The demo's groceries carry their balance already; the settings show with the switch on.
    if (!item(QStringLiteral("category-rollover-switch"))->property("isOn").toBool())
        click(QStringLiteral("category-rollover-switch"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("category-rollover-month")); }));
    drawn();
    click(QStringLiteral("category-budget-cancel"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("category-rollover-switch")); }));
    click(QStringLiteral("category-detail-icon-button"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("category-icon-picker")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("category-trend-chart")); }));
    // The list lies under the cards: scrolled to, as a person would.
    QQuickItem *categoryScroller = item(QStringLiteral("category-detail-scroller"));
    const qreal listTop = item(QStringLiteral("category-transactions"))->mapToItem(categoryScroller->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
    categoryScroller->setProperty("contentY", std::min(listTop, categoryScroller->property("contentHeight").toReal() - categoryScroller->height()));
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("transaction-feed-row")); }));
    click(QStringLiteral("transaction-feed-row"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("category-transaction-editor")) && shown(QStringLiteral("editTransactionView")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("category-transaction-editor")) && shown(QStringLiteral("category-trend-chart")); }));
    QObject *categoryPanel = item(QStringLiteral("category-detail-view"))->property("model").value<QObject *>();
    ASSERT_TRUE(categoryPanel);
    QMetaObject::invokeMethod(categoryPanel, "requestDeletion");
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("category-delete-dialog-host")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("category-delete-dialog-host")); }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("category-detail-view")); }));
    // The recurring page: its tiles, its list and its calendar with the next month; a series' edit
    // panel and link panel beside it; the stop and category confirmations, closed with Escape.
    click(QStringLiteral("sidebar-row-recurring"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-treemap-section")); }));
    drawn();
    QObject *recurringPage = item(QStringLiteral("shell-recurring-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(recurringPage);
    recurringPage->setProperty("viewChoice", QStringLiteral("ListChoice"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-list-section")); }));
    drawn();
    QMetaObject::invokeMethod(recurringPage, "activatePill", Q_ARG(int, 2));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-calendar-title")); }));
    drawn();
    click(QStringLiteral("recurring-calendar-next"));
    drawn();
    QMetaObject::invokeMethod(recurringPage, "activatePill", Q_ARG(int, 2));
    recurringPage->setProperty("viewChoice", QStringLiteral("TreemapChoice"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-treemap-section")); }));
    QObject *selected = recurringPage->property("treemapSection").value<QObject *>()->property("selectedRow").value<QObject *>();
    auto *selectedRow = qobject_cast<QAbstractItemModel *>(selected->property("rows").value<QObject *>());
    ASSERT_TRUE(selectedRow && selectedRow->rowCount() == 1);
    const QString seriesId = selectedRow->data(selectedRow->index(0, 0), selectedRow->roleNames().key("seriesId")).toString();
    QMetaObject::invokeMethod(recurringPage, "openEditPanel", Q_ARG(QString, seriesId));
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("recurring-edit-panel")); }));
    drawn();
    QMetaObject::invokeMethod(recurringPage, "openLinkPanel", Q_ARG(QString, seriesId));
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("recurring-link-panel-content")) && !shown(QStringLiteral("recurring-edit-panel")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("recurring-link-panel-content")); }));
    QMetaObject::invokeMethod(recurringPage, "askToStop", Q_ARG(QString, seriesId));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-stop-confirm")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("recurring-stop-confirm")); }));
    const auto travel = std::find_if(facade.categories().begin(), facade.categories().end(),
                                     [](const auto &c) { return c.name.str() == "Travel"; });
    ASSERT_NE(travel, facade.categories().end());
    QMetaObject::invokeMethod(recurringPage, "pickCategory", Q_ARG(QString, seriesId),
                              Q_ARG(QString, QString::fromStdString(travel->id.str())));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-category-confirm")); }));
    drawn();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("recurring-category-confirm")); }));
    click(QStringLiteral("sidebar-row-dashboard"));
    drawn();
    // An in-app link to one account opens the accounts page with its panel.
    shell->navigator()->open(QStringLiteral("/accounts?accountId=") + card);
    ASSERT_TRUE(waitFor([&] { return shell->selectionText() == u"accounts" && inReach(QStringLiteral("accounts-detail-panel")); }));
    // The page was made anew for the link.
    QObject *linkedPage = item(QStringLiteral("shell-accounts-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(linkedPage);
    EXPECT_EQ(linkedPage->property("panelId").toString(), card);
    drawn();
    click(QStringLiteral("sidebar-row-dashboard"));
    drawn();

    // Every side panel: each registered route kind, with a record of the household where its
    // panel reads one (the transaction editor) and a made-up id where only the identity does.
    const auto *transactionPanels = shell->features().provided().get<fenlark::transactionforms::TransactionPanels>();
    ASSERT_TRUE(transactionPanels);
    const auto *seriesForms = shell->features().provided().get<fenlark::recurring::RecurringSeriesForms>();
    auto *recurringStore = shell->stores()->find<fenlark::recurring::RecurringStore>();
    ASSERT_TRUE(seriesForms && recurringStore);
    ASSERT_TRUE(waitFor([&] { return recurringStore->series() && !recurringStore->series()->empty(); }));
    std::vector<SlideOverRoute> routes;
    for (fenlark::shell::RouteKindId kind : shell->features().routeKinds().all()) {
        if (kind == transactionPanels->editTransaction)
            routes.push_back(transactionPanels->edit(facade.recentTransactions().front()));
        else if (kind == seriesForms->kind())
            routes.push_back(seriesForms->route(*recurringStore, recurringStore->series()->front()));
        else if (kind->identity == fenlark::shell::RouteIdentity::Record)
            routes.push_back(SlideOverRoute::withRecord(kind, QStringLiteral("record"), {}));
        else
            routes.push_back(SlideOverRoute::fromPage(kind, QStringLiteral("dashboard")));
    }
    for (const SlideOverRoute &route : routes) {
        const QString panel = QStringLiteral("shell-panel-") + route.kindName();
        shell->slideOver()->present(route);
        ASSERT_TRUE(waitFor([&] { return shown(panel); })) << panel.toStdString();
        drawn();
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(panel); })) << panel.toStdString();
    }
    // And what quick add opens.
    const QVariantList quickAdds = shell->quickAddItems();
    for (const QVariant &entry : quickAdds) {
        shell->quickAddNamed(entry.toMap().value(QStringLiteral("action")).toString());
        drawn();
        QTest::keyClick(window, Qt::Key_Escape);
        drawn();
    }

    // The dropdowns: quick add's menu, the bell's inbox, the account menu.
    click(QStringLiteral("shell-quick-add"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("quick-add-transaction")); }));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    click(QStringLiteral("shell-bell"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("notifications.inbox")) || shown(QStringLiteral("notifications.empty")); }));
    drawn();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    click(QStringLiteral("sidebar-account"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("account-menu-sign-out")); }));
    click(QStringLiteral("account-menu-sign-out"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("welcome-create-account")); }));
    drawn();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The inbox of the demo household: each lane's filter in both colour schemes; a queue row's split
// editor with a line added, and its category picker's new category, cancelled; a tracked
// set-aside's edit panel, cancelled; the second look's confirmations on the commuter benefit,
// closed; and the rules editor with a keyword typed until its preview shows, then back.
TEST_F(QuietLogTest, WalkingTheInboxLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.recentTransactions().empty() && !facade.categories().empty(); }));
    // The splash over the window goes once the household is in.
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    click(QStringLiteral("sidebar-row-review"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("review-inbox")) && shown(QStringLiteral("inbox-filter-pills")); }));
    QObject *inbox = item(QStringLiteral("shell-review-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(inbox);
    drawn();
    // The list scrolled to a part of it, as a person would: the queue lies under the second look.
    const auto scrollTo = [&](const QString &objectName) {
        QQuickItem *list = item(QStringLiteral("review-inbox"));
        QQuickItem *target = item(objectName);
        if (!list || !target)
            return false;
        const qreal top = target->mapToItem(list->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        list->setProperty("contentY", std::max(0.0, std::min(top, list->property("contentHeight").toReal() - list->height())));
        return true;
    };
    // A page's side panel reveals its content as it widens: its buttons take clicks once it is
    // at its full width.
    const auto panelOpen = [&](const QString &objectName) {
        const QQuickItem *panel = item(objectName);
        return panel && panel->width() >= panel->property("panelWidth").toReal();
    };

    // Each lane's pill: All, Needs review, Transfers, Recurring, Set-asides.
    for (const char *scheme : {"dark", "light"}) {
        app->theme()->setPreference(QLatin1String(scheme));
        for (int filter = 0; filter < 5; ++filter) {
            const QString pill = QStringLiteral("inbox-filter-pill-%1").arg(filter);
            ASSERT_TRUE(waitFor([&] { return inReach(pill); })) << pill.toStdString();
            click(pill);
            ASSERT_TRUE(waitFor([&] { return inbox->property("filter").toInt() == filter; })) << pill.toStdString();
            drawn();
        }
    }

    // A queue row's split editor, a line added, then closed.
    click(QStringLiteral("inbox-filter-pill-1"));
    ASSERT_TRUE(waitFor([&] { return scrollTo(QStringLiteral("inbox-queue-list")) && inReach(QStringLiteral("inbox-queue-split-button")); }));
    click(QStringLiteral("inbox-queue-split-button"));
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("inbox-split-add")); }));
    QObject *editor = item(QStringLiteral("inbox-split-editor"))->property("model").value<QObject *>();
    ASSERT_TRUE(editor);
    auto *lines = qobject_cast<QAbstractItemModel *>(editor->property("lines").value<QObject *>());
    ASSERT_TRUE(lines);
    const int linesBefore = lines->rowCount();
    drawn();
    click(QStringLiteral("inbox-split-add"));
    ASSERT_TRUE(waitFor([&] { return lines->rowCount() == linesBefore + 1; }));
    drawn();
    click(QStringLiteral("inbox-queue-split-button"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("inbox-split-editor")); }));
    drawn();

    // A row's category picker, its new category in the side panel, cancelled.
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("inbox-queue-category-pill")); }));
    click(QStringLiteral("inbox-queue-category-pill"));
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("categoryPickerCreate")); }));
    drawn();
    click(QStringLiteral("categoryPickerCreate"));
    ASSERT_TRUE(waitFor([&] { return panelOpen(QStringLiteral("inbox-new-category-panel")) && shown(QStringLiteral("addCategoryView")); }));
    drawn();
    click(QStringLiteral("formFooterCancel"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("addCategoryView")) && inbox->property("addCategoryType").toString().isEmpty(); }));
    drawn();

    // A tracked set-aside's edit panel, cancelled; through the lane's model, as its row may lie
    // below the window.
    ASSERT_TRUE(waitFor([&] { return scrollTo(QStringLiteral("inbox-filter-pills")) && inReach(QStringLiteral("inbox-filter-pill-4")); }));
    click(QStringLiteral("inbox-filter-pill-4"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("inbox-setasides-tracked")); }));
    QObject *setAsides = inbox->property("setAsidesLane").value<QObject *>();
    auto *tracked = qobject_cast<QAbstractItemModel *>(setAsides->property("tracked").value<QObject *>());
    ASSERT_TRUE(tracked && tracked->rowCount() > 0);
    const QString setAside = tracked->data(tracked->index(0, 0), tracked->roleNames().key("key")).toString();
    QMetaObject::invokeMethod(setAsides, "editSetAside", Q_ARG(QString, setAside));
    ASSERT_TRUE(waitFor([&] { return panelOpen(QStringLiteral("inbox-setaside-panel")) && shown(QStringLiteral("accrual-edit-panel")); }));
    drawn();
    click(QStringLiteral("recurring-panel-cancel"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("accrual-edit-panel")); }));
    drawn();

    // The second look's confirmations on the commuter benefit, each closed with Escape.
    ASSERT_TRUE(waitFor([&] { return scrollTo(QStringLiteral("inbox-filter-pills")) && inReach(QStringLiteral("inbox-filter-pill-0")); }));
    click(QStringLiteral("inbox-filter-pill-0"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("second-look-items")); }));
    QObject *secondLook = inbox->property("secondLookSection").value<QObject *>();
    auto *looks = qobject_cast<QAbstractItemModel *>(secondLook->property("itemRows").value<QObject *>());
    ASSERT_TRUE(looks);
    QString benefit;
    for (int row = 0; row < looks->rowCount(); ++row)
        if (looks->data(looks->index(row, 0), looks->roleNames().key("title")).toString() == u"ACME Commuter Benefit")
            benefit = looks->data(looks->index(row, 0), looks->roleNames().key("rowId")).toString();
    ASSERT_FALSE(benefit.isEmpty());
    for (const auto &[ask, dialog] : {std::pair{"askMarkAsRefund", "second-look-refund-dialog"},
                                      std::pair{"askStopTracking", "second-look-stop-dialog"}}) {
        QMetaObject::invokeMethod(secondLook, ask, Q_ARG(QString, benefit));
        ASSERT_TRUE(waitFor([&] { return shown(QLatin1String(dialog)); })) << dialog;
        drawn();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(QLatin1String(dialog)); })) << dialog;
    }

    // The rules editor from the summary card, a keyword typed until its preview shows, and back.
    ASSERT_TRUE(waitFor([&] { return scrollTo(QStringLiteral("inbox-summary-card")) && inReach(QStringLiteral("inbox-rules-row")); }));
    click(QStringLiteral("inbox-rules-row"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("review-rules")) && inReach(QStringLiteral("inbox-rule-value")); }));
    drawn();
    click(QStringLiteral("inbox-segment-keyword"));
    click(QStringLiteral("inbox-rule-value"));
    for (const char letter : std::string_view("Lakeshore"))
        QTest::keyClick(window, letter);
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("inbox-rule-preview-results")); }));
    drawn();
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("shell-back")); }));
    click(QStringLiteral("shell-back"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("review-rules")) && shown(QStringLiteral("review-inbox")); }));
    EXPECT_EQ(shell->selectionText(), QStringLiteral("review"));
    drawn();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// Saving on the ledger, as a new person first tries it: each transaction the partner asked
// about (last week's dinner, still open, and the car insurance, answered) gets another category in
// its editor while its question card stays on screen; then, in bulk mode, the pointer passes over
// the rows' category chips (a transfer's explains why it is fixed) and two plain rows are given
// one category together. Rows and cards rebuilt under the writes must leave the log quiet.
TEST_F(QuietLogTest, SavingCategoriesFromTheEditorAndInBulkLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.recentTransactions().empty() && !facade.categories().empty(); }));
    click(QStringLiteral("sidebar-row-transactions"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("transactionRowBackground")); }));
    QObject *ledger = item(QStringLiteral("transactions.page"))->property("model").value<QObject *>();
    ASSERT_TRUE(ledger);

    // Read on the backend's own thread, as the viewer test writes there.
    fenlark::localbackend::LocalBackend *local = app->services()->localBackend();
    const auto stored = [&](const QString &table, const QString &field, const QString &value) {
        QList<QJsonObject> found;
        local->server().write([&] {
            found = local->store().find(table, [&](const QJsonObject &o) { return o.value(field).toString() == value; });
        });
        return found;
    };
    const auto categoryOf = [&](const QString &transactionId) {
        const QList<QJsonObject> rows = stored(QStringLiteral("transactions"), QStringLiteral("_id"), transactionId);
        return rows.isEmpty() ? QString() : rows.front().value(QStringLiteral("categoryId")).toString();
    };

    const auto rows = [&](const std::function<bool(const QQuickItem &)> &wanted) {
        QList<QQuickItem *> found;
        fenlark::testing::findItemWhere(
            item(QStringLiteral("transactionsFeed")),
            [&](const QQuickItem &entry) {
                if (entry.property("kind").isValid() && entry.property("entryId").isValid() && entry.height() > 0
                    && !entry.property("title").toString().isEmpty() && wanted(entry))
                    found << const_cast<QQuickItem *>(&entry);
                return false;
            },
            fenlark::testing::ItemSearch::Shown);
        return found;
    };
    for (const char *status : {"open", "answered"}) {
        const QList<QJsonObject> questions = stored(QStringLiteral("transactionQuestions"), QStringLiteral("status"),
                                                    QLatin1String(status));
        ASSERT_FALSE(questions.isEmpty()) << status;
        const QString transactionId = questions.front().value(QStringLiteral("transactionId")).toString();
        const QString before = categoryOf(transactionId);
        // Found by its title, as the answered one is months back.
        const QString title = stored(QStringLiteral("transactions"), QStringLiteral("_id"), transactionId).front()
                                  .value(QStringLiteral("description")).toString();
        ledger->setProperty("searchText", title);
        ASSERT_TRUE(waitFor([&] {
            return !rows([&](const QQuickItem &entry) { return entry.property("entryId").toString() == transactionId; }).isEmpty();
        })) << status;
        QMetaObject::invokeMethod(ledger, "titleClicked", Q_ARG(QString, transactionId));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("questionCard")) && steady(QStringLiteral("editTransactionCategoryButton")); }))
            << status;
        click(QStringLiteral("editTransactionCategoryButton"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("editTransactionCategoryList")); }));
        QQuickItem *other = fenlark::testing::findItemWhere(
            item(QStringLiteral("editTransactionCategoryList")),
            [](const QQuickItem &row) {
                return row.objectName().startsWith(QLatin1String("editTransactionCategory_")) && !row.property("isSelected").toBool();
            },
            fenlark::testing::ItemSearch::Shown);
        ASSERT_TRUE(other);
        // The editor scrolls the opened list into view; a click lands once it has settled.
        const QPointer<QQuickItem> choice = other;
        clickItem(choice);
        ASSERT_TRUE(waitFor([&] { return choice && choice->property("isSelected").toBool(); })) << status;
        click(QStringLiteral("formFooterPrimary"));
        ASSERT_TRUE(waitFor([&] { return categoryOf(transactionId) != before; })) << status;
        drawn();
        if (shown(QStringLiteral("shell-panel-editTransaction"))) {
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("shell-panel-editTransaction")); }));
        }
        ledger->setProperty("searchText", QString());
    }

    // Bulk mode; the pointer crosses every row's chip on its way.
    click(QStringLiteral("transactionsBulkToggle"));
    ASSERT_TRUE(waitFor([&] {
        const QQuickItem *background = item(QStringLiteral("transactionRowBackground"));
        return background && background->parentItem()->property("selection").value<int>() == int(fenlark::transactions::Selection::Dot);
    }));
    const QString transferHelp = QStringLiteral("Transfer and credit card payment categories are fixed");
    bool helpShown = false;
    for (QQuickItem *row : rows([](const QQuickItem &) { return true; })) {
        QQuickItem *chip = fenlark::testing::findItem(row, QStringLiteral("transactionCategoryChip"), fenlark::testing::ItemSearch::Shown);
        if (!chip)
            continue;
        QTest::mouseMove(window, chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
        if (row->property("isTransfer").toBool() && !helpShown) {
            ASSERT_TRUE(waitFor([&] {
                return fenlark::testing::findItemWhere(
                    window->contentItem(), [&](const QQuickItem &text) { return text.property("text").toString() == transferHelp; },
                    fenlark::testing::ItemSearch::Shown);
            })) << "a transfer's chip says why it is fixed";
            helpShown = true;
            drawn();
        }
    }
    EXPECT_TRUE(helpShown) << "the ledger's first screen holds a transfer";

    const QList<QQuickItem *> plain = rows([](const QQuickItem &entry) {
        return !entry.property("isTransfer").toBool() && !entry.property("isSplit").toBool()
               && !entry.property("isLinked").toBool() && !entry.property("hasOpenQuestion").toBool();
    });
    ASSERT_GE(plain.size(), 2);
    const QStringList chosen = {plain[0]->property("entryId").toString(), plain[1]->property("entryId").toString()};
    for (QQuickItem *row : plain.mid(0, 2)) {
        QQuickItem *background = fenlark::testing::findItem(row, QStringLiteral("transactionRowBackground"));
        ASSERT_TRUE(background);
        QTest::mouseClick(window, Qt::LeftButton, {}, background->mapToScene(QPointF(2, background->height() / 2)).toPoint());
    }
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("bulkBarCategory")); }));
    click(QStringLiteral("bulkBarCategory"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("categoryPickerSearch")); }));
    item(QStringLiteral("categoryPickerSearch"))->setProperty("text", QStringLiteral("Travel"));
    QQuickItem *travel = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *each : windows)
            if (auto *quick = qobject_cast<QQuickWindow *>(each); quick && quick->isVisible() && !travel)
                travel = fenlark::testing::findItemWhere(
                    quick->contentItem(),
                    [](const QQuickItem &entry) {
                        return entry.property("isSuggested").isValid() && entry.property("name").toString() == QLatin1String("Travel");
                    },
                    fenlark::testing::ItemSearch::Shown);
        return travel != nullptr;
    }));
    clickItem(travel);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("transactionCategoryPicker")) && item(QStringLiteral("bulkBarUpdate"))->isEnabled(); }));
    const QString travelId = stored(QStringLiteral("categories"), QStringLiteral("name"), QStringLiteral("Travel")).value(0).value(QStringLiteral("_id")).toString();
    click(QStringLiteral("bulkBarUpdate"));
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(chosen.begin(), chosen.end(), [&](const QString &id) { return categoryOf(id) == travelId; });
    }));
    drawn();
    click(QStringLiteral("transactionsBulkToggle"));
    drawn();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// A bank linked on the embedded backend whose account matches one kept by hand: its setup sheet
// loads, a picker opens and searches, Finish sends the choices, and the history import's screen
// follows over the window in both colour schemes until it is sent to the background.
TEST_F(QuietLogTest, ANewBanksSetupAndHistoryImportLeaveNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.accounts().empty(); }));

    // The link page's part, done by hand: a link token and the sandbox sign-in at the bank whose
    // loan the household keeps by hand.
    const auto answerOf = [&](const char *function, fenlark::backend::BackendArgs args) {
        std::optional<std::string> answer;
        auto call = facade.action(function, std::move(args))
                        .subscribe([&](std::string json) { answer = std::move(json); },
                                   [&](fenlark::rx::Completion<fenlark::realtime::ClientError> done) {
                                       if (done.isFailure())
                                           answer = std::string();
                                   });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); })) << function;
        // Wrapped, as a reply may be a bare string.
        return QJsonDocument::fromJson("[" + QByteArray::fromStdString(answer.value_or(std::string())) + "]").array().at(0);
    };
    const QString linkToken = answerOf("plaid:createLinkToken", fenlark::backend::BackendArgs().set("platform", "web")).toString();
    ASSERT_FALSE(linkToken.isEmpty());
    fenlark::localbackend::LocalBackend *local = app->services()->localBackend();
    std::optional<QString> publicToken;
    local->server().write([&] {
        publicToken = fenlark::localbackend::completeLinkSession(local->store(), linkToken, QStringLiteral("ins_summit"),
                                                                 clock->nowMs());
    });
    ASSERT_TRUE(publicToken);
    // The add-account sheet exchanges it, as after the link page's success, and shows the setup
    // sheet over itself.
    click(QStringLiteral("sidebar-row-accounts"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("shell-accounts-page")); }));
    shell->quickAddNamed(QStringLiteral("account"));
    // The panel has slid in.
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("add-account-link-bank")); }));
    auto *addAccount = item(QStringLiteral("add-account-panel"))->property("model").value<fenlark::accounts::AddAccountModel *>();
    ASSERT_TRUE(addAccount);
    addAccount->handleLinkSuccess({publicToken->toStdString(), std::string("ins_summit"), std::string("Summit Auto Finance")});
    ASSERT_TRUE(waitFor([&] { return addAccount->setupSheet() != nullptr && shown(QStringLiteral("bankSetup.sheet")); }));
    auto *sheetModel = qobject_cast<fenlark::bankconnections::BankAccountSetupSheetModel *>(addAccount->setupSheet());
    ASSERT_TRUE(sheetModel);
    std::optional<fenlark::bankconnections::BankAccountSetupSheetModel::Outcome> outcome;
    QObject::connect(sheetModel, &fenlark::bankconnections::BankAccountSetupSheetModel::closeRequested,
                     [&](auto closed) { outcome = closed; });
    ASSERT_TRUE(waitFor([&] { return sheetModel->rows()->count() > 0; }));
    const QString external = sheetModel->rows()->value(0, "externalAccountId").toString();
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("bankSetup.picker.") + external); }));
    drawn();
    click(QStringLiteral("account-link-picker-trigger"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("account-link-picker-search")); }));
    item(QStringLiteral("account-link-picker-search"))->setProperty("text", QStringLiteral("loan"));
    drawn();
    app->theme()->setPreference(QStringLiteral("dark"));
    drawn();
    ASSERT_TRUE(sheetModel->canFinish());
    click(QStringLiteral("formFooterPrimary"));
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, fenlark::bankconnections::BankAccountSetupSheetModel::Outcome::Finished);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("add-account-panel")); }));

    // The announcement brought the history import's screen over the window.
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("bankBackfill.view")); }));
    drawn();
    app->theme()->setPreference(QStringLiteral("light"));
    drawn();
    if (shown(QStringLiteral("bankBackfill.continue")))
        click(QStringLiteral("bankBackfill.continue"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("bankBackfill.view")); }));
    drawn();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The add-account sheet from quick add, in both colour schemes: the chooser, the manual step with
// each type and its inline rows (the type list, the date, a card's institutions, a loan's types,
// an asset's owned-since date), then a card added by hand, which closes the sheet and arrives
// without a credit limit.
TEST_F(QuietLogTest, AddingAnAccountByHandLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.accounts().empty(); }));
    // The form's rows by their number in the form's enum: none, type, date, owned since,
    // institution, loan type.
    const auto call = [&](QObject *target, const char *method, const QJSValueList &args) {
        QJSEngine *engine = qmlEngine(item(QStringLiteral("add-account-panel")));
        const QJSValue object = engine->toScriptValue(target);
        object.property(QLatin1String(method)).callWithInstance(object, args);
        drawn();
    };
    for (const char *scheme : {"dark", "light"}) {
        app->theme()->setPreference(QLatin1String(scheme));
        shell->quickAddNamed(QStringLiteral("account"));
        ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("add-account-manual")); }));
        drawn();
        click(QStringLiteral("add-account-manual"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("add-account-manual-step")); }));
        auto *model = item(QStringLiteral("add-account-panel"))->property("model").value<QObject *>();
        ASSERT_TRUE(model);
        auto *form = model->property("form").value<QObject *>();
        ASSERT_TRUE(form);
        call(form, "toggleExpanded", {1});
        call(form, "toggleExpanded", {2});
        for (const char *type : {"checking", "savings", "creditCard", "investment", "loan", "asset", "other"}) {
            call(form, "chooseType", {QLatin1String(type)});
            if (QLatin1String(type) == QLatin1String("creditCard"))
                call(form, "toggleExpanded", {4});
            if (QLatin1String(type) == QLatin1String("loan")) {
                call(form, "toggleExpanded", {5});
                call(form, "chooseLoanType", {QStringLiteral("student")});
            }
            if (QLatin1String(type) == QLatin1String("asset")) {
                call(form, "toggleOwnedSince", {});
                call(form, "clearOwnedSince", {});
            }
        }
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("add-account-panel")); }));
    }

    // A card by hand: the sheet closes and the card has no limit it was never given.
    shell->quickAddNamed(QStringLiteral("account"));
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("add-account-manual")); }));
    click(QStringLiteral("add-account-manual"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("add-account-manual-step")); }));
    auto *form = item(QStringLiteral("add-account-panel"))->property("model").value<QObject *>()->property("form").value<QObject *>();
    form->setProperty("name", QStringLiteral("Walk Card"));
    call(form, "chooseType", {QStringLiteral("creditCard")});
    call(form, "setAmount", {250});
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("formFooterPrimary")); }));
    click(QStringLiteral("formFooterPrimary"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("add-account-panel")); }));
    const auto added = [&]() -> const fenlark::records::BudgetAccount * {
        for (const auto &account : facade.accounts())
            if (account.name.str() == "Walk Card")
                return &account;
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return added() != nullptr; }));
    EXPECT_EQ(added()->type, fenlark::records::AccountType::CreditCard);
    EXPECT_EQ(added()->creditLimit, std::nullopt);
    drawn();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The owner takes the household and invites Sam, who signs up and accepts on the gate; the
// household's administration then makes Sam a viewer (the team's own functions offer only admin
// and member). Sam's open window follows: its banner says the household is only to be looked
// at, the ledger offers no bulk editing and a transaction's editor neither saves, deletes nor
// marks it as a transfer.
// The settings page's import panel, as a person looks around it: both kinds, the sample's share
// sheet, a past import's details and a rollback asked and left, in both colour schemes; then a
// file of transactions imported into a demo account and rolled back, and the panel closed.
TEST_F(QuietLogTest, WalkingTheImportPanelLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.accounts().empty() && !facade.importHistory().empty(); }));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    // The import row is in the connections-and-data category, which a link opens.
    shell->followLink(QStringLiteral("/settings#data"));
    ASSERT_TRUE(waitFor([&] { return steady(QStringLiteral("settings-import-row")); }));
    drawn();
    click(QStringLiteral("settings-import-row"));
    const auto panelOpen = [&] {
        const QQuickItem *panel = item(QStringLiteral("settings-side-panel"));
        return panel && panel->width() >= panel->property("panelWidth").toReal() && shown(QStringLiteral("import-view"));
    };
    ASSERT_TRUE(waitFor(panelOpen));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("import-history-row")); }));
    drawn();

    for (const char *scheme : {"dark", "light"}) {
        app->theme()->setPreference(QLatin1String(scheme));
        for (const char *segment : {"segment1", "segment0"}) {
            ASSERT_TRUE(waitFor([&] { return inReach(QLatin1String(segment)); })) << segment;
            click(QLatin1String(segment));
            drawn();
        }
        // The sample's sheet, closed with Escape.
        click(QStringLiteral("import-sample-button"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("import-sample-sheet-host")) && shown(QStringLiteral("doneButton")); }));
        drawn();
        click(QStringLiteral("doneButton"));
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("import-sample-sheet-host")); }));
        // A past import's details, and back.
        click(QStringLiteral("import-history-row"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("import-details-view")) && shown(QStringLiteral("import-details-done")); }));
        drawn();
        click(QStringLiteral("import-details-done"));
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("import-details-view")); }));
        // A rollback asked and left.
        if (shown(QStringLiteral("import-history-rollback"))) {
            click(QStringLiteral("import-history-rollback"));
            ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("import-rollback-dialog-host")); }));
            drawn();
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
            ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("import-rollback-dialog-host")); }));
        }
        drawn();
    }

    // A file of transactions into a demo account, imported, then rolled back.
    QObject *importModel = item(QStringLiteral("import-panel"))->property("model").value<QObject *>();
    ASSERT_TRUE(importModel);
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("walk.csv"));
    {
        QFile csv(path);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        const std::string account = facade.accounts().front().name.str();
        csv.write(("Date,Description,Amount,Account\n2025-01-15,Coffee,-4.50," + account + "\n2025-01-16,Refund,3.25," + account + "\n").c_str());
    }
    click(QStringLiteral("segment1"));
    QMetaObject::invokeMethod(importModel, "readFile", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    ASSERT_TRUE(waitFor([&] { return importModel->property("canImport").toBool(); }));
    drawn();
    const auto walkImport = [&]() -> const fenlark::records::ImportHistoryItem * {
        for (const auto &each : facade.importHistory())
            if (each.fileName.view() == "walk.csv")
                return &each;
        return nullptr;
    };
    QMetaObject::invokeMethod(importModel, "runImport");
    ASSERT_TRUE(waitFor([&] { return importModel->property("alertMessage").toString() == u"Imported 2 rows. 0 failed."; }))
        << importModel->property("alertMessage").toString().toStdString();
    ASSERT_TRUE(waitFor([&] { return walkImport() != nullptr && shown(QStringLiteral("import-alert-host")); }));
    drawn();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !importModel->property("isAlertShown").toBool(); }));
    const QString walkId = QString::fromStdString(walkImport()->id.str());
    QMetaObject::invokeMethod(importModel, "askRollback", Q_ARG(QString, walkId));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("import-rollback-dialog-host")); }));
    QMetaObject::invokeMethod(importModel, "confirmRollback", Q_ARG(QString, walkId));
    ASSERT_TRUE(waitFor([&] { return walkImport() && walkImport()->status.view() == "rolled_back" && importModel->property("isAlertShown").toBool(); }));
    EXPECT_EQ(importModel->property("alertTitle").toString(), QStringLiteral("Import Complete"));
    drawn();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !importModel->property("isAlertShown").toBool(); }));

    click(QStringLiteral("panelHeaderClose"));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("import-view")); }));
    EXPECT_EQ(shell->selectionText(), QStringLiteral("settings"));
    drawn();
    walkSettingsCategories();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The settings categories and the assistant's sub-pages, as the owner of the demo household.
TEST_F(QuietLogTest, WalkingTheDataAndPreferencesCategoriesLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    ASSERT_NO_FATAL_FAILURE(walkDataAndPreferences(*app->root()->shell(), false));

    // The accounts page's "Manage banks": Settings with the bank list in view.
    click(QStringLiteral("sidebar-row-accounts"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("shell-accounts-page")); }));
    QObject *accountsPage = item(QStringLiteral("shell-accounts-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(accountsPage);
    QMetaObject::invokeMethod(accountsPage, "manageBanks");
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("settings-data-category")) && steady(QStringLiteral("settings-banks-section")); }));
    EXPECT_EQ(app->root()->shell()->selectionText(), QStringLiteral("settings"));
    drawn();

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The viewer goes on through Recurring, the Inbox, a bank-linked account, the settings page and
// the assistant's panel: each shows its work and offers none of its writes (the assistant's card
// no Apply), and the bank links start no reconnect.
TEST_F(QuietLogTest, AViewerIsShownAReadOnlyHouseholdAndNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Ash"), QStringLiteral("ash@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    std::optional<std::string> invited; // "" once sent, else the refusal
    auto invitation = facade.action("teamActions:createInvitation", fenlark::backend::BackendArgs()
                                                                        .set("emailAddress", "sam@example.com")
                                                                        .set("role", "org:member")
                                                                        .set("redirectOrigin", "https://fenlark.app"))
                          .subscribe([](std::string) {},
                                     [&](fenlark::rx::Completion<fenlark::realtime::ClientError> done) {
                                         invited = done.isFailure() ? done.error().description() : std::string();
                                     });
    ASSERT_TRUE(waitFor([&] { return invited.has_value(); }));
    ASSERT_EQ(*invited, "") << "the owner may invite";
    EXPECT_FALSE(shown(QStringLiteral("shell-read-only-banner")));
    click(QStringLiteral("sidebar-account"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("account-menu-sign-out")); }));
    click(QStringLiteral("account-menu-sign-out"));

    signUp(QStringLiteral("Sam"), QStringLiteral("sam@example.com"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("household-gate-accept")); }));
    click(QStringLiteral("household-gate-accept"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    fenlark::localbackend::LocalBackend *local = app->services()->localBackend();
    const QString sam = app->services()->auth().user()->id;
    local->server().write([&] {
        auto &db = local->store();
        const auto memberships = db.find(QStringLiteral("members"), [&](const QJsonObject &m) {
            return m.value(QStringLiteral("userId")).toString() == sam;
        });
        for (const QJsonObject &membership : memberships)
            db.patch(QStringLiteral("members"), membership.value(QStringLiteral("_id")).toString(),
                     {{QStringLiteral("role"), QStringLiteral("viewer")}});
    });
    ASSERT_TRUE(waitFor([&] { return shell->isReadOnly() && shown(QStringLiteral("shell-read-only-banner")); }));
    ASSERT_TRUE(waitFor([&] { return !facade.recentTransactions().empty(); }));
    drawn();

    click(QStringLiteral("sidebar-row-transactions"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("transactionsSearch")); }));
    drawn();
    EXPECT_TRUE(shown(QStringLiteral("shell-read-only-banner"))) << "the banner stays on every page";

    const auto *transactionPanels = shell->features().provided().get<fenlark::transactionforms::TransactionPanels>();
    ASSERT_TRUE(transactionPanels);
    // A plain expense: its editor would offer an owner all three writes.
    const auto &recent = facade.recentTransactions();
    const auto expense = std::find_if(recent.begin(), recent.end(), [](const fenlark::records::BudgetTransaction &t) {
        return t.type.view() == "Expense" && !t.isTransfer.value_or(false);
    });
    ASSERT_NE(expense, recent.end());
    shell->slideOver()->present(transactionPanels->edit(*expense));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("shell-panel-editTransaction")) && shown(QStringLiteral("formFooterPrimary")); }));
    drawn();

    // What a viewer is not offered: hidden, or shown disabled (delete sits in the more-options menu).
    const auto offered = [&](const char *write) {
        const QQuickItem *found = item(QLatin1String(write));
        return found && found->isEnabled();
    };
    for (const char *write : {"transactionsBulkToggle", "formFooterPrimary", "editTransactionMoreOptions",
                              "editTransactionTransferButton"})
        EXPECT_FALSE(offered(write)) << write;
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("shell-panel-editTransaction")); }));

    // Recurring: the series are listed with their edit, which only shows one; no link, stop or
    // category pick, and the edit panel neither saves nor pauses.
    click(QStringLiteral("sidebar-row-recurring"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-treemap-section")); }));
    QObject *recurringPage = item(QStringLiteral("shell-recurring-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(recurringPage);
    EXPECT_FALSE(recurringPage->property("canEdit").toBool());
    recurringPage->setProperty("viewChoice", QStringLiteral("ListChoice"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-list-section")) && shown(QStringLiteral("recurring-edit-button")); }));
    drawn();
    for (const char *write : {"recurring-link-button", "recurring-stop-button", "recurring-category-chip"})
        EXPECT_FALSE(offered(write)) << write;
    click(QStringLiteral("recurring-edit-button"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("recurring-edit-panel")) && shown(QStringLiteral("recurring-panel-primary")); }));
    drawn();
    for (const char *write : {"recurring-panel-primary", "recurring-lifecycle"})
        EXPECT_FALSE(offered(write)) << write;
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("recurring-edit-panel")); }));
    recurringPage->setProperty("viewChoice", QStringLiteral("TreemapChoice"));

    // The inbox: the work to review, without its confirm, transfer, split, selection or rules.
    click(QStringLiteral("sidebar-row-review"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("review-inbox")) && shown(QStringLiteral("inbox-filter-pills")); }));
    QObject *inbox = item(QStringLiteral("shell-review-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(inbox);
    EXPECT_FALSE(inbox->property("canEdit").toBool());
    drawn();
    for (const char *write : {"inbox-queue-confirm-button", "inbox-queue-transfer-button", "inbox-queue-split-button",
                              "inbox-queue-select-all", "inbox-queue-row-checkbox", "inbox-rules-row"})
        EXPECT_FALSE(offered(write)) << write;

    // An account's bank actions: its panel offers no reconnect, and the bank links start none.
    const auto linked = std::find_if(facade.accountTrust().begin(), facade.accountTrust().end(),
                                     [](const auto &entry) { return entry.second.connectionItemId.has_value(); });
    ASSERT_NE(linked, facade.accountTrust().end()) << "the demo household has bank links";
    click(QStringLiteral("sidebar-row-accounts"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("account-row")); }));
    QObject *accountsPage = item(QStringLiteral("shell-accounts-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(accountsPage);
    QMetaObject::invokeMethod(accountsPage, "toggleAccountPanel", Q_ARG(QString, QString::fromStdString(linked->first)));
    ASSERT_TRUE(waitFor([&] { return inReach(QStringLiteral("accounts-detail-panel")); }));
    drawn();
    if (const QQuickItem *reconnect = item(QStringLiteral("accountDetail.reconnect"))) {
        EXPECT_FALSE(reconnect->property("clickable").toBool());
    }
    auto *reconnects = shell->features().provided().get<fenlark::bankconnections::BankReconnects>();
    ASSERT_TRUE(reconnects);
    std::optional<fenlark::bankconnections::BankReconnects::Outcome> reconnected;
    reconnects->reconnect(QString::fromStdString(linked->second.connectionItemId->str()), [&](auto outcome) { reconnected = outcome; });
    EXPECT_EQ(reconnected, fenlark::bankconnections::BankReconnects::Outcome::NotRepaired) << "ended at once";
    drawn();
    EXPECT_FALSE(shown(QStringLiteral("bankReconnect.notice")));

    // The debt page and its plan sheet, whose save a viewer is not offered.
    shell->slideOver()->close();
    click(QStringLiteral("sidebar-row-debt"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt.page")); }));
    QObject *debtPage = item(QStringLiteral("shell-debt-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(debtPage);
    EXPECT_FALSE(debtPage->property("canEdit").toBool());
    QMetaObject::invokeMethod(debtPage, "openPlanSettings");
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-plan-settings")) && shown(QStringLiteral("formFooterPrimary")); }));
    drawn();
    EXPECT_FALSE(item(QStringLiteral("formFooterPrimary"))->isEnabled()) << "the plan's save";
    auto *debts = shell->stores()->find<fenlark::debt::DebtStore>();
    ASSERT_TRUE(debts);
    ASSERT_TRUE(waitFor([&] { return debts->hasLoadedDebts() && !debts->debts().empty(); }));
    QMetaObject::invokeMethod(debtPage, "openDebt", Q_ARG(QString, QString::fromStdString(debts->debts().front().id.str())));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-edit")) && shown(QStringLiteral("formFooterPrimary")); }));
    drawn();
    EXPECT_FALSE(item(QStringLiteral("formFooterPrimary"))->isEnabled()) << "a debt's save";
    EXPECT_FALSE(item(QStringLiteral("debt-edit-actions"))->isEnabled()) << "payments and Mark as Inactive";
    // The payment panel and the new debt's form, whose saves a viewer is not offered either.
    const auto *debtPanels = shell->features().provided().get<fenlark::debt::DebtPanels>();
    ASSERT_TRUE(debtPanels);
    const fenlark::debt::DebtItem firstDebt = debts->debts().front();
    shell->slideOver()->present(fenlark::shell::SlideOverRoute::withStore(
        debtPanels->recordPayment, debts, QString::fromStdString(firstDebt.id.str()), QVariant::fromValue(firstDebt)));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-record-payment")); }));
    click(QStringLiteral("debt-payment-date"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-payment-calendar")); }));
    drawn();
    EXPECT_FALSE(item(QStringLiteral("formFooterPrimary"))->isEnabled()) << "a payment's save";
    shell->slideOver()->present(fenlark::shell::SlideOverRoute::withStore(debtPanels->addDebt, debts, std::nullopt,
                                                                          QVariant::fromValue(std::vector<fenlark::records::BudgetAccount>{})));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("debt-add")); }));
    drawn();
    EXPECT_FALSE(item(QStringLiteral("formFooterPrimary"))->isEnabled()) << "a new debt's save";
    shell->slideOver()->close();

    // The savings page and its four panels, a goal and a contribution the owner made.
    shell->slideOver()->close();
    local->server().write([&] {
        auto &db = local->store();
        const auto memberships = db.find(QStringLiteral("members"), [&](const QJsonObject &m) {
            return m.value(QStringLiteral("userId")).toString() == sam;
        });
        ASSERT_FALSE(memberships.isEmpty());
        const QString household = memberships.front().value(QStringLiteral("householdId")).toString();
        const QString goal = db.insert(QStringLiteral("savingsGoals"), {{QStringLiteral("householdId"), household},
                                                                        {QStringLiteral("name"), QStringLiteral("Summer trip")},
                                                                        {QStringLiteral("targetAmount"), 1200},
                                                                        {QStringLiteral("isActive"), true}});
        db.insert(QStringLiteral("savingsContributions"), {{QStringLiteral("householdId"), household},
                                                           {QStringLiteral("goalId"), goal},
                                                           {QStringLiteral("amount"), 150},
                                                           {QStringLiteral("type"), QStringLiteral("manual")},
                                                           {QStringLiteral("date"), QStringLiteral("2025-03-02")}});
    });
    click(QStringLiteral("sidebar-row-savings"));
    auto *savings = shell->stores()->find<fenlark::savings::SavingsStore>();
    ASSERT_TRUE(savings);
    ASSERT_TRUE(waitFor([&] {
        return savings->goals() && !savings->goals()->empty() && savings->contributions() && !savings->contributions()->empty()
            && shown(QStringLiteral("savings.page"));
    }));
    drawn();
    walkSavingsPanels(*shell, *savings, false);
    ASSERT_NO_FATAL_FAILURE(walkDataAndPreferences(*shell, true));

    // The investments page and its panels, as the viewer walks them, and the month close.
    shell->slideOver()->close();
    ASSERT_NO_FATAL_FAILURE(walkInvestments(false));
    ASSERT_NO_FATAL_FAILURE(walkMonthClose(false));

    shell->openSettings();
    ASSERT_NO_FATAL_FAILURE(walkSettingsCategories());

    // The assistant's panel, where the viewer asks too.
    ASSERT_NO_FATAL_FAILURE(walkAssistant(*shell, true));
    ASSERT_NO_FATAL_FAILURE(walkAssistantUse(*shell, true));

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The analytics page of a new household on both tabs in both colour schemes, then a link to its
// trends while it is shown.
TEST_F(QuietLogTest, WalkingAnalyticsOnBothTabsLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Sasha"), QStringLiteral("sasha@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    click(QStringLiteral("sidebar-row-analytics"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("analytics.page")) && shown(QStringLiteral("analytics-overview")); }));
    QObject *page = item(QStringLiteral("shell-analytics-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(page);
    for (const char *scheme : {"dark", "light"}) {
        app->theme()->setPreference(QLatin1String(scheme));
        drawn();
        page->setProperty("tab", 1); // Trends
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("analytics-trends")); })) << scheme;
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("trends-hero")) && shown(QStringLiteral("trends-over-time-chart")); }))
            << scheme;
        drawn();
        page->setProperty("tab", 0); // Overview
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("analytics-overview")); })) << scheme;
        drawn();
        // The month picker from the header: a year back, then closed with Escape.
        click(QStringLiteral("monthYearPicker"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("monthPickerPopover")); })) << scheme;
        drawn();
        click(QStringLiteral("monthPickerOlderYear"));
        drawn();
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("monthPickerPopover")); })) << scheme;
        drawn();
    }
    // A link to the trends while the page is shown.
    shell->navigator()->open(QStringLiteral("/trends"));
    ASSERT_TRUE(waitFor([&] { return page->property("tab").toInt() == 1 && shown(QStringLiteral("analytics-trends")); }));
    drawn();
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The assistant as a person meets it: the launcher's unread reply, the panel's conversation and
// each of its sub-views in both colour schemes, then its answers, cards, reminders and history.
TEST_F(QuietLogTest, WalkingTheAssistantPanelLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    ASSERT_NO_FATAL_FAILURE(walkAssistantLauncher(*app->root()->shell()));
    ASSERT_NO_FATAL_FAILURE(walkAssistant(*app->root()->shell(), false));
    ASSERT_NO_FATAL_FAILURE(walkAssistantUse(*app->root()->shell(), false));
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The investments page of the demo household as its owner walks it.
TEST_F(QuietLogTest, WalkingTheInvestmentsPanelsLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    ASSERT_NO_FATAL_FAILURE(walkInvestments(true));
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The month close of the demo household's investment account kept by hand, as its owner walks it.
TEST_F(QuietLogTest, WalkingTheMonthCloseLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Robin"), QStringLiteral("robin@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    ASSERT_NO_FATAL_FAILURE(walkMonthClose(true));
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The cash-flow page of the demo household as a person walks it, in both colour schemes: a week
// picked and one of its categories opened on the categories page, the recurring items opened, a
// runway marker hovered, a month of the six picked, last month stepped to and back (the pick
// kept with its month), and the window narrowed to one column and widened again.
TEST_F(QuietLogTest, WalkingTheCashFlowPageLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Casey"), QStringLiteral("casey@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    window->resize(1440, 900);
    // The page is kept while another shows, its picks with it; its model is taken again each
    // time the page is opened all the same, as a link builds the page anew.
    QObject *page = nullptr;
    const auto openPage = [&] {
        click(QStringLiteral("sidebar-row-cashFlow"));
        if (!waitFor([&] {
                return shown(QStringLiteral("cash-flow-sections")) && shown(QStringLiteral("cash-flow-weeks")) &&
                       shown(QStringLiteral("cashFlowThisMonth")) && shown(QStringLiteral("cash-flow-six-months"));
            }))
            return false;
        page = item(QStringLiteral("shell-cash-flow-page"))->property("model").value<QObject *>();
        return page != nullptr;
    };
    ASSERT_TRUE(openPage());
    EXPECT_TRUE(page->property("isTwoColumn").toBool());
    const QString thisMonth = page->property("displayMonth").toString();

    for (const char *scheme : {"dark", "light"}) {
        SCOPED_TRACE(scheme);
        app->theme()->setPreference(QLatin1String(scheme));
        drawn();

        // A week with spending, then the largest of its categories that opens one.
        QObject *weeks = page->property("weekByWeek").value<QObject *>();
        QObject *categories = weeks->property("categories").value<QObject *>();
        bool picked = false;
        for (const QString &key : column(weeks->property("pills").value<QObject *>(), "key")) {
            QQuickItem *pill = item(QStringLiteral("cashFlowWeekPill-") + key);
            scrollTo(pill);
            clickItem(pill);
            if (waitFor([&] { return shown(QStringLiteral("cashFlowPeriodCategories")) || shown(QStringLiteral("cashFlowWeekNoSpending")); }) &&
                shown(QStringLiteral("cashFlowPeriodCategories"))) {
                picked = true;
                break;
            }
        }
        ASSERT_TRUE(picked) << "a week of the demo's month has spending";
        drawn();
        const QStringList rowKeys = column(categories->property("rows").value<QObject *>(), "key");
        const QStringList opens = column(categories->property("rows").value<QObject *>(), "opens");
        const qsizetype opening = opens.indexOf(QStringLiteral("true"));
        ASSERT_GE(opening, 0);
        QQuickItem *row = item(QStringLiteral("cashFlowCategory-") + rowKeys[opening]);
        scrollTo(row);
        clickItem(row);
        ASSERT_TRUE(waitFor([&] { return shell->selectionText() == u"categories" && inReach(QStringLiteral("category-detail-title")); }));
        drawn();
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("category-detail-view")); }));

        // "Recurring" of the items still to come.
        ASSERT_TRUE(openPage());
        QMetaObject::invokeMethod(page->property("thisMonth").value<QObject *>(), "openRecurring");
        ASSERT_TRUE(waitFor([&] { return shell->selectionText() == u"recurring"; }));
        drawn();
        ASSERT_TRUE(openPage());

        // A runway marker under the pointer shows its help.
        QQuickItem *runway = item(QStringLiteral("runwayChart"));
        scrollTo(runway);
        auto *runwayModel = qobject_cast<fenlark::insights::RunwayChartModel *>(runway->property("model").value<QObject *>());
        ASSERT_TRUE(runwayModel);
        const QVariantList markers = runwayModel->markers();
        ASSERT_FALSE(markers.isEmpty()) << "the demo has bills and income still to come";
        const QPointF marker = runwayModel->pixelFor(markers.front().toMap().value(QStringLiteral("point")).toPointF());
        QTest::mouseMove(window, runway->mapToScene(marker).toPoint());
        ASSERT_TRUE(waitFor([&] { return runwayModel->hoveredMarker() >= 0 && shown(QStringLiteral("runwayHoveredMarker")); }));
        EXPECT_FALSE(runwayModel->hoveredHelp().isEmpty());
        drawn();

        // A month of the six picked: its bar, in the middle of the chart.
        QQuickItem *sixChart = fenlark::testing::findItem(item(QStringLiteral("cash-flow-six-months")), u"cashFlowMirrorPlot",
                                                          fenlark::testing::ItemSearch::Shown);
        ASSERT_TRUE(sixChart);
        scrollTo(sixChart);
        // The kept page still has the last pass's pick: a click on its bar lets it go.
        if (!page->property("pickedSixMonthKey").toString().isEmpty()) {
            clickItem(sixChart);
            ASSERT_TRUE(waitFor([&] { return page->property("pickedSixMonthKey").toString().isEmpty(); }));
        }
        clickItem(sixChart);
        ASSERT_TRUE(waitFor([&] { return !page->property("pickedSixMonthKey").toString().isEmpty(); }));
        const QString pick = page->property("pickedSixMonthKey").toString();
        drawn();

        // Last month from the header: no this-month section and no pick there; back again, the pick.
        // The navigator steps back once the household's known months are in.
        ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("desktop-month-prev"))->isEnabled(); }));
        click(QStringLiteral("desktop-month-prev"));
        ASSERT_TRUE(waitFor([&] {
            return page->property("displayMonth").toString() != thisMonth && !page->property("pending").toBool() &&
                   shown(QStringLiteral("cash-flow-sections"));
        })) << page->property("displayMonth").toString().toStdString();
        EXPECT_FALSE(shown(QStringLiteral("cashFlowThisMonth")));
        EXPECT_TRUE(page->property("pickedSixMonthKey").toString().isEmpty());
        drawn();
        click(QStringLiteral("desktop-month-next"));
        ASSERT_TRUE(waitFor([&] { return page->property("displayMonth").toString() == thisMonth && shown(QStringLiteral("cashFlowThisMonth")); }));
        EXPECT_EQ(page->property("pickedSixMonthKey").toString(), pick);
        drawn();

        // Narrower than 1280: one column; then wide again.
        window->resize(1200, 900);
        ASSERT_TRUE(waitFor([&] { return !page->property("isTwoColumn").toBool(); }));
        drawn();
        window->resize(1440, 900);
        ASSERT_TRUE(waitFor([&] { return page->property("isTwoColumn").toBool(); }));
        drawn();
    }

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

// The trends tab of the demo household, in both colour schemes: every comparison window, both
// bases and the three metrics, the pointer over the chart, another over-time range from its
// dropdown, a period's categories, every category change shown and the new merchants.
TEST_F(QuietLogTest, WalkingTheTrendsTabLeavesNothingFromQmlInTheLog)
{
    signUp(QStringLiteral("Devon"), QStringLiteral("devon@example.com"));
    ASSERT_TRUE(waitFor([&] { return app->root()->shell() != nullptr && shown(QStringLiteral("shell")); }));
    ASSERT_TRUE(waitFor([&] { return !shown(QStringLiteral("launch-splash")); }));
    window->resize(1440, 900);
    click(QStringLiteral("sidebar-row-analytics"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("analytics.page")); }));
    QObject *page = item(QStringLiteral("shell-analytics-page"))->property("model").value<QObject *>();
    ASSERT_TRUE(page);
    page->setProperty("tab", 1); // Trends
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("trends-hero")) && shown(QStringLiteral("trends-over-time-chart")); }));
    QObject *tab = item(QStringLiteral("trends-tab"))->property("model").value<QObject *>();
    ASSERT_TRUE(tab);
    QString lastRange; // the range picked last, so that each pick changes it
    const auto segment = [&](const char *toggle, int index) {
        return fenlark::testing::findItem(item(QLatin1String(toggle)), QStringLiteral("segment%1").arg(index),
                                          fenlark::testing::ItemSearch::Shown);
    };

    for (const char *scheme : {"dark", "light"}) {
        SCOPED_TRACE(scheme);
        app->theme()->setPreference(QLatin1String(scheme));
        drawn();

        // Every window, both bases, every metric.
        QStringList windows;
        for (QQuickItem *pill = itemStartingWith(QStringLiteral("trendsWindow-")); pill;
             pill = itemStartingWith(QStringLiteral("trendsWindow-"), [&](const QQuickItem &each) { return !windows.contains(each.objectName()); })) {
            windows << pill->objectName();
            scrollTo(pill);
            clickItem(pill);
            const QString name = pill->objectName();
            ASSERT_TRUE(waitFor([&] { return item(name) && item(name)->property("isSelected").toBool(); }))
                << name.toStdString();
            drawn();
        }
        EXPECT_EQ(windows.size(), 6);
        // Back to the first window, which offers both bases: the same stretch last year, then the
        // period right before.
        clickItem(item(windows.front()));
        ASSERT_TRUE(waitFor([&] { return item(windows.front())->property("isSelected").toBool(); }));
        for (int basis : {1, 0}) {
            clickItem(segment("trendsBasisToggle", basis));
            ASSERT_TRUE(waitFor([&] { return tab->property("basis").toInt() == basis; })) << basis;
            drawn();
        }
        for (int metric : {2, 1, 0}) {
            clickItem(segment("trendsMetricToggle", metric));
            ASSERT_TRUE(waitFor([&] { return tab->property("metric").toInt() == metric; }));
            drawn();
        }

        // The pointer over the chart shows its tooltip.
        QQuickItem *chart = item(QStringLiteral("trendsHeroChart"));
        scrollTo(chart);
        QTest::mouseMove(window, chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2)).toPoint());
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("trendComparisonTooltip")); }));
        drawn();
        QTest::mouseMove(window, QPoint(2, 2));

        // Another over-time range, from its dropdown.
        QQuickItem *trigger = item(QStringLiteral("trendsRangeTrigger"));
        scrollTo(trigger);
        clickItem(trigger);
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("trendsRangeRows")); }));
        drawn();
        const QString before = item(QStringLiteral("trendsRangePreset"))->property("text").toString();
        QQuickItem *range = itemStartingWith(QStringLiteral("trendsRange-"), [&](const QQuickItem &each) { return each.objectName() != lastRange; });
        ASSERT_TRUE(range);
        lastRange = range->objectName();
        clickItem(range);
        ASSERT_TRUE(waitFor([&] {
            return !shown(QStringLiteral("trendsRangeRows")) && item(QStringLiteral("trendsRangePreset"))->property("text").toString() != before &&
                   shown(QStringLiteral("trends-over-time-chart"));
        }));
        drawn();

        // A period's categories.
        QQuickItem *period = itemStartingWith(QStringLiteral("trendsOverTimePill-"));
        ASSERT_TRUE(period);
        scrollTo(period);
        clickItem(period);
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("cashFlowPeriodCategories")) || shown(QStringLiteral("trends-over-time-empty")); }));
        drawn();

        // Every category change, then fewer again; the new merchants.
        QQuickItem *showAll = item(QStringLiteral("trendsCategoryToggle"));
        ASSERT_TRUE(showAll) << "the demo has more category changes than fit";
        scrollTo(showAll);
        const QString label = showAll->property("title").toString();
        clickItem(showAll);
        ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("trendsCategoryToggle")) &&
                                         item(QStringLiteral("trendsCategoryToggle"))->property("title").toString() != label; }));
        drawn();
        scrollTo(item(QStringLiteral("trendsCategoryToggle")));
        clickItem(item(QStringLiteral("trendsCategoryToggle")));
        ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("trendsCategoryToggle"))->property("title").toString() == label; }));
        QQuickItem *newMerchants = item(QStringLiteral("trendsMerchantNew"));
        scrollTo(newMerchants);
        clickItem(newMerchants);
        ASSERT_TRUE(waitFor([&] { return newMerchants->property("isSelected").toBool(); }));
        drawn();
        item(QStringLiteral("analytics.page"))->setProperty("contentY", 0);
    }

    QMutexLocker locker(&g_lock);
    EXPECT_TRUE(g_heard.isEmpty()) << g_heard.join(QLatin1Char('\n')).toStdString();
}

} // namespace
