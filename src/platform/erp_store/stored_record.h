#pragma once

#include <memory>
#include <string>

#include "platform/database.h"
#include "platform/erp.h"
#include "platform/erp_store/source.h"

namespace datacopy {

// Which members a row of a source shows.
struct RecordShape {
  std::string source;
  MemberIndex members;

  // For a listed record any other member is an error; for an audit object it has no value.
  bool isComplete = true;
};

class StoredRecord final : public ErpBusinessObject {
 public:
  StoredRecord(std::shared_ptr<const RecordShape> shape, Row row);

  Value Get(std::string_view getter) const override;
  bool Has(std::string_view tester) const override;
  ErpRecord GetNested(std::string_view member) const override;

 private:
  const Member* Find(std::string_view accessor, std::string_view prefix) const;

  std::shared_ptr<const RecordShape> shape_;
  Row row_;
};

}  // namespace datacopy
