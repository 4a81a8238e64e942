/*
 * Tests the database layer that lets statements in two server dialects run on an SQLite file. A
 * statement's text is translated first: literals become parameters, and date expressions and
 * server commands take the form SQLite knows. The connection then runs the result, and a recordset
 * adds or changes rows through it. Many tests run statements of the same shape one after another,
 * because what is kept from one statement must not leak into the next. The translation tests need
 * no database.
 */
#include <future>

#include "platform/recordset.h"
#include "platform/sqlite/translation.h"
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

// The members are built in this order and destroyed in reverse, so the connection closes before
// the folder goes. Statements given to `file` are plain SQLite, those given to `connection` are
// translated.
class EmbeddedDatabase : public testing::Test {
 protected:
  EmbeddedDatabase() {
    // The quote inside the column name would open a literal if the translation did not skip
    // bracketed names.
    file.Run("CREATE TABLE T ([a'b] TEXT, Since DATETIME)");
    connection = InstalledDrivers().Open(file.ConnectionString(), Timeouts::Unlimited);
  }

  TemporaryFolder folder;
  SqliteDatabase file{folder.Path() / "test.db"};
  std::unique_ptr<Connection> connection;
};

TEST_F(EmbeddedDatabase, TranslatesBothDialectsButNothingInsideALiteral) {
  // The first literal holds a doubled quote, a question mark and a command. All three have to
  // arrive as text.
  connection->Execute(
      "INSERT INTO T ([a'b], Since) VALUES (N'N''x'' ? TRUNCATE TABLE', convert(datetime, "
      "'2024-02-29 01:02:03', 120))");
  connection->Execute(
      "INSERT INTO T VALUES ('CONVERT(DATETIME,''x'',120)', TO_DATE( '2024-03-01 "
      "00:00:00','yyyy-mm-dd HH24:MI:SS'))");
  EXPECT_THAT(file.SortedRowsOf("T"), ElementsAre("CONVERT(DATETIME,'x',120)|2024-03-01 00:00:00",
                                                  "N'x' ? TRUNCATE TABLE|2024-02-29 01:02:03"));
  connection->Execute("UPDATE STATISTICS T");
  // UPDATE STATISTICS runs as ANALYZE, which stores its result in sqlite_stat1: table T with 2
  // rows.
  EXPECT_EQ(file.Single("SELECT tbl, stat FROM sqlite_stat1"), "T|2");
  // TRUNCATE runs as a DELETE, so it returns the number of rows removed.
  EXPECT_EQ(connection->Execute("TRUNCATE TABLE T"), 2);
  EXPECT_EQ(file.Single("PRAGMA journal_mode"), "wal");
}

TEST_F(EmbeddedDatabase, TextsThatDifferOnlyInTheirLiteralsEachRunWithTheirOwn) {
  connection->Execute("INSERT INTO T ([a'b]) VALUES ('one')");
  connection->Execute("INSERT INTO T ([a'b]) VALUES (N'two')");
  // The same shape of text as the next one-shot statements, with one literal and one mark.
  const auto rename =
      connection->Prepare("UPDATE T SET [a'b] = ? WHERE [a'b] = 'two'", {{"a'b", false}});
  EXPECT_EQ(rename->Execute({"2"}), 1);
  // A statement run in one shot has no value to give for a mark, even though a prepared one of the
  // same shape exists.
  EXPECT_THROW(connection->Execute("UPDATE T SET [a'b] = ? WHERE [a'b] = '2'"), std::out_of_range);
  EXPECT_EQ(connection->Execute("UPDATE T SET [a'b] = 'three' WHERE [a'b] = 'one'"), 1);
  EXPECT_EQ(connection->Execute("UPDATE T SET [a'b] = 'four' WHERE [a'b] = 'one'"), 0);
  connection->Execute("INSERT INTO T ([a'b]) VALUES ('two')");
  // The prepared statement still looks for its own literal 'two', not for the 'one' of the
  // statements run since. It therefore changes the row just added to '22' and leaves the '2' from
  // its first run alone.
  EXPECT_EQ(rename->Execute({"22"}), 1);
  EXPECT_EQ(connection->Query("SELECT [a'b] FROM T WHERE [a'b] = '2'").rows,
            (std::vector<Row>{{"2"}}));
  EXPECT_EQ(connection->Query("SELECT [a'b] FROM T WHERE [a'b] = '22'").rows,
            (std::vector<Row>{{"22"}}));
  EXPECT_THAT(file.SortedRowsOf("T"), ElementsAre("22|NULL", "2|NULL", "three|NULL"));
}

TEST_F(EmbeddedDatabase, AFailedStatementOrAChangedTableLeavesTheSameTextUsable) {
  file.Run("CREATE UNIQUE INDEX OneEach ON T ([a'b])");
  connection->Execute("INSERT INTO T ([a'b]) VALUES ('a')");
  // The unique index refuses the second 'a'. The next insert has the same text apart from its
  // literal, so the failure must not leave the statement unusable.
  EXPECT_THROW(connection->Execute("INSERT INTO T ([a'b]) VALUES ('a')"), Error);
  connection->Execute("INSERT INTO T ([a'b]) VALUES ('b')");
  file.Run("ALTER TABLE T ADD COLUMN Extra TEXT DEFAULT 'x'");
  connection->Execute("INSERT INTO T ([a'b]) VALUES ('c')");
  file.Run("DROP TABLE T");
  EXPECT_THROW(connection->Execute("INSERT INTO T ([a'b]) VALUES ('d')"), Error);
  // The column now stands second and the unique index went with the old table. The text has to be
  // compiled against the new table, which gives "NULL|e".
  file.Run("CREATE TABLE T (Other INTEGER, [a'b] TEXT)");
  connection->Execute("INSERT INTO T ([a'b]) VALUES ('e')");
  EXPECT_THAT(file.SortedRowsOf("T"), ElementsAre("NULL|e"));
}

TEST(StatementTranslation, EachLiteralBecomesAParameterOfItsOwnType) {
  struct Case {
    std::string statement;
    std::string sql;
    std::vector<std::optional<Value>> parameters;
  };
  // A whole number becomes an integer, while a fraction, an exponent or a number too large for 64
  // bits becomes a double. A mark has no value yet and gives nullopt. The numbers after TOP and
  // ORDER BY stay in the text: as a parameter, the 1 would no longer mean the first column.
  // CONVERT to another type and TO_DATE with another format are left as calls, and only their
  // texts are replaced.
  for (const auto& [statement, sql, parameters] : std::vector<Case>{
           {"DELETE FROM ADDRESSES WHERE COMP = 100 AND CADR = N'0000001'",
            "DELETE FROM ADDRESSES WHERE COMP = ? AND CADR = ?",
            {std::int64_t{100}, "0000001"}},
           {"SELECT \"a\"\"'b\", [c]]'d], 'it''s' FROM T\tWHERE x=''''",
            "SELECT \"a\"\"'b\", [c]]'d], ? FROM T\tWHERE x=?",
            {"it's", "'"}},
           {"SELECT TOP 5 a FROM T WHERE b = 1.5 AND c=2e3 AND d = 12345678901234567890 ORDER BY 1",
            "SELECT TOP 5 a FROM T WHERE b = ? AND c=? AND d = ? ORDER BY 1",
            {1.5, 2000.0, 12345678901234567890.0}},
           {"UPDATE T SET a = ?, b = '' WHERE c = ? ",
            "UPDATE T SET a = ?, b = ? WHERE c = ? ",
            {std::nullopt, "", std::nullopt}},
           {"UPDATE T SET d = convert ( datetime ,N'2024-02-29 01:02:03' , 120 ), e = 1",
            "UPDATE T SET d = ?, e = ?",
            {DateTime{2024, 2, 29, 1, 2, 3}, std::int64_t{1}}},
           {"SELECT TO_DATE('2024-03-01 00:00:00','YYYY-MM-DD hh24:mi:ss')x",
            "SELECT ?x",
            {DateTime{2024, 3, 1}}},
           {"SELECT CONVERT(VARCHAR, 'soon', 120), TO_DATE('soon', 'yyyy-mm-dd'), to_date",
            "SELECT CONVERT(VARCHAR, ?, 120), TO_DATE(?, ?), to_date",
            {"soon", "soon", "yyyy-mm-dd"}},
           {" \r\n TRUNCATE  TABLE  T", "DELETE FROM  T", {}},
           {"update statistics T", "ANALYZE T", {}},
           {"SET DATEFORMAT ymd", "", {}},
           {"ALTER SESSION SET NLS_DATE_FORMAT = 'x'", "", {}}}) {
    const auto translation = TranslateToSqlite(statement);
    // An empty result means that the statement has no counterpart in SQLite and nothing is to be
    // run.
    EXPECT_EQ(translation.sql, sql) << statement;
    EXPECT_EQ(translation.parameters, parameters) << statement;
  }
}

// The translator keeps state between calls, so each pair begins alike and then differs in a
// literal, in its length or in what a quotation belongs to. In bN'x' the N is part of the name b
// and stays, whereas in N'x' it belongs to the literal. A CONVERT that is not closed is no date
// expression, so its literal stays a text.
TEST(StatementTranslation, AStatementAfterAnotherIsReadAsItStands) {
  struct Case {
    std::string previous;
    std::string statement;
    std::string sql;
    std::vector<std::optional<Value>> parameters;
  };
  for (const auto& [previous, statement, sql, parameters] :
       std::vector<Case>{{"DELETE FROM A WHERE C = 1 AND D = N'x'",
                          "DELETE FROM A WHERE C = 1 AND D = N'it''s'",
                          "DELETE FROM A WHERE C = ? AND D = ?",
                          {std::int64_t{1}, "it's"}},
                         {"DELETE FROM A WHERE C = 1 AND D = N'x'",
                          "DELETE FROM A WHERE C = 2 AND D = N'x'",
                          "DELETE FROM A WHERE C = ? AND D = ?",
                          {std::int64_t{2}, "x"}},
                         {"UPDATE T SET a = ? WHERE b = 'x'",
                          "UPDATE T SET a = ? WHERE b = 'y'",
                          "UPDATE T SET a = ? WHERE b = ?",
                          {std::nullopt, "y"}},
                         {"SELECT a FROM T WHERE b = 'x'",
                          "SELECT a FROM T WHERE b = 'x' ",
                          "SELECT a FROM T WHERE b = ? ",
                          {"x"}},
                         {"SELECT a FROM T WHERE b = 'x'",
                          "SELECT a FROM T WHERE b = 'x' OR c = 5",
                          "SELECT a FROM T WHERE b = ? OR c = ?",
                          {"x", std::int64_t{5}}},
                         {"SELECT a, b'x'", "SELECT a, bN'x'", "SELECT a, bN?", {"x"}},
                         {"SELECT a, N'x'", "SELECT a, 'y'", "SELECT a, ?", {"y"}},
                         {"SELECT CONVERT(DATETIME, 'a'",
                          "SELECT CONVERT(DATETIME, '2024-01-01 00:00:00'",
                          "SELECT CONVERT(DATETIME, ?",
                          {"2024-01-01 00:00:00"}}}) {
    // A new translator for each pair, so that `previous` is the one statement it has seen.
    Translator translator;
    translator.Translate(previous);
    const auto& translation = translator.Translate(statement);
    EXPECT_EQ(translation.sql, sql) << statement;
    EXPECT_EQ(translation.parameters, parameters) << statement;
  }
  Translator translator;
  translator.Translate("SELECT a FROM T WHERE b = 'x'");
  // The doubled quote stands for a quote inside the text, so the literal never ends. The call
  // after it shows that the refusal does not spoil the translator.
  EXPECT_THAT([&] { translator.Translate("SELECT a FROM T WHERE b = 'x''"); },
              testing::ThrowsMessage<Error>(HasSubstr("not closed")));
  EXPECT_EQ(translator.Translate("SELECT a FROM T WHERE b = 'z'").parameters,
            (std::vector<std::optional<Value>>{"z"}));
}

TEST(StatementTranslation, AnOpenQuotationOrADateExpressionWithoutADateIsRefused) {
  // A doubled closing character does not end a quotation, be it a quote, a double quote or a
  // bracket. With two errors in one statement the first is reported, so 'soon' comes before the
  // open literal. 2023 is no leap year, which rules out its 29 February.
  for (const auto& [statement, error] : std::vector<std::pair<std::string, std::string>>{
           {"SELECT 'it''s", "not closed"},
           {"SELECT N'x", "not closed"},
           {R"(SELECT "a"")", "not closed"},
           {"SELECT [a]]", "not closed"},
           {"SELECT CONVERT(DATETIME, 'soon', 120), 'open", "'soon' is not a date."},
           {"SELECT TO_DATE(N'2023-02-29 00:00:00', 'yyyy-mm-dd HH24:MI:SS')",
            "'2023-02-29 00:00:00' is not a date."}}) {
    EXPECT_THAT([text = statement] { TranslateToSqlite(text); },
                testing::ThrowsMessage<Error>(HasSubstr(error)))
        << statement;
  }
}

TEST_F(EmbeddedDatabase, ADateColumnTakesOnlyDates) {
  auto rows = Recordset::OpenTable(*connection, "T");
  const auto add = [&](const Value& date) {
    rows.AddNew();
    rows.SetField("SINCE", date);
    rows.Update();
  };
  // A blank before the date is accepted, and a date without a time means midnight.
  add(" 2024-02-29");
  // Refused are a day that does not exist, hour 24, an empty text, a word and a number. None of
  // them leaves a row behind.
  for (const Value& noDate : Row{"2023-02-29", "2024-01-01 24:00:00", "", "soon", 5}) {
    EXPECT_THAT([&] { add(noDate); }, testing::ThrowsMessage<Error>(HasSubstr("is not a date")));
  }
  EXPECT_THAT([&] { connection->Execute("UPDATE T SET Since = CONVERT(DATETIME,'soon',120)"); },
              testing::Throws<Error>());
  EXPECT_THAT(file.SortedRowsOf("T"), ElementsAre("NULL|2024-02-29 00:00:00"));
}

TEST_F(EmbeddedDatabase, ARowTakesNoFieldOfTheRowsAddedBeforeIt) {
  file.Run("CREATE UNIQUE INDEX OneEach ON T ([a'b])");
  auto rows = Recordset::OpenTable(*connection, "T");
  // The name is read where it stands, the date copied.
  const auto add = [&](const Value& name, const std::string& since) {
    rows.AddNew();
    if (!IsNull(name)) {
      rows.SetFieldInPlace(rows.ColumnIndex("a'b"), name);
    }
    if (!since.empty()) {
      rows.SetField("Since", since);
    }
    rows.Update();
  };
  add("whole", "2024-01-02");
  add({}, "2024-01-03");
  // The unique index refuses the second "whole". The row added next must show neither that name
  // nor its date. Several rows without a name are fine, as NULLs do not clash in a unique index.
  EXPECT_THROW(add("whole", "2024-01-04"), Error);
  add({}, "2024-01-05");
  add("part", "");
  EXPECT_THAT(file.SortedRowsOf("T"),
              ElementsAre("NULL|2024-01-03 00:00:00", "NULL|2024-01-05 00:00:00", "part|NULL",
                          "whole|2024-01-02 00:00:00"));
}

TEST_F(EmbeddedDatabase, WaitsForAnotherWriter) {
  // BEGIN IMMEDIATE takes the write lock at once, so the DELETE on the other connection has to
  // wait.
  file.Run("BEGIN IMMEDIATE; INSERT INTO T DEFAULT VALUES");
  auto deleted =
      std::async(std::launch::async, [&] { return connection->Execute("DELETE FROM T"); });
  // After 200 milliseconds the DELETE is still waiting instead of having failed. Once the lock is
  // released it also removes the row that was committed meanwhile, hence the count of 1.
  EXPECT_EQ(deleted.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  file.Run("COMMIT");
  EXPECT_EQ(deleted.get(), 1);
}

TEST_F(EmbeddedDatabase, ARowThatVanishedIsNotReportedAsSaved) {
  file.Run("INSERT INTO T DEFAULT VALUES");
  auto rows = Recordset::OpenRows(*connection, "T", " WHERE Since IS NULL");
  // The row disappears after it was read, so the update finds nothing to change. That has to be an
  // error, or the caller would take the new value as stored.
  file.Run("DELETE FROM T");
  rows.SetField("a'b", "new");
  EXPECT_THROW(rows.Update(), Error);
}

TEST_F(EmbeddedDatabase, AStatementThatHoldsNothingToRunIsRefusedOnEveryPath) {
  // SQLite compiles such a text without an error but to no statement, so the emptiness has to be
  // noticed separately.
  for (const std::string nothing : {" ", ";", "-- a comment", " /* a comment */ ;"}) {
    const auto refused = testing::ThrowsMessage<Error>(
        testing::HasSubstr("The statement \"" + nothing + "\" holds nothing to run."));
    EXPECT_THAT([&] { connection->Execute(nothing); }, refused) << nothing;
    EXPECT_THAT([&] { connection->Query(nothing); }, refused) << nothing;
    EXPECT_THAT([&] { connection->Prepare(nothing, {}); }, refused) << nothing;
  }
  // A statement of a server's that a file has no use for is run on its own as nothing.
  for (const std::string nothing :
       {"SET DATEFORMAT ymd", "ALTER SESSION SET NLS_DATE_FORMAT = 'x'"}) {
    const auto refused = testing::ThrowsMessage<Error>(
        testing::HasSubstr("The statement \"" + nothing + "\" holds nothing to run."));
    EXPECT_EQ(connection->Execute(nothing), 0) << nothing;
    EXPECT_THAT([&] { connection->Query(nothing); }, refused) << nothing;
    EXPECT_THAT([&] { connection->Prepare(nothing, {}); }, refused) << nothing;
  }
  // The refusals leave the connection usable.
  EXPECT_EQ(connection->Execute("INSERT INTO T DEFAULT VALUES"), 1);
}

TEST_F(EmbeddedDatabase, APreparedStatementNeedsTheColumnOfEachMark) {
  EXPECT_THAT(
      [&] {
        // Two marks with one column given are refused when the statement is prepared, before any
        // value is bound.
        connection->Prepare("INSERT INTO T ([a'b], Since) VALUES (?, ?)", {{"a'b", false}});
      },
      testing::ThrowsMessage<Error>(testing::HasSubstr("has 2 marks for values, but 1 columns")));
  EXPECT_THAT(file.SortedRowsOf("T"), IsEmpty());
}

TEST_F(EmbeddedDatabase, AFieldSetInPlaceKeepsItsValueThroughARequery) {
  file.Run("INSERT INTO T ([a'b]) VALUES ('old')");
  auto rows = Recordset::OpenRows(*connection, "T", " WHERE [a'b] = 'old'");
  const auto column = rows.ColumnIndex("a'b");
  // The later setting wins over this one. Requery() reads the row again but keeps the pending
  // value, so Update() writes "given". The variable must outlive that call, as the field refers to
  // it.
  rows.SetField(column, "copied");
  const Value given = "given";
  rows.SetFieldInPlace(column, given);
  rows.Requery(" WHERE [a'b] = 'old'");
  rows.Update();
  EXPECT_THAT(file.SortedRowsOf("T"), ElementsAre("given|NULL"));
}

}  // namespace
}  // namespace datacopy::rig
