#pragma once

#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/odbc/odbc_handle.h"
#include "platform/odbc/odbc_values.h"

namespace datacopy {

// One statement on a server. Each way of running it ends with no result pending.
class OdbcStatement final : public PreparedStatement {
 public:
  OdbcStatement(const OdbcHandle& connection, Timeouts timeouts);

  std::int64_t ExecuteDirect(const std::string& sql);
  ResultSet Query(const std::string& sql);

  void Prepare(const std::string& sql, std::vector<Column> parameters);
  std::int64_t Execute(const Row& values) override;
  std::int64_t ExecuteInPlace(const ValuePlaces& values) override;

 private:
  template <typename Values>
  std::int64_t BindAndExecute(const Values& values);

  SQLRETURN Send(const std::string& sql);
  std::int64_t RowsAffected(SQLRETURN result);
  void DiscardFurtherResults();

  OdbcHandle handle_;
  std::vector<Column> parameters_;
  std::vector<OdbcParameter> bound_;  // Bound to the statement, and reused from row to row.
  std::u16string text_;               // The last text sent, in a buffer reused from text to text.
};

}  // namespace datacopy
