#pragma once

#include "navigation/AuthenticatedSection.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {

// The slot between the menu commands and the window shell: a command only posts a request, the
// shell carries it out and empties the slot, so the same command chosen twice acts twice. A
// request posted while no shell is shown stays until replaced; the shell acts on changes only.
// Main thread only.
class CommandCenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasRequest READ hasRequest NOTIFY requestChanged FINAL)

public:
    struct Request
    {
        enum class Kind { Show, ShowSettings, NewTransaction, NewAccount, NewCategory, NewSavingsGoal, Refresh, ToggleSidebar };
        Kind kind = Kind::Refresh;
        std::optional<navigation::AuthenticatedSection> section; // Show only

        static Request show(navigation::AuthenticatedSection s) { return {Kind::Show, s}; }
        static Request of(Kind kind) { return {kind, std::nullopt}; }
        bool operator==(const Request &) const = default;
    };

    explicit CommandCenter(QObject *parent = nullptr);

    const std::optional<Request> &request() const { return m_request; }
    bool hasRequest() const { return m_request.has_value(); }
    // Replaces any request not handled yet.
    void post(Request request);
    void clear();

    // For QML: "show" with a section raw value, or "showSettings", "newTransaction", "newAccount",
    // "newCategory", "newSavingsGoal", "refresh", "toggleSidebar". Unknown names post nothing.
    Q_INVOKABLE bool postNamed(const QString &name, const QString &section = {});

Q_SIGNALS:
    void requestChanged();

private:
    std::optional<Request> m_request;
};

} // namespace fenlark::shell
