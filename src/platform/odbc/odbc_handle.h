#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace datacopy {

// The wide functions' view of a text.
inline SQLWCHAR* OdbcText(std::u16string& text) {
  static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
  return reinterpret_cast<SQLWCHAR*>(text.data());
}

// A number where an attribute function takes a pointer.
inline SQLPOINTER OdbcAttribute(SQLULEN number) {
  return reinterpret_cast<SQLPOINTER>(number);  // NOLINT(performance-no-int-to-ptr)
}

// An environment, connection or statement of the driver manager.
class OdbcHandle {
 public:
  OdbcHandle(SQLSMALLINT type, const OdbcHandle* parent);
  OdbcHandle(const OdbcHandle&) = delete;
  OdbcHandle& operator=(const OdbcHandle&) = delete;
  ~OdbcHandle();

  SQLHANDLE Get() const { return handle_; }

  // Gives the result of a call on this handle back, or throws its diagnostics when the call failed.
  SQLRETURN Check(SQLRETURN result) const;

  // Every diagnostic record of the last call.
  std::vector<ProviderError> Diagnostics() const;

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// The failure whose description is that of all the diagnostics.
Error OdbcError(std::vector<ProviderError> diagnostics);

}  // namespace datacopy
