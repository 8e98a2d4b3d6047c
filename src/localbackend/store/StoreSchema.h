#pragma once

#include "localbackend/store/SqliteConnection.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::localbackend {

class Projection;

// The tables of a store's database and how a database of an earlier data version is brought up
// to this one.
namespace schema {

constexpr qint64 kApplicationId = 0x466e6c6b; // "Fnlk"
constexpr qint64 kVersion = 19;

// The projections every store keeps, in the order a write updates them.
struct Projections {
    Projections();
    ~Projections();
    Projections(Projections &&) noexcept;
    Projections &operator=(Projections &&) noexcept;

    Projection &lines() const;
    Projection &sums() const;
    Projection &children() const;
    Projection &text() const;
    Projection &months() const;
    Projection &investments() const;
    Projection &tags() const;
    Projection &days() const;
    const std::vector<std::unique_ptr<Projection>> &all() const { return m_all; }

private:
    std::vector<std::unique_ptr<Projection>> m_all;
};

// Makes every table of a new database (inside the caller's transaction).
bool create(SqliteConnection &db, const Projections &projections);
// How far an upgrade is, in percent: 0 before its first step, then after each step, 100 once
// committed. Called on the upgrading thread.
using UpgradeProgress = std::function<void(int percent)>;
// Brings a database of an earlier data version up to this one, in one transaction of its own.
std::optional<SqliteError> upgrade(SqliteConnection &db, const Projections &projections, const UpgradeProgress &progress = {});
// The functions the store's SQL calls, on a connection of it.
void addFunctions(SqliteConnection &db);

} // namespace schema

} // namespace fenlark::localbackend
