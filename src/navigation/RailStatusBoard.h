#pragma once

#include "navigation/AuthenticatedSection.h"
#include "navigation/RailStatus.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::navigation {

// One status per section, published by pages and read by the rail. Readers are told only of
// real changes, so publishing the same status again redraws nothing. A board never clears
// itself: a status goes only when its publisher gives none or the whole board is replaced.
// Main thread only.
class RailStatusBoard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Boards are made by the root view and the window shell.")

public:
    using Statuses = QHash<AuthenticatedSection, RailStatus>;

    explicit RailStatusBoard(QObject *parent = nullptr);

    const Statuses &statuses() const { return m_statuses; }
    // Stores the whole board; tells readers only when it differs from the current one.
    void setStatuses(Statuses statuses);
    // Sets or, with none, removes one section's status; an equal status or removing a missing
    // one changes nothing.
    void setStatus(std::optional<RailStatus> status, AuthenticatedSection section);
    std::optional<RailStatus> status(AuthenticatedSection section) const;

    // For QML: {text, tone, label, flag} of a section given by its raw value, or an empty map.
    Q_INVOKABLE QVariantMap statusFor(const QString &section) const;

Q_SIGNALS:
    void statusesChanged();

private:
    Statuses m_statuses;
};

} // namespace fenlark::navigation
