// Employees: how to reach each, with department, billing rate and time of employment.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kEmployees{
    .manager = "Q71vZelktccomEmployees.EmployeesManager",
    .businessObject = "Q71vZelktccomEmployees.Employees",
    .titleKey = "STIT0050",
    .errorSource = "Zelk - Copy Employees",
    .keys = {TextKey("EMNO", "getEmployeeNumber")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"emno", "", HighKey(6)}},
    .outputFields = {"emno", "nama", "telw", "tlw1", "tefw", "info", "cwoc", "rats"},
    .relist = RelistExpectingList({"getEmployeeNumber"}),
    .fields = {{"EMNO", "getEmployeeNumber"},
               {"NAMA", "getName"},
               {"telw", "getTelephone1"},
               {"tlw1", "getTelephone2"},
               {"tefw", "getFax"},
               {"info", "getEMail"},
               {"CWOC", "getDepartment"},
               {"rats", "getHourlyBillingRate"},
               {"SDTE", "getFirstDateOfEmployment", UtcDate},
               {"EDTE", "getLastDateOfEmployment", UtcDate},
               CompleteOnly({"CCAR", "getServiceCar"})},
};

}  // namespace

void CopyEmployees(const CopyContext& context) { CopyTable(context, kEmployees); }

}  // namespace datacopy
