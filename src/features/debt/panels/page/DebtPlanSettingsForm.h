#pragma once

#include "features/debt/exports/DebtKinds.h"
#include "features/debt/panels/page/DebtTargetMonthModel.h"
#include "features/debt/records/DebtRecommendedPlanPreview.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::debt {

class DebtStore;

// One debt the payoff engine works around, with the gaps it has.
struct DebtAssumptionRow
{
    QString key;
    QString name;
    QStringList missing;   // "Missing interest rate", ...
    QStringList estimated; // "Estimated interest rate", ...

    bool operator==(const DebtAssumptionRow &) const = default;
};

// The plan settings sheet: the payoff method, the extra monthly payment, an optional target
// month the backend prices before the save, and the plan's assumptions (the minimum-only
// warning, the debts with missing or estimated figures). The saved plan lands in the form once.
// An extra that does not read as a number of 0 or more keeps its text, shows a message and is
// neither priced, simulated nor saved; a blank one is 0. Only the newest pricing lands.
// Main thread only.
class DebtPlanSettingsForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(Strategy strategy READ strategy NOTIFY changed FINAL)
    Q_PROPERTY(QString monthlyExtraText READ monthlyExtraText WRITE setMonthlyExtraText NOTIFY changed FINAL)
    Q_PROPERTY(QString extraMessage READ extraMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool isPricingTarget READ isPricingTarget NOTIFY changed FINAL)
    Q_PROPERTY(QString targetStatus READ targetStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool targetStatusWarns READ targetStatusWarns NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(bool showsWarning READ showsWarning NOTIFY changed FINAL)
    Q_PROPERTY(QString warningMessage READ warningMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAssumptionsCaption READ showsAssumptionsCaption NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::debt::DebtTargetMonthModel *targetMonth READ targetMonth CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *assumptions READ assumptions CONSTANT FINAL)

public:
    enum class Strategy { Avalanche, Snowball };
    Q_ENUM(Strategy)

    struct Dependencies
    {
        DebtStore *store = nullptr;
        // Closes the panel while it is still this form's.
        std::function<void()> close;
        // Opens a debt's edit panel (an assumption's Fix).
        std::function<void(const QString &debtId)> openDebt;
        DebtTargetMonthModel::Today today = {};
    };

    explicit DebtPlanSettingsForm(Dependencies dependencies, QObject *parent = nullptr);
    ~DebtPlanSettingsForm() override;

    Strategy strategy() const { return m_strategy; }
    QString monthlyExtraText() const { return m_monthlyExtraText; }
    void setMonthlyExtraText(const QString &text);
    // The extra as it reads: blank is 0; none for a text that is no number of 0 or more.
    std::optional<double> monthlyExtra() const;
    QString extraMessage() const;
    bool isPricingTarget() const { return m_isPricingTarget; }
    QString targetStatus() const;
    bool targetStatusWarns() const { return !m_isPricingTarget && m_targetPreview && !m_targetPreview->achievable; }
    const std::optional<DebtRecommendedPlanPreview::Target> &targetPreview() const { return m_targetPreview; }
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    bool showsWarning() const;
    QString warningMessage() const;
    bool showsAssumptionsCaption() const { return m_assumptions.rowCount() > 0; }
    DebtTargetMonthModel *targetMonth() { return &m_targetMonth; }
    listmodel::KeyedListModel *assumptions() { return &m_assumptions; }
    const listmodel::KeyedList<DebtAssumptionRow> &assumptionModel() const { return m_assumptions; }

    Q_INVOKABLE void selectStrategy(fenlark::debt::DebtPlanSettingsForm::Strategy strategy);
    // The extra field lost the focus: the text is normalised, the plan simulated and priced.
    Q_INVOKABLE void commitMonthlyExtra();
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();
    Q_INVOKABLE void fixDebt(const QString &debtId);

Q_SIGNALS:
    void changed();

private:
    void applySavedStrategy();
    // The extra in its field form, then simulated; false (nothing done) for a text that is no amount.
    bool normaliseMonthlyExtra();
    void priceTarget();
    void rebuildAssumptions();
    std::string strategyKey() const
    {
        return std::string(records::spelling(m_strategy == Strategy::Snowball ? DebtStrategy::Snowball : DebtStrategy::Avalanche));
    }

    QPointer<DebtStore> m_store;
    std::function<void()> m_close;
    std::function<void(const QString &)> m_openDebt;
    Strategy m_strategy = Strategy::Avalanche;
    QString m_monthlyExtraText = QStringLiteral("0");
    std::optional<DebtRecommendedPlanPreview::Target> m_targetPreview;
    bool m_isPricingTarget = false;
    bool m_isSaving = false;
    std::optional<QString> m_errorMessage;
    bool m_hasAppliedSavedStrategy = false;
    bool m_canEdit = true;
    std::uint64_t m_pricingGeneration = 0;
    DebtTargetMonthModel m_targetMonth;
    listmodel::KeyedList<DebtAssumptionRow> m_assumptions;
    rx::CancellableBag m_pricing;
    rx::CancellableBag m_saving;
};

} // namespace fenlark::debt
