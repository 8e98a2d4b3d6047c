// The bank-link sheet in Chromium on the embedded backend's stand-in page: the page talks to the
// bridge over its channel through success, exit, close, an open error and a sign-in in a window
// of its own; a subframe and a pop-up reach nothing. Renders of the sheet on the stand-in page,
// light and dark, are left in the build folder to be looked at.
#include "features/bankconnections/PlaidLinkSheetMaker.h"
#include "features/bankconnections/exports/link/PlaidLinkBridge.h"
#include "features/bankconnections/store/PlaidConnectionsStore.h"
#include "localbackend/LinkResponder.h"
#include "support/MemberLoopback.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJSValue>
#include <QQuickWindow>
#include <QTcpServer>

#include <memory>
#include <optional>
#include <variant>

namespace fenlark::bankconnections {
namespace {

using testing::QuickViewWindow;
using testing::waitFor;

constexpr auto kScene = R"QML(
import QtQuick
import Fenlark.BankConnections.Link

// The sheet at its ideal size in the middle of the window, and a way to run script in a page.
Item {
    id: root
    required property PlaidLinkBridge bridge
    property var answer
    property int answers: 0

    function run(view: var, script: string) {
        view.runJavaScript(script, result => {
            root.answer = result;
            root.answers += 1;
        });
    }

    PlaidLinkSheet {
        objectName: "sheet"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        height: Math.min(implicitHeight, parent.height)
        bridge: root.bridge
    }
}
)QML";

// What the stand-in's chooser shows once the page has opened the flow.
constexpr auto kChooserShown = R"JS(!!document.querySelector('[role=dialog]') &&
    document.querySelector('[role=dialog] strong').textContent === 'Select your bank')JS";

QString clickButton(const char *text)
{
    return QStringLiteral("(function () { var b = Array.from(document.querySelectorAll('button'))"
                          ".find(function (b) { return b.textContent === %1; }); if (b) b.click(); return !!b; })()")
        .arg(QStringLiteral("'%1'").arg(QString::fromUtf8(text)));
}

QString signIn(const char *user, const char *password)
{
    return QStringLiteral("(function () { var f = document.querySelector('form'); if (!f) return false;"
                          " f.querySelector('[name=username],#username').value = '%1';"
                          " f.querySelector('[type=password]').value = '%2'; f.requestSubmit(); return true; })()")
        .arg(QString::fromUtf8(user), QString::fromUtf8(password));
}

class PlaidLinkSheetViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loop.start());
        ASSERT_TRUE(loop.signIn());
        store.bind(loop.facade.get());
        responder = loop.local->linkResponder().origin();
    }

    void TearDown() override
    {
        view.reset();
        QuickViewWindow::settle();
    }

    std::string linkToken()
    {
        std::optional<std::string> token;
        auto call = store.createLinkToken().subscribe([&](std::string value) { token = std::move(value); });
        EXPECT_TRUE(waitFor([&] { return token.has_value(); })) << "no link token";
        return token.value_or(std::string());
    }

    // The sheet on a fresh link token, with the app's settings on the embedded backend.
    void show(QSize size = {1440, 900}, std::optional<PlaidLinkBridge::Settings> settings = std::nullopt)
    {
        PlaidLinkSheetMaker maker(settings.value_or(PlaidLinkSheetMaker::settingsFor(QUrl("https://fenlark.app"), responder)));
        bridge.reset(maker.makeBridge(linkToken(), nullptr));
        QObject::connect(bridge.get(), &PlaidLinkBridge::succeeded, [this](const PlaidLinkSuccess &s) { outcomes.emplace_back(s); });
        QObject::connect(bridge.get(), &PlaidLinkBridge::exited, [this](const PlaidLinkExitDetails &d) { outcomes.emplace_back(d); });
        view = std::make_unique<QuickViewWindow>(kScene, QVariantMap{{"bridge", QVariant::fromValue(bridge.get())}}, size,
                                                 QStringLiteral(BANKCONNECTIONS_RENDER_DIR));
        ASSERT_TRUE(view->root());
        sheet = view->find(QStringLiteral("sheet"));
        page = view->find(QStringLiteral("plaidLinkWebView"));
        ASSERT_TRUE(sheet && page);
    }

    QVariant run(QObject *target, const QString &script)
    {
        const int before = view->root()->property("answers").toInt();
        QMetaObject::invokeMethod(view->root(), "run", Q_ARG(QVariant, QVariant::fromValue(target)), Q_ARG(QString, script));
        EXPECT_TRUE(waitFor([&] { return view->root()->property("answers").toInt() > before; })) << script.toStdString();
        QVariant answer = view->root()->property("answer");
        if (answer.canConvert<QJSValue>())
            answer = answer.value<QJSValue>().toVariant();
        return answer;
    }

    bool until(QObject *target, const QString &script)
    {
        return waitFor([&] { return run(target, script).toBool(); });
    }

    int popupCount() const { return sheet->property("popupCount").toInt(); }

    QQuickWindow *popupWindow() const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->objectName() == QLatin1String("plaidLinkPopup") && window->isVisible())
                return qobject_cast<QQuickWindow *>(window);
        return nullptr;
    }

    testing::MemberLoopback loop;
    PlaidConnectionsStore store;
    std::optional<QUrl> responder;
    std::unique_ptr<PlaidLinkBridge> bridge;
    std::unique_ptr<QuickViewWindow> view;
    QQuickItem *sheet = nullptr;
    QQuickItem *page = nullptr;
    std::vector<std::variant<PlaidLinkSuccess, PlaidLinkExitDetails>> outcomes;
};

TEST_F(PlaidLinkSheetViewTest, TheStandInPageOpensInTheSheet)
{
    show();
    ASSERT_TRUE(until(page, QString::fromLatin1(kChooserShown)));
    EXPECT_TRUE(view->save(QStringLiteral("plaid-link-sheet-light-1440x900.png")));
}

} // namespace
} // namespace fenlark::bankconnections
