#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::navigation {

class RailStatusBoard;

// Placed in a page to publish that page's status for one section: once when it is created and
// again on each change of the status. Without a board it does nothing. Leaving the page keeps
// the last status on the board.
//
//     RailStatusPublisher { board: root.railStatusBoard; section: "review"; text: "3 to review" }
class RailStatusPublisher : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(fenlark::navigation::RailStatusBoard *board READ board WRITE setBoard NOTIFY boardChanged FINAL)
    // The section's raw value ("review", "cashFlow", ...).
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged FINAL)
    // False publishes no status, which removes the section's entry.
    Q_PROPERTY(bool hasStatus READ hasStatus WRITE setHasStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY statusChanged FINAL)
    Q_PROPERTY(Tone tone READ tone WRITE setTone NOTIFY statusChanged FINAL)
    // "" for none.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool flag READ flag WRITE setFlag NOTIFY statusChanged FINAL)

public:
    enum Tone { Muted, Positive, Negative, Warning };
    Q_ENUM(Tone)

    explicit RailStatusPublisher(QObject *parent = nullptr);

    RailStatusBoard *board() const { return m_board; }
    void setBoard(RailStatusBoard *board);
    QString section() const { return m_section; }
    void setSection(const QString &section);
    bool hasStatus() const { return m_hasStatus; }
    void setHasStatus(bool has);
    QString text() const { return m_text; }
    void setText(const QString &text);
    Tone tone() const { return m_tone; }
    void setTone(Tone tone);
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool flag() const { return m_flag; }
    void setFlag(bool flag);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void boardChanged();
    void sectionChanged();
    void statusChanged();

private:
    void publish();

    QPointer<RailStatusBoard> m_board;
    QString m_section;
    bool m_hasStatus = true;
    QString m_text;
    Tone m_tone = Muted;
    QString m_label;
    bool m_flag = false;
    bool m_complete = false;
};

} // namespace fenlark::navigation
