// The ERP's components as the job sees them. Every call can throw. A null pointer or an empty
// optional is the ERP's "no object".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace datacopy {

// One record. Members are asked for by the accessor's name: "getItem", "hasItem", "StateTax".
class ErpBusinessObject {
 public:
  virtual ~ErpBusinessObject() = default;
  virtual Value Get(std::string_view getter) const = 0;
  virtual bool Has(std::string_view tester) const = 0;

  // What Get gives, where the record holds it as it is; null where Get makes it.
  virtual const Value* Held(std::string_view /*getter*/) const { return nullptr; }

  // A member that is an object itself.
  virtual std::unique_ptr<ErpBusinessObject> GetNested(std::string_view member) const = 0;
};

using ErpRecord = std::unique_ptr<ErpBusinessObject>;
using ErpRecordSet = std::vector<ErpRecord>;
using ErpArguments = std::vector<Value>;

class ErpEnumeration {
 public:
  virtual ~ErpEnumeration() = default;

  // No object after the last element.
  virtual ErpRecord NextElement() = 0;
};

// The last three arguments of a paged call. Page size and call id are whole numbers of the type
// that the caller passes.
struct PageRequest {
  Value pageSize = Long{0};
  Value callId = Long{0};
  std::string setComplete = "N";
};

struct ErpPagedResult {
  ErpRecordSet recordSet;
  Long callId = 0;
  std::string setComplete;  // "Y" on the last page.
};

struct AuditRange {
  std::string fieldName;
  Value from;
  Value to;
};

struct AuditPeriod {
  JavaDate from;
  JavaDate to;
};

struct AuditCriteria {
  AuditPeriod period;
  std::vector<AuditRange> parameters;
  std::vector<std::string_view> outputFields;
  bool withOldValues = false;
};

struct AuditElement {
  bool isDeleted = false;
  bool isUpdated = false;
  bool isInserted = false;
  ErpRecord currentObject;   // Carries the output fields only.
  ErpRecord originalObject;  // The values before an update, when they were asked for.
};

class AuditReader {
 public:
  virtual ~AuditReader() = default;

  // Nothing after the last element.
  virtual std::optional<AuditElement> NextElement() = 0;
};

// The component that serves one kind of data.
class ErpManager {
 public:
  virtual ~ErpManager() = default;

  // Comes before the other calls.
  virtual void Initialize(const std::string& busComponent) = 0;

  // Takes one from-to pair for each selection field.
  virtual std::unique_ptr<ErpEnumeration> List(const ErpArguments& ranges) = 0;

  // The paged call of that name, such as "ListAllObjects".
  virtual std::optional<ErpPagedResult> ListPage(std::string_view call,
                                                 const ErpArguments& arguments,
                                                 const PageRequest& request) = 0;

  // The record set of the result holds the record of that key, or none.
  virtual std::optional<ErpRecordSet> Show(const ErpArguments& key) = 0;

  virtual std::unique_ptr<AuditReader> ReadAuditTrail(std::string_view businessObject,
                                                      const AuditCriteria& criteria) = 0;

  virtual void Close() = 0;
};

class ErpUserSession {
 public:
  virtual ~ErpUserSession() = default;
  virtual void AddManager(ErpManager& manager) = 0;
};

// The earliest and the latest date that the ERP's backend knows.
class BackendDates {
 public:
  virtual ~BackendDates() = default;
  virtual std::string GetMinDate() = 0;
  virtual std::string GetMaxDate() = 0;
};

class Erp {
 public:
  virtual ~Erp() = default;
  virtual std::string GetAdapterVersion(const std::string& busComponent) = 0;
  virtual std::unique_ptr<ErpUserSession> CreateUserSession() = 0;

  // An attribute of the bus component in the directory service.
  virtual std::string GetAttributeValue(const std::string& busComponent,
                                        const std::string& attribute) = 0;

  virtual std::unique_ptr<BackendDates> GetBackendDates(const std::string& busComponent) = 0;
  virtual std::unique_ptr<ErpManager> CreateManager(std::string_view identifier) = 0;

  // Returns once what the ERP was writing when it was called is written, so that what was stamped
  // up to that moment can be read. It holds nothing of the ERP's open while it waits.
  virtual void WaitForWritesInProgress(const std::string& busComponent) = 0;
};

}  // namespace datacopy
