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

// N'...' is a bpchar here, which compares without trailing blanks as COLLATE RTRIM does. So each
// key of the shipped schema becomes a unique index over its texts as bpchar: a key condition is an
// index lookup, and keys that differ only in trailing blanks are one. The columns keep their types,
// and so their length limits and the server's messages about them.
constexpr const char* kKeysAsBpchar = R"(
    DO $$
    DECLARE
      key record;
    BEGIN
      FOR key IN
        SELECT c.conname, c.conrelid::regclass AS tab,
               string_agg(CASE WHEN a.atttypid = 'varchar'::regtype
                               THEN format('(%I::bpchar)', a.attname)
                               ELSE quote_ident(a.attname) END, ', ' ORDER BY k.position) AS parts
        FROM pg_constraint c, unnest(c.conkey) WITH ORDINALITY k(attnum, position), pg_attribute a
        WHERE c.contype = 'u' AND c.connamespace = 'public'::regnamespace
          AND a.attrelid = c.conrelid AND a.attnum = k.attnum
        GROUP BY c.conname, c.conrelid
      LOOP
        EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I', key.tab, key.conname);
        EXECUTE format('CREATE UNIQUE INDEX %I ON %s (%s)', key.conname, key.tab, key.parts);
      END LOOP;
    END $$;
)";

}  // namespace

PostgresDatabase::PostgresDatabase()
    : name_("copy" + Psql("postgres", "SELECT count(*) FROM pg_database").at(1)) {
  Psql("postgres", "CREATE DATABASE " + name_);
  Run("ALTER DATABASE " + name_ + " SET search_path = public, pg_catalog;" + kPlatform2 +
      ShippedSchema() + kKeysAsBpchar);
}

std::string PostgresDatabase::ConnectionString() const {
  return "Driver={PostgreSQL Unicode};Server=" + Variable("PGHOST") + ";Database=" + name_ +
         ";UID=" + Variable("PGUSER") + ";PWD=" + Password();
}

Lines PostgresDatabase::Run(const std::string& sql) { return Psql(name_, sql); }

std::string PostgresDatabase::Password() { return Variable("PGPASSWORD"); }

}  // namespace datacopy::rig
