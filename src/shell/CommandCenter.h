#pragma once

#include "navigation/AuthenticatedSection.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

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
        // Feature: one of the menu commands the features registered, by its name.
        enum class Kind { Show, ShowSettings, Feature, Refresh, ToggleSidebar };
        Kind kind = Kind::Refresh;
        std::optional<navigation::AuthenticatedSection> section; // Show only
        QString command;                                         // Feature only

        static Request show(navigation::AuthenticatedSection s) { return {Kind::Show, s, {}}; }
        static Request of(Kind kind) { return {kind, std::nullopt, {}}; }
        static Request feature(QString name) { return {Kind::Feature, std::nullopt, std::move(name)}; }
        bool operator==(const Request &) const = default;
    };

    explicit CommandCenter(QObject *parent = nullptr);

    const std::optional<Request> &request() const { return m_request; }
    bool hasRequest() const { return m_request.has_value(); }
    // Replaces any request not handled yet.
    void post(Request request);
    void clear();

    // For QML: "show" with a section raw value (an unknown one posts nothing), "showSettings",
    // "refresh", "toggleSidebar", or the name of a feature's command; an empty name posts nothing.
    Q_INVOKABLE bool postNamed(const QString &name, const QString &section = {});

Q_SIGNALS:
    void requestChanged();

private:
    std::optional<Request> m_request;
};

} // namespace fenlark::shell
