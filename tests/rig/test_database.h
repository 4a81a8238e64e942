#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace datacopy::rig {

using Lines = std::vector<std::string>;

// A database as a test sees it: from outside, and not through the drivers under test.
class TestDatabase {
 public:
  virtual ~TestDatabase() = default;
  virtual std::string ConnectionString() const = 0;

  // Runs any number of statements. Gives the names of the columns and then each row, joined by "|".
  virtual Lines Run(const std::string& sql) = 0;

  Lines Rows(const std::string& query);

  // The one row of the query.
  std::string Single(const std::string& query);

  Lines SortedRowsOf(const std::string& table);
};

class SqliteDatabase final : public TestDatabase {
 public:
  explicit SqliteDatabase(std::filesystem::path path);

  std::string ConnectionString() const override;
  Lines Run(const std::string& sql) override;
  sqlite3* Handle() const { return handle_.get(); }

 private:
  std::filesystem::path path_;
  std::shared_ptr<sqlite3> handle_;
};

}  // namespace datacopy::rig
