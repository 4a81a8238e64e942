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

// Whether two texts of the same size, from one word to two, are the same: the words at both ends
// overlap where the texts are shorter.
template <typename Word>
bool HaveSameEnds(std::string_view left, std::string_view right) {
  const auto wordAt = [](std::string_view text, std::size_t at) {
    Word word = 0;
    std::memcpy(&word, text.data() + at, sizeof(Word));
    return word;
  };
  const auto last = left.size() - sizeof(Word);
  return wordAt(left, 0) == wordAt(right, 0) && wordAt(left, last) == wordAt(right, last);
}

// Whether two texts are the same. Accessors are short, so most are compared without a call.
[[gnu::always_inline]] inline bool IsSameText(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) {
    return false;
  }
  if (left.size() >= sizeof(std::uint64_t) && left.size() <= 2 * sizeof(std::uint64_t)) {
    return HaveSameEnds<std::uint64_t>(left, right);
  }
  if (left.size() >= sizeof(std::uint32_t) && left.size() < sizeof(std::uint64_t)) {
    return HaveSameEnds<std::uint32_t>(left, right);
  }
  return left == right;
}

// What an accessor of no member gives.
const Value kNone;

}  // namespace

const Member* const* AccessorMemo::Find(std::string_view accessor) {
  // The accessor after the one found last, the first after the last one, or the same once more.
  const std::size_t next = last_ + 1 < known_.size() ? last_ + 1 : 0;
  if (next < known_.size() && IsSameText(known_[next].first, accessor)) {
    return FoundAt(next);
  }
  if (last_ < known_.size() && IsSameText(known_[last_].first, accessor)) {
    return &known_[last_].second;
  }
  return Search(accessor);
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
    return kNone;
  }
  const auto* held = HeldOf(*member);
  return held != nullptr ? *held : DateOf(*member, row_.at(member->column));
}

const Value* StoredRecord::Held(std::string_view getter) const {
  const auto* member = Find(getter, "get", shape_->getters);
  return member != nullptr ? HeldOf(*member) : &kNone;
}

// A date is held as its text, which Get reads.
const Value* StoredRecord::HeldOf(const Member& member) const {
  const auto& value = row_.at(member.column);
  return member.kind != MemberKind::Date || IsNull(value) ? &value : nullptr;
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
