#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::support {

// The settings page's sections support brings, by address, so the page loads them without
// linking support. The updates section is made with `updates` (SoftwareUpdates); the diagnostics
// section with `diagnostics` (DiagnosticSummaries) and `toaster` (the page's SettingsToaster).
class SupportViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Support provides its views.")
    Q_PROPERTY(QUrl updatesSection READ updatesSection CONSTANT FINAL)
    Q_PROPERTY(QUrl diagnosticsSection READ diagnosticsSection CONSTANT FINAL)

public:
    SupportViews(QUrl updatesSection, QUrl diagnosticsSection, QObject *parent = nullptr);
    ~SupportViews() override;

    QUrl updatesSection() const { return m_updatesSection; }
    QUrl diagnosticsSection() const { return m_diagnosticsSection; }

private:
    QUrl m_updatesSection;
    QUrl m_diagnosticsSection;
};

} // namespace fenlark::support
