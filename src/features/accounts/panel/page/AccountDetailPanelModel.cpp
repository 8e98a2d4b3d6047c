/*
 * Joins one account record, the facade's live detail model and the panel's services into what the
 * account panel displays. show() sets the account and detail, watchDetail() follows the detail's
 * signals, and these lead to refreshRows() or to change signals that make the view read the
 * getters again. Actions from the view go the other way, through the services or as request
 * signals. The panel also tracks which account it has presented, which transaction is being edited
 * and which category picker is open; a change of account dismisses the first and closes the
 * editor.
 */
#include "features/accounts/panel/page/AccountDetailPanelModel.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/records/QtText.h"
#include "features/accounts/panel/page/AccountCategoryPicker.h"
#include "features/accounts/panel/rules/AccountPanelRules.h"
#include "features/accounts/panel/page/AccountPanelServices.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "shell/SlideOverPresenter.h"
#include "ui/MoneyText.h"

#include <algorithm>

namespace fenlark::accounts {

// One row of the panel's activity: the values block, a month, a day, a transaction or the footer.
// A transaction's row is what the ledger kit's row draws: its title (the label), its category
// pills in the current appearance, whether they are a split's badges or a fixed category, and
// whether its pill opens the category picker.
struct AccountPanelRow
{
    // Prefixed by kind ("m:", "d:", "t:", "footer:", or plain "values"), so that rows of different
    // kinds cannot share a key.
    QString key;
    // A RowKind as an int.
    int kind = 0;
    QString label;
    QString amountText;
    bool isInflow = false;
    QString transactionId;
    QVariantList pills;
    bool isSplit = false;
    bool isFixed = false;
    bool opensPicker = false;
    QString accessibleName;
    QString chipAccessibleName;
    QString amountAccessibleName;

    bool operator==(const AccountPanelRow &) const = default;
};

namespace {

listmodel::KeyedList<AccountPanelRow>::Roles panelRoles()
{
    using R = AccountPanelRow;
    return FENLARK_LIST_ROLES(R, key, kind, label, amountText, isInflow, transactionId, pills, isSplit, isFixed, opensPicker,
                                 accessibleName, chipAccessibleName, amountAccessibleName);
}

} // namespace

AccountDetailPanelModel::AccountDetailPanelModel(AccountPanelServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_rows(new listmodel::KeyedList<AccountPanelRow>(panelRoles(), this))
    , m_presenter(new shell::SlideOverPresenter(this))
{
    // The editor closes itself by clearing its route; the panel lets the transaction go then.
    connect(m_presenter, &shell::SlideOverPresenter::routeIdChanged, this, [this] {
        if (!m_presenter->hasRoute())
            setEditing({});
    });
}

AccountDetailPanelModel::~AccountDetailPanelModel()
{
    // Dismisses a detail that is still presented, so the services must outlive this model.
    setShown(false);
}

void AccountDetailPanelModel::show(const records::BudgetAccount &account, backend::AccountDetailModel *detail)
{
    // Both facts are taken before anything changes: m_account is overwritten below, and
    // setShown(false) clears m_shown.
    const bool otherAccount = account.id != m_account.id;
    const bool wasShown = m_shown;
    if (otherAccount && wasShown)
        setShown(false);
    m_account = account;
    if (detail != m_detail) {
        m_detail = detail;
        watchDetail();
    }
    if (otherAccount) {
        // The open editor belongs to a transaction of the previous account.
        closeEditor();
        if (wasShown)
            setShown(true);
    }
    Q_EMIT accountChanged();
    Q_EMIT trendChanged();
    transactionsChanged();
}

void AccountDetailPanelModel::watchDetail()
{
    // Each slot holds the connection to the previous detail. They are cut first, so that an old
    // detail can no longer drive the panel, and a null detail leaves the panel without any.
    for (auto &connection : m_detailConnections)
        disconnect(connection);
    if (!m_detail)
        return;
    using backend::AccountDetailModel;
    m_detailConnections[0] = connect(m_detail, &AccountDetailModel::transactionsChanged, this, [this] { transactionsChanged(); });
    m_detailConnections[1] = connect(m_detail, &AccountDetailModel::transactionsLoadingChanged, this, &AccountDetailPanelModel::activityChanged);
    // The paging flags decide whether the list ends in a footer and what it says, so the rows are
    // rebuilt before the view hears of it.
    const auto paging = [this] {
        refreshRows();
        Q_EMIT activityChanged();
    };
    m_detailConnections[2] = connect(m_detail, &AccountDetailModel::transactionsCanLoadMoreChanged, this, paging);
    m_detailConnections[3] = connect(m_detail, &AccountDetailModel::transactionsLoadingMoreChanged, this, paging);
    const auto trend = [this] { Q_EMIT trendChanged(); };
    m_detailConnections[4] = connect(m_detail, &AccountDetailModel::trendChanged, this, trend);
    m_detailConnections[5] = connect(m_detail, &AccountDetailModel::trendRangeChanged, this, trend);
}

void AccountDetailPanelModel::setShown(bool shown)
{
    // m_presentedId is the account the services were last told to present; it pairs each
    // presentDetail() with one dismissDetail(). When a shown panel moves from account A to B,
    // show() dismisses A, stores B and presents B. Calling this twice for the same account
    // presents it once. With an empty account id, `true` takes the hiding path below.
    if (shown && !m_account.id.empty()) {
        if (m_presentedId == m_account.id.view())
            return;
        if (!m_presentedId.empty())
            m_services.dismissDetail(m_presentedId);
        m_presentedId = m_account.id.str();
        m_shown = true;
        m_services.presentDetail(m_presentedId);
        return;
    }
    m_shown = false;
    if (m_presentedId.empty())
        return;
    // Cleared before the call, so that a nested setShown(false) finds nothing left to dismiss.
    const std::string id = std::exchange(m_presentedId, {});
    m_services.dismissDetail(id);
}

QString AccountDetailPanelModel::accountId() const { return records::qstr(m_account.id); }
QString AccountDetailPanelModel::title() const { return records::label(m_account.type); }
QString AccountDetailPanelModel::name() const { return records::qstr(m_account.name); }
QString AccountDetailPanelModel::subtitle() const { return panel::accountSubtitle(m_account); }
QString AccountDetailPanelModel::institution() const { return records::qstr(m_account.institutionLabel()); }
QString AccountDetailPanelModel::accountSubtype() const
{
    return m_account.subtype ? records::qstr(*m_account.subtype) : QString();
}
bool AccountDetailPanelModel::showsWalletLabel() const { return m_account.syncProvider && *m_account.syncProvider == "financekit"; }
QString AccountDetailPanelModel::walletLabel() const { return panel::walletLabel(m_account); }
bool AccountDetailPanelModel::showsManageConnection() const
{
    // Needs all three: a Plaid account, a known external connection and the right to edit.
    return m_account.syncProvider && *m_account.syncProvider == "plaid" && m_account.externalConnectionId && canEdit();
}
bool AccountDetailPanelModel::canEdit() const { return !m_services.isReadOnly(); }
bool AccountDetailPanelModel::canUpdateValue() const { return canEdit() && panel::canUpdateValue(m_account); }
QString AccountDetailPanelModel::askAboutLabel() const { return panel::askAboutLabel(m_account); }
QString AccountDetailPanelModel::balanceText() const { return panel::balanceFigure(m_account); }
bool AccountDetailPanelModel::showsCreditBalance() const { return m_account.creditBalance() > 0; }
// A credit balance takes the place of the limit line, so a card shows at most one of the two.
bool AccountDetailPanelModel::showsLimitLine() const { return isCreditCard() && !showsCreditBalance(); }
QString AccountDetailPanelModel::limitLine() const { return panel::limitLine(m_account); }
QString AccountDetailPanelModel::loanNote() const
{
    return AccountsTr::tr("%1. Transactions do not change the balance owed.").arg(panel::loanBalanceLine(m_account));
}

QList<QPointF> AccountDetailPanelModel::trendLine() const
{
    QList<QPointF> out;
    // Without a detail, trendPoints() gets no trend and works from the account alone. trendMin()
    // and trendMax() pass the same input, so that line and axis agree.
    const auto points = panel::trendPoints(m_account, m_detail ? m_detail->trend() : std::nullopt);
    for (std::size_t i = 0; i < points.size(); ++i)
        out.push_back(QPointF(double(i), points[i].balance));
    return out;
}

double AccountDetailPanelModel::trendMin() const
{
    const auto points = panel::trendPoints(m_account, m_detail ? m_detail->trend() : std::nullopt);
    // With no points the axis runs from 0 here to 1 in trendMax(), which keeps its height above
    // zero.
    if (points.empty())
        return 0;
    // The pad is a tenth of the spread, but at least 1. Balances from 1000 to 1500 give a pad of
    // 50 and an axis from 950 to 1550; a flat 200 gives 199 to 201.
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const auto &a, const auto &b) { return a.balance < b.balance; });
    // A flat line sits in the middle rather than on the floor.
    const double pad = std::max((high->balance - low->balance) * 0.1, 1.0);
    return low->balance - pad;
}

double AccountDetailPanelModel::trendMax() const
{
    const auto points = panel::trendPoints(m_account, m_detail ? m_detail->trend() : std::nullopt);
    if (points.empty())
        return 1;
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const auto &a, const auto &b) { return a.balance < b.balance; });
    // Must stay the same pad as in trendMin(), or the line is no longer centred between the two
    // ends.
    const double pad = std::max((high->balance - low->balance) * 0.1, 1.0);
    return high->balance + pad;
}

// A detail that has no trend yet counts as loading, and so does a missing detail.
bool AccountDetailPanelModel::trendLoading() const { return !m_detail || !m_detail->trend(); }

QVariantList AccountDetailPanelModel::ranges() const
{
    // "1M" is marked as selected until there is a detail to ask.
    const std::string current = m_detail ? m_detail->trendRange() : std::string("1M");
    QVariantList out;
    for (const char *key : kRanges)
        out.push_back(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("selected"), current == key}});
    return out;
}

AccountDetailPanelModel::Activity AccountDetailPanelModel::activity() const
{
    const bool has = m_detail && !m_detail->transactions().empty();
    // The cast goes by number, so Activity must list its values in the same order as the enum that
    // activityOf() returns.
    return static_cast<Activity>(panel::activityOf(m_account.type, has, m_detail && m_detail->transactionsLoading()));
}

bool AccountDetailPanelModel::showsFooter() const
{
    // Loading more counts as well as being able to, so the footer stays in place while a page is
    // on its way.
    return activity() == Activity::Transactions && m_detail
           && (m_detail->transactionsCanLoadMore() || m_detail->transactionsLoadingMore());
}

QString AccountDetailPanelModel::footerText() const
{
    // A single space rather than an empty string while nothing loads.
    return m_detail && m_detail->transactionsLoadingMore() ? AccountsTr::tr("Loading more…") : QStringLiteral(" ");
}

void AccountDetailPanelModel::selectRange(const QString &key)
{
    if (!m_account.id.empty())
        m_services.setTrendRange(key.toStdString(), m_account.id.str());
}

void AccountDetailPanelModel::rowAppeared(const QString &transactionId)
{
    if (!m_account.id.empty())
        m_services.loadMore(m_account.id.str(), transactionId.toStdString());
}

void AccountDetailPanelModel::footerAppeared()
{
    // No transaction id is passed: the request comes from the end of the list, not from a row. If
    // a page takes the list from 50 to 100 rows, the key changes from "footer:50" to "footer:100",
    // and the new footer can ask for the next page.
    if (!m_account.id.empty())
        m_services.loadMore(m_account.id.str(), std::nullopt);
}

void AccountDetailPanelModel::openTransaction(const QString &transactionId)
{
    if (!m_detail)
        return;
    const auto &rows = m_detail->transactions();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return records::qstr(row.id) == transactionId; });
    if (found == rows.end())
        return;
    // The services may offer no route for this transaction; then nothing opens and the current
    // editing state stays.
    auto route = m_services.editRoute(*found);
    if (!route)
        return;
    m_presenter->present(std::move(*route));
    // Set once the route is in place, because the routeIdChanged handler clears the id whenever
    // there is no route.
    setEditing(transactionId);
}

void AccountDetailPanelModel::closeEditor()
{
    if (m_presenter->hasRoute())
        m_presenter->close();
    // Closing the route may already have cleared the id through the handler; the second call then
    // does nothing. It still matters when an id is left without a route.
    setEditing({});
}

void AccountDetailPanelModel::setEditing(const QString &id)
{
    // Stops repeated signals, as both closeEditor() and the route handler may clear the same id.
    if (id == m_editingId)
        return;
    m_editingId = id;
    Q_EMIT editingChanged();
}

void AccountDetailPanelModel::hideAccount()
{
    Q_EMIT toastRequested(AccountsTr::tr("Hide account coming soon"),
                          AccountsTr::tr("This action will be enabled when account visibility states are finalized."), false);
}

void AccountDetailPanelModel::markClosed()
{
    Q_EMIT toastRequested(AccountsTr::tr("Close account flow coming soon"),
                          AccountsTr::tr("Closed-status tracking will ship with account lifecycle updates."), false);
}

QVariantList AccountDetailPanelModel::menuItems() const
{
    // The titles are only marked for translation where they are listed, and looked up here at run
    // time. Both places must use the "Accounts" context, or the lookup finds no translation.
    const auto item = [](const char *title, const char *value, bool destructive, bool separatorBefore) {
        return QVariantMap{{QStringLiteral("title"), QCoreApplication::translate("Accounts", title)},
                           {QStringLiteral("value"), QString::fromLatin1(value)},
                           {QStringLiteral("destructive"), destructive},
                           {QStringLiteral("separatorBefore"), separatorBefore}};
    };
    QVariantList out;
    // canUpdateValue() includes canEdit(), so a read-only viewer gets two rows, hide and close. An
    // editor gets delete as well, and update where the account allows it.
    if (canUpdateValue())
        out.push_back(item(QT_TRANSLATE_NOOP("Accounts", "Update value"), "update", false, false));
    out.push_back(item(QT_TRANSLATE_NOOP("Accounts", "Hide account"), "hide", false, false));
    out.push_back(item(QT_TRANSLATE_NOOP("Accounts", "Mark as closed"), "close", false, false));
    // A viewer may look, not delete.
    if (canEdit())
        out.push_back(item(QT_TRANSLATE_NOOP("Accounts", "Delete account"), "delete", true, true));
    return out;
}

void AccountDetailPanelModel::runMenu(const QString &value)
{
    // The rights are checked again here, since access may have changed after the menu was built.
    // An unknown value does nothing.
    if (value == u"update" && canUpdateValue())
        Q_EMIT updateValueRequested();
    else if (value == u"hide")
        hideAccount();
    else if (value == u"close")
        markClosed();
    else if (value == u"delete" && canEdit())
        Q_EMIT deleteRequested();
}

void AccountDetailPanelModel::openHoldings()
{
    // Other account types ignore the request.
    if (isInvestment())
        m_services.openInvestments(m_account.id.str());
}

AccountCategoryPicker *AccountDetailPanelModel::makePicker(const QString &transactionId)
{
    if (m_picker) {
        // Deleted later rather than at once, because the old picker may still be in the middle of
        // emitting `chosen`. Clearing the pointer makes the result null when the row gets no new
        // picker.
        m_picker->deleteLater();
        m_picker = nullptr;
    }
    // Points into the detail's own list, so it is used only within this call; the picker receives
    // copies of what it needs.
    const records::BudgetTransaction *row = nullptr;
    if (m_detail)
        for (const auto &transaction : m_detail->transactions())
            if (records::qstr(transaction.id) == transactionId)
                row = &transaction;
    // A Picker answer has to imply that the row has a category, as its id is read to mark the
    // current choice.
    if (row && canEdit() && panel::categoryControl(*row) == panel::CategoryControl::Picker) {
        m_picker = new AccountCategoryPicker(transactionId, panel::pickerCandidates(row->type.view(), m_services.categories()),
                                             records::qstr(row->category->id), this);
        connect(m_picker, &AccountCategoryPicker::chosen, this, [this](const QString &id, const QString &categoryId) {
            // The dropdown closes first and does not wait for the save.
            Q_EMIT pickerClosed();
            assignCategory(id, categoryId);
        });
    }
    // Sent even when no picker was made, so that the view lets go of the old one.
    Q_EMIT pickerChanged();
    return m_picker;
}

void AccountDetailPanelModel::assignCategory(const QString &transactionId, const QString &categoryId)
{
    if (!m_detail)
        return;
    const auto &rows = m_detail->transactions();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return records::qstr(row.id) == transactionId; });
    // A transaction no longer in the list, or a choice equal to the present category, sends
    // nothing to the services.
    if (found == rows.end() || records::qstr(found->category->id) == categoryId)
        return;
    // The answer may come after the panel is gone; the guarded pointer is null then and the
    // failure is dropped. On success there is nothing to do here.
    QPointer<AccountDetailPanelModel> self = this;
    m_services.changeCategory(transactionId.toStdString(), categoryId.toStdString(), [self](bool ok) {
        if (!ok && self)
            Q_EMIT self->toastRequested(AccountsTr::tr("Couldn't change category"), QString(), true);
    });
}

void AccountDetailPanelModel::transactionsChanged()
{
    // An edited transaction that left the account closes its editor.
    if (!m_editingId.isEmpty()) {
        // A missing detail counts as an empty list, so it closes an open editor too.
        const auto &rows = m_detail ? m_detail->transactions() : std::vector<records::BudgetTransaction>{};
        if (std::none_of(rows.begin(), rows.end(), [&](const auto &row) { return records::qstr(row.id) == m_editingId; }))
            closeEditor();
    }
    // The rows are rebuilt before the signal, so a view that reacts to it finds the list up to
    // date.
    refreshRows();
    Q_EMIT activityChanged();
}

void AccountDetailPanelModel::setDark(bool dark)
{
    if (dark == m_isDark)
        return;
    // Set before the rebuild, which passes it to pillValues(): the pills carry finished colours,
    // so a new appearance needs new rows.
    m_isDark = dark;
    Q_EMIT isDarkChanged();
    refreshRows();
}

listmodel::KeyedListModel *AccountDetailPanelModel::rows() const
{
    return m_rows;
}

void AccountDetailPanelModel::refreshRows()
{
    // The whole list is built anew on each call and handed over at the end. Anything but the
    // Transactions activity leaves it empty.
    std::vector<AccountPanelRow> rows;
    const auto plain = [](const QString &key, RowKind kind, const QString &label) {
        AccountPanelRow row;
        row.key = key;
        row.kind = int(kind);
        row.label = label;
        return row;
    };
    if (m_detail && activity() == Activity::Transactions) {
        if (isInvestment())
            rows.push_back(plain(QStringLiteral("values"), RowKind::ValueBlock, QString()));
        // Read once, so that the feed items and their layout use the same day even if midnight
        // passes in between.
        const QDate today = m_services.today();
        const auto items = transactions::buildTransactionFeedItems(
            panel::readablyDated(m_detail->transactions()), transactions::transactionFeedCategoryIndex(m_services.categories()),
            today.toString(Qt::ISODate).toStdString(), {}, panel::feedLayout(today));
        for (const auto &item : items) {
            using Kind = transactions::TransactionFeedItem::Kind;
            // The item's prefix is cut by its length, six characters for "month-" and four for
            // "day-", and a short one takes its place: "month-X" becomes "m:X". A changed prefix
            // in the feed items needs a changed number here.
            if (item.kind == Kind::MonthHeader) {
                // "month-" and the month key
                auto header = plain(QStringLiteral("m:") + records::qstr(std::string_view(item.id).substr(6)), RowKind::Month, item.label);
                header.amountText = ui::MoneyText::full(item.total);
                rows.push_back(std::move(header));
            } else if (item.kind == Kind::DayHeader) {
                // "day-" and the date text
                rows.push_back(plain(QStringLiteral("d:") + records::qstr(std::string_view(item.id).substr(4)), RowKind::Day, item.label.toUpper()));
            } else {
                const auto &transaction = item.transaction;
                // Decides both flags below. For a viewer, a row whose control is Picker has
                // isFixed and opensPicker both false; for an editor only opensPicker is true.
                const auto control = panel::categoryControl(transaction);
                AccountPanelRow row = plain(QStringLiteral("t:") + records::qstr(transaction.id), RowKind::Transaction,
                                            records::qstr(transaction.resolvedTitle()));
                row.amountText = ui::MoneyText::full(transaction.amount);
                row.isInflow = transactions::TransactionFeedListModel::isInflow(transaction);
                row.transactionId = records::qstr(transaction.id);
                // Resolved for the current appearance, which is why setDark() rebuilds the rows.
                row.pills = transactions::TransactionFeedListModel::pillValues(item.pills, m_isDark);
                row.isSplit = transactions::TransactionFeedListModel::isSplitRow(transaction);
                row.isFixed = control == panel::CategoryControl::Fixed;
                // A viewer's pill is a plain label: the category cannot change.
                row.opensPicker = control == panel::CategoryControl::Picker && canEdit();
                row.accessibleName = transactions::TransactionFeedListModel::accessibilityLabel(item, false, false);
                row.chipAccessibleName = AccountsTr::tr("Category: %1. Change category").arg(records::qstr(transaction.category->name));
                row.amountAccessibleName = ui::MoneyText::receivedOrSpent(transaction.amount);
                rows.push_back(std::move(row));
            }
        }
        // Keyed by the number of rows, so that each new page makes a new footer that asks again.
        if (showsFooter())
            rows.push_back(plain(QStringLiteral("footer:%1").arg(m_detail->transactions().size()), RowKind::Footer, footerText()));
    }
    m_rows->setRows(std::move(rows));
}

} // namespace fenlark::accounts
