#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>

#include <string_view>
#include <type_traits>
#include <vector>

namespace fenlark::listmodel {

// The typed rows, for headers that name a list by its row.
template<typename Row>
class KeyedList;

// A row's key as bytes that stay put while the row does: equal keys have equal bytes. Made from
// the row's own key field (a QString, UTF-8 text or a number), never from a temporary.
class ListKey
{
public:
    ListKey(const QString &key)
        : m_bytes(reinterpret_cast<const char *>(key.constData()), std::size_t(key.size()) * sizeof(QChar))
    {
    }
    // A key that outlives the list, as a literal does.
    ListKey(const char *literal)
        : m_bytes(literal)
    {
    }
    template<typename Text>
        requires std::is_convertible_v<const Text &, std::string_view>
    ListKey(const Text &key)
        : m_bytes(std::string_view(key))
    {
    }
    template<typename Number>
        requires std::is_integral_v<Number>
    ListKey(const Number &key)
        : m_bytes(reinterpret_cast<const char *>(&key), sizeof key)
    {
    }
    template<typename Text>
        requires(!std::is_reference_v<Text>)
    ListKey(Text &&) = delete;

    std::string_view bytes() const { return m_bytes; }
    friend bool operator==(ListKey a, ListKey b) { return a.m_bytes == b.m_bytes; }

private:
    std::string_view m_bytes;
};

// What QML sees of every list: rows under one role table, each row named by a key unique in its
// list (a repeated key is followed by its occurrences in order). A new list changes only what
// differs: rows whose key went are removed, kept rows that came in another order are moved, new
// keys are inserted in place, and kept rows are updated in the roles that changed. The typed
// rows live in `KeyedList<Row>`. Main thread only.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    int count() const { return sizeOf(Side::Held); }
    int rowCount(const QModelIndex &parent = {}) const final;
    QVariant data(const QModelIndex &index, int role) const final;
    QHash<int, QByteArray> roleNames() const final;

    // The named role's value in `row`, as QML reads it; invalid for an unknown row or name.
    QVariant value(int row, QByteArrayView role) const;

Q_SIGNALS:
    void countChanged();

protected:
    enum class Side { Held, Incoming };

    KeyedListModel(std::vector<QByteArray> roles, QObject *parent);

    // The typed rows: those shown and, while a new list is applied, the incoming ones.
    virtual int sizeOf(Side side) const = 0;
    virtual ListKey keyAt(Side side, int row) const = 0;
    virtual QVariant valueAt(Side side, int row, int column) const = 0;
    virtual bool sameAt(int held, int incoming) const = 0;
    // Whether a held row and an incoming one show the same in one role.
    virtual bool sameValueAt(int held, int incoming, int column) const = 0;
    virtual void eraseHeld(int first, int last) = 0;
    // Moves one held row so that it stands at `to` afterwards.
    virtual void moveHeld(int from, int to) = 0;
    // Moves `count` incoming rows from `first` into the held rows at `at`.
    virtual void insertIncoming(int at, int first, int count) = 0;
    virtual void takeIncoming(int held, int incoming) = 0;

    // Turns the held rows into the incoming ones with the fewest changes it can find.
    void applyIncoming();
    // Announces a patch made in place: `changed` and `removed` are sorted held rows, `changed`
    // counted before the removal; removes the `removed` rows.
    void applyPatch(std::vector<int> changed, const std::vector<int> &removed);

private:
    void removeRuns(const std::vector<int> &rows);
    void announce(const std::vector<int> &rows, const std::vector<QList<int>> &roles);

    std::vector<QByteArray> m_roles;
};

} // namespace fenlark::listmodel
