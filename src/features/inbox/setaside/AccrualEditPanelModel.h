#pragma once

#include "features/inbox/records/AccrualItem.h"
#include "features/inbox/setaside/AccrualEditRules.h"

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

// The set-aside edit panel: the set-aside's name, schedule, expected amount and next due day as
// they opened, edited locally with a live monthly preview. Save checks the form (name, schedule,
// amount, one toast for the first problem) and sends one update; the lane's list follows by
// itself. The update runs to its end under the toaster even when the panel has gone, so its toast
// still shows. Main thread only.
class AccrualEditPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inbox page makes the set-aside panel's model.")
    Q_PROPERTY(QString accrualId READ accrualId CONSTANT FINAL)
    // The set-aside's category, or the word "Category" when it has none.
    Q_PROPERTY(QString categoryText READ categoryText CONSTANT FINAL)
    // [{value, label}] for the select, in the table's order.
    Q_PROPERTY(QVariantList frequencyOptions READ frequencyOptions CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString frequency READ frequency NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool isCustom READ isCustom NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString customInterval READ customInterval WRITE setCustomInterval NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool notSureYet READ notSureYet WRITE setNotSureYet NOTIFY draftChanged FINAL)
    // "yyyy-MM-dd".
    Q_PROPERTY(QString nextDueDate READ nextDueDate WRITE setNextDueDate NOTIFY draftChanged FINAL)
    // Rich text of our own texts: the money parts in semibold.
    Q_PROPERTY(QString previewText READ previewText NOTIFY draftChanged FINAL)
    // The preview reads in primary ink; the hint in secondary.
    Q_PROPERTY(bool previewHasAmount READ previewHasAmount NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isSubmittingChanged FINAL)

public:
    static constexpr const char *kUpdate = "accruals:updateAccrual";

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        shell::SettingsToaster *toaster = nullptr;
        // Today's day for a due day that does not read; none: the system clock.
        Clock now = {};
    };

    AccrualEditPanelModel(Dependencies dependencies, AccrualItem accrual, QObject *parent = nullptr);
    ~AccrualEditPanelModel() override;

    QString accrualId() const;
    QString categoryText() const;
    QVariantList frequencyOptions() const;
    const AccrualDraft &draft() const { return m_draft; }
    const QString &name() const { return m_draft.name; }
    void setName(const QString &name);
    const QString &frequency() const { return m_draft.frequency; }
    bool isCustom() const;
    const QString &customInterval() const { return m_draft.customInterval; }
    void setCustomInterval(const QString &interval);
    const QString &amount() const { return m_draft.amount; }
    void setAmount(const QString &amount);
    bool notSureYet() const { return m_draft.notSureYet; }
    void setNotSureYet(bool notSureYet);
    const QString &nextDueDate() const { return m_draft.nextDueDate; }
    void setNextDueDate(const QString &day);
    QString previewText() const;
    bool previewHasAmount() const;
    bool isSubmitting() const { return m_isSubmitting; }

    // A fixed frequency also sets the custom interval to its months, so that "Custom" then
    // starts from the last fixed schedule.
    Q_INVOKABLE void chooseFrequency(const QString &value);
    Q_INVOKABLE void toggleNotSureYet() { setNotSureYet(!m_draft.notSureYet); }
    // The footer's primary action; nothing while a save runs.
    Q_INVOKABLE void save();
    // The footer's Cancel and the header's close: nothing is saved.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void draftChanged();
    void isSubmittingChanged();
    // The host hides the panel.
    void closed();

private:
    template<class T>
    void setField(T AccrualDraft::*field, const T &value);
    void setSubmitting(bool submitting);
    void toast(const QString &title, const QString &description, bool destructive);

    QPointer<backend::BackendCalls> m_backend;
    QPointer<shell::SettingsToaster> m_toaster;
    const AccrualItem m_accrual;
    AccrualDraft m_draft;
    bool m_isSubmitting = false;
};

} // namespace fenlark::inbox
