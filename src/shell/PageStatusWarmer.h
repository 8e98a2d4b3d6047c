#pragma once

#include "shell/PageStoreCatalog.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace fenlark::navigation {
class RailStatusBoard;
}

namespace fenlark::shell {

class SessionPageStores;

// Keeps the sidebar's status lines current for every section, also for pages never opened: from
// the rules the features registered, with their page stores or of the facade's data alone,
// re-evaluated whenever their store or the facade's data changes. A line is written only when it
// differs from the last one. Main thread only.
class PageStatusWarmer : public QObject
{
    Q_OBJECT

public:
    PageStatusWarmer(backend::BackendSession *backend, SessionPageStores &stores, navigation::RailStatusBoard &board,
                     std::vector<FacadeStatusRule> facadeRules, QObject *parent = nullptr);

    // Runs every rule now and publishes what changed.
    void refresh();

private Q_SLOTS:
    void refreshSender();

private:
    struct Source
    {
        navigation::AuthenticatedSection section;
        PageStoreId key;
        bool published = false;
        std::optional<navigation::RailStatus> last;
    };

    void evaluate(Source &source);
    void evaluateFacade();
    void publish(navigation::AuthenticatedSection section, const std::optional<navigation::RailStatus> &status,
                 bool &published, std::optional<navigation::RailStatus> &last);

    QPointer<backend::BackendSession> m_backend;
    SessionPageStores &m_stores;
    QPointer<navigation::RailStatusBoard> m_board;
    QList<Source> m_sources;
    struct FacadeSource
    {
        FacadeStatusRule rule;
        bool published = false;
        std::optional<navigation::RailStatus> last;
    };
    std::vector<FacadeSource> m_facadeSources;
};

} // namespace fenlark::shell
