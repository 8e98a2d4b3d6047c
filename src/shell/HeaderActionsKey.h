#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {

class HeaderActions;

// The channel through which pages put actions into the header band. Every publisher on screen
// hands in its value; the header shows the last present one in the order they came on screen (a
// publisher without a view never clears an earlier one). Only a counted change reaches the header:
// actions count as unchanged exactly when both old and new carry equal tokens, so actions without
// a token rebuild the header each time they are published. Main thread only.
class HeaderActionsKey : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell owns the header actions channel")
    Q_PROPERTY(bool hasActions READ hasActions NOTIFY actionsChanged FINAL)
    Q_PROPERTY(QQmlComponent *view READ view NOTIFY actionsChanged FINAL)
    Q_PROPERTY(bool adaptsToWidth READ adaptsToWidth NOTIFY actionsChanged FINAL)
    // Bumped on every counted change, so the header builds the actions afresh.
    Q_PROPERTY(int revision READ revision NOTIFY actionsChanged FINAL)

public:
    struct Value
    {
        QPointer<QQmlComponent> view;
        bool adaptsToWidth = false;
        QVariant token;
    };

    explicit HeaderActionsKey(QObject *parent = nullptr);
    ~HeaderActionsKey() override;

    // Combining: the next value when present, the value so far otherwise.
    static std::optional<Value> combine(std::optional<Value> sofar, std::optional<Value> next);
    // Whether the header sees a change from `before` to `after`.
    static bool counted(const std::optional<Value> &before, const std::optional<Value> &after);

    bool hasActions() const { return m_current.has_value(); }
    QQmlComponent *view() const { return m_current ? m_current->view.data() : nullptr; }
    bool adaptsToWidth() const { return m_current && m_current->adaptsToWidth; }
    int revision() const { return m_revision; }

    // Publishers, in the order they came on screen.
    void attach(HeaderActions *publisher);
    void detach(HeaderActions *publisher);
    // A publisher's value changed, or one was published again.
    void republish();

Q_SIGNALS:
    void actionsChanged();

private:
    QList<QPointer<HeaderActions>> m_publishers;
    std::optional<Value> m_current;
    int m_revision = 0;
};

} // namespace fenlark::shell
