#include "platform/erp_store/stored_record.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/erp_store/catalogue.h"
#include "platform/text.h"

namespace datacopy {
namespace {

std::string_view WithoutPrefix(std::string_view accessor, std::string_view prefix) {
  return accessor.substr(StartsWithIgnoringCase(accessor, prefix) ? prefix.size() : 0);
}

// Whether two texts are the same. Most accessors have from 8 to 16 characters: two words, which
// overlap when the texts are shorter than 16, compare them without a call.
bool IsSameText(std::string_view left, std::string_view right) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  if (left.size() != right.size() || left.size() < kWord || left.size() > 2 * kWord) {
    return left == right;
  }
  const auto wordAt = [](std::string_view text, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, kWord);
    return word;
  };
  const auto last = left.size() - kWord;
  return wordAt(left, 0) == wordAt(right, 0) && wordAt(left, last) == wordAt(right, last);
}

}  // namespace

const Member* const* AccessorMemo::Find(std::string_view accessor) {
  const std::size_t next = last_ + 1;
  return next < known_.size() && IsSameText(known_[next].first, accessor) ? FoundAt(next)
                                                                          : Search(accessor);
}

const Member* const* AccessorMemo::Search(std::string_view accessor) {
  for (std::size_t index = 0; index < known_.size(); ++index) {
    if (known_[index].first == accessor) {
      return FoundAt(index);
    }
  }
  return nullptr;
}

const Member* const* AccessorMemo::FoundAt(std::size_t index) {
  last_ = index;
  return &known_[index].second;
}

void AccessorMemo::Add(std::string_view accessor, const Member* member) {
  last_ = known_.size();
  known_.emplace_back(accessor, member);
}

StoredRecord::StoredRecord(std::shared_ptr<const RecordShape> shape, Row row)
    : shape_(std::move(shape)), row_(std::move(row)) {}

Value StoredRecord::Get(std::string_view getter) const {
  const auto* member = Find(getter, "get", shape_->getters);
  if (member == nullptr) {
    return {};
  }
  const auto& value = row_.at(member->column);
  if (member->kind != MemberKind::Date || IsNull(value)) {
    return value;
  }
  return DateOf(*member, value);
}

bool StoredRecord::Has(std::string_view tester) const {
  const auto* member = Find(tester, "has", shape_->testers);
  return member != nullptr && !IsNull(row_.at(member->column));
}

ErpRecord StoredRecord::GetNested(std::string_view member) const {
  if (shape_->members.Find(std::string(WithoutPrefix(member, "get")) + "_0") == nullptr) {
    return nullptr;
  }
  // The nested object's getters are named after its columns, so the same row serves.
  return std::make_unique<StoredRecord>(shape_, row_);
}

const Member* StoredRecord::Find(std::string_view accessor, std::string_view prefix,
                                 AccessorMemo& known) const {
  const auto* const* found = known.Find(accessor);
  return found != nullptr ? *found : Learn(accessor, prefix, known);
}

const Member* StoredRecord::Learn(std::string_view accessor, std::string_view prefix,
                                  AccessorMemo& known) const {
  const auto* member = shape_->members.Find(WithoutPrefix(accessor, prefix));
  if (member == nullptr && shape_->isComplete) {
    throw StoreError(shape_->source + " has no column for " + std::string(accessor) + ".");
  }
  known.Add(accessor, member);
  return member;
}

JavaDate StoredRecord::DateOf(const Member& member, const Value& value) const {
  const auto date = DateTimeOf(value);
  if (!date) {
    throw StoreError(member.name + " of " + shape_->source + " holds '" + ToInvariantText(value) +
                     "', which is not a date.");
  }
  return JavaDate::FromUtc(*date);
}

}  // namespace datacopy
