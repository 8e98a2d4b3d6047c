#pragma once

#include "features/recurring/panels/page/RecurringPanelHost.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::recurring {

class RecurringEditPanelModel;
class RecurringStorePanelServices;

// Makes the edit panel's model (see RecurringPanelHost) over the store's calls.
// The base is named in full: the QML type registration reads it as written.
class RecurringEditPanelHost : public fenlark::recurring::RecurringPanelHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/recurring/panels/page/RecurringEditPanelModel.h")
    Q_PROPERTY(fenlark::recurring::RecurringEditPanelModel *model READ model NOTIFY modelChanged FINAL)

public:
    explicit RecurringEditPanelHost(QObject *parent = nullptr);
    ~RecurringEditPanelHost() override;

    RecurringEditPanelModel *model() const { return m_model; }

private:
    void make(const records::RecurringSeriesItem &series) override;

    // Shared with the model, which holds the services by reference and may outlive the host.
    std::shared_ptr<RecurringStorePanelServices> m_services;
    RecurringEditPanelModel *m_model = nullptr;
};

} // namespace fenlark::recurring
