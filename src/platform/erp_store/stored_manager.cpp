#include "platform/erp_store/stored_manager.h"

#include <map>
#include <utility>

#include "platform/erp_store/catalogue.h"
#include "platform/erp_store/selection.h"
#include "platform/erp_store/stored_record.h"
#include "platform/erp_store/stored_trail.h"
#include "platform/text.h"

namespace datacopy {
namespace {

class StoredList final : public ErpEnumeration {
 public:
  StoredList(SelectedRows rows, std::shared_ptr<const RecordShape> shape)
      : rows_(std::move(rows)), shape_(std::move(shape)) {}

  bool HasMore() const { return rows_.HasMore(); }

  ErpRecord NextElement() override {
    return HasMore() ? std::make_unique<StoredRecord>(shape_, rows_.Take()) : nullptr;
  }

  ErpRecordSet Take(std::int64_t count) {
    ErpRecordSet records;
    while (HasMore() && std::ssize(records) < count) {
      records.push_back(NextElement());
    }
    return records;
  }

 private:
  SelectedRows rows_;
  std::shared_ptr<const RecordShape> shape_;
};

// A page size or a call id, of whichever whole-number type the caller passed.
std::int64_t WholeArgument(std::string_view call, const char* what, const Value& value) {
  const auto number = WholeNumberOf(value);
  if (!number) {
    throw StoreError(std::string(call) + " takes a whole number as its " + what + ".");
  }
  return *number;
}

// How a call's arguments select records.
enum class Arguments { Ranges, Key, LastKeyRead };

// A call of the catalogue, looked up once: a re-list makes it for every change.
class CallPlan {
 public:
  CallPlan(std::shared_ptr<Catalogue> store, const std::string& manager, std::string_view call)
      : store_(std::move(store)),
        name_(manager + "." + std::string(call)),
        call_(store_->Call(manager, call)) {
    if (call_.source) {
      source_.emplace(store_->File(), *call_.source);
      shape_ =
          std::make_shared<const RecordShape>(RecordShape{source_->Name(), source_->Members()});
    }
  }

  // Null when the call gives no object.
  std::unique_ptr<StoredList> Select(Arguments kind, const ErpArguments& arguments) const {
    const auto& members = call_.members;
    const std::size_t perMember = kind == Arguments::Ranges ? 2 : 1;
    if (arguments.size() != members.size() * perMember && (source_ || !members.empty())) {
      throw StoreError("The arguments of " + name_ + " do not fit its members " +
                       Join(members, ", ") + ".");
    }
    if (!source_) {
      return nullptr;
    }
    Selection selection(*source_);
    if (kind == Arguments::LastKeyRead) {
      selection.AddAfter(members, arguments);
    } else {
      for (std::size_t index = 0; index < members.size(); ++index) {
        selection.AddRange(members[index], arguments[index * perMember],
                           arguments[(index + 1) * perMember - 1]);
      }
    }
    return std::make_unique<StoredList>(
        SelectedRows(store_, selection.Prepare(store_->File(), members)), shape_);
  }

 private:
  std::shared_ptr<Catalogue> store_;
  std::string name_;
  StoreCall call_;
  std::optional<Source> source_;
  std::shared_ptr<const RecordShape> shape_;
};

class StoredManager final : public ErpManager {
 public:
  StoredManager(std::string_view identifier, std::shared_ptr<OpenStores> stores)
      : identifier_(identifier), stores_(std::move(stores)) {}

  void Initialize(const std::string& busComponent) override {
    Close();
    busComponent_ = busComponent;
    Store();
  }

  std::unique_ptr<ErpEnumeration> List(const ErpArguments& ranges) override {
    return PlanOf("List").Select(Arguments::Ranges, ranges);
  }

  std::optional<ErpPagedResult> ListPage(std::string_view call, const ErpArguments& arguments,
                                         const PageRequest& request) override {
    const bool goesByKey = StartsWithIgnoringCase(call, "ListAll");
    const auto callId = WholeArgument(call, "call id", request.callId);
    if (goesByKey || callId == 0) {
      pagedList_.reset();  // First, so that its compiled statement is free again.
      pagedList_ =
          PlanOf(call).Select(goesByKey ? Arguments::LastKeyRead : Arguments::Ranges, arguments);
      ++callId_;
    } else if (callId != callId_) {
      throw StoreError(identifier_ + " has no open selection with call id " +
                       std::to_string(callId) + ".");
    }
    if (!pagedList_) {
      return std::nullopt;
    }
    auto records = pagedList_->Take(WholeArgument(call, "page size", request.pageSize));
    return ErpPagedResult{std::move(records), callId_, pagedList_->HasMore() ? "N" : "Y"};
  }

  std::optional<ErpRecordSet> Show(const ErpArguments& key) override {
    const auto records = PlanOf("Show").Select(Arguments::Key, key);
    return records ? std::optional(records->Take(1)) : std::nullopt;
  }

  std::unique_ptr<AuditReader> ReadAuditTrail(std::string_view businessObject,
                                              const AuditCriteria& criteria) override {
    const auto& store = Store();
    return ReadStoredTrail(store, store->TrailSource(identifier_, businessObject), criteria);
  }

  void Close() override {
    pagedList_.reset();
    plans_.clear();
    catalogue_.reset();
    busComponent_.reset();
  }

 private:
  // The store as its path names it when a call begins to read, which is after the copy has taken
  // the end of its period: a file renamed over the path since is read from then on.
  const std::shared_ptr<Catalogue>& Store() {
    if (!busComponent_) {
      throw StoreError(identifier_ + " is not initialised.");
    }
    if (auto current = stores_->Open(*busComponent_); current != catalogue_) {
      current->RequireManager(identifier_);
      plans_.clear();
      catalogue_ = std::move(current);
    }
    return catalogue_;
  }

  const CallPlan& PlanOf(std::string_view call) {
    return plans_.try_emplace(std::string(call), Store(), identifier_, call).first->second;
  }

  std::string identifier_;
  std::shared_ptr<OpenStores> stores_;
  std::optional<std::string> busComponent_;  // Set by Initialize.
  std::shared_ptr<Catalogue> catalogue_;
  std::map<std::string, CallPlan> plans_;
  std::unique_ptr<StoredList> pagedList_;
  Long callId_ = 0;
};

}  // namespace

std::unique_ptr<ErpManager> CreateStoredManager(std::string_view identifier,
                                                std::shared_ptr<OpenStores> stores) {
  return std::make_unique<StoredManager>(identifier, std::move(stores));
}

}  // namespace datacopy
