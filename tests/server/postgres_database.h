#pragma once

#include "rig/test_database.h"

namespace datacopy::rig {

// A fresh database with the shipped schema on the server of `with-postgres`, set up to take the
// statements of platform 2 and to find each key through an index. Throws when there is no such
// server.
class PostgresDatabase final : public TestDatabase {
 public:
  PostgresDatabase();

  std::string ConnectionString() const override;
  Lines Run(const std::string& sql) override;

  static std::string Password();

 private:
  std::string name_;
};

}  // namespace datacopy::rig
