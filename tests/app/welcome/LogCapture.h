/*
 * Takes over Qt's message handler while an object lives, keeps the messages of one category and
 * passes the others to the handler that was installed before.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>
#include <utility>
#include <vector>

// Collects the messages of one logging category while it lives.
class LogCapture
{
public:
    explicit LogCapture(const char *category)
        : m_category(category)
    {
        m_outer = s_current;
        // Set before the handler is installed: the handler is a static function and finds its
        // object only through this pointer.
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = m_outer;
    }

    const std::vector<std::pair<QtMsgType, QString>> &lines() const { return m_lines; }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &line : m_lines)
            out.append(line.second);
        return out;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Compares the text, since equal category names may sit at different addresses.
        if (s_current && context.category && std::strcmp(context.category, s_current->m_category) == 0)
            s_current->m_lines.emplace_back(type, message);
        else if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }

    // Not copied, so the text must outlive the capture, as a literal does.
    const char *m_category;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::vector<std::pair<QtMsgType, QString>> m_lines;
    static inline LogCapture *s_current = nullptr;
};
