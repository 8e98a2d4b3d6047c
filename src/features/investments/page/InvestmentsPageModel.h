#pragma once

#include "features/investments/page/ConsentLinkBridge.h"
#include "features/investments/page/InvestmentsPageRows.h"
#include "features/investments/page/InvestmentsPanelModel.h"
#include "features/investments/page/InvestmentsPageSections.h"
#include "features/investments/page/InvestmentsValueChartModel.h"
#include "features/investments/rules/InvestmentOrderings.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace fenlark::bankconnections {
class PlaidLinkBridge;
}

namespace fenlark::platform {
class DayClock;
}

namespace fenlark::investments {

class InvestmentConsentFlow;
class InvestmentsPageServices;
class InvestmentsStore;
class MonthlyInvestingStore;

// The investments page: which presentation shows, the hero with its range, the holdings across
// accounts with their sort and toggle, the accounts with their chips, the width classes and the
// open panel. It starts the household's investments store with history when shown and reopens it
// when the connection returns while it failed. Main thread only.
class InvestmentsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The investments page makes its model.")
    Q_PROPERTY(Presentation presentation READ presentation NOTIFY presentationChanged FINAL)
    Q_PROPERTY(WidthBucket widthBucket READ widthBucket NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool holdingsShown READ holdingsShown NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY presentationChanged FINAL)
    Q_PROPERTY(QString panelId READ panelId NOTIFY panelChanged FINAL)
    // The holdings consent's bank page while it is open, and the error of a failed start.
    Q_PROPERTY(fenlark::bankconnections::PlaidLinkBridge *linkBridge READ linkBridge NOTIFY linkChanged FINAL)
    Q_PROPERTY(QString consentError READ consentError NOTIFY linkChanged FINAL)
    Q_MOC_INCLUDE("features/ledgerkit/banklink/page/PlaidLinkBridge.h")
    Q_PROPERTY(fenlark::investments::InvestmentsHeroSection *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentsValueChartModel *chart READ chart CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentsHoldingsSection *holdings READ holdings CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentsAccountsSection *accounts READ accounts CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentsMonthSection *month READ month CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *monthTiles READ monthTiles CONSTANT FINAL)
    // The range toggle's {value, label, accessibilityLabel} and the chosen value.
    Q_PROPERTY(QVariantList rangeOptions READ rangeOptions CONSTANT FINAL)
    Q_PROPERTY(QString rangeKey READ rangeKey NOTIFY rangeChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *sortPills READ sortPills CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *holdingRows READ holdingRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *accountRows READ accountRows CONSTANT FINAL)
    // The side panel of the chosen account or holding.
    Q_PROPERTY(fenlark::investments::InvestmentsPanelModel *panel READ panel CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentsAllocationSection *allocation READ allocation CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *allocationRows READ allocationRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentsWorthSection *worth READ worth CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *worthRows READ worthRows CONSTANT FINAL)

public:
    enum class Presentation { Skeleton, Failure, Empty, Loaded };
    Q_ENUM(Presentation)
    enum class WidthBucket { Compact, Large, ExtraLarge };
    Q_ENUM(WidthBucket)
    enum class HistoryState { HistoryLoading, HistoryEmpty, HistoryChart };
    Q_ENUM(HistoryState)
    enum class Tone { Neutral, Positive, Negative };
    Q_ENUM(Tone)
    enum class ChipTone { Muted, Warning, Accent };
    Q_ENUM(ChipTone)
    // The rows a panel belongs to.
    enum class PanelRow { AccountRow, HoldingRow };
    Q_ENUM(PanelRow)
    enum class MonthState { MonthLoading, MonthHidden, MonthShown };
    Q_ENUM(MonthState)
    enum class WorthTone { WorthWarning, WorthAccent, WorthPositive };
    Q_ENUM(WorthTone)
    enum class AllocationLayout { AllocationStacked, AllocationRingColumn, AllocationHalves };
    Q_ENUM(AllocationLayout)

    struct Dependencies
    {
        InvestmentsPageServices *services = nullptr;
        InvestmentsStore *store = nullptr;
        // The page's own month of investing; none: the page makes one of its own.
        MonthlyInvestingStore *investing = nullptr;
        // The local date and time; the system clock when not given.
        std::function<QDateTime()> now;
        // The wait after which a link's account that never shows up is given up.
        realtime::TimerSource *timers = nullptr;
        // Says when today changes; none: the page reads the date only as it redraws.
        platform::DayClock *clock = nullptr;
    };
    static constexpr std::chrono::seconds kPendingAccountWait{10};
    // A reviewed holding scrolls into view after a moment and stays highlighted a little longer.
    static constexpr std::chrono::milliseconds kHighlightDelay{60};
    static constexpr std::chrono::milliseconds kHighlightSpan{2400};

    explicit InvestmentsPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~InvestmentsPageModel() override;

    // Shown: starts the store with history and the month of investing.
    // The filled part of a holding's weight bar of `width`.
    Q_INVOKABLE qreal weightFill(qreal weight, qreal width) const;
    Q_INVOKABLE void setShown(bool shown);
    // The page's whole width.
    Q_INVOKABLE void setWidth(qreal width);
    Q_INVOKABLE void chooseRange(const QString &raw);
    Q_INVOKABLE void chooseSort(const QString &raw);
    Q_INVOKABLE void toggleAllHoldings();
    // The month toggle: this month or the last.
    Q_INVOKABLE void chooseLastMonth(bool last);
    // The failure card's "Try again".
    Q_INVOKABLE void retry();
    // A new day: the range, the staleness, "Flat since", expiry tags and the month move with it.
    void dayChanged();
    // An account row: opens its panel, or closes it when it is open.
    Q_INVOKABLE void selectAccount(const QString &accountId);
    // A holding row: opens its panel (an open one stays).
    Q_INVOKABLE void selectSecurity(const QString &key);
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void goToAccounts();
    // An account's "Show holdings": the consent for its bank.
    Q_INVOKABLE void showHoldings(const QString &itemId);
    // A mismatch's "Refresh prices" (by its row key): asks its banks once at a time.
    Q_INVOKABLE void refreshPrices(const QString &rowKey);
    // An expired option's "Review position": its panel, its row shown and highlighted.
    Q_INVOKABLE void reviewPosition(const QString &securityKey);
    Q_INVOKABLE void markEventSeen(const QString &eventKey);
    // The pointer over a ring slice or a legend row (empty: off the ring), and off a row: only
    // the class still pointed at is let go.
    Q_INVOKABLE void pointAtKind(const QString &kind);
    Q_INVOKABLE void leaveKind(const QString &kind);
    // An event's "Open transaction": its ledger row in the transaction editor, one fetch at a time.
    Q_INVOKABLE void openTransaction(const QString &eventKey);
    // The link sheet closed without an outcome.
    Q_INVOKABLE void dismissLinkSheet();
    Q_INVOKABLE void dismissConsentError();
    // Opens the account a link asked for once the overview lists it; gives the link up after a
    // while without it, and when the page leaves.
    void openPendingAccount();
    // The connection came back: a failed store reopens at once.
    void reconnected();
    // The household's access changed.
    void servicesChanged();

    Presentation presentation() const { return m_presentation; }
    WidthBucket widthBucket() const { return m_widthBucket; }
    bool sideBySide() const;
    bool holdingsShown() const;
    // Whether the page offers its writes: not to a viewer.
    bool canEdit() const;
    QString failureText() const;
    QString panelId() const { return m_openPanel.routeId(); }
    InvestmentRange range() const { return m_range; }
    InvestmentPageSort sort() const { return m_sort; }
    bool showsAllHoldings() const { return m_showsAll; }
    MonthlyInvestingStore *investing() const { return m_investing; }
    InvestmentConsentFlow *consent() const { return m_consent; }
    bankconnections::PlaidLinkBridge *linkBridge() const;
    QString consentError() const;

    InvestmentsHeroSection *hero() { return &m_hero; }
    InvestmentsValueChartModel *chart() { return &m_chart; }
    InvestmentsHoldingsSection *holdings() { return &m_holdings; }
    InvestmentsAccountsSection *accounts() { return &m_accounts; }
    InvestmentsMonthSection *month() { return &m_month; }
    listmodel::KeyedListModel *monthTiles() { return &m_monthTiles; }
    const listmodel::KeyedList<InvestmentsTileRow> &monthTileList() const { return m_monthTiles; }
    QVariantList rangeOptions() const;
    QString rangeKey() const;
    listmodel::KeyedListModel *sortPills() { return &m_sortPills; }
    listmodel::KeyedListModel *holdingRows() { return &m_holdingRows; }
    listmodel::KeyedListModel *accountRows() { return &m_accountRows; }
    InvestmentsPanelModel *panel() { return &m_panel; }
    InvestmentsAllocationSection *allocation() { return &m_allocation; }
    listmodel::KeyedListModel *allocationRows() { return &m_allocationRows; }
    const listmodel::KeyedList<InvestmentsAllocationRow> &allocationRowList() const { return m_allocationRows; }
    InvestmentsWorthSection *worth() { return &m_worth; }
    listmodel::KeyedListModel *worthRows() { return &m_worthRows; }
    const listmodel::KeyedList<InvestmentsWorthRow> &worthRowList() const { return m_worthRows; }
    const InvestmentPriceRefreshState &priceRefresh() const { return m_priceRefresh; }
    // Emitted once a reviewed holding's row is listed, for the view to scroll to it.
    Q_SIGNAL void scrollToHolding(const QString &key);
    // A panel opens or closes and the page lays itself out anew: the row of the panel's account
    // or holding (the one opened, else the one closed) is to stay where it is on screen. Sent
    // before anything changes.
    Q_SIGNAL void keepRowInPlace(fenlark::investments::InvestmentsPageModel::PanelRow row, const QString &key);
    const listmodel::KeyedList<InvestmentsHoldingRow> &holdingRowList() const { return m_holdingRows; }
    const listmodel::KeyedList<InvestmentsAccountRow> &accountRowList() const { return m_accountRows; }

Q_SIGNALS:
    void presentationChanged();
    void layoutChanged();
    void panelChanged();
    void rangeChanged();
    void linkChanged();

private:
    void storeChanged();
    void refresh();
    void refreshHero();
    void refreshHoldings();
    void refreshAccounts();
    void refreshMonth();
    void refreshOptions();
    void refreshPanel();
    void refreshWorth();
    void refreshAllocation();
    void setHighlighted(QString key);
    void setPanel(InvestmentsPanelRef panel);
    void consentChanged();
    std::string todayKey() const;

    InvestmentsPageServices *m_services;
    realtime::TimerSource *m_timers;
    std::unique_ptr<realtime::TimerSource::Handle> m_pendingWait;
    QString m_waitingFor;
    QPointer<InvestmentsStore> m_store;
    MonthlyInvestingStore *m_investing;
    InvestmentConsentFlow *m_consent;
    ConsentLinkBridge m_link;
    std::function<QDateTime()> m_now;
    bool m_shown = false;
    Presentation m_presentation = Presentation::Skeleton;
    WidthBucket m_widthBucket = WidthBucket::ExtraLarge;
    InvestmentRange m_range = InvestmentRange::ThreeMonths;
    InvestmentPageSort m_sort = InvestmentPageSort::Value;
    bool m_showsAll = false;
    InvestmentsPanelRef m_openPanel;
    int m_investingOffset = 0;
    InvestmentsHeroSection m_hero;
    InvestmentsValueChartModel m_chart;
    InvestmentsHoldingsSection m_holdings;
    InvestmentsAccountsSection m_accounts;
    InvestmentsMonthSection m_month;
    listmodel::KeyedList<InvestmentsTileRow> m_monthTiles;
    listmodel::KeyedList<InvestmentsOptionRow> m_sortPills;
    listmodel::KeyedList<InvestmentsHoldingRow> m_holdingRows;
    // The rows' texts of the overview shown, by security: a new order or selection reuses them.
    std::unordered_map<QString, std::shared_ptr<const InvestmentsHoldingTexts>> m_holdingTexts;
    std::string m_holdingTextsDay;
    listmodel::KeyedList<InvestmentsAccountRow> m_accountRows;
    InvestmentsPanelModel m_panel;
    InvestmentsAllocationSection m_allocation;
    listmodel::KeyedList<InvestmentsAllocationRow> m_allocationRows;
    QString m_activeKind;
    int m_allocationLayout = -1; // the layout the active class was pointed at in
    InvestmentsWorthSection m_worth;
    listmodel::KeyedList<InvestmentsWorthRow> m_worthRows;
    InvestmentPriceRefreshState m_priceRefresh;
    QString m_highlighted;
    std::unique_ptr<realtime::TimerSource::Handle> m_highlightScroll;
    std::unique_ptr<realtime::TimerSource::Handle> m_highlightEnd;
    std::uint64_t m_refreshRun = 0;
    QSet<QString> m_opening; // events whose ledger row is being fetched
};

} // namespace fenlark::investments
