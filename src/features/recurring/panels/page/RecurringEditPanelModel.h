#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/Cancellable.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::recurring {

class RecurringEditPanelServices;

// One choice of the kind or cadence list; its value is its key.
struct RecurringPanelOptionRow
{
    QString key;
    QString label;
    QString lucide;
    bool isSelected = false;

    bool operator==(const RecurringPanelOptionRow &) const = default;
};

// One lifecycle button; its key is the value it sends.
struct RecurringLifecycleRow
{
    QString key;
    QString title;

    bool operator==(const RecurringLifecycleRow &) const = default;
};

// One linked transaction; keyed by its id.
struct RecurringPanelHistoryRow
{
    QString key;
    QString title;
    QString subtitle;
    QString amountText;
    bool isPositive = false;
    QString icon;
    std::optional<QColor> dotColor;
    bool showsDivider = false;

    bool operator==(const RecurringPanelHistoryRow &) const = default;
};

// The page's edit panel of one series, as it opened: local copies of its name, kind, cadence,
// amount and day, the pattern's choice lists, the linked transactions and the lifecycle buttons.
// Saving sends only what changed (the shared series save) and closes; a lifecycle button sends
// at once and closes. One busy flag covers both. Refusals and outcomes go to the page's toaster;
// a write runs to its end even when the panel has gone, so its toast still shows. Main thread.
class RecurringEditPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The recurring page's edit panel makes its model.")
    Q_PROPERTY(QString seriesId READ seriesId CONSTANT FINAL)
    // A read-only member's panel shows the series and its history and offers no save or
    // lifecycle change; taken when the panel opens.
    Q_PROPERTY(bool canEdit READ canEdit CONSTANT FINAL)
    Q_PROPERTY(QString askAboutLabel READ askAboutLabel CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString kind READ kind NOTIFY patternChanged FINAL)
    Q_PROPERTY(QString cadence READ cadence NOTIFY patternChanged FINAL)
    Q_PROPERTY(QString kindIcon READ kindIcon NOTIFY patternChanged FINAL)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY patternChanged FINAL)
    Q_PROPERTY(QString cadenceLabel READ cadenceLabel NOTIFY patternChanged FINAL)
    // Only a monthly series has a day of the month.
    Q_PROPERTY(bool showsDayEditor READ showsDayEditor NOTIFY patternChanged FINAL)
    Q_PROPERTY(Field expanded READ expanded NOTIFY expandedChanged FINAL)
    // Roles: value (identity), label, lucide, isSelected.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *kindOptions READ kindOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *cadenceOptions READ cadenceOptions CONSTANT FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString amountDisplayText READ amountDisplayText NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString dayText READ dayText WRITE setDayText NOTIFY dayChanged FINAL)
    Q_PROPERTY(QString dayDisplayText READ dayDisplayText NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged FINAL)
    // Roles: lifecycle (identity, the value sent), title.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *lifecycleButtons READ lifecycleButtons CONSTANT FINAL)
    Q_PROPERTY(HistoryState historyState READ historyState NOTIFY historyChanged FINAL)
    // "3 linked" once loaded; empty before.
    Q_PROPERTY(QString historyCountText READ historyCountText NOTIFY historyChanged FINAL)
    // Roles: id (identity), title, subtitle, amountText, isPositive, icon, hasDotColor, dotColor, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *history READ history CONSTANT FINAL)

public:
    enum class Field { None, Kind, Cadence };
    Q_ENUM(Field)
    enum class HistoryState { Loading, Empty, Loaded };
    Q_ENUM(HistoryState)

    RecurringEditPanelModel(RecurringEditPanelServices &services, shell::SettingsToaster *toaster, records::RecurringSeriesItem series,
                            QObject *parent = nullptr);
    ~RecurringEditPanelModel() override;

    QString seriesId() const;
    bool canEdit() const { return m_canEdit; }
    QString askAboutLabel() const;
    const QString &name() const { return m_name; }
    // Cut to the name's longest length as it changes.
    void setName(const QString &name);
    const QString &kind() const { return m_kind; }
    const QString &cadence() const { return m_cadence; }
    QString kindIcon() const;
    QString kindLabel() const;
    QString cadenceLabel() const;
    bool showsDayEditor() const;
    Field expanded() const { return m_expanded; }
    listmodel::KeyedListModel *kindOptions() const { return m_kindOptions; }
    listmodel::KeyedListModel *cadenceOptions() const { return m_cadenceOptions; }
    const QString &amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    QString amountDisplayText() const;
    const QString &dayText() const { return m_dayText; }
    void setDayText(const QString &text);
    QString dayDisplayText() const;
    bool isSaving() const { return m_isSaving; }
    listmodel::KeyedListModel *lifecycleButtons() const { return m_lifecycleButtons; }
    HistoryState historyState() const { return m_historyState; }
    QString historyCountText() const;
    listmodel::KeyedListModel *history() const { return m_history; }

    // Opens the field's choice list, or closes it when it is the open one.
    Q_INVOKABLE void toggle(fenlark::recurring::RecurringEditPanelModel::Field field);
    // Takes the choice and closes the list.
    Q_INVOKABLE void choose(fenlark::recurring::RecurringEditPanelModel::Field field, const QString &value);
    // The amount editor's commit: two decimals when the text reads as an amount.
    Q_INVOKABLE void commitAmount();
    // The footer's primary action: a refusal toasts; no change closes; else the update is sent.
    Q_INVOKABLE void save();
    // A lifecycle button: "active", "paused" or "archived".
    Q_INVOKABLE void setLifecycle(const QString &lifecycle);
    // The footer's Cancel: closes without saving.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void nameChanged();
    void patternChanged();
    void expandedChanged();
    void amountChanged();
    void dayChanged();
    void isSavingChanged();
    void historyChanged();
    // The panel asks its page to close it.
    void closeRequested();

private:
    void loadHistory();
    void setExpanded(Field field);
    void setSaving(bool saving);
    void refreshOptions();
    void toast(const QString &title, const QString &description, bool destructive);

    RecurringEditPanelServices &m_services;
    QPointer<shell::SettingsToaster> m_toaster;
    const records::RecurringSeriesItem m_series;
    const bool m_canEdit = true;
    QString m_name;
    QString m_kind;
    QString m_cadence;
    QString m_amountText;
    QString m_dayText;
    Field m_expanded = Field::None;
    bool m_isSaving = false;
    HistoryState m_historyState = HistoryState::Loading;
    listmodel::KeyedList<RecurringPanelOptionRow> *m_kindOptions;
    listmodel::KeyedList<RecurringPanelOptionRow> *m_cadenceOptions;
    listmodel::KeyedList<RecurringLifecycleRow> *m_lifecycleButtons;
    listmodel::KeyedList<RecurringPanelHistoryRow> *m_history;
    rx::Cancellable m_historyLoad;
};

} // namespace fenlark::recurring
