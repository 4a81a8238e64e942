#include "platform/odbc/odbc_statement.h"

#include <utility>

#include "platform/odbc/odbc_values.h"
#include "platform/odbc/wide_text.h"

namespace datacopy {

OdbcStatement::OdbcStatement(const OdbcHandle& connection, Timeouts timeouts)
    : handle_(SQL_HANDLE_STMT, &connection) {
  // Not checked: a driver that lacks one of these settings also lacks what it switches off.
  SQLSetStmtAttrW(handle_.Get(), SQL_ATTR_NOSCAN, OdbcAttribute(SQL_NOSCAN_ON), 0);
  if (timeouts == Timeouts::Unlimited) {
    SQLSetStmtAttrW(handle_.Get(), SQL_ATTR_QUERY_TIMEOUT, OdbcAttribute(0), 0);
  }
}

std::int64_t OdbcStatement::ExecuteDirect(const std::string& sql) {
  return RowsAffected(Send(sql));
}

ResultSet OdbcStatement::Query(const std::string& sql) {
  Send(sql);
  auto result = FetchResult(handle_);
  DiscardFurtherResults();
  return result;
}

void OdbcStatement::Prepare(const std::string& sql, std::vector<Column> parameters) {
  auto text = ToUtf16(sql);
  handle_.Check(SQLPrepareW(handle_.Get(), OdbcText(text), SQL_NTS));
  parameters_ = std::move(parameters);
}

std::int64_t OdbcStatement::Execute(const Row& values) { return BindAndExecute(values); }

std::int64_t OdbcStatement::ExecuteInPlace(const ValuePlaces& values) {
  return BindAndExecute(values);
}

template <typename Values>
std::int64_t OdbcStatement::BindAndExecute(const Values& values) {
  if (bound_.size() != values.size()) {
    handle_.Check(SQLFreeStmt(handle_.Get(), SQL_RESET_PARAMS));
    bound_ = std::vector<OdbcParameter>(values.size());
  }
  for (std::size_t index = 0; index < values.size(); ++index) {
    bound_[index].Bind(handle_, index, parameters_.at(index), ValueAt(values, index));
  }
  return RowsAffected(handle_.Check(SQLExecute(handle_.Get())));
}

SQLRETURN OdbcStatement::Send(const std::string& sql) {
  AssignUtf16(text_, sql);
  return handle_.Check(SQLExecDirectW(handle_.Get(), OdbcText(text_), SQL_NTS));
}

std::int64_t OdbcStatement::RowsAffected(SQLRETURN result) {
  SQLLEN count = 0;
  if (result != SQL_NO_DATA) {
    handle_.Check(SQLRowCount(handle_.Get(), &count));
  }
  DiscardFurtherResults();
  return count;
}

// A trigger can send results of its own, and an error after them shows only here.
void OdbcStatement::DiscardFurtherResults() {
  while (handle_.Check(SQLMoreResults(handle_.Get())) != SQL_NO_DATA) {
  }
}

}  // namespace datacopy
