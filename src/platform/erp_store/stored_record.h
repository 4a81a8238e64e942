#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database.h"
#include "platform/erp.h"
#include "platform/erp_store/source.h"

namespace datacopy {

// The member that each accessor names, by the accessor's exact text, found once for all the records
// of a shape. They are asked the same accessors in the same order, so the accessor after the one
// found last, and that one again, are tried before all the others.
class AccessorMemo {
 public:
  // Null for an accessor not yet added; otherwise its member, which is null for none.
  const Member* const* Find(std::string_view accessor);
  void Add(std::string_view accessor, const Member* member);

 private:
  const Member* const* Search(std::string_view accessor);
  const Member* const* FoundAt(std::size_t index);

  std::vector<std::pair<std::string, const Member*>> known_;
  std::size_t last_ = 0;
};

// Which members a row of a source shows.
struct RecordShape {
  std::string source;
  MemberIndex members;

  // For a listed record any other member is an error; for an audit object it has no value.
  bool isComplete = true;

  // What the records' getters and testers have found in `members`.
  mutable AccessorMemo getters;
  mutable AccessorMemo testers;
};

class StoredRecord final : public ErpBusinessObject {
 public:
  StoredRecord(std::shared_ptr<const RecordShape> shape, Row row);

  Value Get(std::string_view getter) const override;
  bool Has(std::string_view tester) const override;
  const Value* Held(std::string_view getter) const override;
  ErpRecord GetNested(std::string_view member) const override;

 private:
  const Member* Find(std::string_view accessor, std::string_view prefix, AccessorMemo& known) const;

  // The member of an accessor that the shape's records have not been asked yet.
  const Member* Learn(std::string_view accessor, std::string_view prefix,
                      AccessorMemo& known) const;

  // The member's value where the row holds it as Get gives it; null for a date, which Get makes.
  const Value* HeldOf(const Member& member) const;

  // The value of a date member. Throws for a text that is no date.
  JavaDate DateOf(const Member& member, const Value& value) const;

  std::shared_ptr<const RecordShape> shape_;
  Row row_;
};

}  // namespace datacopy
