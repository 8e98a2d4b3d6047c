#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace fenlark::support {

struct BuildSettings;

// The system a report and a diagnostic summary name.
struct SystemDescription
{
    QString name;    // "Linux"
    QString version; // the kernel's "6.1.0"
    QString model;   // "Debian GNU/Linux 12 (bookworm)"

    static SystemDescription ofThisComputer();
};

// "6.1.0" from a kernel release such as "6.1.0-13-amd64" or "6.9": major, minor and patch, each
// written, 0 for what is missing.
QString threePartVersion(const QString &release);

// The version every report carries: "0.1.0 (212)", "?" for what the build lacks.
QString issueAppVersionText(const BuildSettings &build);
// The updater's version label: the same with "1.0" and "1" for what the build lacks.
QString appVersionLabel(const BuildSettings &build);

// The four lines a report attaches when asked: system, model, version and the crumbs.
QString issueDiagnosticsText(const SystemDescription &system, const QString &appVersion, const QStringList &crumbs);

} // namespace fenlark::support
