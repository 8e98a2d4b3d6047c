// The new-category form in a shown window: drawn light and dark in its side panel in a wide and
// in the smallest window, also with the emoji grid open; typing, picking a colour and an emoji
// (from the grid and typed into the capture field), a failed save, and the panel the feature
// registers. PNGs are left in the build folder to be looked at.
#include "features/transactionforms/TransactionFormsFeature.h"
#include "features/transactionforms/TransactionForms.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/ledgerkit/category/page/AddCategoryForm.h"

#include "platform/reactive/PassthroughSubject.h"
#include "platform/realtime/ClientError.h"
#include "shell/FeatureRegistry.h"
#include "support/QuickViewWindow.h"

#include "PanelWindowScene.h"

#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace fenlark::transactionforms {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;

records::BudgetCategoryGroup group(const char *id, const char *name, const char *type, double sortOrder)
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.sortOrder = sortOrder;
    g.isActive = true;
    return g;
}

struct Fixture
{
    std::vector<CategoryDraft> calls;
    std::vector<rx::PassthroughSubject<std::string, realtime::ClientError>> replies;
    AddCategoryForm form{{[this](const CategoryDraft &draft) {
                             calls.push_back(draft);
                             replies.emplace_back();
                             return replies.back().publisher();
                         }},
                         QString(),
                         std::nullopt};
    Fixture()
    {
        form.setGroups({group("g1", "Everyday", "Expense", 1), group("g2", "Housing", "Expense", 0), group("g3", "Income", "Income", 0)});
    }
};

TEST(AddCategoryView, DrawsTheFormInBothSchemesAtBothHeights)
{
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const auto &window : testing::kWindowSizes) {
            const char *name = window.name;
            Fixture f;
            f.form.setName(QStringLiteral("Pets"));
            f.form.setSelectedIcon(QString::fromUtf8("🐶"));
            testing::PanelWindowScene w("AddCategoryView", &f.form, window.size, 550);
            ASSERT_TRUE(w.find(QStringLiteral("addCategoryView")));
            EXPECT_TRUE(w.find(QStringLiteral("categoryIconSelected")));
            EXPECT_FALSE(w.find(QStringLiteral("addCategoryNoGroups")));
            EXPECT_TRUE(w.save(QStringLiteral("add-category-%1-%2.png").arg(QLatin1String(name), QLatin1String(scheme))));
        }
        for (const auto &window : testing::kWindowSizes) {
            Fixture f;
            testing::PanelWindowScene w("AddCategoryView", &f.form, window.size, 550);
            w.clickInView(QStringLiteral("categoryIconCustom"));
            ASSERT_TRUE(w.find(QStringLiteral("emojiGrid")));
            // The form scrolls the icon card to the top, as far as its content goes.
            QQuickItem *scroller = w.find(QStringLiteral("addCategoryScroller"));
            QQuickItem *card = w.find(QStringLiteral("addCategoryIconCard"));
            ASSERT_TRUE(scroller && card);
            const auto *content = scroller->property("contentItem").value<QQuickItem *>();
            const double target = std::min(card->mapToItem(content, QPointF()).y(),
                                           scroller->property("contentHeight").toDouble() - scroller->height());
            EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(scroller->property("contentY").toDouble() - target) < 0.5; }));
            EXPECT_TRUE(w.save(QStringLiteral("add-category-emoji-grid-%1-%2.png").arg(QLatin1String(window.name), QLatin1String(scheme))));
        }
    }
    Environment::get().theme.setPreference(QStringLiteral("light"));
}

TEST(AddCategoryView, PicksColourAndEmojiAndShowsAFailedSave)
{
    Fixture f;
    testing::FormScene w("AddCategoryView", &f.form, QSize(550, 820));
    EXPECT_EQ(f.form.selectedGroupId(), QStringLiteral("g2"));
    // A new category starts with its name: typing goes there at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QQuickItem *name = w.find(QStringLiteral("addCategoryName"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(w.findAny(QStringLiteral("textInput"), name)->hasActiveFocus());

    w.click("categoryColor-3B82F6");
    EXPECT_EQ(f.form.selectedColor(), QStringLiteral("3B82F6"));

    // The grid's emoji becomes the icon and the grid closes.
    w.click("categoryIconCustom");
    w.click("emojiGrid-🍕");
    EXPECT_EQ(f.form.selectedIcon(), QString::fromUtf8("🍕"));
    EXPECT_FALSE(w.find(QStringLiteral("emojiGrid")));

    // Typed text lands in the capture field: its last character is taken; a space is not.
    w.click("categoryIconCustom");
    QTest::keyClick(&w.window, Qt::Key_A);
    QTest::keyClick(&w.window, Qt::Key_B);
    w.settle();
    EXPECT_EQ(f.form.selectedIcon(), QStringLiteral("a")) << "each character ends the capture";
    w.click("categoryIconCustom");
    QTest::keyClick(&w.window, Qt::Key_Space);
    w.settle();
    EXPECT_EQ(f.form.selectedIcon(), QStringLiteral("a"));
    EXPECT_FALSE(w.find(QStringLiteral("emojiGrid")));

    w.click("categoryIcon-🛒");
    EXPECT_EQ(f.form.selectedIcon(), QString::fromUtf8("🛒"));
    w.click("categoryIconClear");
    EXPECT_EQ(f.form.selectedIcon(), QString());

    QQuickItem *primary = w.find(QStringLiteral("formFooterPrimary"));
    ASSERT_TRUE(primary);
    EXPECT_FALSE(primary->isEnabled()) << "no name yet";
    f.form.setName(QStringLiteral("Pets"));
    w.settle();
    EXPECT_TRUE(primary->isEnabled());
    w.click("formFooterPrimary");
    ASSERT_EQ(f.calls.size(), 1u);
    f.replies.back().send(rx::Completion<realtime::ClientError>::failure(
        realtime::ClientError::serverError("[Request ID: 7] Server Error\nInternalError: database is locked")));
    w.settle();
    EXPECT_TRUE(w.find(QStringLiteral("addCategoryError")));
    EXPECT_EQ(f.form.errorMessage(), QStringLiteral("Try again."));
    EXPECT_TRUE(w.save(QStringLiteral("add-category-error-light.png")));
}

TEST(TransactionFormsFeature, RegistersANewCategoryPanelThatLoadsAndTheFormsItMakes)
{
    shell::FeatureRegistry registry;
    registerTransactionForms(registry);
    QQmlComponent panel(Environment::get().engine, registry.provided().get<TransactionPanels>()->addCategory->panel);
    EXPECT_TRUE(panel.isReady()) << panel.errorString().toStdString();
    EXPECT_TRUE(registry.provided().get<TransactionForms>());
}

} // namespace
} // namespace fenlark::transactionforms
