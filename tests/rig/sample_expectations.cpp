/*
 * Checks a copy of the whole sample against expectations kept as text. These are read into a map
 * from table to section to lines; then a full copy, the sample's changes and an incremental copy
 * follow in that order on one rig. The booked times and the file name are written out as
 * constants, so the rig must come with its clock still at its starting value.
 */
#include "rig/sample_expectations.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace datacopy::rig {
namespace {

using Sections = std::map<std::string, Lines>;

// "== TABLE" begins a table, and "-- name" a section of it.
std::map<std::string, Sections> ReadExpectations() {
  std::map<std::string, Sections> tables;
  std::string table;
  std::string section;
  for (const auto& line : Split(ReadProjectFolder("tests/expected"), "\n")) {
    if (line.starts_with("== ")) {
      table = line.substr(3);
    } else if (line.starts_with("-- ")) {
      section = line.substr(3);
    } else if (!line.empty()) {
      // A section comes into being with its first line. One without lines is missing from the map,
      // and at() throws when a check asks for it, so each table needs some content in all four
      // sections.
      tables[table][section].push_back(line);
    }
  }
  return tables;
}

// The table's elements in one layout, whatever that of the text.
std::string TableElements(const std::string& documentText, const std::string& table) {
  pugi::xml_document document;
  EXPECT_EQ(document.load_string(documentText.c_str()).status, pugi::status_ok);
  std::ostringstream text;
  // A document without the table gives an empty text, which then differs from any expected
  // element.
  for (const auto element : document.child("VOMasterData").children(table.c_str())) {
    element.print(text);
  }
  return text.str();
}

void ExpectRows(JobRig& rig, const std::string& table, const Sections& expected,
                const std::string& section) {
  SCOPED_TRACE(table + " " + section);
  const auto lines = rig.Local().Run("SELECT * FROM " + table);
  // Column names are compared in upper case, since databases may report them differently; the rows
  // may come in any order.
  EXPECT_EQ(ToUpper(lines.front()), expected.at("columns").front());
  EXPECT_THAT(Lines(lines.begin() + 1, lines.end()),
              testing::UnorderedElementsAreArray(expected.at(section)));
}

void ExpectAllBooked(JobRig& rig, const std::string& lutm) {
  // DISTINCT leaves a single row only when every table has the same time and none is still marked
  // as in use.
  EXPECT_THAT(rig.Local().Rows("SELECT DISTINCT lutm, in_use FROM tstables"),
              ElementsAre(lutm + "|0"));
}

void ExpectFullCopy(JobRig& rig, int platform, const std::map<std::string, Sections>& tables) {
  // The second time every row must be found again by its key.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(rig.Copy(kWholeGroup, kFull, platform), 0) << rig.AllLogs();
  }
  for (const auto& [table, expected] : tables) {
    ExpectRows(rig, table, expected, "after the full copy");
  }
  ExpectAllBooked(rig, "2024-04-04 11:05:09");
  EXPECT_THAT(rig.MasterDataFiles(), IsEmpty());
}

void ExpectIncrementalCopy(JobRig& rig, int platform,
                           const std::map<std::string, Sections>& tables) {
  ASSERT_EQ(rig.Copy(kWholeGroup, kIncremental, platform), 0) << rig.AllLogs();
  // The file is named in local time: 11:07:09 UTC is 13:07:09 in the summer time that
  // test_main.cpp sets.
  ASSERT_THAT(rig.MasterDataFiles(), ElementsAre("2024-04-04 13-07-09.xml"));
  const auto document = rig.MasterData("2024-04-04 13-07-09.xml");
  for (const auto& [table, expected] : tables) {
    ExpectRows(rig, table, expected, "after the incremental copy");
    const auto records =
        "<VOMasterData>" + Join(expected.at("master data"), "") + "</VOMasterData>";
    EXPECT_EQ(TableElements(document, table), TableElements(records, table));
  }
  ExpectAllBooked(rig, "2024-04-04 11:07:09");
}

}  // namespace

void ExpectSampleIsCopied(JobRig& rig, int platform) {
  const auto tables = ReadExpectations();
  // Without this count a missing expectation would pass unnoticed, as the loops only visit the
  // tables that were read.
  ASSERT_EQ(tables.size(), 51U);
  ExpectFullCopy(rig, platform, tables);
  rig.ChangeErp(ReadProjectFolder("sample/changes"));
  ExpectIncrementalCopy(rig, platform, tables);
}

}  // namespace datacopy::rig
