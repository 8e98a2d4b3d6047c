#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "shell/RouteKind.h"
#include "shell/SlideOverRoute.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class FeatureRegistry;
class SlideOverPresenter;
}

namespace fenlark::recurring {

class EditRecurringSeriesForm;
class RecurringStore;

// The window's maker of series forms: the form over the recurring store and the series an
// "editRecurringSeries" route carries, and the routes themselves.
class RecurringSeriesForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The recurring feature makes the series forms.")
    Q_MOC_INCLUDE("features/recurring/form/page/EditRecurringSeriesForm.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    explicit RecurringSeriesForms(QObject *parent = nullptr);

    void setKind(shell::RouteKindId kind) { m_kind = kind; }
    shell::RouteKindId kind() const { return m_kind; }

    // The route that opens the form on the series, over the household's recurring store; its
    // identity is "recurringSeries:" and the series' id.
    shell::SlideOverRoute route(RecurringStore &store, const records::RecurringSeriesItem &series) const;

    // The caller's engine owns the form; none when the route carries no store or no series.
    Q_INVOKABLE fenlark::recurring::EditRecurringSeriesForm *form(fenlark::shell::SlideOverPresenter *presenter) const;

private:
    shell::RouteKindId m_kind;
};

// The series form's route kind ("editRecurringSeries", on the series' record) and its maker.
shell::RouteKindId registerRecurringSeriesForms(shell::FeatureRegistry &registry);

} // namespace fenlark::recurring
