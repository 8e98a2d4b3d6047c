#pragma once

#include "features/investments/page/InvestmentsPageRows.h"
#include "features/investments/rules/HoldingDetailRules.h"
#include "features/investments/rules/InvestmentOrderings.h"
#include "features/investments/rules/InvestmentsPanelRef.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/page/SectionObject.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::investments {

struct InvestmentsOverview;
struct InvestmentValueHistory;

// One slice of an account's allocation bar and legend; the class text is its key.
struct PanelSliceRow
{
    QString key;
    int assetClass = 0; // records::InvestmentAssetClass
    QString label;
    double weight = 0;
    QString shareText;
    QString valueText;

    bool operator==(const PanelSliceRow &) const = default;
};

// One holding of the account panel's list.
struct PanelHoldingRow
{
    QString key; // the holding's id
    QString monogram;
    int assetClass = 0;
    QString title;
    QString subtitle;
    QString valueText;
    QString weightText;
    QString gainText;
    int gainTone = 0; // InvestmentsPanelModel::Tone
    QString accessibleName;
    bool isSelected = false;
    bool showsDivider = false;

    bool operator==(const PanelHoldingRow &) const = default;
};

struct InvestmentAccountPanelValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, accountId);
    FENLARK_VALUE(QString, typeTitle);
    FENLARK_VALUE(QString, institution);
    FENLARK_VALUE(QString, name);
    FENLARK_VALUE(bool, isPrivate);
    FENLARK_VALUE(QString, subtitle);
    FENLARK_VALUE(QString, valueText);
    FENLARK_VALUE(QString, changeText); // empty: no change
    FENLARK_VALUE(int, changeTone);
    FENLARK_VALUE(QString, changeSince);
    FENLARK_VALUE(QString, valueSource);
    FENLARK_VALUE(QString, estimateLine); // empty: none
    FENLARK_VALUE(bool, isReady);
    FENLARK_VALUE(QString, priceLine);
    FENLARK_VALUE(QString, staleLine);    // empty: none
    FENLARK_VALUE(QString, mismatchLine); // empty: none
    FENLARK_VALUE(QString, noteText);     // a status without positions
    FENLARK_VALUE(QString, noteIcon);
    FENLARK_VALUE(int, noteAction); // InvestmentsPanelModel::NoteAction
    FENLARK_VALUE(bool, consentBusy);
    FENLARK_VALUE(bool, consentEnabled);
    FENLARK_VALUE(bool, showsAllocation);
    FENLARK_VALUE(QString, allocationAccessibleName);
    FENLARK_VALUE(QString, holdingsTitle);
    FENLARK_VALUE(bool, showsSort);
    FENLARK_VALUE(QString, sortLabel);
    FENLARK_VALUE(QString, sortAccessibleName);
    FENLARK_VALUE(bool, showsUnpriced);
    FENLARK_VALUE(QString, unpricedValueText);
    FENLARK_VALUE(QString, unpricedShareText);
    FENLARK_VALUE(QString, cutNote); // empty: every holding listed
    FENLARK_VALUE(bool, isStacked);  // a holding's detail over the account
    // The account detail screen in a nested panel: the account, and the view that shows it;
    // both empty while it is closed.
    FENLARK_VALUE(QString, detailAccountId);
    FENLARK_VALUE(QUrl, detailScreen);
    bool operator==(const InvestmentAccountPanelValues &) const = default;
};

FENLARK_SECTION(InvestmentAccountPanelSection, fenlark::investments::InvestmentAccountPanelValues)

// What the page's panel is shown over.
struct InvestmentsPanelInputs
{
    InvestmentsPanelRef panel;
    const InvestmentsOverview *overview = nullptr;
    const InvestmentValueHistory *history = nullptr;
    bool failed = false;
    QDateTime now;
    bool canManageConnections = false;
    // Whether the consent of a bank link is being asked for.
    std::function<bool(const QString &itemId)> isLinking;
    // Whether the facade lists an account, and the detail screen's view (empty: none to show).
    std::function<bool(const QString &accountId)> listsAccount;
    QUrl detailScreen;
};

// One account holding the position the holding panel shows.
struct PanelPlacementRow
{
    QString key; // the account id
    QString title;
    bool isCurrent = false;
    QString subtitle; // empty: none
    QString valueText;
    QString sharesLine;
    QString accessibleName;
    bool showsDivider = false;

    bool operator==(const PanelPlacementRow &) const = default;
};

struct InvestmentsPanelValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(int, content);        // InvestmentsPanelModel::Content
    FENLARK_VALUE(QString, headerTitle); // "Holding", "Investment", "Position"
    FENLARK_VALUE(QString, headerSubtitle); // the account a stacked holding came from
    FENLARK_VALUE(QString, backLabel);      // empty: no back button
    FENLARK_VALUE(QString, monogram);
    FENLARK_VALUE(int, assetClass);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, expiredLine);   // empty: none; replaces the second name
    FENLARK_VALUE(QString, secondaryName); // empty: none
    FENLARK_VALUE(QString, valueText);
    FENLARK_VALUE(bool, showsGain);
    FENLARK_VALUE(QString, gainArrow); // a Lucide name; empty: none
    FENLARK_VALUE(QString, gainText);
    FENLARK_VALUE(int, gainTone); // HoldingTone
    FENLARK_VALUE(QString, heldInHeading); // empty: no placements
    bool operator==(const InvestmentsPanelValues &) const = default;
};

FENLARK_SECTION(InvestmentsPanelSection, fenlark::investments::InvestmentsPanelValues)

// The page's side panel for its selection: a spinner while the overview loads, "no longer
// available" when it lacks the selection, one security across the household's accounts with its
// figures and the accounts that hold it, or one account with its value, notes, allocation and
// holdings, over which one of its holdings can be stacked. Main thread only.
class InvestmentsPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The investments page makes its panel.")
    Q_PROPERTY(fenlark::investments::InvestmentsPanelSection *section READ section CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *figures READ figures CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *placements READ placements CONSTANT FINAL)
    Q_PROPERTY(fenlark::investments::InvestmentAccountPanelSection *account READ account CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *slices READ slices CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *holdings READ holdings CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *sortOptions READ sortOptions CONSTANT FINAL)

public:
    enum class Content { NoPanel, Loading, Missing, Holding, Account };
    Q_ENUM(Content)
    enum class Tone { Muted, Positive, Negative, Warning };
    Q_ENUM(Tone)
    enum class NoteAction { NoAction, ShowHoldings, OwnerHint, UpdateValue };
    Q_ENUM(NoteAction)

    explicit InvestmentsPanelModel(QObject *parent = nullptr);
    ~InvestmentsPanelModel() override;

    // The panel of the inputs' selection; another account leaves its stacked holding behind.
    void show(InvestmentsPanelInputs inputs);
    // A placement other than the one the panel came from: asks the page for that account.
    Q_INVOKABLE void openAccount(const QString &accountId);
    // A holding of the account panel: its detail over the account; back (or Escape) ends it.
    Q_INVOKABLE void stackHolding(const QString &holdingId);
    Q_INVOKABLE void unstackHolding();
    Q_INVOKABLE void chooseSort(const QString &raw);
    // The note's "Show holdings": asks the page for the account's consent.
    Q_INVOKABLE void showHoldings();
    // "Account details" and "Update value": the account's detail screen in a nested panel, for
    // an account the facade lists; closing that panel ends it.
    Q_INVOKABLE void openAccountDetail();
    Q_INVOKABLE void closeAccountDetail();
    // The allocation bar's segment widths on a bar `width` wide.
    Q_INVOKABLE QList<qreal> segmentWidths(qreal width) const;

    InvestmentHoldingsSort sort() const { return m_sort; }
    const QString &stackedHoldingId() const { return m_stacked; }
    InvestmentAccountPanelSection *account() { return &m_account; }
    listmodel::KeyedListModel *slices() { return &m_slices; }
    listmodel::KeyedListModel *holdings() { return &m_holdings; }
    listmodel::KeyedListModel *sortOptions() { return &m_sortOptions; }
    const listmodel::KeyedList<PanelSliceRow> &sliceList() const { return m_slices; }
    const listmodel::KeyedList<PanelHoldingRow> &holdingList() const { return m_holdings; }

    InvestmentsPanelSection *section() { return &m_section; }
    listmodel::KeyedListModel *figures() { return &m_figures; }
    listmodel::KeyedListModel *placements() { return &m_placements; }
    const listmodel::KeyedList<HoldingFigureRow> &figureList() const { return m_figures; }
    const listmodel::KeyedList<PanelPlacementRow> &placementList() const { return m_placements; }

Q_SIGNALS:
    void accountRequested(const QString &accountId);
    void consentRequested(const QString &itemId);

private:
    void refresh();
    void showDetail(const InvestmentPositionDetail &detail, const std::optional<std::string> &expiredYear);
    void showAccount(const InvestmentAccountSummary &account);

    InvestmentsPanelInputs m_inputs;
    InvestmentHoldingsSort m_sort = InvestmentHoldingsSort::Top;
    QString m_stacked;
    InvestmentsPanelRef m_stackedFor; // the account panel the stacked holding belongs to
    QString m_detail;     // the account whose detail screen is open; empty: none
    InvestmentsPanelSection m_section;
    InvestmentAccountPanelSection m_account;
    listmodel::KeyedList<PanelSliceRow> m_slices;
    listmodel::KeyedList<PanelHoldingRow> m_holdings;
    listmodel::KeyedList<InvestmentsOptionRow> m_sortOptions;
    listmodel::KeyedList<HoldingFigureRow> m_figures;
    listmodel::KeyedList<PanelPlacementRow> m_placements;
};

} // namespace fenlark::investments
