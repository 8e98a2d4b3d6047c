#pragma once

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// Which side panels are open in the window: the page panels at the top level by their tokens,
// and whether the app-wide panel shows a slot. The shell narrows its sidebar and hides the
// assistant launcher while any is open. Main thread only.
class SidePanelActivity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isGlobalPanelOpen READ isGlobalPanelOpen NOTIFY isGlobalPanelOpenChanged FINAL)
    Q_PROPERTY(int openPanelCount READ openPanelCount NOTIFY openPanelsChanged FINAL)
    Q_PROPERTY(bool isAnyPanelOpen READ isAnyPanelOpen NOTIFY anyPanelOpenChanged FINAL)

public:
    explicit SidePanelActivity(QObject *parent = nullptr);

    bool isGlobalPanelOpen() const { return m_isGlobalPanelOpen; }
    void setGlobalPanelOpen(bool open);
    const QSet<int> &openPanels() const { return m_openPanels; }
    int openPanelCount() const { return static_cast<int>(m_openPanels.size()); }
    bool isAnyPanelOpen() const { return m_isGlobalPanelOpen || !m_openPanels.isEmpty(); }

    // A page panel at the top level, by its token, while it is presented.
    Q_INVOKABLE void registerPanel(int token, bool open);
    Q_INVOKABLE void removePanel(int token) { registerPanel(token, false); }

    // Sent each time the app-wide panel brings a slot forward; open page panels close on it.
    void announceGlobalPanelOpened() { Q_EMIT globalSidePanelOpened(); }

Q_SIGNALS:
    void isGlobalPanelOpenChanged();
    void openPanelsChanged();
    void anyPanelOpenChanged();
    void globalSidePanelOpened();

private:
    void updateAny(bool before);

    QSet<int> m_openPanels;
    bool m_isGlobalPanelOpen = false;
};

} // namespace fenlark::shell
