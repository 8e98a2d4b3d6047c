#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::settings {

// The settings page's side panel (none, or which one is open) and its stack of sub-pages over the
// category ("intelligence", "intelligenceTurnOn", "intelligenceAbout"). Writing the panel it
// holds already changes nothing. Main thread only.
class SettingsRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int panel READ panel WRITE setPanel NOTIFY panelChanged FINAL)
    // The sub-page on top; empty while a category shows.
    Q_PROPERTY(QString top READ top NOTIFY subpagesChanged FINAL)
    Q_PROPERTY(QStringList subpages READ subpages NOTIFY subpagesChanged FINAL)

public:
    enum Panel { NoPanel, ImportCSV, ContactSupport };
    Q_ENUM(Panel)

    explicit SettingsRouter(QObject *parent = nullptr);
    ~SettingsRouter() override;

    int panel() const { return m_panel; }
    void setPanel(int panel);
    QString top() const { return m_subpages.isEmpty() ? QString() : m_subpages.last(); }
    QStringList subpages() const { return m_subpages; }

    static bool isSubpage(const QString &key);
    // Closes the side panel and pushes an unknown key nowhere, nor the one on top again.
    Q_INVOKABLE void push(const QString &key);
    Q_INVOKABLE void pop();
    // Removes what lies above the last `key`; nothing when it is not in the stack.
    Q_INVOKABLE void popTo(const QString &key);

Q_SIGNALS:
    void panelChanged();
    void subpagesChanged();

private:
    int m_panel = NoPanel;
    QStringList m_subpages;
};

} // namespace fenlark::settings
