// Contacts: the name of each contact person, and how to reach them.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kContacts{
    .manager = "WexmarContacts.ContactsManager",
    .businessObject = "WexmarContacts.Contacts",
    .titleKey = "STIT0061",
    .errorSource = "Zelk - Copy Contacts",
    .keys = {TextKey("CCNT", "getContactCode")},
    .keySpacing = {.auditSelect = " ="},
    .listRanges = {{"", HighKey(9)}},
    .auditParameters = {{"ccnt", "", HighKey(9)}},
    .outputFields = {"ccnt", "ctit", "init", "inse", "surn", "post", "chrn", "telp", "teld", "tefx",
                     "clan", "info"},
    .fields = {{"CCNT", "getContactCode"},
               {"CTIT", "getTitle"},
               {"INIT", "getInitials"},
               {"INSE", "getBeforeSurname"},
               {"SURN", "getSurname"},
               {"POST", "getSuffix"},
               {"CHRN", "getFirstName"},
               {"TELP", "getTelephone"},
               {"TELD", "getDirectDial"},
               {"TEFX", "getFax"},
               {"CLAN", "getLanguage"},
               {"MAIL", "getEMail"}},
};

}  // namespace

void CopyContacts(const CopyContext& context) { CopyTable(context, kContacts); }

}  // namespace datacopy
