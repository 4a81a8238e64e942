#include "masterdata/master_data_document.h"

#include "platform/text.h"

namespace datacopy {
namespace {

constexpr int kCompanyFolderMissing = 2040;
constexpr int kDocumentNotSaved = 2050;

enum class StampKind { FileName, Attribute };

// "2008-04-04 13-05-09" for a file name, "20080404130509" for the attribute.
std::string GetTimeStamp(JavaDate date, StampKind kind) {
  auto stamp = ReplaceAll(FormatDbDateTime(date.Local()), ":", "-");
  if (kind == StampKind::Attribute) {
    std::erase_if(stamp, [](char character) { return !IsDigit(character); });
  }
  return stamp;
}

}  // namespace

MasterDataDocument::MasterDataDocument(FileSystem& files, const Clock& clock, DataLog& log,
                                       Messages& messages)
    : files_(files), clock_(clock), log_(log), messages_(messages) {}

XmlElement* MasterDataDocument::ZelkInitializeXMLDocument(const std::string& table,
                                                          Integer company) {
  try {
    const auto folder = RequireCompanyFolder(company);
    if (!XmlDocument) {
      const auto now = clock_.GetCurrentJavaDate();
      XmlDocument = {folder, AllTablesMode ? "" : table + "-", now,
                     ElementTree(company, GetTimeStamp(now, StampKind::Attribute))};
    }
    return &XmlDocument->elements.AddTableElement(table);
  } catch (const std::exception& failure) {
    log_.WriteErrorLog(failure);
    return nullptr;
  }
}

XmlElement& MasterDataDocument::GetServiceCenterNodeToUpdate(const std::string& table,
                                                             const std::string& serviceCenter) {
  return XmlDocument.value().elements.ServiceCenterElement(table, serviceCenter);
}

void MasterDataDocument::addRecordNodetoXML(XmlElement& tableElement, const std::string& record) {
  try {
    tableElement.AppendChild(record);
  } catch (const std::exception& failure) {
    throw log_.Escalate(failure, "RecordNodetoXML", messages_.GetText("SLBL0020"));
  }
}

void MasterDataDocument::SaveAndCloseXMLDocument(bool allTablesDone) {
  if (AllTablesMode && !allTablesDone) {
    return;
  }
  try {
    const auto& document = XmlDocument.value();
    const auto XmlFileName = [&](int secondsLater) {
      const auto stamped = document.created + std::chrono::seconds(secondsLater);
      return document.namePrefix + GetTimeStamp(stamped, StampKind::FileName) + ".xml";
    };
    files_.PublishFile(document.folder, XmlFileName, document.elements.Text());
    XmlDocument.reset();
  } catch (const std::exception& failure) {
    log_.WriteErrorLog(failure);
    throw Error(kDocumentNotSaved, "Save XML", messages_.GetText("SLBL0128"));
  }
}

std::string MasterDataDocument::RequireCompanyFolder(Integer company) {
  auto folder = WebDirectory + "/" + std::to_string(company);
  if (WebDirectory.empty() || !files_.FolderExists(folder)) {
    throw Error(kCompanyFolderMissing, "Initialize XML Document",
                messages_.GetText("SLBL0123", {folder}));
  }
  return folder;
}

}  // namespace datacopy
