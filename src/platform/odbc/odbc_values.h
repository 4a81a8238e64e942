// Values on their way to and from a server.
#pragma once

#include <optional>
#include <string>

#include "platform/database.h"
#include "platform/odbc/odbc_handle.h"

namespace datacopy {

// The buffer of one parameter. It must stay in place while the statement is run with it.
class OdbcParameter {
 public:
  // Puts the value into the buffer. The parameter is bound to it again only when the kind of value
  // or the place of the buffer changes, so that rows of one kind cost the driver no binding.
  void Bind(const OdbcHandle& statement, std::size_t index, const Column& column,
            const Value& value);

 private:
  struct Binding {
    SQLSMALLINT valueType;
    SQLSMALLINT sqlType;
    SQLULEN size;
    SQLPOINTER buffer;
    SQLLEN bufferLength;

    bool operator==(const Binding&) const = default;
  };

  Binding Hold(const Column& column, const Value& value);

  std::optional<Binding> bound_;
  SQLLEN length_ = 0;
  SQLINTEGER whole_ = 0;
  double number_ = 0;
  SQL_TIMESTAMP_STRUCT date_{};
  std::u16string text_;
};

// Reads the columns and all the rows of the statement's current result.
ResultSet FetchResult(const OdbcHandle& statement);

}  // namespace datacopy
