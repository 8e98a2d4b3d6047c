// The tags category in a window over the facade on a fake client: empty, listed, a row in edit
// mode, locked, as a viewer, light and dark, wide and narrow; the buttons send the calls.
#include "SettingsCategoryViews.h"

namespace fenlark::settings {
namespace {

// The rows carry awkward data on purpose: t2's name contains markup characters and t3's colour is
// not a colour value, so the rendered list has to cope with both.
constexpr const char *kTags = R"([{"_id":"t1","name":"Road trip","color":"#EF4444"},)"
                              R"({"_id":"t2","name":"Wedding <b>2027</b>","color":"#22C55E"},)"
                              R"({"_id":"t3","name":"Tax prep","color":"oops"}])";

class TagsCategoryViewTest : public testing::SettingsCategoryViews
{
protected:
    const QString type = QStringLiteral("SettingsTagsCategory");
};

// The same query is answered twice. The empty list has to be rendered before kTags replaces it,
// and waiting for row t3, the last in the data, means the second picture has the full list.
TEST_F(TagsCategoryViewTest, EmptyAndListed)
{
    send("tags:getTags", "[]");
    renders(type).render("tags-empty", "settings-tags-category");
    send("tags:getTags", kTags);
    renders(type).render("tags", "settings-tag-row-t3");
}

TEST_F(TagsCategoryViewTest, ARowInEditModeAndTheCreatedToast)
{
    send("tags:getTags", kTags);
    // The callback changes the view before it is rendered, and the rename field named here exists
    // once a row is in edit mode.
    renders(type).render("tags-editing", "settings-tag-rename", [this](fenlark::testing::QuickViewWindow &view) {
        // Each row has its own edit button under the same object name, so the search is confined
        // to row t2. An unconfined search could open another row.
        view.click(view.find(QStringLiteral("settings-tag-edit"), view.find(QStringLiteral("settings-tag-row-t2"))));
        fenlark::testing::QuickViewWindow::settle();
        toaster.show(QStringLiteral("Tag created"), QStringLiteral("The tag is available for transactions."), false);
    });
}

// The locked view is rendered only. The property checks below run on a second view, which is not
// locked but belongs to a read-only member, so a disabled control there is due to the access
// alone.
TEST_F(TagsCategoryViewTest, LockedAndAsAViewerNothingCanBeChanged)
{
    send("tags:getTags", kTags);
    renders(type, true).render("tags-locked", "settings-tags-category");
    access.setReadOnly(true);
    const auto view = show(type, QSize(960, 640));
    // The lookups are not confined to a row, so for the edit and delete buttons one match stands
    // for the list.
    for (const char *name : {"settings-tags-new-name", "settings-tags-add", "settings-tag-edit", "settings-tag-delete"}) {
        QQuickItem *item = view->find(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        EXPECT_TRUE(item->property("isDisabled").toBool()) << name;
    }
}

TEST_F(TagsCategoryViewTest, TheFormAndTheRowsSendTheirCalls)
{
    send("tags:getTags", kTags);
    const auto view = show(type, QSize(1440, 900));
    QQuickItem *field = view->find(QStringLiteral("settings-tags-new-name"));
    ASSERT_TRUE(field);
    // The spaces around the name must be gone from the call: "  Birthday " is sent as "Birthday".
    // No colour is picked, so the call also pins the colour the form starts with.
    field->setProperty("text", QStringLiteral("  Birthday "));
    view->click(view->find(QStringLiteral("settings-tags-add")));
    // The call is looked up only after the event loop has been pumped, and its reply is sent only
    // after it has been found.
    pump();
    ASSERT_TRUE(h.call("tags:createTag"));
    EXPECT_EQ(h.call("tags:createTag")->args, R"({"name":"Birthday","color":"#3B82F6"})");
    reply("tags:createTag", R"({"_id":"t4","name":"Birthday","color":"#3B82F6"})");
    EXPECT_EQ(toaster.title(), QStringLiteral("Tag created"));
    EXPECT_EQ(field->property("text").toString(), QString());

    view->click(view->find(QStringLiteral("settings-tag-delete"), view->find(QStringLiteral("settings-tag-row-t1"))));
    fenlark::testing::QuickViewWindow::settle();
    // The delete sheet is looked up with findAny after settling, and the dialog is then reached as
    // a QObject child of the host, not as an item of the view.
    QQuickItem *host = view->findAny(QStringLiteral("settings-tags-delete-host"));
    ASSERT_TRUE(host);
    auto *dialog = host->findChild<QObject *>(QStringLiteral("settings-tags-delete-dialog"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("This removes \"Road trip\" from every transaction using it."));

    // Confirmed in the sheet, the tag goes and says so.
    view->click(view->findAny(QStringLiteral("confirmAction")));
    pump();
    ASSERT_TRUE(h.call("tags:deleteTag")) << "the sheet closed without deleting";
    EXPECT_EQ(h.call("tags:deleteTag")->args, R"({"tagId":"t1"})");
    // A null result counts as success here: the toast appears and the sheet's host goes away once
    // the view has settled.
    reply("tags:deleteTag", "null");
    EXPECT_EQ(toaster.title(), QStringLiteral("Tag deleted"));
    fenlark::testing::QuickViewWindow::settle();
    EXPECT_FALSE(view->findAny(QStringLiteral("settings-tags-delete-host"))) << "the sheet stays";
}

} // namespace
} // namespace fenlark::settings
