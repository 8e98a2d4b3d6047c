/*
 * Turns the features' status rules into lines on the status board and keeps them current by
 * listening to what the rules read. The constructor collects the rules, connects the signals and
 * does a first pass. After that a store's signal reruns that store's rule, and a facade signal
 * reruns them all. Every result goes through one publishing step, which compares it with the last
 * value held beside its rule.
 */
#include "shell/PageStatusWarmer.h"

#include "navigation/RailStatusBoard.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "shell/SessionPageStores.h"

#include <QMetaMethod>

namespace fenlark::shell {

using navigation::AuthenticatedSection;
using navigation::RailStatus;

PageStatusWarmer::PageStatusWarmer(backend::BackendSession *backend, SessionPageStores &stores,
                                   navigation::RailStatusBoard &board, std::vector<FacadeStatusRule> facadeRules,
                                   QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_stores(stores)
    , m_board(&board)
{
    // Rules without a function are left out here, so the facade pass can call each one unchecked.
    for (FacadeStatusRule &rule : facadeRules)
        if (rule.status)
            m_facadeSources.push_back({std::move(rule), false, std::nullopt});
    // The stores are known only as QObjects, so their signals are found at run time and connected
    // by method index; the slot needs its index too.
    const int refreshSlot = metaObject()->indexOfSlot("refreshSender()");
    for (PageStoreId key : stores.catalog().ids(PageStoreCatalog::Order::Creation)) {
        const PageStoreDescriptor *descriptor = stores.catalog().find(key);
        QObject *store = stores.store(key);
        if (!descriptor || !store || !descriptor->statusSection || !descriptor->status)
            continue;
        m_sources.append(Source{*descriptor->statusSection, key, false, std::nullopt});
        // Any published change of the store may change its line.
        const QMetaObject *meta = store->metaObject();
        // Starts past QObject's own methods, which keeps the parameterless form of destroyed()
        // from running a rule on a dying store.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
                QMetaObject::connect(store, i, this, refreshSlot);
        }
    }
    if (backend) {
        // Store rules take the facade as well, so a change there reruns both kinds, not the
        // facade's alone.
        const auto facadeChanged = [this] { refresh(); };
        connect(backend, &backend::BackendSession::transactionSummaryChanged, this, facadeChanged);
        connect(backend, &backend::BackendSession::categoryBudgetBreakdownChanged, this, facadeChanged);
        connect(backend, &backend::BackendSession::currentMonthChanged, this, facadeChanged);
        connect(backend, &backend::BackendSession::accountsChanged, this, facadeChanged);
        connect(backend, &backend::BackendSession::categoriesChanged, this, facadeChanged);
        connect(backend, &backend::BackendSession::categoryAnnualBillChanged, this, facadeChanged);
        connect(&backend->review(), &backend::ReviewQueueModel::reviewCountsChanged, this, facadeChanged);
    }
    refresh();
}

void PageStatusWarmer::refresh()
{
    evaluateFacade();
    for (Source &source : m_sources)
        evaluate(source);
}

void PageStatusWarmer::refreshSender()
{
    // sender() is set only while a signal is running this slot, so the slot is of no use when
    // called directly.
    QObject *changed = sender();
    for (Source &source : m_sources)
        if (m_stores.store(source.key) == changed)
            evaluate(source);
}

void PageStatusWarmer::evaluate(Source &source)
{
    const PageStoreDescriptor *descriptor = m_stores.catalog().find(source.key);
    QObject *store = m_stores.store(source.key);
    // Without a store the line published last stays as it is.
    if (!descriptor || !store)
        return;
    publish(source.section, descriptor->status(*store, m_backend), source.published, source.last);
}

void PageStatusWarmer::evaluateFacade()
{
    if (!m_backend)
        return;
    for (FacadeSource &source : m_facadeSources)
        publish(source.rule.section, source.rule.status(*m_backend), source.published, source.last);
}

void PageStatusWarmer::publish(AuthenticatedSection section, const std::optional<RailStatus> &value, bool &published,
                                  std::optional<RailStatus> &last)
{
    // The flag tells "nothing written yet" from "written as none", since the last value is empty
    // in both cases. A first result of none therefore still reaches the board, and a second one
    // stops here.
    if (published && last == value)
        return;
    published = true;
    last = value;
    if (m_board)
        m_board->setStatus(value, section);
}

} // namespace fenlark::shell
