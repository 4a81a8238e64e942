// Sold-to business partners: the customers. A row also shows data of the partner's invoice-to role
// and of the partner itself, so an incremental copy reads those two trails as well.
#include <deque>
#include <unordered_set>
#include <utility>

#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"
#include "platform/text.h"

namespace datacopy {
namespace {

const TableDescriptor kSoldToBusinessPartners{
    .manager = "Q71vZelktccomSoldToBusinessPartners.SoldToBusinessPartnersManager",
    .businessObject = "Q71vZelktccomSoldToBusinessPartners.SoldToBusinessPartners",
    .titleKey = "STIT0059",
    .errorSource = "Zelk - Copy Sold to Business Partners",
    .keys = {TextKey("OFBP", "getBusinessPartner")},
    .listRanges = {{"", HighKey(9)}},
    .auditParameters = {{"ofbp", "", HighKey(9)}},
    .outputFields = {"ofbp"},
    .relist = RelistExpectingList({"getBusinessPartner"}),
    .fields = {{"OFBP", "getBusinessPartner"},
               {"DSCA", "getName"},
               {"BPST", "getBusinessPartnerStatus"},
               {"CCNT", "getContactCode"},
               CompleteOnly({"CADR", "getAddress"}),
               CompleteOnly({"CCAL", "getCalendar"}),
               CompleteOnly({"PIRO", "getCustomerPriority"}),
               CompleteOnly({"DLCR", "getLastCreditReviewDate", UtcDate}),
               CompleteOnly({"CRAT", "getCreditRating"}),
               CompleteOnly({"CBTP", "getSoldToBPType"}),
               CompleteOnly({"ITBP", "getInvoiceTo"}),
               CompleteOnly({"BPPR", "getPricingBP"}),
               CompleteOnly({"CPLS", "getSalesPriceList"}),
               CompleteOnly({"PAYM", "getPaymentMethod"}),
               CompleteOnly({"CDec", "getTermsOfDelivery"}),
               CompleteOnly({"CREG", "getArea"}),
               CompleteOnly({"CCur", "getCurrency"}),
               CompleteOnly({"CVYN", "getTax"})},
};

// The two other trails. They only tell which partners changed.
const TableDescriptor kInvoiceToBusinessPartnerChanges{
    .manager = "Q71vZelkInvoiceToBusinessPartner.InvoiceToBusinessPartnersManager",
    .businessObject = "Q71vZelkInvoiceToBusinessPartner.InvoiceToBusinessPartners",
    .titleKey = "STIT0059",
    .errorSource = "Zelk - Copy Sold to Business Partners",
    .keys = {TextKey("OFBP", "getInvoiceToBusinessPartner")},
    .auditParameters = {{"itbp", "", HighKey(9)}, {"cofc", "", HighKey(6)}},
    .outputFields = {"itbp", "cofc"},
};

const TableDescriptor kBusinessPartnerChanges{
    .manager = "Q71vZelkBusinessPartner.BusinessPartnersManager",
    .businessObject = "Q71vZelkBusinessPartner.BusinessPartners",
    .titleKey = "STIT0059",
    .errorSource = "Zelk - Copy Sold to Business Partners",
    .keys = {TextKey("OFBP", "getBusinessPartner")},
    .auditParameters = {{"bpid", "", HighKey(9)}},
    .outputFields = {"bpid"},
};

class PartnerAuditCopy {
 public:
  explicit PartnerAuditCopy(const TableCopy& copy) : context_(copy.context), audit_(copy) {}

  void Run() {
    audit_.ForEachElement([this](const AuditElement& element) { ApplySoldToChange(element); });
    CollectInvoiceToBusinessPartnerChanges();
    CollectBusinessPartnerChanges();
    for (const auto& code : PartnerCodes) {
      if (!IsPartnerInXml(code)) {
        Refresh(code);
      }
    }
    audit_.Finish();
  }

 private:
  static std::string CodeOf(const AuditCopy& trail, const AuditElement& element) {
    return ToInvariantText(trail.KeyOf(element).front());
  }

  void ApplySoldToChange(const AuditElement& element) {
    audit_.Apply(element);
    if (element.isDeleted) {
      NoteRecord();
    } else if (IsInsertOrUpdate(element)) {
      NoteRecord();
      Collect(CodeOf(audit_, element));
    }
  }

  void CollectInvoiceToBusinessPartnerChanges() {
    CollectChanges(kInvoiceToBusinessPartnerChanges);
  }
  void CollectBusinessPartnerChanges() { CollectChanges(kBusinessPartnerChanges); }

  // A step with a frame of its own: its failure is logged and raised twice.
  void CollectChanges(const TableDescriptor& changes) {
    RunCopy(context_, changes, SyncMethod::Incremental, [this](const TableCopy& step) {
      AuditCopy trail(step);
      trail.ForEachElement(audit_.Changes(), [&](const AuditElement& element) {
        if (element.isDeleted || IsInsertOrUpdate(element)) {
          Collect(CodeOf(trail, element));
        }
      });
    });
  }

  void Collect(const std::string& code) {
    if (!IsInPartnerList(code)) {
      listed_.insert(PartnerCodes.emplace_back(code));
    }
  }

  // Never adds a row. One whose partner is not found again is recorded as it stands.
  void Refresh(const std::string& code) {
    auto row = audit_.Changes().Select({code});
    if (!row.HasRow()) {
      return;
    }
    if (const auto partner = FirstListed(audit_.Manager(), {{code, code}})) {
      audit_.Changes().Write(std::move(row), *partner, ObjectKind::Complete);
    } else {
      audit_.Changes().SaveModified(row, {code});
    }
    NoteRecord();
  }

  // The code as the record's attribute shows it, which is what the document is searched for.
  void NoteRecord() { recorded_.insert(ToRegionalText(audit_.Changes().RecordedKey().front())); }

  bool IsInPartnerList(const std::string& code) const {
    return code.empty() || listed_.contains(code);
  }

  // Only records under the table element of exactly this name count.
  bool IsPartnerInXml(const std::string& code) const {
    return context_.tableName == "SOLDTOBUSINESSPARTNERS" && recorded_.contains(Trim(code));
  }

  const CopyContext& context_;
  AuditCopy audit_;
  std::deque<std::string> PartnerCodes;          // In the order in which they were collected.
  std::unordered_set<std::string_view> listed_;  // Points into PartnerCodes.
  std::unordered_set<std::string> recorded_;     // The OFBP attributes of the records written.
};

void AuditCopySoldToBusinessPartners(const TableCopy& copy) { PartnerAuditCopy(copy).Run(); }

}  // namespace

void CopySoldToBusinessPartners(const CopyContext& context) {
  if (context.IsFullCopy()) {
    FullCopyTable(context, kSoldToBusinessPartners);
  } else {
    RunCopy(context, kSoldToBusinessPartners, SyncMethod::Incremental,
            AuditCopySoldToBusinessPartners);
  }
}

}  // namespace datacopy
