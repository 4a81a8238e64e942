#pragma once

#include <optional>
#include <string>

#include "masterdata/element_tree.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "support/data_log.h"
#include "support/messages.h"

namespace datacopy {

// The XML file that tells downstream readers what an incremental copy changed. The elements that it
// gives out are valid until it is saved.
class MasterDataDocument {
 public:
  MasterDataDocument(FileSystem& files, const Clock& clock, DataLog& log, Messages& messages);

  void SetWebDirectory(std::string directory) { WebDirectory = std::move(directory); }

  // From now on one document, named by its stamp alone, collects the records of all tables.
  void EnterAllTablesMode() { AllTablesMode = true; }

  bool IsOpen() const { return XmlDocument.has_value(); }

  // Opens the document when it is not open, and adds an element for the table. When that fails, as
  // it does without the company's folder, the failure is logged and the result is null.
  XmlElement* ZelkInitializeXMLDocument(const std::string& table, Integer company);

  // The document must be open. Throws for a service center that XML cannot hold.
  XmlElement& GetServiceCenterNodeToUpdate(const std::string& table,
                                           const std::string& serviceCenter);

  // A record that is not well-formed is logged and thrown.
  void addRecordNodetoXML(XmlElement& tableElement, const std::string& record);

  // In all-tables mode this does nothing until `allTablesDone`. A failure is logged and thrown as
  // error 2050.
  void SaveAndCloseXMLDocument(bool allTablesDone);

 private:
  struct OpenDocument {
    std::string folder;
    std::string namePrefix;
    JavaDate created;
    ElementTree elements;
  };

  std::string RequireCompanyFolder(Integer company);

  FileSystem& files_;
  const Clock& clock_;
  DataLog& log_;
  Messages& messages_;
  std::string WebDirectory;
  bool AllTablesMode = false;
  std::optional<OpenDocument> XmlDocument;
};

}  // namespace datacopy
