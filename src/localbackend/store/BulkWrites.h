#pragma once

namespace fenlark::localbackend {

class SqliteConnection;

// The SQL function through which a bulk write (LocalDocumentStore::setText) asks its caller's
// filter about each row, on every connection of a store.
bool addBulkWriteFunctions(SqliteConnection &db);

} // namespace fenlark::localbackend
