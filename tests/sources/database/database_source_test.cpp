#include "sources/database/database_source.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "data/import/import_file.h"
#include "data/import/load_source.h"
#include "data/packed/unpack.h"
#include "made_database.h"
#include "sources/all_source_kinds.h"
#include "sources/database/database_connection.h"
#include "sources/database/database_supplier.h"
#include "sources/database/thinned_view.h"
#include "support/cancelling_progress.h"
#include "support/refusal.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

using testing::MadeDatabase;
using testing::Refusal;
using testing::TemporaryFolder;

LoadOptions WithAllKinds() {
  LoadOptions load;
  load.kinds = AllSourceKinds();
  return load;
}

ImportResult Import(const DatabasePlace& place, const ImportOptions& options = {}) {
  NoProgress unseen;
  return ImportOpened(OpenDatabase(place, options, unseen), options, WithAllKinds(),
                      MakeDataSeries);
}

std::string PointsOf(const TDataSeries& series) {
  std::string text;
  for (std::size_t i = 0; i < series.Points().Size(); ++i) {
    const auto point = series.Points().At(i);
    text += std::to_string(point.x) + ' ' + std::to_string(point.y) + '\n';
  }
  return text;
}

const std::vector<std::string> kValues = {
    "CREATE TABLE empty (x REAL, y REAL)",
    "CREATE TABLE notes (title TEXT)",
    "INSERT INTO notes VALUES ('one')",
    "CREATE TABLE \"odd \"\"na.me\" (x REAL, \"y; DROP\" REAL, day TEXT, said TEXT)",
    R"(INSERT INTO "odd ""na.me" VALUES (1, 10, '2024-03-04', '1,5'), (2, NULL, '2024-03-05', '2,5'),
       (3, 'none', '2024-03-06', '3,5'), (4, 40, '2024-03-07', '4,5'), (7, 50, '2024-03-09', '6,5'))",
    "CREATE VIEW seen AS SELECT x, 2 * x AS twice FROM \"odd \"\"na.me\""};

TEST(DatabaseSource, ValuesAreReadAsTheColumnsAndFormatsSay) {
  const MadeDatabase base(kValues);
  struct Case {
    const char* shows;
    std::string table, query, x, y;
    std::optional<ColumnFormat> y_format;
    double first_x, first_y, last_x, last_y;
    std::int64_t points, y_missing, y_not_number;
  };
  const std::string odd = "odd \"na.me";
  const Case cases[] = {
      {"NULL and text are skipped", odd, "", "x", "y; DROP", {}, 1, 10, 7, 50, 3, 1, 1},
      {"dates are days", odd, "", "day", "x", {}, 45355, 1, 45360, 7, 5, 0, 0},
      {"a comma by format", odd, "", "x", "said", ColumnFormat::DecimalComma, 1, 1.5, 7, 6.5, 5, 0,
       0},
      {"a view", "seen", "", "x", "twice", {}, 1, 2, 7, 14, 5, 0, 0},
      {"a query",
       "",
       "select x, x * x as sq from seen where x > 1 ; ",
       "x",
       "sq",
       {},
       2,
       4,
       7,
       49,
       4,
       0,
       0},
      {"names of clauses",
       "",
       "WITH a AS (SELECT 1 AS u, 2 AS v) SELECT * FROM a",
       "u",
       "v",
       {},
       1,
       2,
       1,
       2,
       1,
       0,
       0},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.shows);
    ImportOptions options;
    options.x_column = one.x;
    options.y_columns = {one.y};
    options.y_format = one.y_format;
    const ImportResult result = Import(base.Place(one.table, one.query), options);
    const PointChain& points = result.series.at(0)->Points();
    EXPECT_EQ(result.x_is_date, one.x == "day");
    ASSERT_EQ(points.Size(), one.points);
    EXPECT_EQ(points.At(0).x, one.first_x);
    EXPECT_EQ(points.At(0).y, one.first_y);
    EXPECT_EQ(points.At(points.Size() - 1).x, one.last_x);
    EXPECT_EQ(points.At(points.Size() - 1).y, one.last_y);
    EXPECT_EQ(result.reports[0].y_missing, one.y_missing);
    EXPECT_EQ(result.reports[0].y_not_number, one.y_not_number);
  }
}

TEST(DatabaseSource, TheFileIsOpenedAsItsFirstTableWithNumbersAndReadAgain) {
  const MadeDatabase base(kValues);
  const ImportResult result = ImportFile(base.File(), {}, WithAllKinds());
  ASSERT_FALSE(result.series.empty());
  ASSERT_FALSE(result.notes.empty());
  EXPECT_EQ(result.notes[0],
            "the table \"odd \"na.me\" is shown, beside it are \"empty\", \"notes\" and \"seen\"");
  TDataSeries& series = *result.series[0];
  EXPECT_EQ(series.Source().DataSource, DataSourceKind::Database);
  EXPECT_EQ(ParsePlace(series.Source().DatasourceInfo).table, "odd \"na.me");
  EXPECT_EQ(ParsePlace(series.Source().DatasourceInfo).address, base.File());

  const std::string before = PointsOf(series);
  TDataSeries* const all[] = {&series};
  base.Run({"INSERT INTO \"odd \"\"na.me\" VALUES (9, 90, '2024-03-11', '9')"});
  EXPECT_TRUE(RefreshAll(all, WithAllKinds())[0].loaded);
  const std::string after = PointsOf(series);
  EXPECT_GT(after.size(), before.size());

  base.Run({"DROP VIEW seen", "DROP TABLE \"odd \"\"na.me\""});
  EXPECT_EQ(Refusal([&] { RefreshAll(all, WithAllKinds()); }),
            "There is no table \"odd \"na.me\": " + base.File() + ", tables: empty and notes");
  EXPECT_EQ(PointsOf(series), after) << "the points that were there are lost";
}

TEST(DatabaseSource, SamplingAndRowChoiceGoByItsRows) {
  const MadeDatabase base(
      {"CREATE TABLE many AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE "
       "x < 12000) SELECT x, x * 2 AS y FROM n"});
  ImportOptions options;
  options.automatic_sampling = true;
  EXPECT_EQ(Import(base.Place("many"), options).series.at(0)->PointCount(), 4000);
  options.automatic_sampling = false;
  options.row_choice = RowChoice::BetweenX;
  options.row_value1 = 10;
  options.row_value2 = 20;
  EXPECT_EQ(Import(base.Place("many"), options).series.at(0)->PointCount(), 11);
}

TEST(DatabaseSource, WhatCannotBeReadIsToldAndNothingIsWritten) {
  const MadeDatabase base(
      {"CREATE TABLE t (x REAL, y REAL)", "INSERT INTO t VALUES (1, 2), (2, 3)"});
  const TemporaryFolder folder;
  const std::string text = folder.Write("text.db", "x,y\n1,2\n").string();
  const std::string cut =
      folder.Write("cut.db", testing::ReadFile(base.File()).substr(0, 3000)).string();
  struct Case {
    DatabasePlace place;
    std::string told;
  };
  const Case cases[] = {
      {{"sqlite", cut, {}, {}}, "cut.db, database disk image is malformed"},
      {{"sqlite", folder.File("none.db").string(), "t", {}},
       "The file of the data base is missing: "},
      {{"sqlite", text, "t", {}}, "The file is no SQLite data base"},
      {base.Place("u"), "There is no table \"u\": " + base.File() + ", tables: t"},
      {base.Place("", "SELECT z FROM t"), "no such column: z"},
      {base.Place("", "INSERT INTO t VALUES (3, 4)"), "must begin with SELECT, WITH or VALUES"},
      {base.Place("", "DROP TABLE t"), "must begin with SELECT, WITH or VALUES"},
      {base.Place("", "ATTACH 'other.db' AS o"), "must begin with SELECT, WITH or VALUES"},
      {base.Place("", "SELECT 1; DROP TABLE t"), "no \";\" may stand inside"},
      {base.Place("", "WITH a AS (SELECT 1) DELETE FROM t"), "holds the word delete"},
      {base.Place("", "SELECT * INTO OUTFILE '/x' FROM t"), "holds the word into"},
      {{"postgresql", "//host/base", "t", {}},
       "The driver for postgresql data bases is not installed"},
  };
  for (const Case& one : cases) {
    if (!one.place.scheme.starts_with("sqlite") && QSqlDatabase::drivers().contains("QPSQL"))
      continue;
    const std::string refusal = Refusal([&] { Import(one.place); });
    EXPECT_NE(refusal.find(one.told), std::string::npos) << one.told << "\nis not in\n" << refusal;
  }
  EXPECT_EQ(Import(base.Place("t")).series.at(0)->PointCount(), 2);
}

TEST(DatabaseSource, AQueryWithoutAnEndIsCancelledOrStoppedByTheLimit) {
  const MadeDatabase base({"CREATE TABLE t (x REAL)"});
  const std::string endless = "WITH RECURSIVE n(x) AS (SELECT 1.0 UNION ALL SELECT x + 1 FROM n) ";
  NoProgress unseen;
  testing::CancellingProgress cancelled(0);
  const ThinnedView view{
      .place = base.Place("", endless + "SELECT x, x AS y FROM n"), .x = {"x"}, .y = {{"y"}}};
  const DatabasePlace no_row = base.Place("", endless + "SELECT x, x AS y FROM n WHERE x < 0");
  EXPECT_THROW(OpenDatabase(no_row, {}, cancelled), UnpackingCancelled);
  TDBSupplier two_rows(base.Place("", endless + "SELECT x, x AS y FROM n WHERE x < 3"), unseen);
  two_rows.MoveUnder(&cancelled);
  EXPECT_FALSE(two_rows.NextRow());
  EXPECT_TRUE(two_rows.NextRow()) << "the search for a third one";
  qputenv("TARNWICK_DB_TIMEOUT", "1");
  for (const std::function<void()>& read : std::initializer_list<std::function<void()>>{
           [&] { OpenDatabase(no_row, {}, unseen); }, [&] { FetchThinned(view, unseen); }}) {
    EXPECT_NE(Refusal(read).find("did not answer within 1 s (TARNWICK_DB_TIMEOUT"),
              std::string::npos);
  }
  qunsetenv("TARNWICK_DB_TIMEOUT");
}

TEST(DatabaseSource, ConnectionsCannotWriteAndAreClosed) {
  const MadeDatabase base({"CREATE TABLE t (x REAL)"});
  {
    const DatabaseConnection connection(base.Place("t"));
    QSqlQuery query(connection.Handle());
    EXPECT_FALSE(query.exec("INSERT INTO t VALUES (1)"));
  }
  EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST(DatabasePlaces, UrlsAreReadAndPasswordsRefused) {
  const DatabasePlace server = ParseDatabaseUrl("postgresql://me@host:5433/base");
  EXPECT_EQ(ParsePlace(server.Text()).address, "//me@host:5433/base");
  EXPECT_EQ(server.Server(), "host");
  EXPECT_EQ((DatabasePlace{"odbc", "DSN", {}, {}}.Server()), "DSN");
  EXPECT_EQ(ParseDatabaseUrl("sqlite:runs.db").Server(), "") << "no password goes there";
  EXPECT_EQ(ParseDatabaseUrl("postgresql://me@/base?host=/run/socket").Title(), "base");
  EXPECT_EQ(ParseDatabaseUrl("mysql://host").Title(), "host");
  const TemporaryFolder folder;
  const std::string file = folder.Write("a file.db", "").string();
  EXPECT_EQ(ParseDatabaseUrl(file).Text(), "sqlite:" + file) << "what is there needs no scheme";
  EXPECT_TRUE(NamesServer("MySQL://host"));
  for (const char* const none : {"sqlite:a", "/data/a.db", ""}) EXPECT_FALSE(NamesServer(none));
  EXPECT_EQ((DatabasePlace{"sqlite", "/data/runs.db", "first", {}}.Title()), "first");
  const std::string many = "select '50%?#&x'\n, \"a\" from t";
  EXPECT_EQ(ParsePlace(DatabasePlace{"odbc", "DSN", {}, many}.Text()).query, many);
  const char* const kRefused[] = {"postgresql://me:secret@host/base", "mysql://me:secret@host/base",
                                  "odbc:DRIVER=x;PWD=secret", "odbc:DRIVER=x; Pwd = secret",
                                  "mysql://host/base?Password=secret"};
  for (const char* const url : kRefused) {
    const std::string refusal = Refusal([&] { ParseDatabaseUrl(url); });
    EXPECT_NE(refusal.find("holds a password"), std::string::npos) << url;
    EXPECT_EQ(refusal.find("secret"), std::string::npos) << url;
  }
  for (const char* const url : {"", "oracle:x", "sqlite:", "file.db"}) {
    EXPECT_NE(Refusal([&] { ParseDatabaseUrl(url); }), "") << url;
  }
}

}  // namespace
}  // namespace tarnwick
