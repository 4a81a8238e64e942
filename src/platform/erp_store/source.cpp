#include "platform/erp_store/source.h"

#include <utility>

#include "platform/erp_store/catalogue.h"
#include "platform/text.h"

namespace datacopy {
namespace {

MemberKind KindOf(const std::string& declaredType) {
  if (declaredType == "DATETIME") {
    return MemberKind::Date;
  }
  if (declaredType == "INTEGER" || declaredType == "INT" || declaredType == "REAL") {
    return MemberKind::Number;
  }
  return declaredType == "TEXT" ? MemberKind::Text : MemberKind::Undeclared;
}

}  // namespace

void MemberIndex::Add(const Member& member) { members_.emplace(member.name, member); }

const Member* MemberIndex::Find(std::string_view name) const {
  const auto found = members_.find(name);
  return found != members_.end() ? &found->second : nullptr;
}

std::size_t MemberIndex::IgnoringCase::operator()(std::string_view name) const {
  constexpr unsigned kCaseBit = 0x20;
  std::size_t hash = 0;
  for (const char character : name) {
    hash = hash * 31 + (static_cast<unsigned char>(character) | kCaseBit);
  }
  return hash;
}

bool MemberIndex::IgnoringCase::operator()(std::string_view left, std::string_view right) const {
  return left == right || EqualsIgnoringCase(left, right);
}

Source::Source(SqliteFile& file, std::string name) : name_(std::move(name)) {
  const auto rows = file.Prepare(SelectAll());
  for (std::size_t column = 0; column < rows.ColumnCount(); ++column) {
    members_.Add({rows.ColumnName(column), KindOf(rows.DeclaredType(column)), column});
  }
}

const Member& Source::Require(std::string_view member) const {
  const auto* found = members_.Find(member);
  if (found == nullptr) {
    throw StoreError(name_ + " has no member " + std::string(member) + ".");
  }
  return *found;
}

std::vector<Member> Source::ColumnsOf(const std::string& member) const {
  std::vector<Member> columns;
  while (const auto* part = members_.Find(member + "_" + std::to_string(columns.size()))) {
    columns.push_back(*part);
  }
  return columns.empty() ? std::vector{Require(member)} : columns;
}

std::string Source::SelectAll() const { return "SELECT * FROM " + Enquote(name_, "\""); }

}  // namespace datacopy
