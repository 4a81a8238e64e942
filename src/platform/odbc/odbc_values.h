// Values on their way to and from a server.
#pragma once

#include <string>

#include "platform/database.h"
#include "platform/odbc/odbc_handle.h"

namespace datacopy {

// The buffer of one parameter. It must stay in place until the statement has run.
class OdbcParameter {
 public:
  void Bind(const OdbcHandle& statement, std::size_t index, const Column& column,
            const Value& value);

 private:
  struct Binding {
    SQLSMALLINT valueType;
    SQLSMALLINT sqlType;
    SQLULEN size;
    SQLPOINTER buffer;
  };

  Binding Hold(const Column& column, const Value& value);

  SQLLEN length_ = 0;
  SQLINTEGER whole_ = 0;
  double number_ = 0;
  SQL_TIMESTAMP_STRUCT date_{};
  std::u16string text_;
};

// Reads the columns and all the rows of the statement's current result.
ResultSet FetchResult(const OdbcHandle& statement);

}  // namespace datacopy
