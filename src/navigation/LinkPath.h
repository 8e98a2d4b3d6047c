#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace fenlark::navigation {

// An in-app link path read as a URL reference: "/route?item=value#fragment". One that does not
// parse has no items and no fragment.
class LinkPath
{
public:
    explicit LinkPath(QString path);

    const QString &path() const { return m_path; }
    bool startsWith(QStringView prefix) const { return m_path.startsWith(prefix); }
    // Whether an item of this name exists, with or without a value.
    bool has(QStringView name) const;
    // The value of the first item of this name; missing and empty both give none.
    std::optional<QString> value(QStringView name) const;
    std::optional<QString> fragment() const { return m_fragment; }

private:
    QString m_path;
    QList<std::pair<QString, QString>> m_items;
    std::optional<QString> m_fragment;
};

} // namespace fenlark::navigation
