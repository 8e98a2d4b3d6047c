#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// A screen the shown page puts in place of its own within the same section:
// the header takes its title and offers a way back under the page's label. The window shell
// closes it whenever the selection changes. Main thread only.
class PageSubScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell owns its page's sub-screen.")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY changed FINAL)

public:
    explicit PageSubScreen(QObject *parent = nullptr);

    bool isOpen() const { return m_isOpen; }
    QString title() const { return m_title; }
    QString backLabel() const { return m_backLabel; }

    void open(QString title, QString backLabel);
    // Back to the page's own screen; nothing while none is open.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    bool m_isOpen = false;
    QString m_title;
    QString m_backLabel;
};

} // namespace fenlark::shell
