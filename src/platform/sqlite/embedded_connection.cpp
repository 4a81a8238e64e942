#include "platform/sqlite/embedded_connection.h"

#include <utility>

#include "platform/sqlite/sqlite_file.h"
#include "platform/sqlite/translation.h"
#include "platform/text.h"

namespace datacopy {
namespace {

// Unbinds the parameters at the places when it goes.
class Unbinding {
 public:
  Unbinding(SqliteStatement& statement, const std::vector<std::size_t>& places)
      : statement_(statement), places_(places) {}
  Unbinding(const Unbinding&) = delete;
  Unbinding& operator=(const Unbinding&) = delete;

  ~Unbinding() {
    for (const auto place : places_) {
      statement_.Unbind(place);
    }
  }

 private:
  SqliteStatement& statement_;
  const std::vector<std::size_t>& places_;
};

class EmbeddedStatement final : public PreparedStatement {
 public:
  EmbeddedStatement(SqliteFile& file, const Translation& translation,
                    std::vector<Column> parameters)
      : statement_(file.Prepare(translation.sql)), parameters_(std::move(parameters)) {
    for (std::size_t place = 0; place < translation.parameters.size(); ++place) {
      if (const auto& literal = translation.parameters[place]) {
        statement_.Bind(place, *literal);
      } else {
        places_.push_back(place);
      }
    }
  }

  std::int64_t Execute(const Row& values) override {
    // The caller's texts are bound where they are, so they are unbound before they can go.
    const Unbinding unbinding{statement_, places_};
    for (std::size_t index = 0; index < places_.size(); ++index) {
      const auto& value = values.at(index);
      if (parameters_.at(index).isDate && !IsNull(value)) {
        statement_.Bind(places_[index], RequireDate(value));
      } else {
        statement_.BindInPlace(places_[index], value);
      }
    }
    return statement_.Run();
  }

  ResultSet ReadAll() {
    // The columns are known for certain only after the first step, which notices a changed schema.
    bool hasRow = statement_.Step();
    ResultSet result;
    result.columns.reserve(statement_.ColumnCount());
    for (std::size_t index = 0; index < statement_.ColumnCount(); ++index) {
      result.columns.push_back(
          {statement_.ColumnName(index), statement_.DeclaredType(index) == "DATETIME"});
    }
    for (; hasRow; hasRow = statement_.Step()) {
      result.rows.push_back(ReadRow(result.columns));
    }
    return result;
  }

 private:
  Row ReadRow(const std::vector<Column>& columns) const {
    Row row;
    row.reserve(columns.size());
    for (const auto& column : columns) {
      auto value = statement_.Read(row.size());
      const auto date = column.isDate ? DateTimeOf(value) : std::nullopt;
      row.push_back(date ? Value(*date) : std::move(value));
    }
    return row;
  }

  SqliteStatement statement_;
  std::vector<Column> parameters_;
  std::vector<std::size_t> places_;  // Where the caller's parameters stand among the literals.
};

class EmbeddedConnection final : public Connection {
 public:
  explicit EmbeddedConnection(const std::string& path)
      : file_(path, SqliteFile::Access::ReadWrite,
              {.source = kEmbeddedDatabase, .asProviderError = true}) {
    file_.Prepare("PRAGMA journal_mode = WAL").Run();
    file_.Prepare("PRAGMA synchronous = NORMAL").Run();
    // Statistics from a sample, so that updating them does not cost more as a table grows.
    file_.Prepare("PRAGMA analysis_limit = 1000").Run();
  }

  std::int64_t Execute(const std::string& sql) override {
    const auto translation = TranslateToSqlite(sql);
    return translation.sql.empty() ? 0 : EmbeddedStatement(file_, translation, {}).Execute({});
  }

  ResultSet Query(const std::string& sql) override {
    return EmbeddedStatement(file_, TranslateToSqlite(sql), {}).ReadAll();
  }

  std::unique_ptr<PreparedStatement> Prepare(const std::string& sql,
                                             std::vector<Column> parameters) override {
    return std::make_unique<EmbeddedStatement>(file_, TranslateToSqlite(sql),
                                               std::move(parameters));
  }

  std::string QuoteName(const std::string& name) override { return Enquote(name, "\""); }

  // A file is one database.
  void SetDefaultDatabase(const std::string& /*name*/) override {}

  void Close() override { file_.Close(); }

 private:
  SqliteFile file_;
};

}  // namespace

std::unique_ptr<Connection> OpenEmbeddedConnection(const std::string& path) {
  return std::make_unique<EmbeddedConnection>(path);
}

}  // namespace datacopy
