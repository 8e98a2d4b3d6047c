#pragma once

#include "features/recurring/panels/page/RecurringPanelHost.h"

#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring {

class RecurringLinkPanelModel;

// Makes the link panel's model (see RecurringPanelHost) for its source series.
// The base is named in full: the QML type registration reads it as written.
class RecurringLinkPanelHost : public fenlark::recurring::RecurringPanelHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/recurring/link/page/RecurringLinkPanelModel.h")
    Q_PROPERTY(fenlark::recurring::RecurringLinkPanelModel *model READ model NOTIFY modelChanged FINAL)

public:
    explicit RecurringLinkPanelHost(QObject *parent = nullptr);
    ~RecurringLinkPanelHost() override;

    RecurringLinkPanelModel *model() const { return m_model; }

private:
    void make(const records::RecurringSeriesItem &series) override;

    RecurringLinkPanelModel *m_model = nullptr;
};

} // namespace fenlark::recurring
