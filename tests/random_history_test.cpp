/*
 * Plays random inserts, updates and deletes on the ERP, with an incremental copy of each table
 * after every hundred changes, and then compares the local rows with those of a fresh full copy.
 * Every change writes its audit row in the same transaction, so the trail is a complete history of
 * the changes played. The random numbers depend on the test parameter alone, which makes a failing
 * run repeatable.
 */
#include <random>

#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

// A table with one text key and one text that changes.
struct Subject {
  std::string table;
  std::string source;
  std::string key;
  std::string text;
};

const std::vector<Subject> kSubjects{
    {"ADDRESSES", "Addresses", "AddressCode", "City"},
    {"TASKS", "Tasks", "Task", "LaborRateDescription"},
    {"CONFIGURATIONS", "Configurations", "Configuration", "ServiceCenter"},
    {"SOLDTOBUSINESSPARTNERS", "SoldToBusinessPartners", "BusinessPartner", "Name"},
    {"SERVICEEMPLOYEES", "ServiceEmployees", "ServiceEmployee", "LoginCode"},
};

class RandomHistory : public JobRig, public testing::TestWithParam<int> {
 protected:
  // Inserts the record of a random key or, when there is one, updates or deletes it.
  std::string RandomChange(const Subject& subject) {
    // One or two of ten pieces give at most 110 different keys, so keys soon recur and updates and
    // deletes get their turn.
    const auto key = RandomText(1 + Below(2));
    const auto record = subject.source + " WHERE " + subject.key + " = " + key + ";";
    // Copies the record as it stands at that moment. It must therefore run after an insert or
    // update but before a delete, when there is still a row to select.
    const auto audit = [&](const std::string& status) {
      return "INSERT INTO " + subject.source + "_audit SELECT NULL, datetime(), '" + status +
             "', * FROM " + record;
    };
    const auto text = RandomText(Below(6));
    if (Erp().Rows("SELECT 1 FROM " + record).empty()) {
      return "INSERT INTO " + subject.source + " (" + subject.key + ", " + subject.text +
             ") VALUES (" + key + ", " + text + ");" + audit("I");
    }
    if (Below(2) == 0) {
      return audit("D") + "DELETE FROM " + record;
    }
    // The record text holds " WHERE " just once, as no random piece contains it, so the SET clause
    // goes in at one place.
    return "UPDATE " +
           ReplaceAll(record, " WHERE ", " SET " + subject.text + " = " + text + " WHERE ") +
           audit("U");
  }

  void PlayADay(int platform) {
    for (int change = 0; change < 100; ++change) {
      // Each change moves the clock on by two minutes, so no two audit rows share a time and a
      // day's hundred changes span 200 minutes.
      ChangeErp(RandomChange(kSubjects[Below(kSubjects.size())]));
    }
    for (const auto& subject : kSubjects) {
      ASSERT_EQ(Copy(subject.table, kIncremental, platform), 0) << DataLog(subject.table);
    }
  }

 private:
  // The standard fixes the numbers of mt19937 but not those of its distributions, so the plain
  // remainder gives the same history with any library. The limit must not be 0.
  std::size_t Below(std::size_t limit) { return random_() % limit; }

  std::string RandomText(std::size_t length) {
    // Characters that are special in SQL or XML, and letters of two to four bytes in UTF-8, test
    // quoting, escaping and text conversion together.
    const Lines pieces{"'", "\"", "<", "&amp;", "]]>", "N'", "?", "é", "東", "🔧"};
    std::string text;
    while (length-- > 0) {
      text += pieces[Below(pieces.size())];
    }
    return Enquote(text, "'");
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomHistory, IncrementalCopiesEndWithTheRowsOfAFullCopy) {
  const int platform = GetParam();
  ASSERT_EQ(Copy(kWholeGroup, kFull, platform), 0);
  for (int day = 0; day < 12; ++day) {
    PlayADay(platform);
  }
  for (const auto& subject : kSubjects) {
    const auto incremental = Local().SortedRowsOf(subject.table);
    // Emptying the table first makes the full copy build its rows without any help from the
    // incremental ones.
    Local().Run("DELETE FROM " + subject.table);
    EXPECT_EQ(Copy(subject.table, kFull, platform), 0);
    EXPECT_EQ(incremental, Local().SortedRowsOf(subject.table)) << subject.table;
    // No output is forgotten during the test, so one record per audit row means that no change was
    // lost or published twice.
    EXPECT_EQ(std::to_string(Records(subject.table).size()),
              Erp().Single("SELECT count(*) FROM " + subject.source + "_audit"));
  }
}

// The platform is the seed as well.
INSTANTIATE_TEST_SUITE_P(Platforms, RandomHistory, testing::Values(1, 2));

}  // namespace
}  // namespace datacopy::rig
