/*
 * Holds the state behind the settings page and derives its header, content and layout from it. The
 * category lives here and the sub-pages over it in the router, whose changes come back as
 * contentChanged. Store signals are passed on to the page, shown as toasts, or start the saving of
 * an export. A finished export waits in m_exportWaiting from takeExportedFile until saveExportTo
 * succeeds or discardExport drops it. Links set the category first and the section to scroll to
 * last, because choosing a category clears the section.
 */
#include "features/settings/page/SettingsPageModel.h"

#include "features/settings/page/SettingsPageServices.h"
#include "features/settings/page/SettingsRouter.h"
#include "features/settings/records/ThemePreference.h"
#include "features/settings/rules/DeletionTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SettingsToaster.h"
#include "ui/controls/FileShareSheetController.h"
#include "ui/controls/SaveDestination.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace fenlark::settings {

namespace {

// Looks the text up under the context "SettingsPageModel". Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, so that the translation tools find them; the two names
// must stay equal.
QString pageText(const char *text)
{
    return QCoreApplication::translate("SettingsPageModel", text);
}

// The parts of a category a link may ask for, by the link's name, and their views' object names.
struct LinkedSection
{
    const char *name;
    SettingsCategory category;
    const char *objectName;
};

// A part of a category becomes linkable by a row here; the object name must match the one its view
// carries.
constexpr LinkedSection kLinkedSections[] = {
    {"banks", SettingsCategory::Data, "settings-banks-section"},
};

// Name and category must both match, so "banks" with any category but Data gives null. The pointer
// leads into the constant table and stays valid.
const LinkedSection *linkedSection(const QString &name, SettingsCategory category)
{
    for (const LinkedSection &section : kLinkedSections)
        if (name == QLatin1String(section.name) && section.category == category)
            return &section;
    return nullptr;
}

} // namespace

SettingsPageModel::SettingsPageModel(SettingsPageServices &services, SettingsStore *store, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_store(store)
    , m_router(new SettingsRouter(this))
    , m_toaster(new shell::SettingsToaster(this))
    , m_now([] { return platform::systemClock()->nowUtc(); })
{
    // The callback uses m_services by reference, so the services must outlive this model.
    m_router->setWebsite(services.websiteOrigin(), [this](const QUrl &address) { return m_services.openExternally(address); });
    // A sub-page pushed or popped replaces the content, so a linked section no longer applies and
    // the view starts at the top.
    connect(m_router, &SettingsRouter::subpagesChanged, this, [this] {
        setScrollSection({});
        Q_EMIT contentChanged();
        Q_EMIT scrollToTopRequested();
    });
    // The model also works without a store: there is then no deletion date, no server theme and no
    // export.
    if (m_store) {
        // The profile carries both the scheduled deletion and the theme, so one change refreshes
        // the two.
        connect(m_store, &SettingsStore::profileChanged, this, [this] {
            Q_EMIT deletionChanged();
            Q_EMIT serverThemePreferenceChanged();
        });
        connect(m_store, &SettingsStore::isUpdatingDeletionChanged, this, &SettingsPageModel::deletionChanged);
        connect(m_store, &SettingsStore::errorMessageChanged, this, &SettingsPageModel::takeStoreError);
        connect(m_store, &SettingsStore::exportedFileChanged, this, &SettingsPageModel::takeExportedFile);
    }
    // Comes last, since it uses the router and its connections. Whatever it changes is in place
    // before the page reads the properties.
    readPendingLink();
}

SettingsPageModel::~SettingsPageModel()
{
    // An export that was never saved is deleted along with the page.
    discardExport();
}

QVariantList SettingsPageModel::navGroups() const
{
    return settingsNavGroups();
}

QVariantList SettingsPageModel::pillItems() const
{
    return settingsPillItems();
}

QString SettingsPageModel::navFootnote() const
{
    return pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Changes save as you make them unless an action says otherwise."));
}

QString SettingsPageModel::categoryKey() const
{
    return QString::fromLatin1(settingsCategoryLine(m_category).key);
}

QString SettingsPageModel::headerTitle() const
{
    if (const auto top = m_router->top())
        return settingsSubpageTitle(settingsSubpageLine(*top));
    return settingsCategoryTitle(m_category);
}

QString SettingsPageModel::headerDescription() const
{
    if (const auto top = m_router->top())
        return settingsSubpageDescription(settingsSubpageLine(*top));
    return settingsCategoryDescription(m_category);
}

bool SettingsPageModel::hasSubpage() const
{
    return !m_router->subpages().empty();
}

QString SettingsPageModel::backLinkTitle() const
{
    // The link names the view one step back: with sub-pages A and B open it is A's title, with A
    // alone the category's.
    const std::vector<SettingsSubpage> &stack = m_router->subpages();
    if (stack.size() >= 2)
        return settingsSubpageTitle(settingsSubpageLine(stack[stack.size() - 2]));
    return settingsCategoryTitle(m_category);
}

QUrl SettingsPageModel::contentUrl() const
{
    if (const auto top = m_router->top())
        return QUrl(QString::fromLatin1(settingsSubpageLine(*top).view));
    return QUrl(QString::fromLatin1(settingsCategoryLine(m_category).view));
}

QString SettingsPageModel::contentIdentity() const
{
    const auto top = m_router->top();
    return top ? categoryKey() + QLatin1Char('/') + QString::fromLatin1(settingsSubpageLine(*top).key) : categoryKey();
}

void SettingsPageModel::setPageWidth(qreal width)
{
    // Widths that differ by rounding alone do not cause another layout pass.
    if (qFuzzyCompare(width, m_pageWidth))
        return;
    m_pageWidth = width;
    Q_EMIT layoutChanged();
}

void SettingsPageModel::setSidebarWidth(qreal width)
{
    if (qFuzzyCompare(width, m_sidebarWidth))
        return;
    m_sidebarWidth = width;
    Q_EMIT layoutChanged();
}

void SettingsPageModel::setSidePanelOpen(bool open)
{
    if (open == m_isSidePanelOpen)
        return;
    m_isSidePanelOpen = open;
    Q_EMIT layoutChanged();
}

// With the starting widths, 240 + 1000 = 1240 is wide. An open side panel adds its 520: 520 + 240
// + 264 = 1024 just reaches the limit, and one less is narrow.
bool SettingsPageModel::usesWideLayout() const
{
    // The whole window's content width: the layout holds still while the sidebar collapses or
    // the side panel opens.
    return (m_isSidePanelOpen ? kSidePanelWidth : 0) + m_sidebarWidth + m_pageWidth >= kWideFrom;
}

// The source of isLocked and deletionMessage: without a store, a profile or a date the page is
// unlocked and the banner text is empty.
std::optional<QDateTime> SettingsPageModel::deletionDate() const
{
    if (!m_store || !m_store->profile())
        return std::nullopt;
    return DeletionTexts::momentOf(m_store->profile()->scheduledDeletionDate);
}

QString SettingsPageModel::deletionMessage() const
{
    const std::optional<QDateTime> date = deletionDate();
    return date ? DeletionTexts::noticeMessage(m_now(), *date) : QString();
}

bool SettingsPageModel::isUpdatingDeletion() const
{
    return m_store && m_store->isUpdatingDeletion();
}

QString SettingsPageModel::serverThemePreference() const
{
    if (!m_store || !m_store->profile() || !m_store->profile()->themePreference)
        return {};
    // The stored text goes to the enum and back, so an unknown value comes out empty and never
    // reaches the page.
    const std::optional<ThemePreference> preference = themePreferenceFromRawValue(QString::fromStdString(m_store->profile()->themePreference->str()));
    return preference ? themePreferenceRawValue(*preference) : QString();
}

void SettingsPageModel::selectCategory(const QString &key)
{
    if (const std::optional<SettingsCategory> category = settingsCategoryOfKey(key))
        selectCategory(*category);
}

// Menus, scroll position and side panel are reset even when the category stays the same; the
// content is rebuilt only if the category changes or a sub-page was open.
void SettingsPageModel::selectCategory(SettingsCategory category)
{
    Q_EMIT m_router->menusDismissRequested();
    setScrollSection({});
    Q_EMIT scrollToTopRequested();
    m_router->setPanel(SettingsRouter::NoPanel);
    if (category == m_category && !hasSubpage())
        return;
    // Without the blocker, clearing the sub-pages would run the subpagesChanged handler while
    // m_category is still the old one, and the page would load that category's view for a moment.
    // setCategory then announces the change once.
    const QSignalBlocker quiet(m_router);
    m_router->clearSubpages();
    setCategory(category);
}

void SettingsPageModel::setCategory(SettingsCategory category)
{
    m_category = category;
    Q_EMIT contentChanged();
}

void SettingsPageModel::setScrollSection(const QString &section)
{
    if (section == m_scrollSection)
        return;
    m_scrollSection = section;
    Q_EMIT scrollSectionChanged();
}

void SettingsPageModel::clearScrollSection()
{
    setScrollSection({});
}

void SettingsPageModel::popSubpage()
{
    // Header and content follow through the router's subpagesChanged, connected in the
    // constructor.
    m_router->pop();
}

void SettingsPageModel::cancelDeletion()
{
    if (!m_store)
        return;
    // The answer may come after the page is gone; the guarded pointer is null by then and the
    // toast is skipped.
    QPointer<SettingsPageModel> self(this);
    m_store->cancelAccountDeletion([self](bool cancelled) {
        // A failure reaches the person through the store's message.
        if (self && cancelled)
            self->m_toaster->show(pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Deletion Cancelled")),
                                  pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Your account will remain active.")), false);
    });
}

void SettingsPageModel::readPendingLink()
{
    const std::optional<navigation::PendingLink> link = m_services.pendingSettingsLink();
    if (!link)
        return;
    // Cleared before it is acted on, so the same link is not followed a second time.
    m_services.clearPendingSettingsLink();
    const QString place = link->values.value(QStringLiteral("place")).toString();
    const QString anchor = link->values.value(QStringLiteral("anchor")).toString();
    QString section = link->values.value(QStringLiteral("section")).toString();
    if (place == QLatin1String("team")) {
        selectCategory(SettingsCategory::Household);
    } else if (place == QLatin1String("manageBanks")) {
        // The bank list is in the data category, which opens the setup sheet of the link named.
        selectCategory(SettingsCategory::Data);
        // Replaces any section the link named, since this place always means the bank list.
        section = QStringLiteral("banks");
        const QString itemId = link->values.value(QStringLiteral("setupItemId")).toString();
        if (!itemId.isEmpty())
            m_router->setPendingSetupItemId(itemId);
    }
    // The anchor is applied after the place and wins over it. A key that is not known leaves the
    // category as it is.
    if (!anchor.isEmpty())
        selectCategory(anchor);
    // Only a part of the category the link ended on: a section of another is ignored.
    if (const LinkedSection *linked = linkedSection(section, m_category))
        setScrollSection(QString::fromLatin1(linked->objectName));
}

void SettingsPageModel::takeStoreError()
{
    if (!m_store || !m_store->errorMessage())
        return;
    // The text is read before the message is cleared below. If clearing signals a change, this
    // method finds no message and stops at its first check.
    const QString message = m_store->errorText();
    m_toaster->show(pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Something went wrong")), message, true);
    m_store->clearErrorMessage();
}

void SettingsPageModel::takeExportedFile()
{
    if (!m_store)
        return;
    std::optional<SettingsExportedFile> file = m_store->takeExportedFile();
    if (!file)
        return;
    // A newer export replaces one still waiting, whose file is deleted first so that it is not
    // left behind.
    discardExport();
    m_exportWaiting = file->url;
    Q_EMIT saveRequested(ui::SaveDestination::suggestedFile(file->url.fileName()));
}

void SettingsPageModel::saveExportTo(const QUrl &destination)
{
    if (!m_exportWaiting)
        return;
    // Copies, not references: discardExport below resets m_exportWaiting while the name is still
    // needed.
    const QUrl file = *m_exportWaiting;
    const QString name = file.fileName();
    const std::optional<QString> path = ui::SaveDestination::pathOf(destination, name, ui::SaveDestination::suggestedFolder());
    // The copy replaces what is there only once it is whole: a failure leaves the old file.
    const bool saved = path && !ui::FileShareSheetController::copyFile(file.toLocalFile(), *path);
    // A destination that gives no path fails like a failed copy. The export stays waiting in both
    // cases, so it can be saved again elsewhere.
    if (!saved) {
        m_toaster->show(pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Export Failed")),
                        pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Failed to export your data. Please try again.")), true);
        return;
    }
    discardExport();
    // The suffix picks the wording, whatever its case: "backup.JSON" is announced as a JSON
    // backup, any other suffix as a CSV file.
    const bool json = QFileInfo(name).suffix().toLower() == QLatin1String("json");
    m_toaster->show(pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Data Exported")),
                    json ? pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Your backup has been saved as a JSON file."))
                         : pageText(QT_TRANSLATE_NOOP("SettingsPageModel", "Your data has been downloaded as a CSV file.")),
                    false);
}

// Does nothing when no export waits, so it may be called repeatedly. A URL that is not a local
// file is forgotten without deleting anything.
void SettingsPageModel::discardExport()
{
    // The private copy goes once saved or given up: nothing of the household's data stays behind.
    if (m_exportWaiting && m_exportWaiting->isLocalFile())
        QFile::remove(m_exportWaiting->toLocalFile());
    m_exportWaiting.reset();
}

void SettingsPageModel::leave()
{
    m_router->setPanel(SettingsRouter::NoPanel);
}

} // namespace fenlark::settings
