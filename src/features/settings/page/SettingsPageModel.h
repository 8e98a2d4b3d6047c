#pragma once

#include "features/settings/rules/SettingsCategories.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

class SettingsPageServices;
class SettingsRouter;
class SettingsStore;

// The settings page: which category shows (or which sub-page over it), its header, the wide or
// narrow layout, the deletion banner and the lock while a deletion is scheduled, the links that
// ask for a category, the store's failures as toasts, the appearance stored on the server, and
// the finished exports to save where the person chooses. Main thread only.
class SettingsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsPages.make.")
    Q_MOC_INCLUDE("features/settings/page/SettingsRouter.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::settings::SettingsRouter *router READ router CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster CONSTANT FINAL)
    Q_PROPERTY(QVariantList navGroups READ navGroups CONSTANT FINAL)
    Q_PROPERTY(QVariantList pillItems READ pillItems CONSTANT FINAL)
    Q_PROPERTY(QString navFootnote READ navFootnote CONSTANT FINAL)
    Q_PROPERTY(QString categoryKey READ categoryKey NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString headerDescription READ headerDescription NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool hasSubpage READ hasSubpage NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString backLinkTitle READ backLinkTitle NOTIFY contentChanged FINAL)
    // The category's or the sub-page's view; empty for one not built, which shows a placeholder.
    Q_PROPERTY(QUrl contentUrl READ contentUrl NOTIFY contentChanged FINAL)
    // Changes with the category and the top sub-page: the content is made anew.
    Q_PROPERTY(QString contentIdentity READ contentIdentity NOTIFY contentChanged FINAL)
    // The layout's inputs: the page's scroll area, the window's sidebar and the side panel.
    Q_PROPERTY(qreal pageWidth READ pageWidth WRITE setPageWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal sidebarWidth READ sidebarWidth WRITE setSidebarWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool isSidePanelOpen READ isSidePanelOpen WRITE setSidePanelOpen NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool usesWideLayout READ usesWideLayout NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY deletionChanged FINAL)
    Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY deletionChanged FINAL)
    Q_PROPERTY(bool isUpdatingDeletion READ isUpdatingDeletion NOTIFY deletionChanged FINAL)
    // The object name of a part of the category a link asked to bring into view; empty once
    // the person scrolls or picks another category.
    Q_PROPERTY(QString scrollSection READ scrollSection NOTIFY scrollSectionChanged FINAL)
    // The server's appearance choice ("system", "light", "dark"); empty for none or another text.
    Q_PROPERTY(QString serverThemePreference READ serverThemePreference NOTIFY serverThemePreferenceChanged FINAL)

public:
    // The window's content width from which the page lays out wide.
    static constexpr qreal kWideFrom = 1024;
    static constexpr qreal kSidePanelWidth = 520;

    SettingsPageModel(SettingsPageServices &services, SettingsStore *store, QObject *parent = nullptr);
    ~SettingsPageModel() override;

    SettingsRouter *router() const { return m_router; }
    shell::SettingsToaster *toaster() const { return m_toaster; }
    QVariantList navGroups() const;
    QVariantList pillItems() const;
    QString navFootnote() const;

    SettingsCategory category() const { return m_category; }
    QString categoryKey() const;
    QString headerTitle() const;
    QString headerDescription() const;
    bool hasSubpage() const;
    QString backLinkTitle() const;
    QUrl contentUrl() const;
    QString contentIdentity() const;

    qreal pageWidth() const { return m_pageWidth; }
    void setPageWidth(qreal width);
    qreal sidebarWidth() const { return m_sidebarWidth; }
    void setSidebarWidth(qreal width);
    bool isSidePanelOpen() const { return m_isSidePanelOpen; }
    void setSidePanelOpen(bool open);
    bool usesWideLayout() const;

    std::optional<QDateTime> deletionDate() const;
    bool isLocked() const { return deletionDate().has_value(); }
    QString deletionMessage() const;
    bool isUpdatingDeletion() const;
    QString serverThemePreference() const;
    QString scrollSection() const { return m_scrollSection; }

    // The clock the banner counts days by.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

    // A key of the navigation or the pills; any other key is ignored. The current category again
    // also returns from a sub-page to the category's own view.
    Q_INVOKABLE void selectCategory(const QString &key);
    void selectCategory(SettingsCategory category);
    Q_INVOKABLE void popSubpage();
    // The cancel-deletion confirmation's action; a toast says when it went through.
    Q_INVOKABLE void cancelDeletion();
    // A pending settings link, taken once and cleared.
    void readPendingLink();
    // The person scrolled: the page no longer follows the linked section.
    Q_INVOKABLE void clearScrollSection();
    // The save dialog's answers for the exported file it was opened for.
    Q_INVOKABLE void saveExportTo(const QUrl &destination);
    Q_INVOKABLE void discardExport();
    // The page left the window: its side panel closes.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void contentChanged();
    void layoutChanged();
    void deletionChanged();
    void serverThemePreferenceChanged();
    void scrollToTopRequested();
    void scrollSectionChanged();
    // An export is ready: the page opens its save dialog at `suggestedFile`.
    void saveRequested(const QUrl &suggestedFile);

private:
    void setCategory(SettingsCategory category);
    void setScrollSection(const QString &section);
    void takeStoreError();
    void takeExportedFile();

    SettingsPageServices &m_services;
    QPointer<SettingsStore> m_store;
    SettingsRouter *m_router;
    shell::SettingsToaster *m_toaster;
    SettingsCategory m_category = SettingsCategory::Account;
    qreal m_pageWidth = 1000;
    qreal m_sidebarWidth = 240;
    bool m_isSidePanelOpen = false;
    std::function<QDateTime()> m_now;
    QString m_scrollSection;
    // The exported file waiting for the save dialog's answer.
    std::optional<QUrl> m_exportWaiting;
};

} // namespace fenlark::settings
