// The household category in a window over fake household services and the facade on a fake
// client: loading, the members with their menus, an incoming invitation, a household full at its
// member limit, locked and as a viewer, light and dark, wide and narrow.
#include "HouseholdFakes.h"
#include "SettingsCategoryViews.h"

#include <QBuffer>
#include <QImage>


namespace fenlark::settings {
namespace {

// Builds a household of four members and one pending invitation, so only the limit decides which
// state the view shows. With overview(4) the members alone fill it; with overview(6) there is room
// even if the invitation takes a place, since 4 + 1 = 5.
household::TeamOverview overview(std::optional<double> limit)
{
    household::TeamOverview o;
    o.organization.name = records::Text("Ash & Rue's household");
    o.organization.canManageMembers = true;
    o.organization.currentUserRole = records::Text("org:admin");
    o.organization.memberLimit = limit;
    // An empty name leaves m.name unset instead of storing an empty text, so u2 is a member known
    // only by the e-mail address.
    const auto add = [&](const char *id, const char *role, bool owner, const char *name, const char *email) {
        household::TeamMember m;
        m.clerkUserId = records::Text(id);
        m.role = records::Text(role);
        m.isOwner = owner;
        if (*name)
            m.name = records::Text(name);
        m.email = records::Text(email);
        o.members.push_back(m);
    };
    add("u0", "org:admin", true, "Ash Okafor", "ash@example.com");
    // The tags in the name are deliberate: a label that reads names as rich text would show
    // italics here instead of the literal characters.
    add("u1", "org:admin", false, "Rue <i>Okafor</i>", "rue@example.com");
    add("u2", "org:member", false, "", "sam@example.com");
    add("u3", "org:viewer", false, "Jordan Lee", "jordan@example.com");
    // Rue's photo, kept in the profile: a plain square of one colour.
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(QColor(0x3b, 0x82, 0x6e));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    // Index 1 is Rue because of the order of the add calls above; a member inserted before her
    // would get the photo instead. The data URL carries the whole picture, so rendering needs no
    // network.
    o.members[1].imageUrl = records::Text("data:image/png;base64," + bytes.toBase64().toStdString());
    household::TeamInvitation invitation;
    invitation.clerkInvitationId = records::Text("i1");
    invitation.emailAddress = records::Text("robin@example.com");
    invitation.role = records::Text("org:member");
    o.invitations.push_back(invitation);
    return o;
}

class HouseholdCategoryViewTest : public testing::SettingsCategoryViews
{
protected:
    HouseholdCategoryViewTest()
    {
        features.provide<household::HouseholdSettings>(households);
        // The invitation is for o3, which is neither of the fake's own memberships o1 and o2.
        households.invitations = {{QStringLiteral("i9"), QStringLiteral("o3"), QStringLiteral("The Okafor family")}};
    }

    // Each view makes its own member store; it gets the overview once shown.
    fenlark::testing::SceneRenders scenes(std::optional<household::TeamOverview> shown, bool locked = false)
    {
        // The lambda runs after scenes() has returned, so it holds its own copies of shown and
        // locked.
        return {QStringLiteral("settings"), [this, shown, locked](QSize size) {
                    auto view = show(type, size, locked);
                    // The view has to be shown first: made is null until something calls makeTeam,
                    // and afterwards it points at the newest store.
                    if (shown && households.made)
                        households.made->setOverview(*shown);
                    // The loading scene gets neither an overview nor this setting, so its option
                    // stays without a value too.
                    if (shown)
                        send("investmentActivity:getInvestmentSettings", R"({"countInvestmentIncome":true})");
                    return view;
                }};
    }

    const QString type = QStringLiteral("SettingsHouseholdCategory");
    testing::FakeHouseholdSettings households;
};

TEST_F(HouseholdCategoryViewTest, LoadingAndTheMembers)
{
    scenes(std::nullopt).render("household-loading", "settings-household-category");
    scenes(overview(6)).render("household", "settings-invite-form");
}

TEST_F(HouseholdCategoryViewTest, AFullHouseholdLockedAndAsAViewer)
{
    scenes(overview(4)).render("household-full", "settings-household-full");
    scenes(overview(6), true).render("household-locked", "settings-invite-unavailable");
    // Read-only access is set after the renders above, which need an editor, and before the view
    // below is created.
    access.setReadOnly(true);
    const auto view = show(type, QSize(960, 640));
    households.made->setOverview(overview(6));
    // Lets the window take in the new overview before its items are looked up.
    fenlark::testing::QuickViewWindow::settle();
    EXPECT_FALSE(view->find(QStringLiteral("settings-member-menu"))) << "no manage menus for a viewer";
    EXPECT_TRUE(view->find(QStringLiteral("settings-invite-unavailable")));
    QQuickItem *revoke = view->find(QStringLiteral("settings-invitation-revoke"));
    // Stops the test here when the button is missing, as the next line dereferences it. A viewer
    // still sees the button, but disabled.
    ASSERT_TRUE(revoke);
    EXPECT_TRUE(revoke->property("isDisabled").toBool());
}

} // namespace
} // namespace fenlark::settings
