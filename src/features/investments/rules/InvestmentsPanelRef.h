#pragma once

#include <QString>

namespace fenlark::investments {

// Which side panel the page shows: an account's or a security's, by its key.
struct InvestmentsPanelRef
{
    enum class Kind { None, Account, Security };
    Kind kind = Kind::None;
    QString key;

    static InvestmentsPanelRef account(QString id) { return {Kind::Account, std::move(id)}; }
    static InvestmentsPanelRef security(QString key) { return {Kind::Security, std::move(key)}; }

    bool isOpen() const { return kind != Kind::None; }
    bool isAccount() const { return kind == Kind::Account; }
    bool isSecurity() const { return kind == Kind::Security; }
    // The key when the panel is of `wanted`, else empty.
    QString keyIf(Kind wanted) const { return kind == wanted ? key : QString(); }
    // One text per panel for the slide-over route; never read back.
    QString routeId() const
    {
        switch (kind) {
        case Kind::Account: return QStringLiteral("account:") + key;
        case Kind::Security: return QStringLiteral("security:") + key;
        case Kind::None: break;
        }
        return {};
    }

    bool operator==(const InvestmentsPanelRef &) const = default;
};

} // namespace fenlark::investments
