#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/erp_store/source.h"

namespace datacopy {

class Catalogue;

// The conditions of a query on a source. Each throws for a member that the source does not have.
class Selection {
 public:
  explicit Selection(const Source& source) : source_(source) {}

  // The records in a range; docs/erp-store.md gives the rules.
  void AddRange(const std::string& member, const Value& from, const Value& to);

  // The records whose date lies in the period, both ends included.
  void AddPeriod(const std::string& member, JavaDate from, JavaDate to);

  // The records that sort after the values.
  void AddAfter(const std::vector<std::string>& members, const Row& values);

  SqliteStatement Prepare(SqliteFile& file, const std::vector<std::string>& orderMembers) const;

 private:
  std::string QuotedNames(const std::vector<std::string>& members) const;
  void AddLimit(const std::string& comparison, MemberKind kind, const Value& bound);
  void AddParameter(MemberKind kind, const Value& value);

  const Source& source_;
  std::vector<std::string> conditions_;
  Row parameters_;
};

// The rows of a selection in a store, which stays open while they are read. The first is read at
// once, so that a store which cannot be read fails the call itself.
class SelectedRows {
 public:
  SelectedRows(std::shared_ptr<Catalogue> store, SqliteStatement statement);

  bool HasMore() const { return hasMore_; }
  Row Take();

 private:
  std::shared_ptr<Catalogue> store_;
  SqliteStatement statement_;
  bool hasMore_;
};

}  // namespace datacopy
