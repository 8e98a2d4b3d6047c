#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::settings {

// The contents of the settings page's side panels that other features bring. Settings draws the
// panel and knows nothing of what is in it; the feature that owns the content fills it in when it
// registers, so settings never links that feature, and both meet only here. A content view is made
// with the window's `shell`, the household's `stores` and this object as `panels`, and asks for
// its panel to close through `requestClose`. Main thread only.
class SettingsPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings page provides its panels.")
    // The view shown in the "importCSV" panel; empty while no feature brought one.
    Q_PROPERTY(QUrl importPanel READ importPanel NOTIFY importPanelChanged FINAL)
    // The view shown in the "contactSupport" panel; empty while no feature brought one.
    Q_PROPERTY(QUrl contactSupportPanel READ contactSupportPanel NOTIFY contactSupportPanelChanged FINAL)

public:
    explicit SettingsPanels(QObject *parent = nullptr);
    ~SettingsPanels() override;

    QUrl importPanel() const { return m_importPanel; }
    void setImportPanel(const QUrl &component);
    QUrl contactSupportPanel() const { return m_contactSupportPanel; }
    void setContactSupportPanel(const QUrl &component);

    Q_INVOKABLE void requestClose() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void importPanelChanged();
    void contactSupportPanelChanged();
    // A panel's content asks the page to close its panel.
    void closeRequested();

private:
    QUrl m_importPanel;
    QUrl m_contactSupportPanel;
};

} // namespace fenlark::settings
