#pragma once

#include "backend/records/RecurringSeriesItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace fenlark::recurring {

class RecurringStore;

// The series form's block that pauses, archives or resumes tracking of its series at once,
// without asking: a status line for a paused or archived series, the first button (pause or
// resume) and "Archive" unless archived. A failure shows under the buttons; a change that went
// through is reported by `changed` (the form closes). One change at a time. Main thread only.
class RecurringLifecycleActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the series form")
    // "Tracking paused", "Archived", or empty while the series runs.
    Q_PROPERTY(QString statusLine READ statusLine CONSTANT FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)
    Q_PROPERTY(QString firstTitle READ firstTitle CONSTANT FINAL)
    Q_PROPERTY(bool showsArchive READ showsArchive CONSTANT FINAL)
    // A read-only member is offered no change.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged FINAL)

public:
    RecurringLifecycleActions(RecurringStore &store, records::RecurringSeriesItem series, QObject *parent = nullptr);

    QString statusLine() const;
    QString note() const;
    QString firstTitle() const;
    bool showsArchive() const;
    bool canEdit() const;
    bool isBusy() const { return m_isBusy; }
    QString errorMessage() const { return m_errorMessage; }
    // What the first button sends: "paused" while the series runs, else "active".
    std::string firstLifecycle() const;

    // The first button: pause, or resume.
    Q_INVOKABLE void tapFirst();
    Q_INVOKABLE void archive();

Q_SIGNALS:
    void canEditChanged();
    void busyChanged();
    void errorMessageChanged();
    // A change went through.
    void changed();

private:
    enum class Lifecycle { Active, Paused, Archived };
    Lifecycle lifecycle() const;
    void send(const std::string &lifecycle);
    void setErrorMessage(const QString &message);

    QPointer<RecurringStore> m_store;
    const records::RecurringSeriesItem m_series;
    bool m_isBusy = false;
    QString m_errorMessage;
};

} // namespace fenlark::recurring
