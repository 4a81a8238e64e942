// Addresses: name, street, city and telephone numbers. The column NAME holds the city.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kAddresses{
    .manager = "WexmarAddresses.AddressesManager",
    .businessObject = "WexmarAddresses.Addresses",
    .titleKey = "STIT0060",
    .errorSource = "Zelk - Copy Addresses",
    .keys = {TextKey("CADR", "getAddressCode")},
    .keySpacing = {.auditSelect = " ="},
    .listRanges = {{"", HighKey(9)}},
    .auditParameters = {{"cadr", "", HighKey(9)}},
    .outputFields = {"cadr", "nama", "namb", "namc", "namd", "hono", "pobn", "name", "namf", "pstc",
                     "telp", "telx", "tefx", "ccty", "cste"},
    .fields = {{"CADR", "getAddressCode"},
               {"NAMA", "getName"},
               {"NAMB", "getName2"},
               {"NAMC", "getAddress"},
               {"NAMD", "getAddress2"},
               {"HONO", "getHouseNumber"},
               {"POBN", "getPOBoxNumber"},
               {"Name", "getCity"},
               {"NAMF", "getCity2"},
               {"PSTC", "getZIPCodePostalCode"},
               {"TELP", "getTelephone"},
               {"TELX", "getTelex"},
               {"TEFX", "getFax"},
               {"CCTY", "getCountry"},
               {"CSTE", "getStateProvince"}},
};

}  // namespace

void CopyAddresses(const CopyContext& context) { CopyTable(context, kAddresses); }

}  // namespace datacopy
