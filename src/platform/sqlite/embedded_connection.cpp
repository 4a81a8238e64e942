#include "platform/sqlite/embedded_connection.h"

#include <stdexcept>
#include <utility>

#include "platform/error.h"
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

// A literal of a statement's text, bound at its place.
struct Literal {
  std::size_t place;
  Value value;
};

// A place of the caller's values.
struct CallerPlace {
  std::size_t place;
  bool isDate;
};

[[noreturn]] void ThrowTooFewValues() {
  throw std::out_of_range("The statement takes more values than it was given.");
}

// Binds each literal of a statement that takes no values where it stood. Its text is bound where it
// is, in the literal.
void BindOwnLiterals(SqliteStatement& statement,
                     const std::vector<std::optional<Value>>& literals) {
  for (std::size_t place = 0; place < literals.size(); ++place) {
    if (!literals[place]) {
      ThrowTooFewValues();
    }
    statement.BindInPlace(place, *literals[place]);
  }
}

class EmbeddedStatement final : public PreparedStatement {
 public:
  // `asWritten` is the caller's text of the statement, which its errors name.
  EmbeddedStatement(SqliteFile& file, const std::string& asWritten, Translation translation,
                    const std::vector<Column>& parameters)
      : statement_(file.Prepare(translation.sql, asWritten)) {
    for (std::size_t place = 0; place < translation.parameters.size(); ++place) {
      if (auto& literal = translation.parameters[place]) {
        literals_.push_back({place, std::move(*literal)});
      } else {
        const auto index = callerPlaces_.size();
        callerPlaces_.push_back({place, index < parameters.size() && parameters[index].isDate});
      }
    }
  }

  EmbeddedStatement(const EmbeddedStatement&) = delete;
  EmbeddedStatement& operator=(const EmbeddedStatement&) = delete;

  // The number of the caller's values that each run takes.
  std::size_t ValueCount() const { return callerPlaces_.size(); }

  // Its compiled form goes back to the file with no parameter pointing into a value that is gone.
  ~EmbeddedStatement() override { statement_.ClearParameters(); }

  // Every run binds each of the statement's parameters anew, so none is cleared in between.
  std::int64_t Execute(const Row& values) override { return BindAndRun(values); }

  std::int64_t ExecuteInPlace(const ValuePlaces& values) override { return BindAndRun(values); }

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
  template <typename Values>
  std::int64_t BindAndRun(const Values& values) {
    BindLiterals();
    BindValues(values);
    return statement_.Run();
  }

  void BindLiterals() {
    for (const auto& literal : literals_) {
      statement_.BindInPlace(literal.place, literal.value);
    }
  }

  // Binds the caller's values, in order, at the statement's own marks. Their texts are bound where
  // they are, so they must stay in place until the statement has run.
  template <typename Values>
  void BindValues(const Values& values) {
    if (values.size() < callerPlaces_.size()) {
      ThrowTooFewValues();
    }
    for (std::size_t index = 0; index < callerPlaces_.size(); ++index) {
      BindValue(callerPlaces_[index], ValueAt(values, index));
    }
  }

  void BindValue(const CallerPlace& at, const Value& value) {
    if (at.isDate && !IsNull(value)) {
      statement_.Bind(at.place, RequireDate(value));
    } else {
      statement_.BindInPlace(at.place, value);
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
  std::vector<Literal> literals_;          // Those that stood in the statement's text.
  std::vector<CallerPlace> callerPlaces_;  // Where the caller's values go, in order.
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

  // Run where it is translated: the translation's room serves the next statement too.
  std::int64_t Execute(const std::string& sql) override {
    const auto& translation = translator_.Translate(sql);
    if (translation.sql.empty()) {
      return 0;
    }
    auto statement = file_.Prepare(translation.sql, sql);
    const ClearedParameters cleared{statement};
    BindOwnLiterals(statement, translation.parameters);
    return statement.Run();
  }

  ResultSet Query(const std::string& sql) override {
    return EmbeddedStatement(file_, sql, TranslateToSqlite(sql), {}).ReadAll();
  }

  // Each of the statement's marks needs the column that it stands for, which tells a date.
  std::unique_ptr<PreparedStatement> Prepare(const std::string& sql,
                                             std::vector<Column> parameters) override {
    auto statement =
        std::make_unique<EmbeddedStatement>(file_, sql, TranslateToSqlite(sql), parameters);
    if (statement->ValueCount() > parameters.size()) {
      throw Error(kDatabaseError, kEmbeddedDatabase,
                  "The statement \"" + sql + "\" has " + std::to_string(statement->ValueCount()) +
                      " marks for values, but " + std::to_string(parameters.size()) +
                      " columns were named for them.");
    }
    return statement;
  }

  std::string QuoteName(const std::string& name) override { return Enquote(name, "\""); }

  // A file is one database.
  void SetDefaultDatabase(const std::string& /*name*/) override {}

  void Close() override { file_.Close(); }

 private:
  SqliteFile file_;
  Translator translator_;
};

}  // namespace

std::unique_ptr<Connection> OpenEmbeddedConnection(const std::string& path) {
  return std::make_unique<EmbeddedConnection>(path);
}

}  // namespace datacopy
