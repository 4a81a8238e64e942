#include "copiers/common_algorithm/paged_full_copy.h"

#include "copiers/common_algorithm/full_copy.h"

namespace datacopy {
namespace {

constexpr Long GetListPageSize() { return 750; }

class PagedFullCopy {
 public:
  PagedFullCopy(const TableCopy& copy, const PagedCall& call) : call_(call), full_(copy) {}

  void Run() {
    page_ =
        full_.Manager().ListPage(call_.name, call_.firstArguments, {.pageSize = GetListPageSize()});
    full_.ReplaceTable(page_.has_value(), [this] {
      WritePage();
      while (page_->setComplete != "Y") {
        ReadNextPage();
        WritePage();
      }
    });
  }

 private:
  void WritePage() {
    for (const auto& record : page_->recordSet) {
      full_.ReplaceRow(*record);
    }
    if (!page_->recordSet.empty()) {
      lastRecord_ = std::move(page_->recordSet.back());
    }
  }

  void ReadNextPage() {
    if (!lastRecord_) {
      throw PagingError(
          "gave an empty page that is not the last, and so no record to continue after.");
    }
    const PageRequest request{GetListPageSize(), page_->callId, page_->setComplete};
    page_.reset();
    page_ = full_.Manager().ListPage(call_.name, call_.continuation(*lastRecord_), request);
    if (!page_) {
      throw PagingError("gave no object before its last page.");
    }
  }

  Error PagingError(const std::string& problem) const {
    return {kErpError, "Paged full copy", std::string(call_.name) + " " + problem};
  }

  const PagedCall& call_;
  FullCopy full_;
  std::optional<ErpPagedResult> page_;
  ErpRecord lastRecord_;
};

}  // namespace

void PagedFullCopyTable(const CopyContext& context, const TableDescriptor& table,
                        const PagedCall& call) {
  RunCopy(context, table, SyncMethod::Full,
          [&](const TableCopy& copy) { PagedFullCopy(copy, call).Run(); });
}

}  // namespace datacopy
