// Matrix sequences: the order in which matrix definitions are searched, from a date on.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/pricing/pricing.h"

namespace datacopy {
namespace {

const TableDescriptor kMatrixSequences{
    .manager = "Q71vZelktdpcgMatrixSequences.MatrixSequencesManager",
    .businessObject = "Q71vZelktdpcgMatrixSequences.MatrixSequences",
    .titleKey = "STIT0073",
    .errorSource = "Zelk - Copy Matrix Sequences",
    .keys = {NumberKey("MATY", "getMatrixType"), NumberKey("MALV", "getMatrixLevel"),
             TextKey("MASE", "getMatrixSequence"), DateKey("EFDT", "getEffectiveDate")},
    .listRanges = {{Integer{1}, Integer{2}},
                   {Integer{1}, Integer{6}},
                   {Integer{0}, Integer{9999}},
                   {MinJavaDate, MaxJavaDate}},
    .auditParameters = {{"maty", Integer{1}, Integer{2}},
                        {"malv", Integer{1}, Integer{6}},
                        {"mase", "", Long{99999}},
                        AllBackendDates("efdt")},
    .outputFields = {"maty", "malv", "mase", "efdt", "exdt", "made"},
    .fields = {{"maty", "getMatrixType"},
               {"malv", "getMatrixLevel"},
               {"mase", "getMatrixSequence"},
               {"EFDT", "getEffectiveDate", UtcDate},
               {"EXDT", "getExpirationdate", UtcDate},
               {"made", "getMatrixDefinition"}},
};

}  // namespace

void CopyMatrixSequences(const CopyContext& context) { CopyTable(context, kMatrixSequences); }

}  // namespace datacopy
