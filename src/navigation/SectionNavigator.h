#pragma once

#include "navigation/AuthenticatedSection.h"
#include "navigation/LinkPath.h"
#include "navigation/PendingLink.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::navigation {

// Pending navigation requests of one signed-in window. `open` turns an in-app link path into
// one pending link and the section it shows; the window shell selects the destination and the
// page there reads the link and resets it. Nothing here changes the screen or any data by
// itself: a link from outside (a notification, the assistant) can only ask to show something,
// and a prompt it carries is for the person to send, never sent on its own. Main thread only.
class SectionNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell creates the navigator.")
    // Raw section values for QML; "" when nothing is pending.
    Q_PROPERTY(QString pendingSection READ pendingSectionRaw WRITE setPendingSectionRaw NOTIFY pendingSectionChanged FINAL)
    // The pending link's destination and values for QML pages; "" and empty when none.
    Q_PROPERTY(QString pendingLinkDestination READ pendingLinkDestination NOTIFY pendingLinkChanged FINAL)
    Q_PROPERTY(QVariantMap pendingLinkValues READ pendingLinkValues NOTIFY pendingLinkChanged FINAL)

public:
    // Reads a link its prefix matched; none passes it on to the next route.
    using Route = std::function<std::optional<PendingLink>(const LinkPath &link)>;

    explicit SectionNavigator(QObject *parent = nullptr);

    // A route for links starting with `prefix`. Added routes are tried in the order they were
    // added, before each section's own prefixes, so a feature can take some links of a section.
    void addRoute(QString prefix, Route route);

    // The router. A path starts with "/" and may carry "?" query items and a "#" fragment;
    // paths no route takes change nothing and leave a log line. Never fails.
    Q_INVOKABLE void open(const QString &path);

    std::optional<AuthenticatedSection> pendingSection() const { return m_pendingSection; }
    void setPendingSection(std::optional<AuthenticatedSection> section);
    QString pendingSectionRaw() const;
    void setPendingSectionRaw(const QString &raw);


    // Set before its section, so a page built for the section finds it.
    const std::optional<PendingLink> &pendingLink() const { return m_pendingLink; }
    void setPendingLink(std::optional<PendingLink> link);
    QString pendingLinkDestination() const { return m_pendingLink ? m_pendingLink->destination : QString(); }
    QVariantMap pendingLinkValues() const { return m_pendingLink ? m_pendingLink->values : QVariantMap(); }
    Q_INVOKABLE void clearPendingLink() { setPendingLink(std::nullopt); }

Q_SIGNALS:
    void pendingSectionChanged();
    void pendingLinkChanged();

private:
    std::optional<PendingLink> route(const LinkPath &link) const;

    std::vector<std::pair<QString, Route>> m_routes;
    std::optional<AuthenticatedSection> m_pendingSection;
    std::optional<PendingLink> m_pendingLink;
};

} // namespace fenlark::navigation
