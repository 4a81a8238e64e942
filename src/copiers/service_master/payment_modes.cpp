// Payment modes: the type of each, and whether it is allowed.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kPaymentModes{
    .manager = "Q71vZelktsmdmPaymentModes.PaymentModesManager",
    .businessObject = "Q71vZelktsmdmPaymentModes.PaymentModes",
    .titleKey = "STIT0078",
    .errorSource = "Zelk - Copy Payment Modes",
    .keys = {TextKey("MPAY", "getPaymentMode")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"mpay", "", HighKey(6)}},
    .outputFields = {"mpay", "desc", "pmty", "alyn"},
    .fields = {{"MPAY", "getPaymentMode"},
               {"DSCA", "getDescription", Trimmed},
               {"PMTY", "getPaymentType"},
               {"ALYN", "getAllowed"}},
};

}  // namespace

void CopyPaymentModes(const CopyContext& context) { CopyTable(context, kPaymentModes); }

}  // namespace datacopy
