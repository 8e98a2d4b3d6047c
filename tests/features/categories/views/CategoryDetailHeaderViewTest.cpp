// The category panel's header and group row in a 550-wide bar, and its icon and colour picker
// columns, over the panel's model on fake services: rendered light and dark (an emoji, a colour
// dot, renaming, a viewer, no group to move into; PNGs left in the build folder to be looked at)
// and driven: renaming by click, Return and Escape, and choosing a swatch. No QML warning.
#include "support/ViewWarnings.h"
#include "../../assistant/AskedAssistant.h"
#include "../detail/FakeCategoryDetailServices.h"

#include "features/categories/detail/page/CategoryDetailModel.h"
#include "shell/EscapeStack.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fenlark::categories::detail {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Calls = std::vector<std::string>;

// The bar is for the header with the group row under it, the column for the icon and colour
// pickers. Both are 550 wide.
const QSize kBar(550, 150);
const QSize kColumn(550, 720);

// The frame's header bar and content inset, drawn the way the panel draws them.
const QByteArray kHeaderScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Categories
import Fenlark.Assistant.Exports

Rectangle {
    id: scene

    required property CategoryDetailModel model
    required property EscapeStack escapeStack
    property Component askAboutButton: null
    property int panelEscapes: 0
    // The assistant's own button, made as the category panel makes it.
    property Assistant assistant: null
    readonly property Component ownAskAbout: assistantButton
    property int detailCloses: 0

    Component {
        id: assistantButton

)" + fenlark::assistant::testing::askAboutSlot("scene", "CategoryDetailModel", "Category", "categoryId", "askFocusLabel") + R"(
    }

    color: Theme.pageBackground

    EscapeHandler {
        stack: scene.escapeStack
        onEscaped: scene.panelEscapes += 1
    }

    Rectangle {
        id: bar

        width: scene.width
        height: Math.max(CategoryDetailMetrics.headerMinHeight, header.implicitHeight + 2 * CategoryDetailMetrics.headerPaddingV)
        color: Qt.rgba(Theme.barBackground.r, Theme.barBackground.g, Theme.barBackground.b,
                       Theme.barBackground.a * CategoryDetailMetrics.headerFillOpacity)

        CategoryDetailHeader {
            id: header

            x: CategoryDetailMetrics.headerPaddingH
            width: bar.width - 2 * CategoryDetailMetrics.headerPaddingH
            anchors.verticalCenter: parent.verticalCenter
            model: scene.model
            escapeStack: scene.escapeStack
            askAboutButton: scene.askAboutButton
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.hairline
        }
    }

    CategoryGroupRow {
        x: CategoryDetailMetrics.contentPadding
        y: bar.height + CategoryDetailMetrics.contentPadding
        width: scene.width - 2 * CategoryDetailMetrics.contentPadding
        model: scene.model
    }
}
)";

// Typed into the focused item, one key at a time (the window takes no text at once).
void typeText(QWindow &window, const char *text)
{
    // Nothing is selected or cleared first, so the text goes in at the cursor: " and more" after
    // Groceries gives "Groceries and more". To replace the content, select it beforehand.
    for (const char *c = text; *c; ++c)
        QTest::keyClick(&window, *c);
}

// The type defaults to Expense, the kind Groceries can move into. Tests pass Income to get a list
// that has a group in it and still offers this category nowhere to go.
records::BudgetCategoryGroup headerGroup(const char *id, const char *name, const char *type = "Expense")
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.isActive = true;
    return g;
}

// Holds what outlives a window: the services, the Escape stack and the model. A test calls open()
// to make the model and then show() or showHeader() for a window over it, which the test itself
// owns.
class CategoryDetailHeaderViewTest : public ::testing::Test
{
protected:
    CategoryDetailHeaderViewTest()
    {
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
        services.groupList = {headerGroup("g1", "Everyday"), headerGroup("g2", "Home")};
    }
    // Runs after the test body, when its windows are gone but the members still exist, so the
    // warnings of the whole test are checked in one place. The theme is put back because the
    // environment is shared with other tests.
    ~CategoryDetailHeaderViewTest() override
    {
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
    }

    // The panel's model over the category as the services publish it.
    void open(const records::BudgetCategory &category)
    {
        services.categoryList = {category};
        model = std::make_unique<CategoryDetailModel>(services, category);
    }

    // Needs open() first, since the model's pointer is handed over as it stands. The pickers and
    // the header get the same two properties, the model and the Escape stack.
    std::unique_ptr<QuickViewWindow> show(const QByteArray &qml, QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(qml,
                                                      QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())},
                                                                  {QStringLiteral("escapeStack"), QVariant::fromValue<QObject *>(&escapes)}},
                                                      size, QStringLiteral(CATEGORIES_RENDER_DIR));
        QuickViewWindow::settle();
        // The first window of the program activates the application, and the panel loads what
        // it lacks; the checks look only at what the header sends.
        services.takeCalls();
        return view;
    }

    std::unique_ptr<QuickViewWindow> showHeader() { return show(kHeaderScene, kBar); }

    // The first member, so it is listening before the model or a window exists and is destroyed
    // after the other members.
    const fenlark::testing::ViewWarnings warnings;
    testing::FakeCategoryDetailServices services;
    shell::EscapeStack escapes;
    std::unique_ptr<CategoryDetailModel> model;
};

TEST_F(CategoryDetailHeaderViewTest, RendersEachHeaderStateInBothSchemes)
{
    // `setUp` changes the category and the services before the model is made from them; `act` then
    // drives the finished model. Renaming needs the second, as it is a state of the model and not
    // of the data.
    struct Scene
    {
        const char *name;
        std::function<void(records::BudgetCategory &, testing::FakeCategoryDetailServices &)> setUp;
        std::function<void(CategoryDetailModel &)> act;
        const char *expected;
    };
    const Scene scenes[] = {
        {"emoji", [](auto &, auto &) {}, [](auto &) {}, "category-detail-icon"},
        {"dot",
         [](records::BudgetCategory &c, auto &) {
             // With no icon the header falls back to a dot. The long name is there for the
             // picture, to show how the title gives way to the actions beside it.
             c.icon.reset();
             c.name = "A rather long category name that cannot fit beside the header's actions";
         },
         [](auto &) {}, "category-detail-dot"},
        {"accent-dot", [](records::BudgetCategory &c, auto &) {
             c.icon.reset();
             // A three-digit colour with its '#', to draw the dot from a value not written as six
             // plain digits.
             c.color = records::Text("#abc");
         }, [](auto &) {}, "category-detail-dot"},
        {"renaming", [](auto &, auto &) {}, [](CategoryDetailModel &m) { m.beginRename(); }, "category-detail-name-field"},
        {"viewer", [](auto &, testing::FakeCategoryDetailServices &s) { s.readOnly = true; }, [](auto &) {}, "category-detail-title"},
        {"no-groups",
         [](records::BudgetCategory &c, testing::FakeCategoryDetailServices &s) {
             // The category has no group and the one group on offer is for income. The picker is
             // still expected in view; the test after this one checks that it is disabled.
             c.categoryGroupId.reset();
             s.groupList = {headerGroup("g3", "Paychecks", "Income")};
         },
         [](auto &) {}, "category-group-picker"},
    };
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(scene.name) + "-" + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // The services are shared by all twelve renders, and some scenes change them: the
            // viewer scene sets readOnly and the last one replaces the groups. Without this reset
            // a change would leak into the next pass.
            services.readOnly = false;
            services.groupList = {headerGroup("g1", "Everyday"), headerGroup("g2", "Home")};
            auto category = testing::groceries();
            scene.setUp(category, services);
            open(category);
            // Done before the window is made, so the header is first drawn in the state wanted.
            scene.act(*model);
            auto view = showHeader();
            EXPECT_TRUE(view->find(QString::fromLatin1(scene.expected)));
            EXPECT_TRUE(view->save(QStringLiteral("category-header-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))));
        }
    }
}

// Goes through two states in one window: a viewer with groups, then a member without a fitting
// one. Keeping the window shows that the controls follow the model and are not just right when
// first drawn.
TEST_F(CategoryDetailHeaderViewTest, ViewersAndEmptyGroupListsGetClosedControls)
{
    services.readOnly = true;
    open(testing::groceries());
    auto view = showHeader();
    EXPECT_FALSE(view->find(QStringLiteral("category-detail-title"))->isEnabled());
    EXPECT_FALSE(view->find(QStringLiteral("category-detail-icon-button"))->isEnabled());
    EXPECT_FALSE(view->find(QStringLiteral("category-group-picker"))->isEnabled());
    EXPECT_TRUE(view->find(QStringLiteral("category-detail-menu"))->isEnabled()) << "its items are closed, not the menu";
    EXPECT_EQ(view->find(QStringLiteral("category-group-label"))->property("text").toString(), QStringLiteral("Everyday"));

    // Changing the fake's fields does not reach the model by itself; refresh() brings the new role
    // and groups in, and the settle lets the header catch up.
    services.readOnly = false;
    services.groupList = {headerGroup("g3", "Paychecks", "Income")};
    model->refresh();
    QuickViewWindow::settle();
    EXPECT_TRUE(view->find(QStringLiteral("category-detail-title"))->isEnabled());
    // The title can be used again but the picker cannot: this time it is closed for lack of an
    // expense group, not because of the role.
    EXPECT_FALSE(view->find(QStringLiteral("category-group-picker"))->isEnabled());
    // The category's own group is no longer in the list, so there is no name to show and the
    // prompt takes its place.
    EXPECT_EQ(view->find(QStringLiteral("category-group-label"))->property("text").toString(), QStringLiteral("Select group"));
}

// The assistant's own button in the slot: it gets the panel's model, draws in both schemes, asks
// about the category after closing the panel, and is disabled while the category is deleted.
TEST_F(CategoryDetailHeaderViewTest, TheAskAboutSlotGetsThePanelsModelAndClosesWhileDeleting)
{
    open(testing::groceries());
    // Declared before the window that is given a pointer to it, so it is still there when the
    // window is destroyed.
    assistant::testing::AskedAssistant assistant;
    auto view = show(kHeaderScene, kBar);
    EXPECT_FALSE(view->findAny(QStringLiteral("intelligenceAskAboutButton"))) << "an empty slot draws nothing";
    // The assistant is set before the slot is filled, so the button has it from the moment it is
    // made. The component comes from the scene itself, read through its ownAskAbout property.
    view->root()->setProperty("assistant", QVariant::fromValue<QObject *>(&assistant));
    view->root()->setProperty("askAboutButton", view->root()->property("ownAskAbout"));
    QuickViewWindow::settle();
    QQuickItem *button = view->find(QStringLiteral("intelligenceAskAboutButton"));
    ASSERT_TRUE(button);
    // The model is looked up on the button's parent, the item that fills the slot, and has to be
    // the very same object as the panel's.
    EXPECT_EQ(button->parentItem()->property("model").value<QObject *>(), model.get());
    EXPECT_TRUE(button->isEnabled());
    // Dark comes first so that the loop ends in light, which the hovered picture below is named
    // for.
    for (const char *scheme : {"dark", "light"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        QuickViewWindow::settle();
        EXPECT_TRUE(view->save(QStringLiteral("category-header-ask-about-%1.png").arg(QString::fromLatin1(scheme))));
    }
    QQuickItem *icon = view->find(QStringLiteral("category-detail-icon-button"));
    // The centre of the icon button is worked out in its own coordinates and mapped to the scene,
    // as the mouse event is sent to the window and not to the item.
    QTest::mouseMove(&view->window, icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)).toPoint());
    QuickViewWindow::settle();
    EXPECT_TRUE(icon->property("hovered").toBool());
    EXPECT_TRUE(view->save(QStringLiteral("category-header-ask-about-hovered-light.png")));

    // Asking comes before the deletion below, which disables the button. The question expected
    // carries the category kind, the category's id and the label the model supplies.
    assistant::testing::expectAskedAfterClosing(*view, button, assistant, {assistant::Assistant::AskAbout::Category, model->categoryId(), model->askFocusLabel()});

    // Deleting takes two steps, a request and its confirmation. The fake gives no answer, so the
    // model stays in the middle of deleting while the three controls are checked.
    model->requestDeletion();
    model->confirmDeletion();
    QuickViewWindow::settle();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(view->find(QStringLiteral("category-detail-menu"))->isEnabled());
    EXPECT_FALSE(view->find(QStringLiteral("category-group-picker"))->isEnabled());
}

// Covers the rename from click to request. The model trims the draft, and the update carries the
// name alone, so no other field of the category is rewritten.
TEST_F(CategoryDetailHeaderViewTest, ClickingTheTitleFocusesTheNameAndReturnSavesItTrimmed)
{
    open(testing::groceries());
    auto view = showHeader();
    view->click(view->find(QStringLiteral("category-detail-title")));
    QuickViewWindow::settle();
    QQuickItem *field = view->find(QStringLiteral("category-detail-name-field"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Groceries"));

    // Selects the old name so the typed one replaces it; without this the text would be added to
    // Groceries.
    QTest::keySequence(&view->window, QKeySequence::SelectAll);
    typeText(view->window, "  Food  ");
    QTest::keyClick(&view->window, Qt::Key_Return);
    QuickViewWindow::settle();
    EXPECT_EQ(services.takeCalls(), Calls{"update c1 name=Food"});
    EXPECT_FALSE(model->isEditingName());
    EXPECT_TRUE(view->find(QStringLiteral("category-detail-title"))) << "the name shows again";
}

// Escape has two possible takers, the rename and the panel. The scene counts the ones that reach
// the panel in panelEscapes, which makes it visible who took each press.
TEST_F(CategoryDetailHeaderViewTest, EscapeWhileRenamingCancelsBeforeThePanelCloses)
{
    open(testing::groceries());
    auto view = showHeader();
    view->click(view->find(QStringLiteral("category-detail-title")));
    QuickViewWindow::settle();
    // Typed without selecting anything, so it is appended. The draft in the model follows the keys
    // before anything is saved.
    typeText(view->window, " and more");
    EXPECT_EQ(model->nameDraft(), QStringLiteral("Groceries and more"));
    QTest::keyClick(&view->window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_FALSE(model->isEditingName());
    // Still zero: the rename used up this press. The next one finds no rename open and raises the
    // count to one.
    EXPECT_EQ(view->root()->property("panelEscapes").toInt(), 0);
    EXPECT_TRUE(services.takeCalls().empty());

    QTest::keyClick(&view->window, Qt::Key_Escape);
    EXPECT_EQ(view->root()->property("panelEscapes").toInt(), 1) << "with no rename, Escape is the panel's";
}

// Draws both columns in both themes, then drives them. The model is put in the matching picker
// state before each click, because a picker that was never open could not be seen to close.
TEST_F(CategoryDetailHeaderViewTest, PickerColumnsRenderAndASwatchSendsTheColourAndCloses)
{
    const QByteArray icons = "import Fenlark.Categories\nCategoryIconPickerColumn {}\n";
    const QByteArray colors = "import Fenlark.Categories\nCategoryColorPickerColumn {}\n";
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        // A new model per theme is fine here, as the windows of the previous pass ended with the
        // inner loop's body.
        open(testing::groceries());
        for (const auto &[qml, stem] : {std::pair{icons, "icons"}, std::pair{colors, "colors"}}) {
            auto view = show(qml, kColumn);
            EXPECT_TRUE(view->save(QStringLiteral("category-picker-%1-%2.png").arg(QString::fromLatin1(stem), QString::fromLatin1(theme))));
        }
    }

    auto category = testing::groceries();
    // Stored with a '#', while the swatches are named without one, so selecting the right swatch
    // depends on the two forms being matched.
    category.color = records::Text("#EF4444");
    open(category);
    model->showPicker(CategoryDetailModel::Picker::Color);
    auto view = show(colors, kColumn);
    QQuickItem *current = view->find(QStringLiteral("categoryColor-EF4444"));
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->property("isSelected").toBool()) << "a stored '#' still selects the swatch";
    view->click(view->find(QStringLiteral("categoryColor-3B82F6")));
    // The new colour is sent without a '#', as the only field of a single update, and choosing it
    // also closes the picker.
    EXPECT_EQ(services.takeCalls(), Calls{"update c1 color=3B82F6"});
    EXPECT_EQ(model->picker(), CategoryDetailModel::Picker::None);

    model->showPicker(CategoryDetailModel::Picker::Icon);
    // The new window is built before the assignment destroys the old one, so for a moment both
    // show the same model.
    view = show(icons, kColumn);
    view->click(view->find(QStringLiteral("formHeaderClose")));
    EXPECT_EQ(model->picker(), CategoryDetailModel::Picker::None);
    EXPECT_TRUE(services.takeCalls().empty()) << "closing keeps the icon";
}

} // namespace
} // namespace fenlark::categories::detail
