#include "startup/run.h"

#include "erp/session.h"
#include "startup/command_line.h"
#include "startup/table_list.h"

namespace datacopy {
namespace {

// A run whose session fails goes on without one.
void TryErpSession(RunState& run) {
  try {
    run.ErpSession = OpenErpSession(run.platform.erp, run.settings.BusComponent);
  } catch (const std::exception& failure) {
    const auto cause = Error::From(failure);
    const auto description = run.messages.GetText("SLBL0278") + " " + cause.Description();
    run.startupLog.WriteStartupErrorLog(run.settings.LogDirectory,
                                        Error(cause.Number(), cause.Source(), description));
  }
}

}  // namespace

ExitCode Main(const std::string& commandLine, const Platform& platform) {
  Messages messages(platform.files, platform.process.ProgramDirectory());
  StartupErrorLog startupLog(platform, messages);
  const CommandLine fields(commandLine, messages);
  try {
    RunState run{platform, messages, startupLog, fields.ValidateCommandLine()};
    run.tableInfo = LoadTableList(platform, messages, run.settings);
    TryErpSession(run);
    platform.process.SetTitle(messages.GetText("SLBL0504"));
    // Read only now, so that an id which does not fit hides no failure of the steps before.
    run.settings.TableID = fields.TableID();
    return clsDataCopyHandler(run).HandleDataCopy();
  } catch (const std::exception& failure) {
    startupLog.ReportEndOfRun(fields.LogDirectory(), failure);
    return ExitCode::RunFailed;
  }
}

}  // namespace datacopy
