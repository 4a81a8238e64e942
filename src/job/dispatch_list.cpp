#include "job/dispatch_list.h"

#include <map>

#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/common_algorithm.h"
#include "copiers/installed_base/installed_base.h"
#include "copiers/pricing/pricing.h"
#include "copiers/service_knowledge/service_knowledge.h"
#include "copiers/service_master/service_master.h"
#include "platform/text.h"

namespace datacopy {
namespace {

const std::map<std::string_view, Copier> kDispatchList{
    {"erpparameters", CopyCompanyParameters},
    {"laborrates", CopyLaborRates},
    {"tasks", CopyTasks},
    {"units", CopyUnits},
    {"servicetypes", CopyServiceTypes},
    {"priorities", CopyPriorities},
    {"reasons", CopyReasons},
    {"serviceareas", CopyServiceAreas},
    {"zoneclass", CopyZoneClasses},
    {"servicecenters", CopyServiceCenters},
    {"servicekits", CopyServiceKits},
    {"servicecar", CopyServiceCars},
    {"warehouses", CopyWarehouses},
    {"employees", CopyEmployees},
    {"serviceemployees", CopyServiceEmployees},
    {"objects", {CopyObjects, kConfigurationsTable}},
    {"objectgroup", CopyObjectGroups},
    {"objectrelations", {CopyObjectRelations, kConfigurationsTable}},
    {"configurations", CopyConfigurations},
    {"configurationtopobjects", {CopyConfigurationTopObjects, kConfigurationsTable}},
    {"configurationversions", {CopyConfigurationVersions, kConfigurationsTable}},
    {"serviceitems", CopyServiceItemData},
    {"soldtobusinesspartners", CopySoldToBusinessPartners},
    {"addresses", CopyAddresses},
    {"contacts", CopyContacts},
    {"conversionfactors", CopyConversionFactors},
    {"creditrating", CopyCreditRatings},
    {"currencies", CopyCurrencies},
    {"discountschedulecodes", CopyDiscountScheduleCodes},
    {"discountschedules", CopyDiscountSchedules},
    {"distancezones", CopyDistanceZones},
    {"hourlylabortype", CopyHourlyLaborTypes},
    {"matrixdefinitions", CopyMatrixDefinitions},
    {"matrixsequences", CopyMatrixSequences},
    {"referenceactivities", CopyReferenceActivities},
    {"referenceactivitylabor", CopyLaborRequirementsByReferenceActivity},
    {"referenceactivitymaterial", CopyMaterialRequirementsByReferenceActivity},
    {"referenceactivityothers", CopyOtherRequirementsByReferenceActivity},
    {"unitsofmeasurement", CopyUnitsOfMeasurement},
    {"measurementtypes", CopyMeasurementTypes},
    {"pricediscountmatrices", CopyPriceDiscountMatrices},
    {"pricebooks", CopyPriceBooks},
    {"paymentmodes", CopyPaymentModes},
    {"problems", CopyProblems},
    {"problemsbyobjectgroup", CopyProblemsByObjectGroup},
    {"solutions", CopySolutions},
    {"solutionsbyobjectgroup", CopySolutionsByObjectGroup},
    {"currencyrates", CopyCurrencyRates},
    {"costcomponents", CopyCostComponents},
    {"productcategorytaxmatrix", CopyProductCategoryTaxMatrix},
    {"taxrates", {CopyTaxRates, kConfigurationsTable}},
};

}  // namespace

const Copier* FindCopier(std::string_view tableName) {
  const auto found = kDispatchList.find(ToLower(tableName));
  return found != kDispatchList.end() ? &found->second : nullptr;
}

}  // namespace datacopy
