#pragma once

#include "features/settings/rules/SettingsCategories.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::settings {

// The settings page's in-page navigation, handed to every category and sub-page: the side panel
// (none, or which one is open; writing the one it holds changes nothing), the stack of sub-pages
// over the selected category (bottom first, the last on screen), the opener of the service's
// web pages, and a bank link whose new accounts a link asked to set up. Main thread only.
class SettingsRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int panel READ panel WRITE setPanel NOTIFY panelChanged FINAL)
    // Empty when none is waiting.
    Q_PROPERTY(QString pendingSetupItemId READ pendingSetupItemId NOTIFY pendingSetupItemIdChanged FINAL)

public:
    enum Panel { NoPanel, ImportCSV, ContactSupport };
    Q_ENUM(Panel)
    // The sub-pages as QML names them.
    enum Subpage {
        Intelligence = int(SettingsSubpage::Intelligence),
        IntelligenceTurnOn = int(SettingsSubpage::IntelligenceTurnOn),
        IntelligenceAbout = int(SettingsSubpage::IntelligenceAbout),
    };
    Q_ENUM(Subpage)

    // Opens an address in the browser; false when none could.
    using Opener = std::function<bool(const QUrl &)>;

    explicit SettingsRouter(QObject *parent = nullptr);
    ~SettingsRouter() override;

    int panel() const { return m_panel; }
    void setPanel(int panel);

    const std::vector<SettingsSubpage> &subpages() const { return m_subpages; }
    // The sub-page on screen; none while the category's own view shows.
    std::optional<SettingsSubpage> top() const { return m_subpages.empty() ? std::nullopt : std::optional(m_subpages.back()); }
    // Closes the side panel and any open menu; a sub-page already on top is not stacked again.
    // A number that is no sub-page is ignored.
    Q_INVOKABLE void push(fenlark::settings::SettingsRouter::Subpage subpage);
    // Back to the topmost occurrence of `subpage`; nothing when it is not in the stack or on top.
    Q_INVOKABLE void popTo(fenlark::settings::SettingsRouter::Subpage subpage);
    // The back link's: the top sub-page goes.
    Q_INVOKABLE void pop();
    void clearSubpages();

    // The service's website: an https origin; paths open only there.
    void setWebsite(QUrl origin, Opener opener);
    // "/guide" opens on the website's origin; a whole address only when it is https on that same
    // origin. Anything else opens nothing. When no browser opens it, `noBrowser` says where it is.
    Q_INVOKABLE void openWebPath(const QString &path);
    // The address `openWebPath` would open; empty when it opens nothing.
    QUrl webAddress(const QString &path) const;

    QString pendingSetupItemId() const { return m_pendingSetupItemId; }
    void setPendingSetupItemId(const QString &itemId);
    // The data category takes it when it opens the setup sheet.
    Q_INVOKABLE QString takePendingSetupItemId();

Q_SIGNALS:
    void panelChanged();
    void subpagesChanged();
    void pendingSetupItemIdChanged();
    // Any open dropdown menu should close: the page's content is about to change.
    void menusDismissRequested();
    void noBrowser(const QUrl &address);

private:
    void setSubpages(std::vector<SettingsSubpage> subpages);

    int m_panel = NoPanel;
    std::vector<SettingsSubpage> m_subpages;
    QUrl m_origin;
    Opener m_opener;
    QString m_pendingSetupItemId;
};

} // namespace fenlark::settings
