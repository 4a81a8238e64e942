#include "server/postgres_database.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/text.h"
#include "rig/workspace.h"

namespace datacopy::rig {
namespace {

constexpr const char* kPlatform2 = R"(
    CREATE FUNCTION public.to_date(text, text) RETURNS timestamp LANGUAGE sql IMMUTABLE
        AS 'SELECT $1::timestamp';
    CREATE FUNCTION public.equals_text(integer, bpchar) RETURNS boolean LANGUAGE sql IMMUTABLE
        AS 'SELECT $1 = $2::text::integer';
    CREATE OPERATOR public.= (LEFTARG = integer, RIGHTARG = bpchar, FUNCTION = public.equals_text);
)";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) {
    throw std::runtime_error(
        "There is no server: run these tests through tests/server/with-postgres");
  }
  return value;
}

Lines Psql(const std::string& database, const std::string& sql) {
  const auto result =
      ChildProcess(
          {"psql", "-XqA", "-P", "null=NULL", "-P", "footer=off", "-d", database, "-c", sql}, "/")
          .Wait();
  if (result.exitCode != 0) {
    throw std::runtime_error(result.errors);
  }
  auto lines = Split(result.output, "\n");
  lines.pop_back();
  return lines;
}

std::string ShippedSchema() {
  return ReplaceAll(ReplaceAll(ReadFile(PROJECT_ROOT "/schema/sqlite.sql"), " COLLATE RTRIM", ""),
                    "DATETIME", "TIMESTAMP");
}

}  // namespace

PostgresDatabase::PostgresDatabase()
    : name_("copy" + Psql("postgres", "SELECT count(*) FROM pg_database").at(1)) {
  Psql("postgres", "CREATE DATABASE " + name_);
  Run("ALTER DATABASE " + name_ + " SET search_path = public, pg_catalog;" + kPlatform2 +
      ShippedSchema());
}

std::string PostgresDatabase::ConnectionString() const {
  return "Driver={PostgreSQL Unicode};Server=" + Variable("PGHOST") + ";Database=" + name_ +
         ";UID=" + Variable("PGUSER") + ";PWD=" + Password();
}

Lines PostgresDatabase::Run(const std::string& sql) { return Psql(name_, sql); }

std::string PostgresDatabase::Password() { return Variable("PGPASSWORD"); }

}  // namespace datacopy::rig
