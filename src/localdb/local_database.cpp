#include "localdb/local_database.h"

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

void SetUpSqlServer(Connection& connection, const std::string& database) {
  connection.Execute("SET DATEFORMAT YMD");
  if (!database.empty()) {
    connection.SetDefaultDatabase(database);
  }
}

void SetUpOracle(Connection& connection, const std::string& schema) {
  if (schema.empty()) {
    return;
  }
  if (!IsOneIdentifier(schema)) {
    // The name is not repeated: on a slipped command line it is a piece of the connection string.
    throw Error(kInvalidValue, "Open Local Database",
                "The database name is not one identifier, plain or in double quotes.");
  }
  connection.Execute("Alter session set current_schema= " + schema);
}

}  // namespace

std::unique_ptr<Connection> OpenLocalDatabase(DatabaseProvider& provider,
                                              const DatabaseAddress& address, Timeouts timeouts) {
  auto connection = provider.Open(address.ConnString, timeouts);
  const auto setUp = address.platform == DatabasePlatform::Oracle ? SetUpOracle : SetUpSqlServer;
  setUp(*connection, Trim(address.DBName));
  return connection;
}

void CloseLocalDatabase(Connection& connection, DataLog& log) {
  try {
    connection.Close();
  } catch (const std::exception& failure) {
    log.WriteErrorLog(failure);
  }
}

}  // namespace datacopy
