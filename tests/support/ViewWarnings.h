/*
 * Swaps in a process-wide Qt message handler for the object's lifetime and keeps warnings and
 * worse in a list for the test to read. The handler is a static function, so it reaches that list
 * through s_current, which the constructor sets and the destructor clears.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

namespace fenlark::testing {

// Collects what is logged above debug and info while it lives: a view test expects none.
class ViewWarnings
{
public:
    ViewWarnings()
        : m_previous(qInstallMessageHandler(&ViewWarnings::collect))
    {
        s_current = this;
    }
    ~ViewWarnings()
    {
        s_current = nullptr;
        qInstallMessageHandler(m_previous);
    }
    ViewWarnings(const ViewWarnings &) = delete;
    ViewWarnings &operator=(const ViewWarnings &) = delete;

    bool isEmpty() const { return m_messages.isEmpty(); }
    std::string text() const { return m_messages.join(QLatin1Char('\n')).toStdString(); }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Nothing is passed on to m_previous, so debug and info lines are dropped meanwhile. A
        // message with no source file is kept as its bare text.
        if (s_current && type != QtDebugMsg && type != QtInfoMsg)
            s_current->m_messages << (context.file ? QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(context.file)).arg(context.line).arg(message)
                                                   : message);
    }

    static inline ViewWarnings *s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};

} // namespace fenlark::testing
