// Service employees: the service view of an employee. Its rows are written by statements of their
// own, an UPDATE and else an INSERT, and not through a recordset.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceEmployees{
    .manager = "Q71vZelktsmdmEmployees.EmployeesManager",
    .businessObject = "Q71vZelktsmdmEmployees.Employees",
    .titleKey = "STIT0051",
    .errorSource = "Zelk - Copy ServiceEmployees",
    .keys = {TextKey("EMNO", "getServiceEmployee")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"emno", "", HighKey(6)}},
    .outputFields = {"emno", "frmn", "csar", "ccar", "user"},
    .relist = RelistExpectingList({"getServiceEmployee"}),
};

// Writes the employee's row. True when it was added.
bool SetServiceEmployeesFields(const TableCopy& copy, const ErpBusinessObject& employee,
                               ObjectKind kind) {
  const auto& context = copy.context;
  const auto quoted = [&](const char* getter) {
    return context.sql.QuoteSql(ToRegionalText(employee.Get(getter)));
  };
  const auto company = NumberText(copy.company);
  const auto number = quoted("getServiceEmployee");
  const auto foreman = quoted("getForeman");
  const auto area = quoted("getServiceArea");
  const auto car = quoted("getServiceCar");
  const auto login = quoted("getLoginCode");
  // A reserved word, which each platform quotes in its own way.
  const std::string user = context.sql.IsOracle() ? "\"USER\"" : "[USER]";

  const auto update = "UPDATE " + context.tableName + " SET COMP = " + company +
                      ", FRMN = " + foreman + ", CSAR = " + area + ", CCAR = " + car + ", " + user +
                      " = " + login +
                      // The audit trail's object may refuse a field that was not asked for.
                      (kind == ObjectKind::Complete ? ", CWOC = " + quoted("getDepartment") : "") +
                      ", UPD_FLAG = 0 WHERE EMNO = " + number;
  if (context.LocalConnection.Execute(update) != 0) {
    return false;
  }
  context.LocalConnection.Execute(
      "INSERT INTO " + context.tableName + " (COMP, EMNO, FRMN, CSAR, CCAR, " + user +
      ", CWOC, UPD_FLAG) VALUES (" +
      Join({company, number, foreman, area, car, login, quoted("getDepartment"), "0"}, ",") + ")");
  return true;
}

void FullCopyServiceEmployees(const TableCopy& copy) {
  FullCopy(copy).CopyList(copy.table.listRanges, [&](const ErpBusinessObject& employee) {
    SetServiceEmployeesFields(copy, employee, ObjectKind::Complete);
    ++copy.context.job.counts.InsertedCount;  // Also when its row was there, as in any full copy.
  });
}

void InsertOrUpdateEmployee(const TableCopy& copy, AuditCopy& audit, const AuditElement& element) {
  const auto key = audit.KeyOf(element);
  auto rows = audit.Changes().Select(key);
  const auto* status = rows.HasRow() ? "M" : "I";
  const auto complete = audit.Relist(element);
  const bool isAdded =
      complete ? SetServiceEmployeesFields(copy, *complete, ObjectKind::Complete)
               : SetServiceEmployeesFields(copy, *element.currentObject, ObjectKind::Audit);
  auto& counts = copy.context.job.counts;
  ++(isAdded ? counts.InsertedCount : counts.UpdatedCount);
  audit.Changes().RecordRow(rows, key, status);
}

void AuditCopyServiceEmployees(const TableCopy& copy) {
  AuditCopy audit(copy);
  audit.ForEachElement([&](const AuditElement& element) {
    if (IsInsertOrUpdate(element)) {
      InsertOrUpdateEmployee(copy, audit, element);
    } else {
      audit.Apply(element);
    }
  });
  audit.Finish();
}

}  // namespace

void CopyServiceEmployees(const CopyContext& context) {
  RunCopy(context, kServiceEmployees, context.syncMethod,
          context.IsFullCopy() ? FullCopyServiceEmployees : AuditCopyServiceEmployees);
}

}  // namespace datacopy
