/*
 * Builds the rows and texts of the accounts page from the accounts, trust states and history its
 * services hold, and sends the user's actions back to those services. A change of data, width,
 * filter or panel leads to rebuild(), which computes the sections afresh and hands complete row
 * lists to the two columns; the setup and question cards are rebuilt separately. Panel changes go
 * through setPanel(), which also settles the detail screen and an unfinished setup. Writes check
 * canEdit() and answer through callbacks that end in a toast or, for questions, in rebuilt cards.
 * The delete and disconnect dialogs work on copies of the account.
 */
#include "features/accounts/page/AccountsPageModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/page/AccountsPageServices.h"
#include "features/accounts/rules/AccountDialogs.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountRowTexts.h"
#include "features/accounts/rules/AccountSections.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/rules/TrustBadge.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "shell/SettingsToaster.h"
#include "ui/kit/InstitutionBrand.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace fenlark::accounts {

// One row of a section column: a section's header or an account (a header's account values empty).
struct AccountColumnRow
{
    // Prefixed with "section:" or "account:", so a header and an account in the same column cannot
    // share a key even when the section's key equals an account's id.
    QString key;
    // A RowKind as an int. Header is 0, so a row that leaves this unset counts as a header.
    int kind = 0;
    QString heading;
    bool hasHoldings = false;
    QString accountId;
    QString name;
    QString kicker;
    QString subtitle;
    QString balanceText;
    bool isPrivate = false;
    int noteKind = 0;
    QString noteText;
    int noteTone = 0;
    bool isSelected = false;
    bool showsDivider = false;
    bool hasBadge = false;
    QString badgeLabel;
    QString badgeIcon;
    int badgeTone = 0;
    bool badgeSpin = false;
    bool badgeActionable = false;
    QString badgeTooltip;
    QString badgeAccessibleName;
    bool showsSparkline = false;
    bool sparkLoading = false;
    QList<QPointF> sparkPoints;
    bool sparkGood = false;
    // The axis defaults span 0 to 1, so a row without points still has a range wider than zero.
    double sparkXMax = 1;
    double sparkYMin = 0;
    double sparkYMax = 1;
    QString typeIcon;
    int tint = 0;
    bool canViewHoldings = false;
    bool canUpdateValue = false;
    QString menuLabel;
    QVariantList menuItems;
    bool hasBrandTint = false;
    QColor brandTint;
    // Set explicitly because a plain 0 would mean Monogram, and a default row has no monogram to
    // draw.
    int thumbnail = int(AccountsPageModel::Thumbnail::Symbol);
    QString monogram;
    QImage logo;

    // Compares every field, so one added later joins the comparison by itself. It must still be
    // listed in columnRoles() to reach the views.
    bool operator==(const AccountColumnRow &) const = default;
};

// A bank link waiting for its accounts to be set up; keyed by its item.
struct AccountSetupRow
{
    QString key;
    QString title;
    QString message;
    bool isFirst = false;

    bool operator==(const AccountSetupRow &) const = default;
};

// An account asked about whether it holds investments; keyed by its id.
struct InvestmentQuestionRow
{
    QString key;
    QString title;
    QString body;
    bool isBusy = false;
    QString yesTitle;

    bool operator==(const InvestmentQuestionRow &) const = default;
};

namespace {

listmodel::KeyedList<AccountColumnRow>::Roles columnRoles()
{
    using listmodel::field;
    using R = AccountColumnRow;
    // The names are the row's own fields. The view delegates read roles by name, so renaming a
    // field here also changes what they must ask for.
    return FENLARK_LIST_ROLES(R, key, kind, heading, hasHoldings, accountId, name, kicker, subtitle, balanceText,
                                 isPrivate, noteKind, noteText, noteTone, isSelected, showsDivider, hasBadge,
                                 badgeLabel, badgeIcon, badgeTone, badgeSpin, badgeActionable, badgeTooltip,
                                 badgeAccessibleName, showsSparkline, sparkLoading, sparkPoints, sparkGood, sparkXMax,
                                 sparkYMin, sparkYMax, typeIcon, tint, canViewHoldings, canUpdateValue, menuLabel,
                                 menuItems, hasBrandTint, brandTint, thumbnail, monogram, logo);
}

listmodel::KeyedList<AccountSetupRow>::Roles setupRoles()
{
    using listmodel::field;
    using R = AccountSetupRow;
    // Spelled out pair by pair because the key goes to the view under another name, itemId; the
    // question rows do the same with accountId.
    return {{"itemId", field<&R::key>},
            {"title", field<&R::title>},
            {"message", field<&R::message>},
            {"isFirst", field<&R::isFirst>}};
}

listmodel::KeyedList<InvestmentQuestionRow>::Roles questionRoles()
{
    using listmodel::field;
    using R = InvestmentQuestionRow;
    return {{"accountId", field<&R::key>},
            {"title", field<&R::title>},
            {"body", field<&R::body>},
            {"isBusy", field<&R::isBusy>},
            {"yesTitle", field<&R::yesTitle>}};
}

AccountColumnRow headerRow(const AccountSection &section)
{
    AccountColumnRow row;
    row.key = QStringLiteral("section:") + section.key;
    row.kind = int(AccountsPageModel::RowKind::Header);
    row.heading = sectionHeading(section);
    row.hasHoldings = section.holdingsLink;
    return row;
}

// What accountRow() needs beyond the section, gathered once per rebuild. The pointers are borrowed
// and accountRow() uses them without a null check, so all three must be set and must outlive the
// row building. rebuild() fills the fields by position, so their order here matters.
struct RowContext
{
    const std::map<std::string, records::AccountTrustState> *trust = nullptr;
    const std::map<std::string, std::vector<records::AccountTrendPoint>> *trends = nullptr;
    bool trendsLoading = false;
    bool showsSparkline = true;
    QString selectedId;
    bool canEdit = true;
    const AccountsPageServices *services = nullptr;
};

// The row menu's items as the view lists them: {value (a RowAction), title, icon, isDestructive};
// a viewer gets no write.
QVariantList menuItems(const records::BudgetAccount &account, bool canUpdate, bool canEdit)
{
    using Action = AccountsPageModel::RowAction;
    QVariantList items;
    // rowMenuItems() decides which items there are and in what order; this loop turns them into
    // what the view reads and leaves out the writes when canEdit is false. Viewing holdings stays
    // for a viewer, as it merely opens a link.
    for (const RowMenuItem item : rowMenuItems(account, canUpdate)) {
        const auto add = [&](Action value, const QString &title, const char *icon) {
            items << QVariantMap{{QStringLiteral("value"), int(value)},
                                 {QStringLiteral("title"), title},
                                 {QStringLiteral("icon"), QString::fromLatin1(icon)},
                                 {QStringLiteral("isDestructive"), value == Action::MenuDelete}};
        };
        switch (item) {
        case RowMenuItem::ViewHoldings:
            add(Action::MenuViewHoldings, AccountsTr::tr("View holdings"), "line-chart");
            break;
        case RowMenuItem::UpdateValue:
            if (canEdit)
                add(Action::MenuUpdateValue, AccountsTr::tr("Update value"), "trending-up");
            break;
        case RowMenuItem::Edit:
            if (canEdit)
                add(Action::MenuEdit, AccountsTr::tr("Edit account"), "pencil");
            break;
        case RowMenuItem::Delete:
            if (canEdit)
                add(Action::MenuDelete, AccountsTr::tr("Delete account"), "trash-2");
            break;
        }
    }
    return items;
}

// Builds the complete row for one account from the rule functions and the context. The index must
// be within the section's accounts; it is also what tells the last row from the others.
AccountColumnRow accountRow(const AccountSection &section, std::size_t index, const RowContext &context)
{
    const records::BudgetAccount &account = section.accounts[index];
    const QString id = records::qstr(account.id);
    AccountColumnRow row;
    row.key = QStringLiteral("account:") + id;
    row.kind = int(AccountsPageModel::RowKind::Account);
    row.accountId = id;
    row.name = records::qstr(account.name);
    row.kicker = rowKicker(account).toUpper();
    row.subtitle = rowSubtitle(account);
    row.balanceText = rowBalanceText(account);
    row.isPrivate = isPrivate(account);
    const BalanceNote note = balanceNote(account);
    row.noteKind = int(note.kind);
    row.noteText = note.text;
    row.noteTone = int(note.tone);
    // An empty selection means no account panel is open, and then no row may be marked, whatever
    // its id.
    row.isSelected = !context.selectedId.isEmpty() && context.selectedId == id;
    // A divider separates a row from the next one of its section: with three accounts, indexes 0
    // and 1 get one and index 2 does not, as 2 + 1 is not below 3.
    row.showsDivider = index + 1 < section.accounts.size();
    std::optional<TrustBadgeModel> badge;
    // An account without a trust state gets no badge. The second argument is false just for a
    // connection issue seen by a viewer, matching trustAction(), which refuses a viewer's
    // reconnect.
    if (const auto found = context.trust->find(account.id.str()); found != context.trust->end())
        badge = trustBadgeModel(found->second, found->second.state != "connection_issue" || context.canEdit);
    // Without a badge the fields below are filled with empty or neutral values, so a view can read
    // them without first asking hasBadge.
    row.hasBadge = badge.has_value();
    row.badgeLabel = badge ? badge->label : QString();
    row.badgeIcon = badge ? badge->icon : QString();
    row.badgeTone = int(badge ? badge->tone : AccountTone::Neutral);
    row.badgeSpin = badge && badge->spin;
    row.badgeActionable = badge && badge->actionable;
    row.badgeTooltip = badge ? badge->tooltip : QString();
    row.badgeAccessibleName = badge ? badge->accessibleName : QString();
    row.showsSparkline = context.showsSparkline;
    row.sparkLoading = context.trendsLoading;
    // Stays unset when the account has no entry in the trends, so sparklinePoints() can tell a
    // missing trend from one that is present but empty.
    std::optional<std::vector<records::AccountTrendPoint>> trend;
    if (const auto found = context.trends->find(account.id.str()); found != context.trends->end())
        trend = found->second;
    const std::vector<records::AccountTrendPoint> points = sparklinePoints(account, trend);
    QList<QPointF> spark;
    double lo = 0;
    double hi = 0;
    // The x value is the point's position, not its date, so points are spaced evenly. The first
    // point sets both bounds; starting from 0 would stretch the range of balances 500, 520 and 510
    // to 0–520 instead of 500–520.
    for (std::size_t i = 0; i < points.size(); ++i) {
        spark << QPointF(double(i), points[i].balance);
        lo = i == 0 ? points[i].balance : std::min(lo, points[i].balance);
        hi = i == 0 ? points[i].balance : std::max(hi, points[i].balance);
    }
    // A flat line would give the axis no height, so it gets 1% of the balance on each side, but at
    // least 1: a steady 5000 spans 4950 to 5050, a steady 20 spans 19 to 21, and no points at all
    // span -1 to 1. Differing balances need no margin.
    const double margin = lo == hi ? std::max(std::fabs(lo) * 0.01, 1.0) : 0;
    row.sparkPoints = spark;
    row.sparkGood = sparklineIsGood(account, points);
    // The last index, so 30 points end at 29. The size becomes a double before the subtraction, so
    // an empty list gives -1 rather than a wrapped unsigned number, and the minimum of 1 then
    // keeps the axis from having no width.
    row.sparkXMax = std::max<double>(double(points.size()) - 1, 1);
    row.sparkYMin = lo - margin;
    row.sparkYMax = hi + margin;
    row.typeIcon = typeIcon(account.type, account.subtype);
    row.tint = int(typeTint(account.type));
    row.canViewHoldings = account.type == records::AccountType::Investment;
    row.canUpdateValue = canUpdateValue(section, account);
    row.menuLabel = QCoreApplication::translate("Accounts", "Actions for %1").arg(records::qstr(account.name));
    row.menuItems = menuItems(account, canUpdateValue(section, account), context.canEdit);
    // An asset is never drawn as its bank's: its kind's tint and symbol.
    const QString institution = account.type == records::AccountType::Asset ? QString() : records::qstr(account.institutionLabel());
    // Assets and accounts without an institution have an empty name here and skip the preset. They
    // still reach institutionLogo() below, so an implementation of it will be handed empty names.
    const ui::kit::InstitutionPreset *preset = institution.isEmpty() ? nullptr : ui::kit::institutions::preset(institution, false);
    row.hasBrandTint = preset != nullptr;
    row.brandTint = preset ? preset->color : QColor();
    // A preset with artwork wins over the backend's logo, which is then not even asked for; a logo
    // wins over the symbol. A preset without artwork still lends the row its colour while the logo
    // or the symbol is drawn.
    const QImage logo = preset && preset->hasArtwork ? QImage() : context.services->institutionLogo(institution);
    const AccountsPageModel::Thumbnail thumbnail = preset && preset->hasArtwork ? AccountsPageModel::Thumbnail::Monogram
                                                 : !logo.isNull()                ? AccountsPageModel::Thumbnail::Logo
                                                                                 : AccountsPageModel::Thumbnail::Symbol;
    row.thumbnail = int(thumbnail);
    // The preset can be read here without a check, because Monogram is chosen above just when
    // there is a preset.
    row.monogram = thumbnail == AccountsPageModel::Thumbnail::Monogram ? preset->monogram : QString();
    row.logo = logo;
    return row;
}

} // namespace

// The services are held by reference and must outlive the model. The toaster, header and lists are
// its QObject children, so Qt deletes them with it; the lists must exist before the rebuilds in
// the body fill them.
AccountsPageModel::AccountsPageModel(AccountsPageServices &services, QObject *parent,
                                     std::shared_ptr<realtime::TimerSource> timers)
    : QObject(parent)
    , m_services(services)
    , m_toaster(new shell::SettingsToaster(std::move(timers), this))
    , m_header(new NetWorthHeaderModel(services, this))
    , m_left(new listmodel::KeyedList<AccountColumnRow>(columnRoles(), this))
    , m_right(new listmodel::KeyedList<AccountColumnRow>(columnRoles(), this))
    , m_setups(new listmodel::KeyedList<AccountSetupRow>(setupRoles(), this))
    , m_questions(new listmodel::KeyedList<InvestmentQuestionRow>(questionRoles(), this))
{
    // Remembers the ids already present, so that the first accountsChanged() with the same
    // accounts does not count as a change of the list.
    for (const records::BudgetAccount &account : m_services.accounts())
        m_accountIds.push_back(account.id.str());
    rebuild();
    rebuildSetups();
    rebuildQuestions();
    m_header->refresh();
}

AccountsPageModel::~AccountsPageModel() = default;

// These four are defined here because turning a KeyedList pointer into its base needs the complete
// template and row types, which the header merely declares.
listmodel::KeyedListModel *AccountsPageModel::leftRows() const { return m_left; }
listmodel::KeyedListModel *AccountsPageModel::rightRows() const { return m_right; }
listmodel::KeyedListModel *AccountsPageModel::setupRows() const { return m_setups; }
listmodel::KeyedListModel *AccountsPageModel::questionRows() const { return m_questions; }

// While the services bootstrap, exactly one of this and isUpdatingAccounts() is true: this one
// with nothing to show yet, the other with accounts already there. Both are announced by
// contentChanged, so the views read them again after a rebuild().
bool AccountsPageModel::isLoading() const { return m_services.isBootstrapping() && m_services.accounts().empty(); }

bool AccountsPageModel::isUpdatingAccounts() const { return m_services.isBootstrapping() && !m_services.accounts().empty(); }

bool AccountsPageModel::canEdit() const { return !m_services.isReadOnly(); }

QVariantList AccountsPageModel::filterOptions() const
{
    return {QVariantMap{{QStringLiteral("value"), int(Filter::All)}, {QStringLiteral("label"), AccountsTr::tr("All")}},
            QVariantMap{{QStringLiteral("value"), int(Filter::Shared)}, {QStringLiteral("label"), AccountsTr::tr("Household")}},
            QVariantMap{{QStringLiteral("value"), int(Filter::PrivateOnly)}, {QStringLiteral("label"), AccountsTr::tr("Private")}}};
}

// Returns a pointer into the services' own list, or null for an unknown id. Use it at once and
// don't keep it: a change of the accounts may leave it dangling, which is why the dialogs store
// copies.
const records::BudgetAccount *AccountsPageModel::account(const QString &id) const
{
    const std::string key = id.toStdString();
    for (const records::BudgetAccount &account : m_services.accounts())
        if (account.id == key)
            return &account;
    return nullptr;
}

// Recomputes the page's list state and both columns from the services and the current filter,
// width and panel. The signal comes last, so a view that reacts to it finds the flags and the rows
// in agreement.
void AccountsPageModel::rebuild()
{
    const std::vector<records::BudgetAccount> &accounts = m_services.accounts();
    m_showsFilter = anyPrivate(accounts);
    // The filter crosses into the rules' enum by its number, so the two enums must keep the same
    // order: Shared is 1 and PrivateOnly is 2.
    const std::vector<AccountSection> sections = buildSections(accounts, VisibilityFilter(int(m_filter)));
    // Having no accounts is tested first, as it also leaves no sections; NoMatch is meant for
    // accounts that exist but that the filter hides.
    m_listState = accounts.empty() ? ListState::Empty : sections.empty() ? ListState::NoMatch : ListState::Sections;
    // The index of the first section of the right column. With four sections and a split of 2,
    // sections 0 and 1 go left and 2 and 3 go right; a split of 4 leaves nothing for the right, so
    // the page stays at one column. An open panel also forces one column.
    const int split = columnSplitIndex(sectionWeights(sections));
    m_twoColumns = m_panelKind == PanelKind::None && split < int(sections.size()) && m_width == Width::ExtraLarge;
    const auto trends = accountTrends(accounts, m_services.netWorthHistory());
    // The context points at the local trends, so it must not outlive this call. A history without
    // an as-of value counts as still loading. The panel's id is passed as the selection for an
    // account panel alone, since a setup panel's id names a bank link.
    RowContext context{&m_services.trust(), &trends, m_services.netWorthHistory().asOf.empty(), m_width != Width::Compact,
                       m_panelKind == PanelKind::Account ? m_panelId : QString(), canEdit(), &m_services};
    std::vector<AccountColumnRow> left;
    std::vector<AccountColumnRow> right;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        // With one column everything goes left and the right list is set to no rows, which clears
        // what an earlier two-column layout put there.
        auto &column = m_twoColumns && int(s) >= split ? right : left;
        column.push_back(headerRow(sections[s]));
        for (std::size_t i = 0; i < sections[s].accounts.size(); ++i)
            column.push_back(accountRow(sections[s], i, context));
    }
    m_left->setRows(std::move(left));
    m_right->setRows(std::move(right));
    Q_EMIT contentChanged();
}

void AccountsPageModel::rebuildSetups()
{
    std::vector<AccountSetupRow> rows;
    // The row is built before it is appended, so rows.empty() is true for the first one alone.
    for (const bankconnections::BankConnection &connection : waitingSetups(m_services.connections()))
        rows.push_back({records::qstr(connection.itemId), setupTitle(connection), setupMessage(connection), rows.empty()});
    m_setups->setRows(std::move(rows));
}

// Also announces questionsError through cardsChanged, so the error and the busy id must be set
// before this is called.
void AccountsPageModel::rebuildQuestions()
{
    std::vector<InvestmentQuestionRow> rows;
    for (const investments::InvestmentAccountQuestion &question : m_services.questions()) {
        const QString id = records::qstr(question.accountId);
        const auto optionalText = [](const std::optional<records::Text> &text) {
            return text ? std::optional<QString>(records::qstr(*text)) : std::nullopt;
        };
        const InvestmentQuestionText text =
            investmentQuestionText(records::qstr(question.name), optionalText(question.institution), optionalText(question.last4));
        const bool busy = id == m_busyQuestionId;
        rows.push_back({id, text.title, text.body, busy,
                        busy ? AccountsTr::tr("Saving…") : AccountsTr::tr("Yes, it holds investments")});
    }
    m_questions->setRows(std::move(rows));
    Q_EMIT cardsChanged();
}

// Tells a change of the account list from a change inside the accounts. The ids are compared in
// order, so a mere reordering counts as a list change too, while a new balance or name does not.
void AccountsPageModel::accountsChanged()
{
    std::vector<std::string> ids;
    for (const records::BudgetAccount &account : m_services.accounts())
        ids.push_back(account.id.str());
    const bool idsChanged = ids != m_accountIds;
    m_accountIds = std::move(ids);
    // An account panel cannot stay open on an account that has gone. A setup panel is left alone,
    // as its id is not an account's.
    if (idsChanged && m_panelKind == PanelKind::Account
        && std::find(m_accountIds.begin(), m_accountIds.end(), m_panelId.toStdString()) == m_accountIds.end()) {
        m_panelMode = PanelMode::View;
        setPanel(PanelKind::None, {});
    }
    rebuild();
    m_header->refresh();
    // A pending account may have been asked for before it was loaded; a changed list is the moment
    // it can turn up, so it is tried again.
    if (idsChanged)
        consumePendingAccount();
}

void AccountsPageModel::dataChanged()
{
    rebuild();
    rebuildSetups();
    m_header->refresh();
}

void AccountsPageModel::questionsChanged() { rebuildQuestions(); }

void AccountsPageModel::pendingAccountChanged() { consumePendingAccount(); }

// Showing the page picks up an account asked for while it was away. Repeated calls with the same
// value do nothing, so they cannot drop a pending account twice.
void AccountsPageModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (shown)
        consumePendingAccount();
    else
        m_services.clearPendingAccount();
}

// Opens the panel of the account a link asked for. The request stays pending while the page is
// hidden or the account is unknown, and setShown(), accountsChanged() and pendingAccountChanged()
// each try it again.
void AccountsPageModel::consumePendingAccount()
{
    if (!m_shown)
        return;
    const std::optional<QString> id = m_services.pendingAccountId();
    if (!id || !account(*id))
        return;
    // Cleared before the panel opens, so nothing that runs in answer to setPanel()'s signals can
    // take up the same request again. The id is a local copy and survives the clearing.
    m_services.clearPendingAccount();
    m_panelMode = PanelMode::View;
    setPanel(PanelKind::Account, *id);
}

void AccountsPageModel::setPageWidth(qreal width)
{
    const WidthBucket bucket = widthBucketFor(width);
    const Width next = bucket == WidthBucket::Compact ? Width::Compact : bucket == WidthBucket::Large ? Width::Large : Width::ExtraLarge;
    // Widths within the same bucket end here, so dragging the window's edge rebuilds the rows when
    // a bucket boundary is crossed and not for every pixel.
    if (next == m_width)
        return;
    m_width = next;
    rebuild();
}

void AccountsPageModel::setVisibilityFilter(Filter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    rebuild();
}

// The one place that changes the panel's kind and id. A caller that wants a certain mode sets
// m_panelMode first, because panelChanged goes out from here and the views read the mode then.
void AccountsPageModel::setPanel(PanelKind kind, const QString &id)
{
    const PanelKind oldKind = m_panelKind;
    const QString oldId = m_panelId;
    m_panelKind = kind;
    m_panelId = id;
    // The detail screen belongs to the account panel it was opened from.
    if (kind != PanelKind::Account || id != m_detailAccountId)
        m_detailAccountId.clear();
    // A closed panel has no mode: the next one opens on the account's detail.
    if (kind == PanelKind::None)
        m_panelMode = PanelMode::View;
    // A setup panel that goes without finishing keeps its accounts waiting.
    if (oldKind == PanelKind::Setup && !(kind == PanelKind::Setup && id == oldId)) {
        // Reached when a setup panel closes or gives way to another panel, including another
        // link's setup; opening the same item again does not count as leaving. finishSetup()
        // raises the flag to keep this toast away, and it is lowered here once used.
        if (!m_setupFinished)
            showToast(AccountsTr::tr("Setup saved for later"),
                      AccountsTr::tr("Pick it back up from Accounts or your notifications. These accounts won't sync until you "
                                   "finish."),
                      false);
        m_setupFinished = false;
    }
    // The panel decides the column count and the selected row, so the lists are brought up to date
    // before the views hear of the panel.
    rebuild();
    Q_EMIT panelChanged();
}

QString AccountsPageModel::panelTitle() const
{
    if (m_panelKind == PanelKind::Account)
        if (const records::BudgetAccount *shown = account(m_panelId))
            return records::qstr(shown->name);
    if (m_panelKind == PanelKind::Setup)
        return AccountsTr::tr("Finish setup");
    return {};
}

// A second press on the account already shown closes its panel, whatever mode it is in; another
// account replaces it and starts in View.
void AccountsPageModel::toggleAccountPanel(const QString &accountId)
{
    m_panelMode = PanelMode::View;
    if (m_panelKind == PanelKind::Account && m_panelId == accountId)
        setPanel(PanelKind::None, {});
    else
        setPanel(PanelKind::Account, accountId);
}

void AccountsPageModel::openAccountPanel(const QString &accountId, PanelMode mode)
{
    m_panelMode = mode;
    setPanel(PanelKind::Account, accountId);
}

void AccountsPageModel::closePanel() { setPanel(PanelKind::None, {}); }

// The column closed itself (Escape, another panel) or followed the page's own close: only the
// first needs telling, so the page's close does not come back to it as a second change.
void AccountsPageModel::panelDismissed()
{
    if (m_panelKind != PanelKind::None)
        setPanel(PanelKind::None, {});
}

QUrl AccountsPageModel::detailScreen() const { return m_services.accountDetailScreen(); }

void AccountsPageModel::openAccountDetail(const QString &accountId)
{
    // The detail screen opens over the panel of that same account, so a call for another account,
    // or for one that has gone, is ignored, as is one when there is no screen to load. Together
    // with setPanel() this keeps m_detailAccountId either empty or equal to m_panelId.
    if (m_panelKind != PanelKind::Account || m_panelId != accountId || !account(accountId) || detailScreen().isEmpty()
        || m_detailAccountId == accountId)
        return;
    m_detailAccountId = accountId;
    Q_EMIT panelChanged();
}

void AccountsPageModel::closeAccountDetail()
{
    if (m_detailAccountId.isEmpty())
        return;
    m_detailAccountId.clear();
    Q_EMIT panelChanged();
}

void AccountsPageModel::openSetup(const QString &itemId)
{
    // A flag left raised by finishSetup() with no setup panel open would silence the toast of this
    // setup. Lowering it before setPanel() also means that switching from one unfinished setup to
    // another tells the user the first was saved.
    m_setupFinished = false;
    setPanel(PanelKind::Setup, itemId);
}

void AccountsPageModel::finishSetup()
{
    // Must be set before the panel closes, as setPanel() reads it to decide on the "saved for
    // later" toast.
    m_setupFinished = true;
    setPanel(PanelKind::None, {});
}

void AccountsPageModel::viewHoldings(const QString &accountId)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("account"), accountId);
    // The id is encoded as a query value, so one with a space, such as "acc 1", becomes
    // "/investments?account=acc%201".
    m_services.openLink(QStringLiteral("/investments?") + query.toString(QUrl::FullyEncoded));
}

void AccountsPageModel::openInvestments() { m_services.openLink(QStringLiteral("/investments")); }

void AccountsPageModel::presentAddAccount()
{
    if (canEdit())
        m_services.presentAddAccount();
}

void AccountsPageModel::manageBanks() { m_services.openLink(QStringLiteral("/profile?section=banks")); }

void AccountsPageModel::trustAction(const QString &accountId)
{
    const auto found = m_services.trust().find(accountId.toStdString());
    if (found == m_services.trust().end())
        return;
    // The namespace is needed, as the member of the same name hides the free function. The
    // action's value is a link or a bank item's id depending on its kind; a viewer may follow the
    // link but not reconnect.
    const TrustAction action = accounts::trustAction(found->second);
    if (action.kind == TrustAction::Kind::OpenLink)
        m_services.openLink(action.value);
    else if (action.kind == TrustAction::Kind::Reconnect && canEdit())
        startReconnect(action.value);
}

// The bank links run the sheet and tell exits themselves; the page toasts a repaired link and a
// reconnect that could not start.
void AccountsPageModel::startReconnect(const QString &itemId)
{
    // The answer may come after the page has gone. The callback holds a QPointer, which turns null
    // when the model is destroyed, instead of the bare this. As in the other actions here, an
    // empty failure means success.
    QPointer<AccountsPageModel> self(this);
    m_services.reconnect(itemId.toStdString(), [self](std::optional<QString> failure) {
        if (!self)
            return;
        if (failure)
            self->showToast(AccountsTr::tr("Couldn't start reconnect"), *failure, true);
        else
            self->showToast(AccountsTr::tr("Connection repaired"), AccountsTr::tr("Syncing will resume."), false);
    });
}

void AccountsPageModel::requestDeletion(const QString &accountId)
{
    const records::BudgetAccount *target = account(accountId);
    if (!target || !canEdit())
        return;
    // Clears the count of an earlier request, so the dialog cannot show one account's count for
    // another while the new one is on its way.
    m_pendingDeletionCount.reset();
    // A copy, so the dialog keeps its account even if the services' list changes while it is open.
    // It is stored before the count is asked for, so a count that arrives at once is accepted.
    m_pendingDeletion = *target;
    const std::string id = target->id.str();
    QPointer<AccountsPageModel> self(this);
    m_services.watchTransactionCount(id, [self, id](std::optional<double> count) {
        // Drops a count that arrives late: if the dialog was opened for A and then for B, A's
        // count carries A's id and no longer matches.
        if (!self || !self->m_pendingDeletion || self->m_pendingDeletion->id != id)
            return;
        self->m_pendingDeletionCount = count;
        Q_EMIT self->dialogsChanged();
    });
    Q_EMIT dialogsChanged();
}

QString AccountsPageModel::deleteMessage() const
{
    return m_pendingDeletion ? deletionMessage(*m_pendingDeletion, m_pendingDeletionCount) : QString();
}

// The buttons depend on the count as well as the account, so they are worked out on each read and
// may change when the count arrives. The kind goes out as a DeleteChoice, which the view hands
// back to chooseDeleteAction().
QVariantList AccountsPageModel::deleteActions() const
{
    QVariantList list;
    if (!m_pendingDeletion)
        return list;
    for (const DeletionAction &action : deletionActions(*m_pendingDeletion, m_pendingDeletionCount))
        list << QVariantMap{{QStringLiteral("title"), action.title},
                            {QStringLiteral("destructive"), action.destructive},
                            {QStringLiteral("kind"), int(action.kind == DeletionAction::Kind::StopSyncing ? DeleteChoice::StopSyncing
                                                                                                        : DeleteChoice::Delete)}};
    return list;
}

void AccountsPageModel::dismissDeleteDialog()
{
    // Closing can be reported after a choice has already dismissed the dialog; this makes the
    // second call harmless and sends no extra signal.
    if (!m_pendingDeletion)
        return;
    m_pendingDeletion.reset();
    m_pendingDeletionCount.reset();
    m_services.watchTransactionCount({}, {});
    Q_EMIT dialogsChanged();
}

void AccountsPageModel::deleteDialogClosed()
{
    // Qt discards the queued call if the model is destroyed before it runs.
    QMetaObject::invokeMethod(this, &AccountsPageModel::dismissDeleteDialog, Qt::QueuedConnection);
}

void AccountsPageModel::unlinkDialogClosed()
{
    // Queued for the same reason as the delete dialog: confirmDisconnect() still needs
    // m_unlinkTarget if the sheet reports its closing before the button's press is handled.
    QMetaObject::invokeMethod(this, &AccountsPageModel::dismissUnlinkDialog, Qt::QueuedConnection);
}

void AccountsPageModel::chooseDeleteAction(DeleteChoice choice)
{
    if (!m_pendingDeletion)
        return;
    // Copied out first, because dismissing the dialog empties m_pendingDeletion. The edit right is
    // checked after that, so the dialog closes even if the right was lost while it was open.
    const records::BudgetAccount target = *m_pendingDeletion;
    dismissDeleteDialog();
    if (!canEdit())
        return;
    const QString id = records::qstr(target.id);
    QPointer<AccountsPageModel> self(this);
    if (choice == DeleteChoice::StopSyncing) {
        m_services.stopSyncing(target.id.str(), [self](std::optional<QString> failure) {
            if (!self)
                return;
            if (failure)
                self->showToast(AccountsTr::tr("Failed to stop syncing"), *failure, true);
            else
                self->showToast(AccountsTr::tr("Sync stopped"),
                                AccountsTr::tr("The account and transactions were kept and can now be managed manually."), false);
        });
        return;
    }
    m_services.deleteAccountAndHistory(target.id.str(), [self, id](std::optional<QString> failure) {
        if (!self)
            return;
        if (failure) {
            self->showToast(AccountsTr::tr("Failed to remove account"), *failure, true);
            return;
        }
        self->showToast(AccountsTr::tr("Account deleted"),
                        AccountsTr::tr("The account and its transaction history were permanently deleted."), false);
        // The user may have opened another panel while the deletion ran, so it closes just if it
        // still shows the deleted account. If accountsChanged() has already closed it, nothing is
        // left to do.
        if (self->m_panelKind == PanelKind::Account && self->m_panelId == id)
            self->setPanel(PanelKind::None, {});
    });
}

void AccountsPageModel::requestDisconnect(const QString &accountId)
{
    const records::BudgetAccount *target = account(accountId);
    if (!target || !canEdit())
        return;
    m_unlinkTarget = *target;
    Q_EMIT dialogsChanged();
}

QString AccountsPageModel::unlinkMessage() const { return m_unlinkTarget ? accounts::unlinkMessage(*m_unlinkTarget) : QString(); }

void AccountsPageModel::dismissUnlinkDialog()
{
    if (!m_unlinkTarget)
        return;
    m_unlinkTarget.reset();
    Q_EMIT dialogsChanged();
}

void AccountsPageModel::confirmDisconnect()
{
    if (!m_unlinkTarget)
        return;
    // Read before the dialog is dismissed, which empties the target. An account without an item id
    // has no link to disconnect, so the dialog closes and nothing is sent.
    const std::optional<std::string> itemId = disconnectItemId(*m_unlinkTarget);
    dismissUnlinkDialog();
    if (!itemId || !canEdit())
        return;
    QPointer<AccountsPageModel> self(this);
    m_services.disconnectConnection(*itemId, [self](std::optional<QString> failure) {
        if (!self)
            return;
        if (failure)
            self->showToast(AccountsTr::tr("Failed to disconnect bank"), *failure, true);
        else
            self->showToast(AccountsTr::tr("Bank disconnected"),
                            AccountsTr::tr("Automatic syncing is off. Your accounts and transactions were kept."), false);
    });
}

void AccountsPageModel::answerQuestion(const QString &accountId, bool isInvestment)
{
    // One answer is saved at a time over all the questions: while the first is being saved, an
    // answer to another is ignored rather than queued.
    if (!canEdit() || !m_busyQuestionId.isEmpty())
        return;
    // Set before the rebuild, so the row shows "Saving…", and before the service is called, so an
    // answer that comes back at once clears it instead of leaving the cards locked.
    m_busyQuestionId = accountId;
    m_questionsError.clear();
    rebuildQuestions();
    QPointer<AccountsPageModel> self(this);
    m_services.answerQuestion(accountId.toStdString(), isInvestment, [self](std::optional<QString> failure) {
        if (!self)
            return;
        // Released on success and failure alike, and before the rebuild, so the row is no longer
        // drawn as busy and the next answer is accepted.
        self->m_busyQuestionId.clear();
        if (failure)
            self->m_questionsError = AccountsTr::tr("Couldn't save your answer. Try again.");
        self->rebuildQuestions();
    });
}

void AccountsPageModel::showToast(const QString &title, const QString &description, bool destructive)
{
    // An empty description is passed as absent, not as an empty text.
    m_toaster->show(title, description.isEmpty() ? std::nullopt : std::optional(description), destructive);
}

} // namespace fenlark::accounts
