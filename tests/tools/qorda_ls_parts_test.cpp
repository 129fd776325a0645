// The fast paths of qorda-ls against the general ones beside them, and the
// pieces that take hostile input: URLs and the line splitter.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "entry_output.h"
#include "line_splitter.h"
#include "name_encoding.h"
#include "server_url.h"
#include "text_escape.h"

namespace qorda::ls {
namespace {

// Texts with every byte at every place of an eight-byte word and its tail.
std::vector<std::string> SampleTexts() {
  std::vector<std::string> texts = {"", "plain-name_v2.tar.gz", "with blank", "caf\xC3\xA9"};
  for (int byte = 0; byte < 256; ++byte) {
    for (size_t place : {0, 5, 7, 8, 12, 19}) {
      std::string text(20, 'n');
      text[place] = static_cast<char>(byte);
      texts.push_back(text);
    }
  }
  return texts;
}

TEST(FastPaths, AgreeWithTheGeneralPaths) {
  std::string scratch;
  for (const std::string& text : SampleTexts()) {
    const uint8_t classes = ClassesOfBytes(text);
    EXPECT_EQ(ClassesOf(text), classes) << TerminalSafe(text);
    const std::string json = JsonString(text);
    EXPECT_EQ(std::string_view(json).substr(1, json.size() - 2),
              JsonStringBody(text, classes, scratch));
    // The JSON library reads back what was written, controls and all.
    if (ClassesOfBytes(TerminalSafe(text)) == ClassesOfBytes(text)) {
      EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), text);
    }
    std::string csv;
    AppendCsvFieldGeneral(text, csv);
    EXPECT_EQ(CsvField(text, classes, scratch), csv);
    EXPECT_EQ(TableText(text, classes, scratch), TerminalSafe(text));
  }
  EXPECT_EQ(TerminalSafe("a\x1b[2J\x7f\xC2\x9B\xFF\xC3\xA9\t\xE0\x82\x9B\xED\xA0\x80"),
            "a\\x1b[2J\\x7f\\u009b\\xff\xC3\xA9\t\\xe0\\x82\\x9b\\xed\\xa0\\x80");
  EXPECT_EQ(JsonString("\x1b\x7f\xC2\x9B\""), R"("\u001b\u007f\u009b\"")");
}

TEST(FastPaths, DatesAgreeWithFmt) {
  struct Case {
    uint16_t year;
    uint8_t month, day, hour = 0, minute = 0;
    bool withTime = true;
  };
  const Case cases[] = {
      {.year = 2019, .month = 1, .day = 12, .hour = 9, .minute = 5},
      {.year = 1996, .month = 12, .day = 31, .withTime = false},
      {.year = 0, .month = 3, .day = 1},  // unknown
      {.year = 65535, .month = 255, .day = 100, .hour = 99},
      {.year = 999, .month = 1, .day = 1, .minute = 59},
  };
  for (const Case& c : cases) {
    ListingEntry entry{};
    entry.year = c.year;
    entry.month = c.month;
    entry.day = c.day;
    entry.hour = c.hour;
    entry.minute = c.minute;
    entry.flags = c.withTime ? 0 : FLAG_NO_TIME;
    char written[64];
    EXPECT_EQ(std::string(written, PutDate(written, entry)), DateText(entry)) << c.year;
  }
}

TEST(FastPaths, AsciiNamesSkipIconvOnlyWhereItWouldKeepThem) {
  const std::string ascii = "README-1.0_(final) ~x.txt";
  struct Case {
    const char* codePage;
    bool keepsAscii;
  };
  const Case cases[] = {
      {"", true}, {"cp1252", true}, {"cp437", true}, {"latin1", true}, {"ebcdic-us", false}};
  for (const Case& c : cases) {
    NameConverter names(c.codePage);
    const std::string general(names.ToUtf8ByIconv(ascii));
    EXPECT_EQ(std::string(names.ToUtf8(ascii, true)), general) << c.codePage;
    EXPECT_EQ(general == ascii, c.keepsAscii) << c.codePage;
  }
}

TEST(ServerUrls, AreCheckedAndNormalised) {
  struct Case {
    const char* input;
    const char* forTransfer;  // empty: a usage error
    const char* shown;
  };
  const Case cases[] = {
      {"FTPS://host", "ftps://host/", "ftps://host/"},
      {"ftp://me:S3cret@host:2121/My Files/", "ftp://me:S3cret@host:2121/My%20Files/",
       "ftp://me:***@host:2121/My Files/"},
      {"ftp://[::1]:21/", "ftp://[::1]:21/", "ftp://[::1]:21/"},
      {"ftp://me:a%40b@host/", "ftp://me:a%40b@host/", "ftp://me:***@host/"},
      {"ftp:///pub/", "", "ftp:///pub/"},
      {"ftp://me:pw@:21/", "", "ftp://me:***@:21/"},
  };
  for (const Case& c : cases) {
    const ServerUrl url = ParseServerUrl(c.input);
    EXPECT_EQ(url.problem.empty() ? url.forTransfer : "", c.forTransfer) << c.input;
    EXPECT_EQ(url.shown, c.shown) << c.input;
  }
  EXPECT_TRUE(LooksLikeUrl("sftp://host/"));
  EXPECT_FALSE(LooksLikeUrl("./ftp://name"));
}

// Lines come out the same whatever the pieces the stream arrives in; a
// line past the bound is cut and marked.
TEST(LineSplitter, CutsLinesWhateverThePieces) {
  const std::string longLine(kMaxLineLength + 5000, 'x');
  std::string stream = "first\r\n\n";
  stream += longLine;
  stream += "\nlast-unterminated";
  for (const size_t piece : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
    LineSplitter splitter;
    std::vector<std::pair<std::string, bool>> lines;
    const auto onLine = [&lines](const Line& line) {
      lines.emplace_back(std::string(line.text, line.length), line.cut);
    };
    for (size_t at = 0; at < stream.size(); at += piece) {
      splitter.Feed(std::string_view(stream).substr(at, piece), onLine);
    }
    splitter.Finish(onLine);
    ASSERT_EQ(lines.size(), 4u) << piece;
    EXPECT_EQ(lines[0], std::make_pair(std::string("first\r"), false));
    EXPECT_EQ(lines[1], std::make_pair(std::string(), false));
    EXPECT_EQ(lines[2], std::make_pair(longLine.substr(0, kMaxLineLength), true)) << piece;
    EXPECT_EQ(lines[3], std::make_pair(std::string("last-unterminated"), false));
  }
}

}  // namespace
}  // namespace qorda::ls
