#pragma once

#include <functional>
#include <string_view>

#include "copiers/common_algorithm/table_copy.h"

namespace datacopy {

// A list call that answers page by page. Its arguments here are those before the page size.
struct PagedCall {
  std::string_view name;
  ErpArguments firstArguments;

  // The arguments of a further call, from the last record read.
  std::function<ErpArguments(const ErpBusinessObject& last)> continuation;
};

// The full copy from a paged call. It holds one page at a time.
void PagedFullCopyTable(const CopyContext& context, const TableDescriptor& table,
                        const PagedCall& call);

}  // namespace datacopy
