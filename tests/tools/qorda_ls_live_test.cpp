// qorda-ls against a real FTP server on the loopback interface, started and
// stopped by each test: a fixture tree listed with LIST and with MLSD.
#include <gtest/gtest.h>
#include <utime.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/run_tool.h"

namespace qorda::testing {
namespace {

namespace fs = std::filesystem;

// Debian's pyftpdlib serving root, anonymous unless a user is given.
ServerProcess FtpServer(const fs::path& root, const fs::path& log, const std::string& user = "",
                        const std::string& password = "") {
  std::vector<std::string> arguments = {"/usr/bin/python3", "-m", "pyftpdlib", "-i",
                                        "127.0.0.1",        "-p", "{port}",    "-d",
                                        root.string()};
  if (!user.empty()) arguments.insert(arguments.end(), {"-u", user, "-P", password});
  return ServerProcess(arguments, log);
}

void SetModified(const fs::path& path, std::time_t when) {
  const utimbuf times{when, when};
  utime(path.c_str(), &times);
}

struct Stamp {
  int year, month, day, hour, minute;
};

Stamp UtcStamp(std::time_t when) {
  std::tm parts{};
  gmtime_r(&when, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

constexpr std::time_t kPastYear = 1558094400;  // 2019-05-17 12:00 UTC
constexpr int64_t kHugeSize = 5LL << 30;

class LiveListing : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = work_.Path("root");
    fs::create_directories(root / "subdir");
    work_.Write("root/name with blanks.txt", "hello");
    work_.Write("root/empty", "");
    work_.Write("root/old.txt", "old");
    work_.Write("root/recent.txt", "recent");
    work_.Write("root/huge.bin", "");
    fs::resize_file(root / "huge.bin", kHugeSize);  // sparse
    fs::create_symlink("name with blanks.txt", root / "link");
    SetModified(root / "old.txt", kPastYear);
    recent_ = std::time(nullptr) - 2 * 24 * 3600;
    SetModified(root / "recent.txt", recent_);
  }

  // The decoded entries of a live run by name.
  std::map<std::string, nlohmann::json> Entries(const RunResult& run) {
    std::map<std::string, nlohmann::json> entries;
    for (const auto& object : JsonLines(run.out)) entries[object["name"]] = object;
    return entries;
  }

  TempDirectory work_;
  std::time_t recent_ = 0;
};

void ExpectDate(const nlohmann::json& entry, const Stamp& stamp, bool withTime) {
  EXPECT_EQ(entry["year"], stamp.year) << entry;
  EXPECT_EQ(entry["month"], stamp.month) << entry;
  EXPECT_EQ(entry["day"], stamp.day) << entry;
  if (withTime) {
    EXPECT_EQ(entry["hour"], stamp.hour) << entry;
    EXPECT_EQ(entry["minute"], stamp.minute) << entry;
  }
}

TEST_F(LiveListing, DecodesListWithTheTypeFromSyst) {
  const ServerProcess server = FtpServer(work_.Path("root"), work_.Path("server.log"));
  const RunResult run = RunQordaLs(work_, {"--format", "json", server.Url()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("SYST reply: 215 UNIX Type: L8"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("6010 \"Unix (Standard)\" (detected from the SYST reply)"),
            std::string::npos)
      << run.err;

  auto entries = Entries(run);
  ASSERT_EQ(entries.size(), 7u) << run.out;
  EXPECT_EQ(entries["name with blanks.txt"]["size"], 5);
  EXPECT_EQ(entries["subdir"]["kind"], "directory");
  EXPECT_EQ(entries["link"]["kind"], "link");
  EXPECT_EQ(entries["empty"]["size"], 0);
  EXPECT_EQ(entries["huge.bin"]["size"], kHugeSize);
  ExpectDate(entries["old.txt"], UtcStamp(kPastYear), false);
  EXPECT_EQ(entries["old.txt"]["flags"], nlohmann::json({"mode_valid", "no_time"}));
  ExpectDate(entries["recent.txt"], UtcStamp(recent_), true);
}

TEST_F(LiveListing, DecodesMlsd) {
  const ServerProcess server = FtpServer(work_.Path("root"), work_.Path("server.log"));
  const RunResult run = RunQordaLs(work_, {"--mlsd", "--format", "json", server.Url()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("6059 \"MLSD\""), std::string::npos) << run.err;

  auto entries = Entries(run);
  EXPECT_EQ(entries.count("."), 0u);  // cdir and pdir facts are no entries
  EXPECT_EQ(entries["name with blanks.txt"]["size"], 5);
  EXPECT_EQ(entries["subdir"]["kind"], "directory");
  EXPECT_EQ(entries["empty"]["size"], 0);
  EXPECT_EQ(entries["huge.bin"]["size"], kHugeSize);
  ExpectDate(entries["old.txt"], UtcStamp(kPastYear), true);
  ExpectDate(entries["recent.txt"], UtcStamp(recent_), true);
}

TEST_F(LiveListing, EndsWithADistinctStatusOnErrors) {
  const ServerProcess server =
      FtpServer(work_.Path("root"), work_.Path("server.log"), "reader", "secret");
  const std::string withPassword = server.Url("/", "reader:S3cretPw@");
  std::string nothingListening = "ftp://127.0.0.1:";
  nothingListening += std::to_string(FreePort());
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {.name = "wrong password, never shown",
       .arguments = {withPassword},
       .message = "ftp://reader:***@127.0.0.1:"},
      {.name = "missing directory",
       .arguments = {"--user", "reader:secret", server.Url("/no/such/dir/")},
       .message = server.Url("/no/such/dir/")},
      {.name = "nothing listening",
       .arguments = {"--timeout", "5", nothingListening},
       .message = "Couldn't connect to server"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunQordaLs(work_, c.arguments);
    EXPECT_EQ(run.exitCode, 3) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.err.find("S3cretPw"), std::string::npos) << c.name << ": " << run.err;
    EXPECT_LT(run.seconds, 20) << c.name;
  }
}

// A path is always a directory; blanks in it are percent-encoded for the
// server; the scheme may be written in any case.
TEST_F(LiveListing, ListsPathsAsAUserWritesThem) {
  std::filesystem::create_directories(work_.Path("root/with blank"));
  work_.Write("root/with blank/inner.txt", "x");
  const ServerProcess server = FtpServer(work_.Path("root"), work_.Path("server.log"));
  std::string upperCase = server.Url("/with blank");
  upperCase.replace(0, 3, "FTP");
  for (const std::string& url :
       {server.Url("/with blank"), server.Url("/with%20blank/"), upperCase}) {
    const RunResult run = RunQordaLs(work_, {"-f", "json", url});
    ASSERT_EQ(run.exitCode, 0) << url << ": " << run.err;
    const auto entries = Entries(run);
    EXPECT_EQ(entries.count("inner.txt"), 1u) << url << ": " << run.out;
  }
}

// The misbehaving server of bad_ftp_server.py, one behaviour a row: every
// run ends within its bound, with the promised status, a message naming the
// cause, and the rows received so far.
TEST_F(LiveListing, HoldsUpAgainstMisbehavingServers) {
  struct Case {
    const char* name;
    std::vector<std::string> server;
    std::vector<std::string> arguments = {};
    int exitCode = 0;
    std::string err;  // found in standard error
    size_t rows = 0;  // JSON rows written
    double withinSeconds;
  };
  const Case cases[] = {
      {.name = "greeting of several lines, free text among them",
       .server = {"--greeting", "220-Welcome", "--greeting", "a free line", "--greeting",
                  "220 VxWorks (5.5) FTP server ready"},
       .err = "6057 \"VxWorks\" (detected from the greeting)",
       .rows = 3,
       .withinSeconds = 20},
      {.name = "nothing detected: the listing tells",
       .server = {"--reply", "SYST=215 Nothing known"},
       .err = "6010 \"Unix (Standard)\" (guessed from the listing: 3 of 3 lines",
       .rows = 3,
       .withinSeconds = 20},
      {.name = "terminal controls in the greeting",
       .server = {"--greeting", "220 hi \\x1b]0;title\\x07 \\xc2\\x9b"},
       .err = "greeting: 220 hi \\x1b]0;title\\x07 \\u009b",
       .rows = 3,
       .withinSeconds = 20},
      {.name = "refusal in the greeting",
       .server = {"--greeting", "421 Too many users"},
       .exitCode = 3,
       .err = "refused the connection: 421 Too many users",
       .withinSeconds = 20},
      {.name = "another protocol",
       .server = {"--greeting", "HTTP/1.0 400 Bad Request"},
       .exitCode = 3,
       .err = "not an FTP server (it sent: HTTP/1.0 400 Bad Request)",
       .withinSeconds = 20},
      {.name = "LIST refused",
       .server = {"--reply", "LIST=550 No such directory"},
       .exitCode = 3,
       .err = "refused LIST: 550 No such directory",
       .withinSeconds = 20},
      {.name = "stall after two lines",
       .server = {"--data", "stall:2"},
       .arguments = {"--timeout", "2"},
       .exitCode = 3,
       .err = "nothing arrived for 2 s (--timeout)",
       .rows = 2,
       .withinSeconds = 2 * 2 + 1},
      {.name = "a byte every 0.2 s",
       .server = {"--data", "trickle:0.2"},
       .arguments = {"--max-time", "3", "--timeout", "2"},
       .exitCode = 3,
       .err = "stopped after 3 s (--max-time)",
       .withinSeconds = 3 + 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command = {"/usr/bin/python3", BAD_FTP_SERVER, "--port", "{port}"};
    command.insert(command.end(), c.server.begin(), c.server.end());
    const ServerProcess server(command, work_.Path("server.log"));
    std::vector<std::string> arguments = {"-f", "json"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.push_back(server.Url("/pub"));
    const RunResult run = RunQordaLs(work_, arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << c.name;
    EXPECT_EQ(JsonLines(run.out).size(), c.rows) << c.name << ": " << run.out;
    EXPECT_LT(run.seconds, c.withinSeconds) << c.name;
  }
}

// A reader that goes away, or an output that fails, stops an endless
// listing at once.
TEST_F(LiveListing, StopsAnEndlessListingWhenTheOutputGoes) {
  const ServerProcess server(
      {"/usr/bin/python3", BAD_FTP_SERVER, "--port", "{port}", "--data", "endless"},
      work_.Path("server.log"));
  const RunResult closedPipe =
      RunQordaLs(work_, {server.Url("/pub/")}, RunOptions{.output = RunOptions::kUnreadPipe});
  EXPECT_EQ(closedPipe.exitCode, 128 + SIGPIPE) << closedPipe.err;
  EXPECT_EQ(closedPipe.err.find("qorda-ls: standard output"), std::string::npos);
  EXPECT_LT(closedPipe.seconds, 10);
  const RunResult fullDisk =
      RunQordaLs(work_, {server.Url("/pub/")}, RunOptions{.output = RunOptions::kFullDisk});
  EXPECT_EQ(fullDisk.exitCode, 4);
  EXPECT_NE(fullDisk.err.find("standard output: No space left on device"), std::string::npos);
  EXPECT_LT(fullDisk.seconds, 10);
}

}  // namespace
}  // namespace qorda::testing
