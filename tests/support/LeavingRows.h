#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fenlark::testing {

// List rows on their way out: whether each passed through a partial opacity before it went,
// rather than vanishing at once. Watch the rows, make them go, then wait for them.
class LeavingRows
{
public:
    void watch(QQuickItem *row, const QString &name)
    {
        auto &seen = m_rows[name];
        seen = std::make_unique<Seen>();
        seen->row = row;
        QObject::connect(row, &QQuickItem::opacityChanged, row, [row, faded = &seen->faded] {
            if (row->opacity() > 0 && row->opacity() < 1)
                *faded = true;
        });
    }

    // Runs events until every watched row is gone, for at most about three seconds.
    bool waitUntilGone() const
    {
        for (int i = 0; i < 300 && !allGone(); ++i)
            QTest::qWait(10);
        return allGone();
    }

    // The rows that went without a partial opacity (or have not gone).
    std::vector<std::string> notFaded() const
    {
        std::vector<std::string> names;
        for (const auto &[name, seen] : m_rows)
            if (!seen->faded || !seen->row.isNull())
                names.push_back(name.toStdString());
        return names;
    }

private:
    struct Seen
    {
        QPointer<QQuickItem> row;
        bool faded = false;
    };

    bool allGone() const
    {
        for (const auto &entry : m_rows)
            if (!entry.second->row.isNull())
                return false;
        return true;
    }

    // Kept apart from the map so that the handlers' pointers stay put.
    std::map<QString, std::unique_ptr<Seen>> m_rows;
};

} // namespace fenlark::testing
