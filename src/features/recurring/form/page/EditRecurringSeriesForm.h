#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/form/page/RecurringLifecycleActions.h"
#include "features/recurring/form/page/RecurringSeriesHistory.h"
#include "features/recurring/link/page/RecurringLinkSheetModel.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace fenlark::recurring {

class RecurringStore;

// One choice of the form's kind or cadence list.
struct RecurringFormOption
{
    std::string value;
    QString label;
    QString icon;
    bool isChosen = false;

    bool operator==(const RecurringFormOption &) const = default;
};

// A kind or cadence list: value, label, symbol (its icon), isChosen.
class RecurringFormOptions : public listmodel::KeyedList<RecurringFormOption>
{
public:
    explicit RecurringFormOptions(QObject *parent = nullptr);
};

// The side-panel form of the "editRecurringSeries" route: corrects one series (name, kind,
// cadence, expected amount and, for a monthly series, the day), sends only what was edited,
// stops tracking it, merges it into a duplicate through the link sheet and lists the
// transactions linked to it. It closes itself (closeRequested) after a save, a stop, a link or
// a lifecycle change, and on Cancel. Main thread only.
class EditRecurringSeriesForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the series route's panel")
    Q_MOC_INCLUDE("features/recurring/store/RecurringStore.h")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString seriesId READ seriesId CONSTANT FINAL)
    // The assistant's focus label: the trimmed name, or "This item".
    Q_PROPERTY(QString askAboutLabel READ askAboutLabel CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringStore *store READ store CONSTANT FINAL)
    Q_PROPERTY(QString name READ name NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString dayText READ dayText NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString kindIcon READ kindIcon NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString cadenceLabel READ cadenceLabel NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(bool showsDay READ showsDay NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(Field expandedField READ expandedField NOTIFY expandedFieldChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *kindOptions READ kindOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *cadenceOptions READ cadenceOptions CONSTANT FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY busyChanged FINAL)
    // The fields, the lists and the header's controls take input.
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY busyChanged FINAL)
    // A read-only member is offered no save and no stop.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool isDeleteConfirmationPresented READ isDeleteConfirmationPresented NOTIFY deleteConfirmationChanged FINAL)
    Q_PROPERTY(QString deleteConfirmationTitle READ deleteConfirmationTitle CONSTANT FINAL)
    Q_PROPERTY(bool canLink READ canLink NOTIFY linkChanged FINAL)
    Q_PROPERTY(bool isLinkPickerPresented READ isLinkPickerPresented NOTIFY linkChanged FINAL)
    // While the link sheet is shown.
    Q_PROPERTY(fenlark::recurring::RecurringLinkSheetModel *linkSheet READ linkSheet NOTIFY linkChanged FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringSeriesHistory *history READ history CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringLifecycleActions *lifecycle READ lifecycle CONSTANT FINAL)

public:
    enum class Field { None, Kind, Cadence };
    Q_ENUM(Field)

    EditRecurringSeriesForm(RecurringStore &store, records::RecurringSeriesItem series, QObject *parent = nullptr);
    ~EditRecurringSeriesForm() override;

    QString title() const;
    QString seriesId() const;
    QString askAboutLabel() const;
    RecurringStore *store() const { return m_store; }
    const records::RecurringSeriesItem &series() const { return m_series; }
    QString name() const { return m_name; }
    QString amountText() const { return m_amountText; }
    QString dayText() const { return m_dayText; }
    const std::string &kind() const { return m_kind; }
    const std::string &cadence() const { return m_cadence; }
    QString kindLabel() const;
    QString kindIcon() const;
    QString cadenceLabel() const;
    bool showsDay() const;
    Field expandedField() const { return m_expanded; }
    RecurringFormOptions *kindOptions() const { return m_kindOptions; }
    RecurringFormOptions *cadenceOptions() const { return m_cadenceOptions; }
    bool isSaving() const { return m_isSaving; }
    bool isDeleting() const { return m_isDeleting; }
    // A read-only member gets the form to read: nothing in it takes input or sends.
    bool isEditable() const { return !m_isSaving && !m_isDeleting && canEdit(); }
    bool canEdit() const;
    QString errorMessage() const { return m_errorMessage; }
    bool isDeleteConfirmationPresented() const { return m_isDeleteConfirmationPresented; }
    QString deleteConfirmationTitle() const;
    bool canLink() const { return !m_candidates.empty() && !m_isSaving && canEdit(); }
    bool isLinkPickerPresented() const { return m_linkSheet != nullptr; }
    bool didLinkSeries() const { return m_didLinkSeries; }
    RecurringLinkSheetModel *linkSheet() const { return m_linkSheet; }
    RecurringSeriesHistory *history() const { return m_history; }
    RecurringLifecycleActions *lifecycle() const { return m_lifecycle; }
    const std::vector<records::RecurringSeriesItem> &linkCandidates() const { return m_candidates; }

    // The form is shown: its history loads (once per showing).
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setAmountText(const QString &text);
    Q_INVOKABLE void setDayText(const QString &text);
    // Opens a list, or closes it when it is the open one; one list at a time.
    Q_INVOKABLE void toggle(fenlark::recurring::EditRecurringSeriesForm::Field field);
    Q_INVOKABLE void selectKind(const QString &value);
    Q_INVOKABLE void selectCadence(const QString &value);

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    // The menu's "Stop tracking": the confirmation shows.
    Q_INVOKABLE void askToStopTracking();
    // The confirmation closed; its action, if chosen, has run.
    Q_INVOKABLE void deleteConfirmationClosed();
    Q_INVOKABLE void stopTracking();

    Q_INVOKABLE void openLinkPicker();
    // The link sheet went, however it was closed.
    Q_INVOKABLE void linkPickerClosed();

Q_SIGNALS:
    void fieldsChanged();
    void expandedFieldChanged();
    void busyChanged();
    void errorMessageChanged();
    void deleteConfirmationChanged();
    void linkChanged();
    void closeRequested();

private:
    void setErrorMessage(const QString &message);
    void setBusy(bool saving, bool deleting);
    void updateCandidates();
    void updateOptions();

    QPointer<RecurringStore> m_store;
    const records::RecurringSeriesItem m_series;
    QString m_name;
    std::string m_kind;
    std::string m_cadence;
    QString m_amountText;
    QString m_dayText;
    Field m_expanded = Field::None;
    bool m_isSaving = false;
    bool m_isDeleting = false;
    bool m_isDeleteConfirmationPresented = false;
    QString m_errorMessage;
    bool m_didLinkSeries = false;
    std::vector<records::RecurringSeriesItem> m_candidates;
    RecurringLinkSheetModel *m_linkSheet = nullptr;
    RecurringLinkSheetModel *m_closedSheet = nullptr;
    RecurringSeriesHistory *m_history = nullptr;
    RecurringLifecycleActions *m_lifecycle = nullptr;
    RecurringFormOptions *m_kindOptions = nullptr;
    RecurringFormOptions *m_cadenceOptions = nullptr;
};

} // namespace fenlark::recurring
