// Company parameters: the company's service and pricing settings, in the table's one row. They have
// no audit trail, so both methods replace that row.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/change_writer.h"
#include "erp/closing_manager.h"

namespace datacopy {
namespace {

const TableDescriptor kCompanyParameters{
    .manager = "Q71vZelktccomCompanyParameters.CompanyParametersManager",
    .titleKey = "STIT0034",
    .errorSource = "Zelk - Copy Company Parameters",
    .xmlKeyNames = {"COMP"},
    .fields = {{"TRMD", "getTravelCostMethod"},
               {"CCur", "getCurrency"},
               {"UNDI", "getDistanceUnit"},
               {"SPDI", "getSalesRateforMileage"},
               {"TRAS", "getSalesRateForTravelTime"},
               {"SPSM", "getSalesPriceSearchMethod"},
               {"TRML", "getCostingByDistance"},
               {"TRTM", "getCostingByTravelTime"},
               {"SEA1", "getLaborRateSearchPath1"},
               {"SEA2", "getLaborRateSearchPath2"},
               {"SEA3", "getLaborRateSearchPath3"},
               {"SEA4", "getLaborRateSearchPath4"},
               {"SEA5", "getLaborRateSearchPath5"},
               {"SEA6", "getLaborRateSearchPath6"},
               {"BRTY", "getBreakType"},
               {"SMMD", "getSalesMatrixForManualDefinition"},
               {"SDPB", "getDefaultSalesPriceBook"},
               {"SSPB", "getDefaultServicePriceBook"},
               {"SPDT", "getSalesPriceDateType"},
               {"SPRC", "getPriceControl"},
               {"NMDL", "getNumberOfDiscountLevels"},
               {"SLV1", "getLevel1DiscountControl"},
               {"SLV2", "getLevel2DiscountControl"},
               {"SLV3", "getLevel3DiscountControl"},
               {"SLV4", "getLevel4DiscountControl"},
               {"SLV5", "getLevel5DiscountControl"},
               {"LCUR", "getReferenceCurrencyOfTheCompany"},
               {"UNTD", "getTimeDurationUnit"},
               {"UNTM", "getBaseTimeUnitForHour"},
               {"UNLR", "getLaborRateTimeUnit"},
               {"DFPB", "getDiscountFromPriceBook"},
               {"CTCS", "getConsolidateTravelCost"},
               {"DIPY", "getDiscountPolicy"}},
};

// Null when the company has no parameters.
ErpRecord ShowParameters(ErpManager& manager, Integer company) {
  auto recordSet = manager.Show({company});
  if (!recordSet) {
    throw Error(kErpError, "Company parameters",
                "The ERP gave no result for the company's parameters.");
  }
  return recordSet->empty() ? nullptr : std::move(recordSet->front());
}

// Counts the new row and gives its status. A server that does not tell how many rows it deleted
// leaves both open.
std::string_view Classify(CopyCounts& counts, std::int64_t rowsReplaced) {
  if (rowsReplaced < 0) {
    return "";
  }
  ++(rowsReplaced == 0 ? counts.InsertedCount : counts.UpdatedCount);
  return rowsReplaced == 0 ? "I" : "M";
}

void ReplaceParameters(const TableCopy& copy, const ErpBusinessObject& parameters) {
  const auto& context = copy.context;
  ChangeWriter changes(copy);
  if (!context.IsFullCopy()) {
    changes.StartDocument();
  }
  const auto rowsDeleted = context.LocalConnection.Execute("DELETE FROM " + context.tableName);
  auto& row = copy.held.TableRecordset.emplace(
      Recordset::OpenTable(context.LocalConnection, context.tableName));
  row.AddNew();
  SetFields(copy, row, parameters, ObjectKind::Complete);
  row.Update();
  const auto status = Classify(context.job.counts, context.IsFullCopy() ? 0 : rowsDeleted);
  if (!context.IsFullCopy()) {
    changes.RecordRow(row, {}, status);
    changes.SaveDocument();
  }
  copy.held.TableRecordset.reset();
}

void FullCopyCompanyParameters(const TableCopy& copy) {
  const auto& context = copy.context;
  ClosingManager& manager =
      context.erp.OpenManager(copy.table.manager, SessionUse::Register, copy.held.manager);
  const auto NewLUTM = context.sql.JavaDateToLUTM(TakePeriodEnd(context));
  if (const auto parameters = ShowParameters(*manager, copy.company)) {
    ReplaceParameters(copy, *parameters);
    context.bookkeeping.SetTableLUTM(context.tableName, NewLUTM);
    context.log.WriteCopyCounts(context.tableName,
                                {.InsertedCount = context.job.counts.InsertedCount});
  }
  manager.Close();
}

}  // namespace

void CopyCompanyParameters(const CopyContext& context) {
  RunCopy(context, kCompanyParameters, SyncMethod::Full, FullCopyCompanyParameters);
}

}  // namespace datacopy
