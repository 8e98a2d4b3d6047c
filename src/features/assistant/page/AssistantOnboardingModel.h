#pragma once

#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace fenlark::assistant {

struct AssistantIntroRow
{
    QString key;
    QString symbol;
    QString title;
    QStringList lines;
    bool operator==(const AssistantIntroRow &) const = default;
};

// The assistant's introduction and its turn-on step: five pages, one at a time. Also the list
// of the about page's sections.
class AssistantOnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(int index READ index NOTIFY changed FINAL)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed FINAL)
    Q_PROPERTY(QString pageLabel READ pageLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed FINAL)
    Q_PROPERTY(bool showsSkip READ showsSkip NOTIFY changed FINAL)
    Q_PROPERTY(bool showsNext READ showsNext NOTIFY changed FINAL)
    Q_PROPERTY(bool showsTurnOn READ showsTurnOn NOTIFY changed FINAL)
    Q_PROPERTY(QString turnOnLabel READ turnOnLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool isTurningOn READ isTurningOn NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    // The page whose heading takes the accessibility focus, a moment after a page change; -1 none.
    Q_PROPERTY(int focusedHeading READ focusedHeading NOTIFY focusedHeadingChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *aboutSections READ aboutSections CONSTANT FINAL)

public:
    // Turns the assistant on; `done` learns whether it worked.
    using TurnOn = std::function<void(std::function<void(bool)> done)>;

    AssistantOnboardingModel(QString firstName, bool onThisComputer, TurnOn turnOn, realtime::TimerSource &timers,
                                QObject *parent = nullptr);
    ~AssistantOnboardingModel() override;

    int index() const { return m_index; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    QString symbol() const { return m_pages[static_cast<std::size_t>(m_index)].symbol; }
    QString title() const { return m_pages[static_cast<std::size_t>(m_index)].title; }
    QStringList lines() const { return m_pages[static_cast<std::size_t>(m_index)].lines; }
    QString pageLabel() const;
    // Any page's symbol, heading and lines, for the page that leaves while the next one comes.
    Q_INVOKABLE QString symbolAt(int index) const;
    Q_INVOKABLE QString titleAt(int index) const;
    Q_INVOKABLE QStringList linesAt(int index) const;
    bool showsBack() const { return m_index > 0; }
    bool showsSkip() const { return m_index < pageCount() - 2; }
    bool showsNext() const { return m_index < pageCount() - 1; }
    bool showsTurnOn() const { return !showsNext(); }
    QString turnOnLabel() const;
    bool isTurningOn() const { return m_turningOn; }
    bool failed() const { return m_failed; }
    int focusedHeading() const { return m_focusedHeading; }
    listmodel::KeyedListModel *aboutSections() const { return m_about.get(); }

    // To a page, clearing a failure; the same page or one out of range is nothing.
    Q_INVOKABLE void go(int index);
    Q_INVOKABLE void next() { go(m_index + 1); }
    Q_INVOKABLE void back() { go(m_index - 1); }
    Q_INVOKABLE void skip() { go(pageCount() - 1); }
    Q_INVOKABLE void turnOn();

Q_SIGNALS:
    void changed();
    void focusedHeadingChanged();

private:
    std::vector<AssistantIntroRow> m_pages;
    TurnOn m_turnOn;
    realtime::TimerSource &m_timers;
    std::unique_ptr<realtime::TimerSource::Handle> m_focusTimer;
    int m_focusedHeading = -1;
    int m_index = 0;
    bool m_turningOn = false;
    bool m_failed = false;
    std::unique_ptr<listmodel::KeyedList<AssistantIntroRow>> m_about;
};

} // namespace fenlark::assistant
