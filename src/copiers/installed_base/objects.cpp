// Objects: the installed objects of the configurations. The filter flag of the table chooses
// between all objects and the top objects only.
#include "copiers/common_algorithm/paged_full_copy.h"
#include "copiers/installed_base/dependent_copy.h"
#include "copiers/installed_base/installed_base.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

constexpr Long kAllObjectsFlag = 1;
constexpr Long kTopObjectsFlag = 2;

const std::vector<std::string_view> kRelistMembers{"getConfiguration", "GetObject", "ObjectNumber"};

const TableDescriptor kObjects{
    .manager = "Q71vZelktscfgObjects.ObjectsManager",
    .businessObject = "Q71vZelktscfgObjects.Objects",
    .titleKey = "STIT0053",
    .errorSource = "Zelk - Copy Objects",
    .keys = {TextKey("CCFG", "getConfiguration"), TextKey("CROB", "GetObject"),
             TextKey("OSEQ", "getObjectNumber")},
    .oldRows = OldRows::Truncate,
    .auditParameters = {{"ccfg", "", HighKey(8)},
                        {"crob", "", HighKey(50)},
                        {"oseq", Integer{0}, Integer{9999}}},
    .outputFields = {"ccfg", "crob", "oseq", "desc", "loci", "cdel", "emno", "ccnt", "incc", "cser",
                     "indt", "dldt", "cwte", "item", "cogr"},
    .relist = RelistByPage("List", kRelistMembers),
    .fields = {{"CCFG", "getConfiguration"},
               {"CROB", "GetObject"},
               {"OSEQ", "getObjectNumber"},
               {"COGR", "getObjectGroup"},
               {"DSCA", "getDescription"},
               {"LOCI", "getLocationDescription"},
               {"EMNO", "getPreferredServiceEngineer"},
               {"CDEL", "getLocationAddress"},
               {"CCNT", "getContactPerson"},
               {"INCC", "getCoveredByContract"},
               {"CSER", "getSerialNumber"},
               {"INDT", "getInstallationDate", NullWhenBlank},
               {"DLDT", "getDeliveryDate", NullWhenBlank},
               {"CWTE", "getWarranty"},
               CompleteOnly({"wdsc", "getWarrantyDescription"}),
               CompleteOnly({"EFDT", "getWarrantyEffectiveDate", NullWhenBlank}),
               CompleteOnly({"EXDT", "getWarrantyExpiryDate", NullWhenBlank}),
               {"Item", "getDerivedFromItem"}},
};

// The same rows, from another component.
TableDescriptor TopObjects() {
  auto table = kObjects;
  table.manager = "Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager";
  table.businessObject = "Q71vZelktscfgConfigurationTopObjects.Objects";
  table.titleKey = "SLBL0320";
  table.errorSource = "Zelk - Copy TopObjects";
  table.oldRows = OldRows::SweepCompany;
  table.relist = RelistByPage("ListTopObjects", kRelistMembers);
  return table;
}

ErpArguments KeyOf(const ErpBusinessObject& object) {
  return {ToInvariantText(object.Get("getConfiguration")), ToInvariantText(object.Get("GetObject")),
          ToWhole<Long>(RequireNumber(object.Get("getObjectNumber"), "getObjectNumber"))};
}

ErpArguments KeyAsRanges(const ErpBusinessObject& object) {
  const auto key = KeyOf(object);
  return ListArguments({{key[0], key[0]}, {key[1], key[1]}, {key[2], key[2]}});
}

void FullCopyObjects(const CopyContext& context) {
  PagedFullCopyTable(context, kObjects, {"ListAllObjects", {"", "", Integer{0}}, KeyOf});
}

void FullCopyObjectTopObjects(const CopyContext& context) {
  const auto ranges =
      ListArguments({{"", HighKey(9)}, {"", HighKey(50)}, {Integer{0}, Integer{999}}});
  PagedFullCopyTable(context, TopObjects(), {"ListTopObjects", ranges, KeyAsRanges});
}

// A changed object that is not among the top objects is dropped; a deleted one is always deleted.
void ApplyTopObjectChange(AuditCopy& audit, const AuditElement& element) {
  if (!IsInsertOrUpdate(element)) {
    audit.Apply(element);
    return;
  }
  auto change = audit.Changes().Begin(audit.KeyOf(element));
  if (const auto topObject = audit.Relist(element)) {
    audit.Changes().Finish(change, *topObject, ObjectKind::Complete);
  } else {
    audit.Changes().Drop(change);
  }
}

}  // namespace

void CopyObjects(const CopyContext& context) {
  const auto TableFilterFlag = context.bookkeeping.GetFilterFlag(context.tableName);
  if (context.IsFullCopy()) {
    if (TableFilterFlag == kAllObjectsFlag) {
      FullCopyObjects(context);
    } else if (TableFilterFlag == kTopObjectsFlag) {
      FullCopyObjectTopObjects(context);
    }
    return;
  }
  CopyConfigurationsFirst(context);
  if (TableFilterFlag == kAllObjectsFlag) {
    AuditCopyDependentTable(context, kObjects);
  } else if (TableFilterFlag == kTopObjectsFlag) {
    AuditCopyDependentTable(context, TopObjects(), ApplyTopObjectChange);
  }
}

}  // namespace datacopy
