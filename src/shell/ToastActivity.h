#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// Which toast views show a toast right now, by their tokens, so that the window can keep the
// assistant launcher out of a toast's way. The composition root makes the one shared record
// and hands it to every shell of the run. Main thread only.
class ToastActivity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the shared toast record.")
    Q_PROPERTY(bool isShowingAny READ isShowingAny NOTIFY showingChanged FINAL)
    Q_PROPERTY(int showingCount READ showingCount NOTIFY showingChanged FINAL)

public:
    explicit ToastActivity(QObject *parent = nullptr);

    const QSet<QUuid> &showing() const { return m_showing; }
    bool isShowingAny() const { return !m_showing.isEmpty(); }
    int showingCount() const { return static_cast<int>(m_showing.size()); }

    // Adds the token (on) or removes it (off); removing a token that is not there notifies no one.
    Q_INVOKABLE void setShowing(const QUuid &token, bool on);
    // A fresh token for a toast view.
    Q_INVOKABLE QUuid makeToken() const { return QUuid::createUuid(); }

Q_SIGNALS:
    void showingChanged();

private:
    QSet<QUuid> m_showing;
};

} // namespace fenlark::shell
