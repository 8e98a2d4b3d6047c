/*
 * Registers the category panel's route kind with the shell and builds one model for each panel
 * that QML opens. Registration makes a single CategoryDetailPanels, which the registry owns, and
 * hands it the household and transaction services through callbacks as they are provided. When QML
 * later calls categoryDetailModel, the services held at that moment go into the new model together
 * with the category read from the presenter's route.
 */
#include "features/categories/detail/page/CategoryDetailPanels.h"

#include "backend/facade/BackendSession.h"
#include "features/assistant/exports/Assistant.h"
#include "features/categories/detail/page/CategoryDetailModel.h"
#include "features/categories/detail/page/CategoryDetailWiring.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/OpenQuestions.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenlark::categories::detail {

CategoryDetailPanels::CategoryDetailPanels(backend::BackendSession *facade, std::shared_ptr<const platform::Clock> clock,
                                           QObject *parent)
    : QObject(parent)
    , m_facade(facade)
    , m_clock(std::move(clock))
{
}

CategoryDetailModel *CategoryDetailPanels::categoryDetailModel(shell::SlideOverPresenter *presenter) const
{
    // A missing presenter, an empty route or a record of another type gives QML a null model. The
    // order matters, as each test guards the dereference in the next.
    if (!presenter || !presenter->route() || !presenter->route()->record.canConvert<records::BudgetCategory>())
        return nullptr;
    // The null parent is needed for the ownership set below: the QML engine does not collect an
    // object that still has a QObject parent. A service not yet set goes in as null, and setting
    // it later does not reach a model already made.
    auto *model = makeCategoryDetailModel(m_facade, m_questions, m_access, m_transactionPanels, m_clock,
                                          presenter->route()->record.value<records::BudgetCategory>(), nullptr);
    // The engine's, not the view's child: a view's children go in the order they came, the model
    // before the views that read it; the engine lets it go once nothing reads it.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

shell::RouteKindId registerCategoryDetail(shell::FeatureRegistry &registry)
{
    // The registry keeps the object, so the callbacks below may hold its plain address after this
    // function returns.
    auto &panels = registry.own(std::make_unique<CategoryDetailPanels>(registry.services().backend, registry.services().clock));
    registry.whenProvided<household::HouseholdAccess>([panels = &panels](household::HouseholdAccess &access) { panels->setAccess(&access); });
    registry.whenProvided<household::questions::OpenQuestions>(
        [panels = &panels](household::questions::OpenQuestions &questions) { panels->setQuestions(&questions); });
    registry.whenProvided<transactionforms::TransactionPanels>(
        [panels = &panels](transactionforms::TransactionPanels &transactionPanels) { panels->setTransactionPanels(&transactionPanels); });
    // The title is translated once, at registration, and the resulting text is stored with the
    // kind.
    const shell::RouteKindId kind = registry.addRouteKind({.name = QStringLiteral("categoryDetail"),
                                                           .idPrefix = QStringLiteral("categoryDetail:"),
                                                           .identity = shell::RouteIdentity::Record,
                                                           .title = QCoreApplication::translate("SlideOverRoute", "Category"),
                                                           .panelWidth = 550,
                                                           .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Categories/CategoryDetailPanel.qml")),
                                                           .panelServices = {shell::takes<CategoryDetailPanels>(QStringLiteral("categoryPanels")),
                                                                             shell::takes<assistant::Assistant>(QStringLiteral("assistant"))}});
    // Offers the same object that the callbacks fill, so a panel taking "categoryPanels" reaches
    // the services set on it.
    registry.provide<CategoryDetailPanels>(panels);
    return kind;
}

} // namespace fenlark::categories::detail
