#include "platform/odbc/odbc_handle.h"

#include <algorithm>
#include <utility>

#include "platform/odbc/wide_text.h"
#include "platform/text.h"

namespace datacopy {

OdbcHandle::OdbcHandle(SQLSMALLINT type, const OdbcHandle* parent) : type_(type) {
  const auto result =
      SQLAllocHandle(type, parent != nullptr ? parent->Get() : SQL_NULL_HANDLE, &handle_);
  if (!SQL_SUCCEEDED(result)) {
    throw OdbcError(parent != nullptr ? parent->Diagnostics() : std::vector<ProviderError>{});
  }
}

OdbcHandle::~OdbcHandle() {
  if (type_ == SQL_HANDLE_DBC) {
    SQLDisconnect(handle_);
  }
  SQLFreeHandle(type_, handle_);
}

SQLRETURN OdbcHandle::Check(SQLRETURN result) const {
  if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) {
    throw OdbcError(Diagnostics());
  }
  return result;
}

std::vector<ProviderError> OdbcHandle::Diagnostics() const {
  constexpr SQLSMALLINT kLongestMessage = 8192;
  std::vector<ProviderError> diagnostics;
  for (SQLSMALLINT record = 1;; ++record) {
    std::u16string state(SQL_SQLSTATE_SIZE, u' ');
    std::u16string message(kLongestMessage, u'\0');
    SQLINTEGER number = 0;
    SQLSMALLINT length = 0;
    const auto result = SQLGetDiagRecW(type_, handle_, record, OdbcText(state), &number,
                                       OdbcText(message), kLongestMessage, &length);
    if (!SQL_SUCCEEDED(result)) {
      return diagnostics;
    }
    message.resize(std::min(message.find(u'\0'), message.size()));
    // The data log skips the number 0, and the driver manager gives no other.
    diagnostics.push_back({"ODBC " + ToUtf8(state), number != 0 ? number : kDatabaseError,
                           ReplaceAll(Trim(ToUtf8(message), " \n"), "\n", " ")});
  }
}

Error OdbcError(std::vector<ProviderError> diagnostics) {
  std::vector<std::string> descriptions;
  descriptions.reserve(diagnostics.size());
  for (const auto& diagnostic : diagnostics) {
    descriptions.push_back(diagnostic.description);
  }
  const auto description =
      descriptions.empty() ? "The driver failed without a message." : Join(descriptions, " ");
  return {kDatabaseError, "ODBC", description, std::move(diagnostics)};
}

}  // namespace datacopy
