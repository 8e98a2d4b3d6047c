#pragma once

#include "features/savings/allocation/records/SavingsAllocationRecords.h"
#include "features/savings/allocation/rules/AllocationRules.h"
#include "features/savings/allocation/store/AllocationWrites.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/CancellableBag.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::savings {

class SavingsCalls;

// One allocation line as it is drawn.
struct AllocationLineRow
{
    std::string key;
    QString goalLabel;
    bool hasGoal = false;
    QString amountText;

    bool operator==(const AllocationLineRow &) const = default;
};

// One goal the open line's menu offers.
struct AllocationGoalChoice
{
    std::string key;
    QString label;
    bool isSelected = false;

    bool operator==(const AllocationGoalChoice &) const = default;
};

// A deposit's split over savings goals: it reads the goals, the deposit's allocations and its
// cap once, keeps the lines as typed, and applies the whole set in one write. Nothing can be
// applied until the goals and the allocations have both loaded (a failed read offers "Try
// again", never an empty set that would replace the saved one); a line with a goal and no amount
// that reads in the person's locale blocks Apply by name; what was sent is what counts as saved.
// Writes are offered only while the household may be edited. Main thread only.
class SavingsAllocationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for the transaction editor's allocation slot")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *lines READ lines CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *goalChoices READ goalChoices CONSTANT FINAL)
    Q_PROPERTY(QString addTitle READ addTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed FINAL)
    Q_PROPERTY(QString totalsText READ totalsText NOTIFY changed FINAL)
    Q_PROPERTY(bool isOverAllocated READ isOverAllocated NOTIFY changed FINAL)
    Q_PROPERTY(QString availableNote READ availableNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsApply READ showsApply NOTIFY changed FINAL)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)

public:
    enum class State { Loading, LoadFailed, NoGoals, Lines };
    Q_ENUM(State)

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        QLocale locale;
        bool canEdit = true;
        household::HouseholdWrites writes = {};
    };

    SavingsAllocationModel(Dependencies dependencies, std::string transactionId, double depositAmount, QObject *parent = nullptr);
    ~SavingsAllocationModel() override;

    void setCanEdit(bool canEdit);

    State state() const;
    bool canEdit() const { return m_canEdit; }
    listmodel::KeyedListModel *lines() { return &m_lineRows; }
    listmodel::KeyedListModel *goalChoices() { return &m_choiceRows; }
    const listmodel::KeyedList<AllocationLineRow> &lineList() const { return m_lineRows; }
    const listmodel::KeyedList<AllocationGoalChoice> &choiceList() const { return m_choiceRows; }
    const std::vector<AllocationDraftRow> &rows() const { return m_rows; }
    QString addTitle() const;
    bool canAdd() const;
    QString totalsText() const;
    bool isOverAllocated() const;
    QString availableNote() const;
    bool showsApply() const;
    QString applyTitle() const;
    bool canApply() const;
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }

    // The first read, once the section shows; a later call does nothing.
    Q_INVOKABLE void start();
    // Reads the goals, the allocations and the cap; again after a failed read.
    Q_INVOKABLE void load();
    Q_INVOKABLE void addLine();
    Q_INVOKABLE void removeLine(const QString &key);
    Q_INVOKABLE void setLineAmount(const QString &key, const QString &text);
    // Fills the goal choices for this line: every allocatable goal no other line has, its own too.
    Q_INVOKABLE void openGoalMenu(const QString &key);
    Q_INVOKABLE void chooseGoal(const QString &key, const QString &goalId);
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void changed();

private:
    allocation::Figures currentFigures() const;
    std::vector<allocation::SentLine> currentLines() const;
    std::optional<QString> blockingGoal() const;
    void loaded();
    void refreshCapacity();
    void rebuild();
    AllocationDraftRow *row(const QString &key);

    QPointer<backend::BackendCalls> m_backend;
    AllocationWrites m_writes;
    QLocale m_locale;
    bool m_canEdit = true;
    std::string m_transactionId;
    double m_amount = 0;
    std::uint64_t m_generation = 0;
    bool m_started = false;
    bool m_loading = false;
    bool m_loadFailed = false;
    bool m_hasLoaded = false;
    std::optional<std::vector<AllocationGoalOption>> m_pendingGoals;
    std::optional<std::vector<AllocationRow>> m_pendingAllocations;
    std::optional<double> m_pendingCapacity;
    bool m_capacityArrived = false;
    std::vector<AllocationGoalOption> m_goals;
    std::vector<AllocationDraftRow> m_rows;
    std::vector<allocation::SentLine> m_saved;
    std::optional<double> m_available;
    bool m_isSaving = false;
    std::optional<QString> m_errorMessage;
    std::uint64_t m_nextLine = 0;
    std::string m_menuLine;
    rx::CancellableBag m_reads;
    SavingsCalls *m_calls = nullptr;
    listmodel::KeyedList<AllocationLineRow> m_lineRows;
    listmodel::KeyedList<AllocationGoalChoice> m_choiceRows;
};

} // namespace fenlark::savings
