#pragma once

#include "features/inbox/records/AccrualItem.h"
#include "features/inbox/setaside/rules/AccrualEditRules.h"
#include "features/inbox/store/InboxWrites.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox {

struct AccrualEditValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, accrualId);
    // The set-aside's category, or the word "Category" when it has none.
    FENLARK_VALUE(QString, categoryText);
    FENLARK_VALUE(QString, name);
    FENLARK_VALUE(QString, frequency);
    FENLARK_VALUE(bool, isCustom);
    FENLARK_VALUE(QString, customInterval);
    FENLARK_VALUE(QString, amount);
    FENLARK_VALUE(bool, notSureYet);
    // "yyyy-MM-dd".
    FENLARK_VALUE(QString, nextDueDate);
    // Rich text of our own texts: the money parts in semibold.
    FENLARK_VALUE(QString, previewText);
    // The preview reads in primary ink; the hint in secondary.
    FENLARK_VALUE(bool, previewHasAmount);
    FENLARK_VALUE(bool, isSubmitting);
    bool operator==(const AccrualEditValues &) const = default;
};

// The set-aside edit panel: the set-aside's name, schedule, expected amount and next due day as
// they opened, edited locally with a live monthly preview. Save checks the form (name, schedule,
// amount, one toast for the first problem) and sends one update; the lane's list follows by
// itself. The update runs to its end under the toaster even when the panel has gone, so its toast
// still shows. Main thread only.
class AccrualEditPanelModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<AccrualEditPanelModel, AccrualEditValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::inbox::AccrualEditValues)
    // [{value, label}] for the select, in the table's order.
    Q_PROPERTY(QVariantList frequencyOptions READ frequencyOptions CONSTANT FINAL)

public:
    static constexpr const char *kUpdate = InboxWrites::kUpdateAccrual;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        shell::SettingsToaster *toaster = nullptr;
        // Today's day for a due day that does not read; none: the system clock.
        Clock now = {};
        household::HouseholdWrites writes = {};
    };

    AccrualEditPanelModel(Dependencies dependencies, AccrualItem accrual, QObject *parent = nullptr);
    ~AccrualEditPanelModel() override;

    const AccrualDraft &draft() const { return m_draft; }
    QVariantList frequencyOptions() const;

    // The fields' edits; a due day that does not read is ignored.
    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setCustomInterval(const QString &interval);
    Q_INVOKABLE void setAmount(const QString &amount);
    Q_INVOKABLE void setNotSureYet(bool notSureYet);
    Q_INVOKABLE void setNextDueDate(const QString &day);

    // A fixed frequency also sets the custom interval to its months, so that "Custom" then
    // starts from the last fixed schedule.
    Q_INVOKABLE void chooseFrequency(const QString &value);
    Q_INVOKABLE void toggleNotSureYet() { setNotSureYet(!m_draft.notSureYet); }
    // The footer's primary action; nothing while a save runs.
    Q_INVOKABLE void save();
    // The footer's Cancel and the header's close: nothing is saved.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    // The host hides the panel.
    void closed();

private:
    template<class T>
    void setField(T AccrualDraft::*field, const T &value);
    void setSubmitting(bool submitting);
    void update();
    void toast(const QString &title, const QString &description, bool destructive);

    QPointer<backend::BackendCalls> m_backend;
    InboxWrites m_writes;
    QPointer<shell::SettingsToaster> m_toaster;
    const AccrualItem m_accrual;
    AccrualDraft m_draft;
    bool m_isSubmitting = false;
};

} // namespace fenlark::inbox
