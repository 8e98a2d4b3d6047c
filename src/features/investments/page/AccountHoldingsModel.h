#pragma once

#include "features/investments/page/AccountHoldingsRows.h"
#include "features/investments/page/ConsentLinkBridge.h"
#include "features/investments/page/InvestmentsPageRows.h"
#include "features/investments/rules/InvestmentOrderings.h"
#include "features/investments/rules/InvestmentPositionDetail.h"
#include "platform/listmodel/KeyedList.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::bankconnections {
class PlaidLinkBridge;
}

namespace fenlark::investments {

class InvestmentConsentFlow;
class InvestmentsPageServices;
class InvestmentsStore;

// The holdings of one investment account on the account detail screen: its own overview store
// without history, the status notes, the consent prompt, the ready card, the allocation, the
// positions in the chosen order and the position sheet. Main thread only.
class AccountHoldingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The holdings section makes its model.")
    Q_PROPERTY(QString accountId READ accountId CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::HoldingsBlockSection *section READ section CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::PositionSheetSection *sheet READ sheet CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *slices READ slices CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *positions READ positions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *sortOptions READ sortOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *placements READ placements CONSTANT FINAL)
    // The holdings consent's bank page while it is open, and the error of a failed start.
    Q_PROPERTY(fenlark::bankconnections::PlaidLinkBridge *linkBridge READ linkBridge NOTIFY linkChanged FINAL)
    Q_PROPERTY(QString consentError READ consentError NOTIFY linkChanged FINAL)
    Q_MOC_INCLUDE("features/ledgerkit/banklink/page/PlaidLinkBridge.h")

public:
    enum class Presentation { Loading, Failed, Nothing, Content };
    Q_ENUM(Presentation)
    // The status block: nothing (manual), a note, the consent prompt or the ready card.
    enum class Block { NoBlock, NoteBlock, ConsentBlock, ReadyBlock };
    Q_ENUM(Block)
    enum class Consent { NoConsentLine, EditorNote, OwnerNote, ShowButton };
    Q_ENUM(Consent)
    enum class Tone { Neutral, Positive, Negative };
    Q_ENUM(Tone)

    struct Dependencies
    {
        InvestmentsPageServices *services = nullptr;
        QString accountId;
        realtime::TimerSource *timers = nullptr; // the feed's retries
        std::function<QDateTime()> now;          // the stale-price check; the system clock when not given
    };

    explicit AccountHoldingsModel(Dependencies dependencies, QObject *parent = nullptr);
    ~AccountHoldingsModel() override;

    // The section shows: its overview feed opens (snapshot first, then live); hidden, it stops
    // and keeps the last overview.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void chooseSort(const QString &raw);
    // The button under the positions: the smaller holdings, or back to ten.
    Q_INVOKABLE void showMore();
    // A position row: the sheet for that holding (another row replaces it).
    Q_INVOKABLE void openPosition(const QString &holdingId);
    Q_INVOKABLE void closePosition();
    // "Show holdings": the consent for the account's bank.
    Q_INVOKABLE void showHoldings();
    Q_INVOKABLE void dismissLinkSheet();
    Q_INVOKABLE void dismissConsentError();
    // The connection came back: a failed feed reopens at once.
    void reconnected();
    // The household's access changed.
    void servicesChanged();

    const QString &accountId() const { return m_accountId; }
    InvestmentHoldingsSort sort() const { return m_sort; }
    InvestmentsStore *store() const { return m_store; }
    InvestmentConsentFlow *consent() const { return m_consent; }
    const std::optional<InvestmentPositionDetail> &selectedPosition() const { return m_selected; }
    bankconnections::PlaidLinkBridge *linkBridge() const;
    QString consentError() const;

    HoldingsBlockSection *section() { return &m_section; }
    PositionSheetSection *sheet() { return &m_sheet; }
    listmodel::KeyedListModel *slices() { return &m_slices; }
    listmodel::KeyedListModel *positions() { return &m_positions; }
    listmodel::KeyedListModel *sortOptions() { return &m_sortOptions; }
    listmodel::KeyedListModel *placements() { return &m_placements; }
    const listmodel::KeyedList<HoldingsSliceRow> &sliceList() const { return m_slices; }
    const listmodel::KeyedList<HoldingsPositionRow> &positionList() const { return m_positions; }
    const listmodel::KeyedList<HoldingsPlacementRow> &placementList() const { return m_placements; }

Q_SIGNALS:
    void linkChanged();

private:
    const InvestmentAccountSummary *account() const;
    void refresh();
    void refreshSheet();
    void refreshOptions();
    void consentChanged();

    InvestmentsPageServices *m_services;
    QString m_accountId;
    std::function<QDateTime()> m_now;
    InvestmentsStore *m_store;
    InvestmentConsentFlow *m_consent;
    ConsentLinkBridge m_link;
    InvestmentHoldingsSort m_sort = InvestmentHoldingsSort::Top;
    std::optional<InvestmentPositionDetail> m_selected;
    HoldingsBlockSection m_section;
    PositionSheetSection m_sheet;
    listmodel::KeyedList<HoldingsSliceRow> m_slices;
    listmodel::KeyedList<HoldingsPositionRow> m_positions;
    listmodel::KeyedList<InvestmentsOptionRow> m_sortOptions;
    listmodel::KeyedList<HoldingsPlacementRow> m_placements;
};

} // namespace fenlark::investments
