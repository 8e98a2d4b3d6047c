#pragma once

#include "ui/page/SectionObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::support {

class SoftwareUpdates;

struct UpdatesSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, versionTitle); // "Fenlark 0.1.0 (1)"
    FENLARK_VALUE(QString, statusText);
    FENLARK_VALUE(bool, canCheckNow);
    FENLARK_VALUE(bool, checksOn);
    FENLARK_VALUE(bool, checksEnabled);
    FENLARK_VALUE(bool, downloadsOn);
    FENLARK_VALUE(bool, downloadsEnabled);
    FENLARK_VALUE(QString, downloadsDescription);
    bool operator==(const UpdatesSectionValues &) const = default;
};

// The settings section of the in-app updater: the version row with its last-check status and
// "Check now", and the two switches, each enabled only where the updater can act on it. The view
// makes it, so it is a QML element; its values are a section's all the same.
class UpdatesSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<UpdatesSectionModel, UpdatesSectionValues>
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/settings/exports/SoftwareUpdates.h")
    Q_PROPERTY(fenlark::support::SoftwareUpdates *updates READ updates WRITE setUpdates NOTIFY updatesChanged FINAL)
    Q_PROPERTY(fenlark::support::UpdatesSectionValues values READ values NOTIFY changed FINAL)

public:
    explicit UpdatesSectionModel(QObject *parent = nullptr);
    ~UpdatesSectionModel() override;

    SoftwareUpdates *updates() const { return m_updates; }
    void setUpdates(SoftwareUpdates *updates);

    // Each time the section shows: the dates may have changed while it was hidden.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void setChecks(bool on);
    Q_INVOKABLE void setDownloads(bool on);

Q_SIGNALS:
    void updatesChanged();

private:
    void refresh();

    QPointer<SoftwareUpdates> m_updates;
};

} // namespace fenlark::support
