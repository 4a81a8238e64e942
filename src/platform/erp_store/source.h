#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sqlite/sqlite_file.h"

namespace datacopy {

// What a column's declared type makes of its values. An expression in a view has no such type.
enum class MemberKind { Text, Number, Date, Undeclared };

struct Member {
  std::string name;
  MemberKind kind = MemberKind::Undeclared;
  std::size_t column = 0;
};

// Members by name, without regard to case.
class MemberIndex {
 public:
  void Add(const Member& member);
  const Member* Find(std::string_view name) const;

 private:
  struct IgnoringCase {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
    bool operator()(std::string_view left, std::string_view right) const;
  };

  std::unordered_map<std::string, Member, IgnoringCase, IgnoringCase> members_;
};

// A table or view of the store, whose columns are the members of its records.
class Source {
 public:
  Source(SqliteFile& file, std::string name);

  const std::string& Name() const { return name_; }
  const MemberIndex& Members() const { return members_; }

  // Throws when the source has no such column.
  const Member& Require(std::string_view member) const;

  // The member's column, or the columns X_0, X_1, ... of a nested member X. Throws when there is
  // none.
  std::vector<Member> ColumnsOf(const std::string& member) const;

  // The query for all its rows and columns.
  std::string SelectAll() const;

 private:
  std::string name_;
  MemberIndex members_;
};

}  // namespace datacopy
