/*
 * Puts a wrapper around each platform object that a job uses, so that a test can watch, disturb or
 * fail single operations while the real database, ERP store and files do the work. Three factories
 * wrap the outermost objects, and what these create, such as connections, managers and records, is
 * wrapped on its way out. All wrappers share one Probe by reference: each passes a line of text to
 * announce and then calls the real object. The texts are what tests match by their beginning, so
 * changing one changes what Before and Operations find.
 */
#include "rig/probe.h"

#include <utility>

#include "platform/text.h"

namespace datacopy::rig {
namespace {

// Shows the type too: '' for a text, HighKey(3), 7 for an Integer, 7L for a Long, 7D for a double.
std::string Describe(const Value& value) {
  const auto text = ToInvariantText(value);
  if (std::holds_alternative<std::string>(value)) {
    // Looks at the first character only and shows the length in place of unprintable text: 47
    // characters that begin with 0x7F become HighKey(47).
    return text.starts_with('\x7F') ? "HighKey(" + std::to_string(text.size()) + ")"
                                    : "'" + text + "'";
  }
  if (std::holds_alternative<Long>(value)) {
    return text + "L";
  }
  return std::holds_alternative<double>(value) ? text + "D" : text;
}

// Gives a list as it would stand in a call, for example ('', 99999L) for an empty text and a Long.
std::string Describe(const ErpArguments& values) {
  std::vector<std::string> texts;
  for (const auto& value : values) {
    texts.push_back(Describe(value));
  }
  return "(" + Join(texts, ", ") + ")";
}

// The base of a wrapper: `After(operation)` announces it and gives the real object.
template <typename Interface>
class Wrapper : public Interface {
 public:
  // The probe is kept by reference and must outlive the wrapper. In return, a changed pageSize or
  // alterPage takes effect at the next call.
  Wrapper(const Probe& probe, std::unique_ptr<Interface> real)
      : probe_(probe), real_(std::move(real)) {}

 protected:
  // The announcement comes first, so a receiver that throws keeps the real operation from
  // happening at all. The probe's announce must be set before this, as calling an empty
  // std::function throws too.
  Interface& After(const std::string& operation) const {
    probe_.announce(operation);
    return *real_;
  }

  // A null result stays null, so a caller that takes it for the end of a list still sees that end.
  template <typename Outer, typename Inner>
  std::unique_ptr<Inner> Wrap(std::unique_ptr<Inner> inner) const {
    return inner ? std::make_unique<Outer>(probe_, std::move(inner)) : nullptr;
  }

  const Probe& probe_;
  std::unique_ptr<Interface> real_;
};

struct ProbedStatement final : Wrapper<PreparedStatement> {
  using Wrapper::Wrapper;
  // Both ways to save give the same line, so a test can count or fail saved rows without knowing
  // which one the job takes.
  std::int64_t Execute(const Row& values) override {
    return After("database: save row").Execute(values);
  }
  std::int64_t ExecuteInPlace(const ValuePlaces& values) override {
    return After("database: save row").ExecuteInPlace(values);
  }
};

struct ProbedConnection final : Wrapper<Connection> {
  using Wrapper::Wrapper;
  // The statement itself is the operation, with no "database: " before it, so a test can wait for
  // the beginning of an SQL text.
  std::int64_t Execute(const std::string& sql) override { return After(sql).Execute(sql); }
  ResultSet Query(const std::string& sql) override { return After(sql).Query(sql); }
  std::unique_ptr<PreparedStatement> Prepare(const std::string& sql,
                                             std::vector<Column> parameters) override {
    return Wrap<ProbedStatement>(
        After("database: prepare " + sql).Prepare(sql, std::move(parameters)));
  }
  // Passed on without an announcement, so it does not appear among the operations.
  std::string QuoteName(const std::string& name) override { return real_->QuoteName(name); }
  void SetDefaultDatabase(const std::string& name) override {
    After("database: use " + name).SetDefaultDatabase(name);
  }
  void Close() override { After("database: close").Close(); }
};

struct ProbedProvider final : Wrapper<DatabaseProvider> {
  using Wrapper::Wrapper;
  std::unique_ptr<Connection> Open(const std::string& connectionString,
                                   Timeouts timeouts) override {
    // The connection string and timeouts stay out of the line.
    return Wrap<ProbedConnection>(After("database: open").Open(connectionString, timeouts));
  }
};

struct ProbedRecord final : Wrapper<ErpBusinessObject> {
  using Wrapper::Wrapper;
  Value Get(std::string_view getter) const override { return Read(getter).Get(getter); }
  bool Has(std::string_view tester) const override { return Read(tester).Has(tester); }
  // The nested record is handed on unwrapped: asking for it is announced, reading its members is
  // not.
  ErpRecord GetNested(std::string_view member) const override {
    return Read(member).GetNested(member);
  }
  ErpBusinessObject& Read(std::string_view member) const {
    return After("erp: " + std::string(member));
  }
};

struct ProbedEnumeration final : Wrapper<ErpEnumeration> {
  using Wrapper::Wrapper;
  ErpRecord NextElement() override {
    // The call that finds the end is announced as well, so reading three records to the end gives
    // four lines.
    return Wrap<ProbedRecord>(After("erp: next record").NextElement());
  }
};

struct ProbedReader final : Wrapper<AuditReader> {
  using Wrapper::Wrapper;
  std::optional<AuditElement> NextElement() override {
    auto element = After("erp: next change").NextElement();
    if (element) {
      // Both states of the changed object are wrapped, so reading a member of either is announced
      // alike. A state that is null stays null.
      element->currentObject = Wrap<ProbedRecord>(std::move(element->currentObject));
      element->originalObject = Wrap<ProbedRecord>(std::move(element->originalObject));
    }
    return element;
  }
};

struct ProbedManager final : Wrapper<ErpManager> {
  using Wrapper::Wrapper;
  void Initialize(const std::string& busComponent) override {
    After("erp: Initialize").Initialize(busComponent);
  }
  std::unique_ptr<ErpEnumeration> List(const ErpArguments& ranges) override {
    return Wrap<ProbedEnumeration>(After("erp: List" + Describe(ranges)).List(ranges));
  }
  std::optional<ErpPagedResult> ListPage(std::string_view call, const ErpArguments& arguments,
                                         const PageRequest& request) override {
    // Announces the request as the job made it, before the probe's page size replaces that in the
    // copy below. A test thus sees the job's own page size even while it forces smaller pages.
    auto& real =
        After("erp: " + std::string(call) + Describe(arguments) +
              Describe(ErpArguments{request.pageSize, request.callId, request.setComplete}));
    auto altered = request;
    altered.pageSize = probe_.pageSize != 0 ? Value(probe_.pageSize) : request.pageSize;
    auto page = real.ListPage(call, arguments, altered);
    // Runs after the real call, so the receiver can change the answer, take it away or throw as if
    // the call had failed late.
    probe_.alterPage(page);
    return page;
  }
  std::optional<ErpRecordSet> Show(const ErpArguments& key) override {
    // The record set is not wrapped, so only the call with its key is announced and not the
    // reading of its records.
    return After("erp: Show" + Describe(key)).Show(key);
  }
  std::unique_ptr<AuditReader> ReadAuditTrail(std::string_view businessObject,
                                              const AuditCriteria& criteria) override {
    auto operation =
        "erp: trail" + Describe(ErpArguments{criteria.period.from, criteria.period.to});
    // Adds each criterion as its field name with its range, which gives a line such as "erp:
    // trail(...) maty(1, 2) malv(1, 6)", with the period in the first brackets.
    for (const auto& parameter : criteria.parameters) {
      operation += " " + parameter.fieldName + Describe(ErpArguments{parameter.from, parameter.to});
    }
    return Wrap<ProbedReader>(After(operation).ReadAuditTrail(businessObject, criteria));
  }
  void Close() override { After("erp: Close").Close(); }
};

struct ProbedSession final : Wrapper<ErpUserSession> {
  using Wrapper::Wrapper;
  // Passes on the manager as the caller holds it. When that is a wrapper, calls that the session
  // makes on it are announced too.
  void AddManager(ErpManager& manager) override { After("erp: addManager").AddManager(manager); }
};

struct ProbedStore final : Wrapper<Erp> {
  using Wrapper::Wrapper;
  std::string GetAdapterVersion(const std::string& bus) override {
    return After("erp: session version").GetAdapterVersion(bus);
  }
  std::unique_ptr<ErpUserSession> CreateUserSession() override {
    return Wrap<ProbedSession>(After("erp: session").CreateUserSession());
  }
  std::string GetAttributeValue(const std::string& bus, const std::string& attribute) override {
    // The line names the attribute alone, without the bus.
    return After("erp: " + attribute).GetAttributeValue(bus, attribute);
  }
  std::unique_ptr<BackendDates> GetBackendDates(const std::string& bus) override {
    // The dates object comes back unwrapped, so fetching it is one operation and reading from it
    // is none.
    return After("erp: backend dates").GetBackendDates(bus);
  }
  std::unique_ptr<ErpManager> CreateManager(std::string_view identifier) override {
    return Wrap<ProbedManager>(
        After("erp: create " + std::string(identifier)).CreateManager(identifier));
  }
  void WaitForWritesInProgress(const std::string& bus) override {
    After("erp: wait for writes").WaitForWritesInProgress(bus);
  }
};

struct ProbedFileSystem final : Wrapper<FileSystem> {
  using Wrapper::Wrapper;
  // Looking for folders and reading files is passed on silently; the announced file operations are
  // those that concern output.
  bool FolderExists(const std::string& path) override { return real_->FolderExists(path); }
  std::string ReadFile(const std::string& path) override { return real_->ReadFile(path); }
  void AppendToFile(const std::string& path, std::string_view text) override {
    After("file: append to " + path).AppendToFile(path, text);
  }
  void RequireAppendable(const std::string& path) override {
    After("file: check " + path).RequireAppendable(path);
  }
  void PublishFile(const std::string& folder, const std::function<std::string(int)>& nameOf,
                   const std::vector<std::string_view>& content) override {
    // Neither folder nor file name is in the line, so a test cannot tell publications apart by it.
    After("file: publish").PublishFile(folder, nameOf, content);
  }
};

}  // namespace

// Like the two below, builds a new real object with each call, so nothing held in it carries over
// from one run to the next.
std::unique_ptr<DatabaseProvider> ProbedDatabases(const Probe& probe) {
  return std::make_unique<ProbedProvider>(probe, std::make_unique<InstalledDrivers>());
}

std::unique_ptr<Erp> ProbedErp(const Probe& probe) {
  return std::make_unique<ProbedStore>(probe, std::make_unique<ErpStore>());
}

std::unique_ptr<FileSystem> ProbedFiles(const Probe& probe) {
  return std::make_unique<ProbedFileSystem>(probe, std::make_unique<PosixFileSystem>());
}

}  // namespace datacopy::rig
