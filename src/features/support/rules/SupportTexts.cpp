/*
 * Describes the computer and the build in the short texts that reports and the updater show.
 * Kernel releases are reduced to three numbers, and version labels fill in what the build lacks.
 */
#include "features/support/rules/SupportTexts.h"

#include "features/support/rules/BuildSettings.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace fenlark::support {

SystemDescription SystemDescription::ofThisComputer()
{
    return {QStringLiteral("Linux"), threePartVersion(QSysInfo::kernelVersion()), QSysInfo::prettyProductName()};
}

QString threePartVersion(const QString &release)
{
    // Anchored at the start: "6.1.0-13-amd64" captures 6, 1 and 0, and "6.9" leaves the third
    // group empty, giving "6.9.0". Text that doesn't begin with a digit gives "0.0.0".
    static const QRegularExpression leading(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = leading.match(release);
    const auto part = [&match](int index) {
        const QString digits = match.captured(index);
        // Going through a number drops leading zeros, so "05" becomes "5".
        return digits.isEmpty() ? QStringLiteral("0") : QString::number(digits.toULongLong());
    };
    return QStringLiteral("%1.%2.%3").arg(part(1), part(2), part(3));
}

QString issueAppVersionText(const BuildSettings &build)
{
    return QStringLiteral("%1 (%2)").arg(build.shortVersion.value_or(QStringLiteral("?")),
                                         build.buildNumber.value_or(QStringLiteral("?")));
}

QString appVersionLabel(const BuildSettings &build)
{
    // Unlike the report's text, this one never shows "?" for a missing value.
    return QStringLiteral("%1 (%2)").arg(build.shortVersion.value_or(QStringLiteral("1.0")),
                                         build.buildNumber.value_or(QStringLiteral("1")));
}

QString issueDiagnosticsText(const SystemDescription &system, const QString &appVersion, const QStringList &crumbs)
{
    // The names before the colons are not translated. Without crumbs the last line is just
    // "screens: ".
    return QStringList{QStringLiteral("os: ") + system.name + QLatin1Char(' ') + system.version,
                       QStringLiteral("device: ") + system.model, QStringLiteral("appVersion: ") + appVersion,
                       QStringLiteral("screens: ") + crumbs.join(QStringLiteral(" > "))}
        .join(QLatin1Char('\n'));
}

} // namespace fenlark::support
