#include "platform/erp_store/stored_record.h"

#include <utility>

#include "platform/erp_store/catalogue.h"
#include "platform/text.h"

namespace datacopy {
namespace {

std::string_view WithoutPrefix(std::string_view accessor, std::string_view prefix) {
  return accessor.substr(StartsWithIgnoringCase(accessor, prefix) ? prefix.size() : 0);
}

}  // namespace

const Member* const* AccessorMemo::Find(std::string_view accessor) {
  for (std::size_t searched = 0; searched < known_.size(); ++searched) {
    const auto index = (last_ + searched) % known_.size();
    if (known_[index].first == accessor) {
      last_ = index;
      return &known_[index].second;
    }
  }
  return nullptr;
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
  const auto date = DateTimeOf(value);
  if (!date) {
    throw StoreError(member->name + " of " + shape_->source + " holds '" + ToInvariantText(value) +
                     "', which is not a date.");
  }
  return JavaDate::FromUtc(*date);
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
  if (const auto* const* found = known.Find(accessor)) {
    return *found;
  }
  const auto* member = shape_->members.Find(WithoutPrefix(accessor, prefix));
  if (member == nullptr && shape_->isComplete) {
    throw StoreError(shape_->source + " has no column for " + std::string(accessor) + ".");
  }
  known.Add(accessor, member);
  return member;
}

}  // namespace datacopy
