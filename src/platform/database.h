// What a database driver offers. Every failure is an Error that carries the driver's diagnostics.
// Each statement is committed on its own, and none is left with pending results.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace datacopy {

struct Column {
  std::string name;  // As the database reports it.
  bool isDate = false;
};

using Row = std::vector<Value>;

// Values read where they stand.
using ValuePlaces = std::vector<const Value*>;

// The value at a position of either kind of list.
inline const Value& ValueAt(const Row& values, std::size_t index) { return values[index]; }
inline const Value& ValueAt(const ValuePlaces& values, std::size_t index) { return *values[index]; }

struct ResultSet {
  std::vector<Column> columns;
  std::vector<Row> rows;
};

class PreparedStatement {
 public:
  virtual ~PreparedStatement() = default;

  // Binds one value to each "?" and gives the number of rows affected.
  virtual std::int64_t Execute(const Row& values) = 0;

  // The same, with each value read where it stands, which it must do until the call returns.
  virtual std::int64_t ExecuteInPlace(const ValuePlaces& values) = 0;
};

class Connection {
 public:
  virtual ~Connection() = default;

  // Gives the number of rows affected, which is negative when the server does not tell.
  virtual std::int64_t Execute(const std::string& sql) = 0;

  // Reads the whole result.
  virtual ResultSet Query(const std::string& sql) = 0;

  // `parameters` are the columns that the statement's "?" stand for. The statement must not
  // outlive the connection.
  virtual std::unique_ptr<PreparedStatement> Prepare(const std::string& sql,
                                                     std::vector<Column> parameters) = 0;

  // A column's name as a statement must spell it.
  virtual std::string QuoteName(const std::string& name) = 0;

  virtual void SetDefaultDatabase(const std::string& name) = 0;

  // The last call on a connection. One that is dropped without it closes silently.
  virtual void Close() = 0;
};

enum class Timeouts { ProviderDefaults, Unlimited };

class DatabaseProvider {
 public:
  virtual ~DatabaseProvider() = default;

  // No error repeats the connection string or its password.
  virtual std::unique_ptr<Connection> Open(const std::string& connectionString,
                                           Timeouts timeouts) = 0;
};

}  // namespace datacopy
