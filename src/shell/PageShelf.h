#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace fenlark::navigation {
class SectionNavigator;
}

namespace fenlark::shell {

// The pages the window built over one set of page stores, kept by destination while another
// shows, so that going back finds a page as it was left (its scroll, filters and open rows)
// without building it again. Only the shown page is visible. A page reads the link meant for it
// when it is built, so a link that arrives for a hidden page's destination drops that page at
// once (deleted there and then: its own handlers hear nothing more) and the next visit builds
// it with the link; another set of stores drops them all. A page for every section and
// settings is kept, the one left longest going first beyond that: a page made again takes
// 100-550 ms on a large household, while the hidden pages following their stores cost a
// whole-app walk about a tenth more time. Main thread only.
class PageShelf : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::navigation::SectionNavigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged FINAL)

public:
    // The page shown and the ones shown before it: the eleven sections and settings.
    static constexpr int kKept = 12;

    explicit PageShelf(QObject *parent = nullptr);
    ~PageShelf() override;

    navigation::SectionNavigator *navigator() const { return m_navigator; }
    void setNavigator(navigation::SectionNavigator *navigator);

    // Pages kept for `stores`; another set drops the pages kept so far.
    Q_INVOKABLE void useStores(QObject *stores);
    // The page kept for `destination`, or null when none is (or a link waits for it: the page
    // kept is dropped then, and one built now reads the link).
    Q_INVOKABLE QQuickItem *page(const QString &destination);
    // Shows `page` as the destination's, keeping it; every other kept page is hidden.
    Q_INVOKABLE void show(const QString &destination, QQuickItem *page);
    // Keeps `page` hidden as the destination's, as if it had been left just now (a page made for
    // a destination the person has moved on from).
    Q_INVOKABLE void keep(const QString &destination, QQuickItem *page);
    // Hides every kept page, keeping them (while the next page is being made).
    Q_INVOKABLE void hideAll();

    int keptCount() const;

Q_SIGNALS:
    void navigatorChanged();

private:
    void linkArrived();
    void drop(const QString &destination, bool now);
    void dropAll();

    QPointer<navigation::SectionNavigator> m_navigator;
    QMetaObject::Connection m_linkWatch;
    QPointer<QObject> m_stores;
    bool m_hadStores = false;
    QHash<QString, QPointer<QQuickItem>> m_pages;
    QString m_shown;
    // Destinations kept, the one shown last first.
    QStringList m_recent;
};

} // namespace fenlark::shell
