/*
 * Holds at most one pending request and signals when it is set or emptied. Text coming from QML is
 * turned into a request by postNamed, which goes through post, so both ways in signal alike.
 */
#include "shell/CommandCenter.h"

#include <array>
#include <utility>

namespace fenlark::shell {

CommandCenter::CommandCenter(QObject *parent)
    : QObject(parent)
{
}

void CommandCenter::post(Request request)
{
    // Always a change, so the shell sees a repeat of the same command.
    m_request = std::move(request);
    Q_EMIT requestChanged();
}

void CommandCenter::clear()
{
    // An empty slot stays silent, so a handler of requestChanged can call clear without setting
    // off an endless round of signals.
    if (!m_request)
        return;
    m_request.reset();
    Q_EMIT requestChanged();
}

bool CommandCenter::postNamed(const QString &name, const QString &section)
{
    using Kind = Request::Kind;
    if (name == QLatin1String("show")) {
        const auto s = navigation::authenticatedSectionFromRawValue(section);
        if (!s)
            return false;
        post(Request::show(*s));
        return true;
    }
    static constexpr std::array<std::pair<const char *, Kind>, 3> kNames{{
        {"showSettings", Kind::ShowSettings},
        {"refresh", Kind::Refresh},
        {"toggleSidebar", Kind::ToggleSidebar},
    }};
    for (const auto &[text, kind] : kNames) {
        if (name == QLatin1String(text)) {
            post(Request::of(kind));
            return true;
        }
    }
    // Any other text becomes a feature command without a check that such a command is registered,
    // so true means posted, not carried out. The match is case-sensitive: "Refresh" ends up here,
    // "refresh" does not.
    if (name.isEmpty())
        return false;
    post(Request::feature(name));
    return true;
}

} // namespace fenlark::shell
