#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::tips {
class TipStore;
}

namespace fenlark::app {

// The tip layer for views: whether a tip may show, and its dismissal. Registered once as the
// singleton Fenlark.Tips/Tips. `revision` changes with every dismissal so bindings re-read.
class TipCenter : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int revision READ revision NOTIFY tipsChanged FINAL)

public:
    explicit TipCenter(tips::TipStore &store, QObject *parent = nullptr);

    int revision() const { return m_revision; }

    Q_INVOKABLE bool shouldDisplay(const QString &tipId) const;
    Q_INVOKABLE void markShown(const QString &tipId);
    // The dismiss button: the tip does not show again, also after a restart.
    Q_INVOKABLE void dismiss(const QString &tipId);

Q_SIGNALS:
    void tipsChanged();

private:
    tips::TipStore &m_store;
    int m_revision = 0;
};

} // namespace fenlark::app
