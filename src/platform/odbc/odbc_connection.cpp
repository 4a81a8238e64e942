#include "platform/odbc/odbc_connection.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/connection_string.h"
#include "platform/odbc/odbc_handle.h"
#include "platform/odbc/odbc_statement.h"
#include "platform/odbc/wide_text.h"
#include "platform/text.h"

namespace datacopy {
namespace {

// The whole string and every password in it, since of a repeated keyword a driver may take any
// value. The longest come first, so that none is left half hidden by a shorter one inside it.
std::vector<std::string> SecretsOf(const std::string& connectionString) {
  std::vector<std::string> secrets{connectionString};
  for (const auto& [keyword, value] : ConnectionStringEntries(connectionString)) {
    if (keyword == "pwd" || keyword == "password") {
      secrets.push_back(value);
    }
  }
  std::erase(secrets, "");
  std::ranges::sort(secrets, std::ranges::greater{}, &std::string::size);
  return secrets;
}

// A driver may quote what it could not connect with.
std::vector<ProviderError> WithoutSecrets(std::vector<ProviderError> diagnostics,
                                          const std::string& connectionString) {
  const auto secrets = SecretsOf(connectionString);
  for (auto& diagnostic : diagnostics) {
    for (const auto& secret : secrets) {
      diagnostic.description = ReplaceAll(diagnostic.description, secret, "***");
    }
  }
  return diagnostics;
}

class OdbcEnvironment : public OdbcHandle {
 public:
  OdbcEnvironment() : OdbcHandle(SQL_HANDLE_ENV, nullptr) {
    Check(SQLSetEnvAttr(Get(), SQL_ATTR_ODBC_VERSION, OdbcAttribute(SQL_OV_ODBC3), 0));
  }
};

class OdbcConnection final : public Connection {
 public:
  OdbcConnection(const std::string& connectionString, Timeouts timeouts)
      : handle_(SQL_HANDLE_DBC, &environment_), timeouts_(timeouts) {
    if (timeouts == Timeouts::Unlimited) {
      handle_.Check(SQLSetConnectAttrW(handle_.Get(), SQL_ATTR_LOGIN_TIMEOUT, OdbcAttribute(0), 0));
    }
    Connect(connectionString);
    quote_ = IdentifierQuote();
  }

  std::int64_t Execute(const std::string& sql) override {
    return Direct([&](OdbcStatement& statement) { return statement.ExecuteDirect(sql); });
  }

  ResultSet Query(const std::string& sql) override {
    return Direct([&](OdbcStatement& statement) { return statement.Query(sql); });
  }

  std::unique_ptr<PreparedStatement> Prepare(const std::string& sql,
                                             std::vector<Column> parameters) override {
    auto statement = std::make_unique<OdbcStatement>(handle_, timeouts_);
    statement->Prepare(sql, std::move(parameters));
    return statement;
  }

  std::string QuoteName(const std::string& name) override {
    return IsBlank(quote_) ? name : Enquote(name, quote_);
  }

  void SetDefaultDatabase(const std::string& name) override {
    auto text = ToUtf16(name);
    handle_.Check(SQLSetConnectAttrW(handle_.Get(), SQL_ATTR_CURRENT_CATALOG, text.data(),
                                     static_cast<SQLINTEGER>(text.size() * sizeof(char16_t))));
  }

  void Close() override {
    direct_.reset();
    handle_.Check(SQLDisconnect(handle_.Get()));
  }

 private:
  // Statement texts take turns on one statement: a new one for each would cost the driver about as
  // much as the row of a full copy. After a failure the next text gets a new one.
  template <typename Run>
  std::invoke_result_t<const Run&, OdbcStatement&> Direct(const Run& run) {
    if (!direct_) {
      direct_.emplace(handle_, timeouts_);
    }
    try {
      return run(*direct_);
    } catch (...) {
      direct_.reset();
      throw;
    }
  }

  void Connect(const std::string& connectionString) {
    auto text = ToUtf16(connectionString);
    const auto result = SQLDriverConnectW(handle_.Get(), nullptr, OdbcText(text), SQL_NTS, nullptr,
                                          0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result)) {
      throw OdbcError(WithoutSecrets(handle_.Diagnostics(), connectionString));
    }
  }

  std::string IdentifierQuote() const {
    constexpr SQLSMALLINT kBytes = 16;
    std::u16string quote(kBytes / sizeof(char16_t), u'\0');
    handle_.Check(
        SQLGetInfoW(handle_.Get(), SQL_IDENTIFIER_QUOTE_CHAR, quote.data(), kBytes, nullptr));
    return ToUtf8(quote.substr(0, quote.find(u'\0')));
  }

  OdbcEnvironment environment_;
  OdbcHandle handle_;
  Timeouts timeouts_;
  std::string quote_;
  std::optional<OdbcStatement> direct_;  // Made at its first use.
};

}  // namespace

std::unique_ptr<Connection> OpenOdbcConnection(const std::string& connectionString,
                                               Timeouts timeouts) {
  return std::make_unique<OdbcConnection>(connectionString, timeouts);
}

}  // namespace datacopy
