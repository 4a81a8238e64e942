// Object relations: which object is a part of which, in a configuration's version.
#include "copiers/installed_base/dependent_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kObjectRelations{
    .manager = "Q71vZelktscfgObjectRelations.ObjectRelationsManager",
    .businessObject = "Q71vZelktscfgObjectRelations.ObjectRelations",
    .titleKey = "STIT0055",
    .errorSource = "Zelk - Copy Object Relations",
    .keys = {TextKey("CCFG", "getConfiguration"), TextKey("CROP", "getParentObject"),
             TextKey("OSQP", "getParentObjectNumber"), TextKey("CVER", "getConfigurationVersion"),
             TextKey("POSI", "getPosition"), TextKey("SEQN", "getSequenceNumber")},
    .oldRows = OldRows::Truncate,
    // Not in key order: the version comes last, as in the re-list.
    .listRanges = {{"", HighKey(6)},
                   {"", HighKey(50)},
                   {Integer{0}, Integer{9999}},
                   {Integer{0}, Integer{9999}},
                   {Integer{0}, Integer{999}},
                   {Integer{0}, Long{999999}}},
    .auditParameters = {{"ccfg", "", HighKey(8)},
                        {"crop", "", HighKey(50)},
                        {"osqp", Integer{0}, Integer{9999}},
                        {"cver", Integer{0}, Integer{9999}},
                        {"posi", Integer{0}, Integer{9999}},
                        {"sern", Integer{0}, Integer{9999}}},
    .outputFields = {"ccfg", "cver", "stdt", "endt", "crop", "osqp", "posi", "sern", "croc",
                     "osqc"},
    .relist = RelistIfListed({"getConfiguration", "getParentObject", "getParentObjectNumber",
                              "getPosition", "getSequenceNumber", "getConfigurationVersion"}),
    .fields = {{"CCFG", "getConfiguration"},
               {"CVER", "getConfigurationVersion"},
               {"CROP", "getParentObject"},
               {"CROC", "getChildObject"},
               CompleteOnly({"CSER", "getSerialNumber"}),
               {"OSQP", "getParentObjectNumber"},
               {"POSI", "getPosition"},
               {"SEQN", "getSequenceNumber"},
               {"OSQC", "getChildObjectNumber"},
               {"STDT", "getStartDateObject", UtcDate},
               {"ENDT", "getEndDateObject", UtcDate}},
};

}  // namespace

void CopyObjectRelations(const CopyContext& context) {
  CopyDependentTable(context, kObjectRelations);
}

}  // namespace datacopy
