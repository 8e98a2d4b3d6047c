#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::settings {

// The settings page's side panel: none, or which one is open. Writing the panel it holds already
// changes nothing. Main thread only.
class SettingsRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int panel READ panel WRITE setPanel NOTIFY panelChanged FINAL)

public:
    enum Panel { NoPanel, ImportCSV, ContactSupport };
    Q_ENUM(Panel)

    explicit SettingsRouter(QObject *parent = nullptr);
    ~SettingsRouter() override;

    int panel() const { return m_panel; }
    void setPanel(int panel);

Q_SIGNALS:
    void panelChanged();

private:
    int m_panel = NoPanel;
};

} // namespace fenlark::settings
