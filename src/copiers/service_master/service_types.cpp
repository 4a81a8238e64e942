// Service types: the service procedure of each.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceTypes{
    .manager = "WexmarServiceTypes.ServiceTypesManager",
    .businessObject = "WexmarServiceTypes.ServiceTypes",
    .titleKey = "STIT0038",
    .errorSource = "Zelk - Copy Service Types",
    .keys = {TextKey("CSTP", "getServiceType")},
    .keySpacing = {.fullCopyDelete = "= ", .auditDelete = "= ", .auditSelect = "= "},
    .oldRows = OldRows::SweepAllCompanies,
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"cstp", "", HighKey(3)}},
    .outputFields = {"cstp", "desc", "proc"},
    .fields = {{"cstp", "getServiceType"},
               {"DSCA", "getDescription"},
               {"SEPR", "getServiceProcedure"}},
};

}  // namespace

void CopyServiceTypes(const CopyContext& context) { CopyTable(context, kServiceTypes); }

}  // namespace datacopy
