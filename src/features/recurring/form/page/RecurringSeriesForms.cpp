/*
 * Carries a series from the place that opens its form to the form itself, by way of a slide-over
 * route. The route function packs the store, the series id and the whole record; form later
 * unpacks the store and record from the presenter's current route. Registration ties the two
 * together by giving the maker the kind id that its routes are stamped with.
 */
#include "features/recurring/form/page/RecurringSeriesForms.h"

#include "backend/records/QtText.h"
#include "features/assistant/exports/Assistant.h"
#include "features/recurring/form/page/EditRecurringSeriesForm.h"
#include "features/recurring/store/RecurringStore.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenlark::recurring {

RecurringSeriesForms::RecurringSeriesForms(QObject *parent)
    : QObject(parent)
{
}

shell::SlideOverRoute RecurringSeriesForms::route(RecurringStore &store, const records::RecurringSeriesItem &series) const
{
    return shell::SlideOverRoute::withStore(m_kind, &store, records::qstr(series.id), QVariant::fromValue(series));
}

EditRecurringSeriesForm *RecurringSeriesForms::form(shell::SlideOverPresenter *presenter) const
{
    // Without a presenter or a current route there is nothing to unpack, and the caller gets null.
    if (!presenter || !presenter->route())
        return nullptr;
    const auto &route = *presenter->route();
    // The cast gives null both for an empty pointer and for a store of another type. Together with
    // the record check below, this keeps a route of another kind from producing a form.
    auto *store = qobject_cast<RecurringStore *>(route.store.data());
    if (!store || !route.record.canConvert<records::RecurringSeriesItem>())
        return nullptr;
    // Each call makes a new form without a parent, so a caller should keep the result instead of
    // calling again.
    auto *form = new EditRecurringSeriesForm(*store, route.record.value<records::RecurringSeriesItem>());
    // The engine's, not the view's child: the engine lets it go once nothing reads it.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

shell::RouteKindId registerRecurringSeriesForms(shell::FeatureRegistry &registry)
{
    auto &forms = registry.own(std::make_unique<RecurringSeriesForms>());
    const shell::RouteKindId kind =
        registry.addRouteKind({.name = QStringLiteral("editRecurringSeries"),
                               .idPrefix = QStringLiteral("recurringSeries:"),
                               .identity = shell::RouteIdentity::Record,
                               .title = QCoreApplication::translate("SlideOverRoute", "Edit Recurring"),
                               .panelWidth = 520,
                               .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Recurring/EditRecurringSeriesPanel.qml")),
                               .panelServices = {shell::takes<RecurringSeriesForms>(QStringLiteral("recurringForms")),
                                                 shell::takes<assistant::Assistant>(QStringLiteral("assistant"))}});
    // The id exists only after addRouteKind returns. It has to be set before route is used, as
    // routes are built from m_kind.
    forms.setKind(kind);
    registry.provide<RecurringSeriesForms>(forms);
    return kind;
}

} // namespace fenlark::recurring
