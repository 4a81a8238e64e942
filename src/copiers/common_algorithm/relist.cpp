#include "copiers/common_algorithm/relist.h"

#include <utility>

#include "platform/error.h"

namespace datacopy {

Relist RelistExpectingList(std::vector<std::string_view> getters) {
  return [getters = std::move(getters)](ErpManager& manager, const ErpBusinessObject& changed) {
    return FirstListed(manager, OwnRanges(changed, getters));
  };
}

Relist RelistIfListed(std::vector<std::string_view> getters) {
  return [getters = std::move(getters)](ErpManager& manager, const ErpBusinessObject& changed) {
    const auto records = manager.List(ListArguments(OwnRanges(changed, getters)));
    return records ? records->NextElement() : nullptr;
  };
}

Relist RelistByPage(std::string_view call, std::vector<std::string_view> getters) {
  return
      [call, getters = std::move(getters)](ErpManager& manager, const ErpBusinessObject& changed) {
        auto page = manager.ListPage(call, ListArguments(OwnRanges(changed, getters)),
                                     {.pageSize = Integer{1}, .callId = Integer{0}});
        return page && !page->recordSet.empty() ? std::move(page->recordSet.front()) : nullptr;
      };
}

std::vector<Range> OwnRanges(const ErpBusinessObject& record,
                             const std::vector<std::string_view>& getters) {
  std::vector<Range> ranges;
  for (const auto getter : getters) {
    const auto value = record.Get(getter);
    ranges.push_back({value, value});
  }
  return ranges;
}

ErpRecord FirstListed(ErpManager& manager, const std::vector<Range>& ranges) {
  const auto records = manager.List(ListArguments(ranges));
  if (!records) {
    throw Error(kErpError, "Re-list", "The ERP gave no list when a changed record was read again.");
  }
  return records->NextElement();
}

}  // namespace datacopy
