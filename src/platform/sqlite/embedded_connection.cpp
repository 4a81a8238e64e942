#include "platform/sqlite/embedded_connection.h"

#include <utility>

#include "platform/sqlite/sqlite_file.h"
#include "platform/sqlite/translation.h"
#include "platform/text.h"

namespace datacopy {
namespace {

// Clears the statement's parameters when it goes, so that none is left pointing into a value that
// is gone.
class ClearedParameters {
 public:
  explicit ClearedParameters(SqliteStatement& statement) : statement_(statement) {}
  ClearedParameters(const ClearedParameters&) = delete;
  ClearedParameters& operator=(const ClearedParameters&) = delete;

  ~ClearedParameters() { statement_.ClearParameters(); }

 private:
  SqliteStatement& statement_;
};

class EmbeddedStatement final : public PreparedStatement {
 public:
  EmbeddedStatement(SqliteFile& file, Translation translation, std::vector<Column> parameters)
      : statement_(file.Prepare(translation.sql)),
        literals_(std::move(translation.parameters)),
        parameters_(std::move(parameters)) {
    for (std::size_t place = 0; place < literals_.size(); ++place) {
      if (!literals_[place]) {
        callerPlaces_.push_back(place);
      }
    }
  }

  std::int64_t Execute(const Row& values) override {
    const ClearedParameters cleared{statement_};
    BindLiterals();
    BindValues(values);
    return statement_.Run();
  }

  ResultSet ReadAll() {
    const ClearedParameters cleared{statement_};
    BindLiterals();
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
  // Binds each literal where it stood. Its text is bound where it is, in the statement.
  void BindLiterals() {
    for (std::size_t place = 0; place < literals_.size(); ++place) {
      if (const auto& literal = literals_[place]) {
        statement_.BindInPlace(place, *literal);
      }
    }
  }

  // Binds the caller's values, in order, at the statement's own marks. Their texts are bound where
  // they are, so they must stay in place until the parameters are cleared.
  void BindValues(const Row& values) {
    for (std::size_t index = 0; index < callerPlaces_.size(); ++index) {
      BindValue(callerPlaces_[index], values.at(index), parameters_.at(index).isDate);
    }
  }

  void BindValue(std::size_t place, const Value& value, bool isDate) {
    if (isDate && !IsNull(value)) {
      statement_.Bind(place, RequireDate(value));
    } else {
      statement_.BindInPlace(place, value);
    }
  }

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
  // One for each "?" of the statement: the literal that stood there, or nothing for the caller's.
  std::vector<std::optional<Value>> literals_;
  std::vector<std::size_t> callerPlaces_;
  std::vector<Column> parameters_;  // What the caller's values are, in order.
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
    auto translation = TranslateToSqlite(sql);
    if (translation.sql.empty()) {
      return 0;
    }
    return EmbeddedStatement(file_, std::move(translation), {}).Execute({});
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
