// Matrix definitions: the six sales-line segments by which a price or discount matrix is searched.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/pricing/pricing.h"

namespace datacopy {
namespace {

// Reads the getter of the segments object inside the record.
Value Segment(const ErpBusinessObject& record, std::string_view getter) {
  const auto segments = record.GetNested("SalesLineMatrixSegments");
  if (!segments) {
    throw Error(kErpError, "Matrix definitions",
                "A matrix definition has no SalesLineMatrixSegments.");
  }
  return segments->Get(getter);
}

const TableDescriptor kMatrixDefinitions{
    .manager = "Q71vZelktdpcgMatrixDefinitions.MatrixDefinitionsManager",
    .businessObject = "Q71vZelktdpcgMatrixDefinitions.MatrixDefinitions",
    .titleKey = "STIT0072",
    .errorSource = "Zelk - Copy Matrix Definitions",
    .keys = {NumberKey("MATY", "getMatrixType"), TextKey("MADE", "getMatrixDefinition")},
    .listRanges = {{Integer{1}, Integer{2}}, {"", HighKey(6)}},
    .auditParameters = {{"maty", Integer{1}, Integer{2}}, {"made", "", HighKey(6)}},
    .outputFields = {"maty", "made", "dsca", "slms"},
    .fields = {{"maty", "getMatrixType"},
               {"made", "getMatrixDefinition"},
               {"DSCA", "getDescription"},
               {"slms1", "getSalesLineMatrixSegments_0", Segment},
               {"slms2", "getSalesLineMatrixSegments_1", Segment},
               {"slms3", "getSalesLineMatrixSegments_2", Segment},
               {"slms4", "getSalesLineMatrixSegments_3", Segment},
               {"slms5", "getSalesLineMatrixSegments_4", Segment},
               {"slms6", "getSalesLineMatrixSegments_5", Segment}},
};

}  // namespace

void CopyMatrixDefinitions(const CopyContext& context) { CopyTable(context, kMatrixDefinitions); }

}  // namespace datacopy
