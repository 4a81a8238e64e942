// Wrappers of the real platform that announce each operation before they carry it out. The
// receiver can note it, change the world at that moment, or fail it by throwing.
#pragma once

#include <functional>
#include <string>

#include "platform/erp_store/erp_store.h"
#include "platform/installed_drivers.h"
#include "platform/posix_file_system.h"

namespace datacopy::rig {

struct Probe {
  // Gets a statement's text, or a line such as "erp: List(...)" or "file: publish".
  std::function<void(const std::string& operation)> announce;

  // Gets the ERP's answer to each paged call.
  std::function<void(std::optional<ErpPagedResult>& page)> alterPage = [](auto& /*page*/) {};

  // When not 0, replaces the page size of paged calls.
  Long pageSize = 0;
};

std::unique_ptr<DatabaseProvider> ProbedDatabases(const Probe& probe);
std::unique_ptr<Erp> ProbedErp(const Probe& probe);
std::unique_ptr<FileSystem> ProbedFiles(const Probe& probe);

}  // namespace datacopy::rig
