#pragma once

#include "support/QuickViewWindow.h"

#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>

namespace fenlark::transactionforms::testing {

// The window sizes the forms are drawn at: a wide one and the smallest the app allows.
struct WindowSize
{
    const char *name;
    QSize size;
};
inline constexpr WindowSize kWindowSizes[] = {{"wide", {1440, 900}}, {"minimum", {960, 640}}};

// A form view alone in a window of the given size, given `form`, and the household's
// `questions` when they are given.
class FormScene : public fenlark::testing::QuickViewWindow
{
public:
    FormScene(const QByteArray &view, QObject *form, QSize size, QObject *questions = nullptr)
        : QuickViewWindow("import QtQuick\nimport Fenlark.TransactionForms\nimport Fenlark.TransactionForms.Exports\nimport Fenlark.LedgerKit.Category\n" + view + " {}\n", properties(form, questions), size,
                          QStringLiteral(TRANSACTIONFORMS_RENDER_DIR))
    {
        settle();
    }
    void settle()
    {
        QuickViewWindow::settle();
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
    }
    using QuickViewWindow::click;
    void click(const QString &objectName)
    {
        QQuickItem *item = find(objectName);
        ASSERT_TRUE(item) << objectName.toStdString();
        QuickViewWindow::click(item);
        settle();
    }
    void click(const char *objectName) { click(QString::fromUtf8(objectName)); }

private:
    static QVariantMap properties(QObject *form, QObject *questions)
    {
        QVariantMap map{{QStringLiteral("form"), QVariant::fromValue(form)}};
        if (questions)
            map.insert(QStringLiteral("questions"), QVariant::fromValue(questions));
        return map;
    }
};

// A form view in a window of the given size as the window shows it: in the side panel column at
// the right, under the window's header band, with the column's own title bar when `title` is
// given (the transaction slots have one). The view gets `form`, and the household's `questions`
// when they are given.
class PanelWindowScene : public fenlark::testing::QuickViewWindow
{
public:
    PanelWindowScene(const QByteArray &view, QObject *form, QSize window, int panelWidth, const QByteArray &title = {},
                     QObject *questions = nullptr)
        : QuickViewWindow(qml(view, panelWidth, title, questions != nullptr),
                          {{QStringLiteral("form"), QVariant::fromValue(form)},
                           {QStringLiteral("questions"), QVariant::fromValue(questions)}},
                          window, QStringLiteral(TRANSACTIONFORMS_RENDER_DIR))
    {
        settle();
    }
    void settle()
    {
        QuickViewWindow::settle();
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
    }
    // Clicks the shown item of that name, first scrolling its form, as a person would, until it
    // is in view: the smallest window leaves the lower cards below the fold.
    void clickInView(const QString &objectName)
    {
        QQuickItem *item = find(objectName);
        ASSERT_TRUE(item) << objectName.toStdString();
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            auto *content = up->property("contentItem").value<QQuickItem *>();
            const double top = item->mapToItem(content, QPointF()).y();
            const double limit = std::max(0.0, up->property("contentHeight").toDouble() - up->height());
            up->setProperty("contentY", std::clamp(top - up->height() / 3, 0.0, limit));
            break;
        }
        settle();
        click(item);
        settle();
    }

    // Waits until the form's scroller has brought the card's top to its own top, as far as its
    // content goes.
    bool scrolledToCard(const QString &scrollerName, const QString &cardName)
    {
        QQuickItem *scroller = find(scrollerName);
        QQuickItem *card = find(cardName);
        if (!scroller || !card)
            return false;
        auto *content = scroller->property("contentItem").value<QQuickItem *>();
        return QTest::qWaitFor([&] {
            const double limit = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
            const double target = std::min(card->mapToItem(content, QPointF()).y(), limit);
            return std::abs(scroller->property("contentY").toDouble() - target) < 0.5;
        });
    }

private:
    static QByteArray qml(const QByteArray &view, int panelWidth, const QByteArray &title, bool withQuestions)
    {
        const QByteArray header = title.isEmpty()
            ? QByteArray("Item { id: header; width: parent.width; height: 0 }\n")
            : "PanelHeader { id: header; width: parent.width; title: \"" + title + "\"; CollapsePanelButton {} }\n";
        return "import QtQuick\nimport Fenlark.Ui\nimport Fenlark.Shell\nimport Fenlark.TransactionForms\nimport Fenlark.TransactionForms.Exports\nimport Fenlark.LedgerKit.Category\n"
               "Item {\n"
               "  id: scene\n"
               "  required property QtObject form\n"
               "  property QtObject questions\n"
               "  Rectangle {\n"
               "    x: parent.width - width; y: 80; width: " + QByteArray::number(panelWidth) + "; height: parent.height - 80\n"
               "    color: Theme.panelBackground\n"
               "    " + header +
               "    " + view + " { anchors.top: header.bottom; anchors.bottom: parent.bottom; width: parent.width; form: scene.form"
               + QByteArray(withQuestions ? "; questions: scene.questions" : "") + " }\n"
               "    Rectangle { width: 1; height: parent.height; color: Theme.hairline }\n"
               "  }\n"
               "}\n";
    }
};

} // namespace fenlark::transactionforms::testing
