/*
 * Loads the list of tables into a TableInfo, keyed by table id, with one query over a connection
 * that is opened and closed here. An empty result stops the start: a message box comes first, then
 * the error is thrown.
 */
#include "startup/table_list.h"

#include "platform/recordset.h"
#include "startup/startup_error.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

constexpr int kEmptyTableList = 100;

std::string TableListQuery(const JobSettings& settings) {
  const SqlText sql(settings.database.platform);
  // Without a group the condition is left out, so the tables of the whole product are listed.
  const auto ofGroup =
      settings.TreeGroupId.empty() ? "" : " AND b.groupid = " + sql.QuoteSql(settings.TreeGroupId);
  // A table appears only with a tree node and a text for that node's label, since both joins need
  // a match.
  return "SELECT a.ERPTableID,a.tableid, a.tablename, c.text from tstables a, tstreenodes b, "
         "tsi18ntext c"
         " where a.productid = " +
         sql.QuoteSql(OwnProductId) + ofGroup + " AND a.tableid = b.tableid AND b.label = c.label";
}

}  // namespace

TableInfo LoadTableList(const Platform& platform, Messages& messages, const JobSettings& settings) {
  const auto connection =
      OpenLocalDatabase(platform.databases, settings.database, Timeouts::ProviderDefaults);
  auto rows = Recordset::OpenQuery(*connection, TableListQuery(settings));
  if (!rows.HasRow()) {
    platform.process.ShowMessageBox("tstables or tstreenodes table is empty .. Cannot Proceed");
    throw StartupError(messages, kEmptyTableList, messages.GetText("SLBL0321"));
  }
  TableInfo tables;
  for (; rows.HasRow(); rows.MoveNext()) {
    const auto text = [&](const char* column) { return ToInvariantText(rows.Field(column)); };
    tables.Set(ToWhole<Long>(RequireNumber(rows.Field("TableID"), "A table id")),
               {text("ERPTableID"), text("TableName"), text("Text")});
  }
  connection->Close();
  return tables;
}

}  // namespace datacopy
