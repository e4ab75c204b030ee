/*
 * Plays the engine's part against the download tracker and checks the disk and the report lines
 * that follow. A download goes through start and decide_destination, the test writes the bytes at
 * the path it was given, and finish moves the file to its final name, numbered if that name is
 * taken. Until then the bytes sit in a private folder inside the download folder. The other
 * endings must remove that folder and report one line. The fixture gives each test its own
 * directory and collects the lines of its tracker.
 */
#include "core/download_tracker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/download_folder.h"

namespace fs = std::filesystem;

namespace {

// std::string's own fill constructor repeats a single byte; this repeats a character of several
// bytes.
std::string repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A Download folder of the test's own, and a tracker whose report lines
// are kept.
class DownloadTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writable, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/orvalis-downloads-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  // A file that cannot be opened reads as "", so a missing file and an empty one look the same
  // here.
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Replaces what the file held, and closes it before returning, so the tracker finds the full
  // content.
  static void write(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

  // What the folder holds, by name.
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  // A download of `name` taken through the engine's events to a written
  // file; the path it was saved under, or "".
  std::string download(std::string_view name, std::string_view text) {
    // Each call uses the same address; the id returned here is what tells the downloads apart.
    const orvalis::DownloadId id = tracker.start("blob:orvalis://localhost/1");
    const auto destination = tracker.decide_destination(id, folder, name);
    if (!destination) return "";
    write(*destination, text);
    const auto saved = tracker.finish(id);
    return saved ? *saved : "";
  }

  // The expected report line, with name and reason put in as they are: no shortening and no
  // replaced characters, so it suits short plain names only.
  std::string line(std::string_view name, std::string_view reason) const {
    return "orvalis: download not saved: " + std::string(name) + ": " + std::string(reason) + "\n";
  }

  fs::path folder;
  std::vector<std::string> lines;
  // Declared after lines and so destroyed before it: a tracker that ends reports what is still
  // open, and that callback needs a living vector.
  orvalis::DownloadTracker tracker{[this](const std::string& text) { lines.push_back(text); }};
};

TEST_F(DownloadTrackerTest, WritesInAPrivateFolderAndMovesTheWholeFileToTheFinalName) {
  const orvalis::DownloadId id = tracker.start("blob:orvalis://localhost/1");
  const auto destination = tracker.decide_destination(id, folder, "probe.csv");
  ASSERT_TRUE(destination) << destination.error().message;
  const fs::path written(*destination);
  EXPECT_EQ(written.filename(), "probe.csv");
  // The private folder is a direct child of the download folder.
  EXPECT_EQ(written.parent_path().parent_path(), folder);
  const std::string private_name = written.parent_path().filename().string();
  EXPECT_TRUE(private_name.starts_with(".orvalis-download-" + std::to_string(getpid()) + "-")) << private_name;
  EXPECT_TRUE(orvalis::is_private_folder_name(private_name));
  struct stat info {};
  // lstat, so that a link to a directory would not pass for the private folder itself.
  ASSERT_EQ(lstat(written.parent_path().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // Only the owner may list or enter the folder while the file is incomplete.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // While the engine writes, the final name holds nothing at all.
  write(written, "ticker\n");
  EXPECT_EQ(entries(), std::set<std::string>{private_name});

  const auto saved = tracker.finish(id);
  ASSERT_TRUE(saved) << saved.error().message;
  EXPECT_EQ(*saved, (folder / "probe.csv").string());
  EXPECT_EQ(read(*saved), "ticker\n");
  // The private folder has to go too, not just its file.
  EXPECT_EQ(entries(), std::set<std::string>{"probe.csv"});
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(tracker.open_downloads(), 0u);
}

TEST_F(DownloadTrackerTest, NeverReusesAnExistingName) {
  write(folder / "probe.csv", "user's file");
  // The first save finds probe.csv taken and gets 1; the second finds both names taken and gets 2.
  EXPECT_EQ(download("probe.csv", "first"), (folder / "probe (1).csv").string());
  EXPECT_EQ(download("probe.csv", "second"), (folder / "probe (2).csv").string());
  EXPECT_EQ(read(folder / "probe.csv"), "user's file");
  EXPECT_EQ(read(folder / "probe (1).csv"), "first");
  EXPECT_EQ(read(folder / "probe (2).csv"), "second");
  EXPECT_EQ(entries(), (std::set<std::string>{"probe.csv", "probe (1).csv", "probe (2).csv"}));
}

TEST_F(DownloadTrackerTest, StaysInsideTheFolder) {
  // Only the last component of the suggested name is used, so the "../" parts have no effect.
  EXPECT_EQ(download("../../escape.csv", "x"), (folder / "escape.csv").string());
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.csv"));
}

// A link at the final name, there before the download or put there while
// the engine writes, is neither followed nor replaced.
TEST_F(DownloadTrackerTest, DoesNotFollowOrReplaceALink) {
  const fs::path target = folder / "target";
  fs::create_directory(target);
  write(target / "kept.csv", "precious");
  // The link dangles, as outside.csv does not exist. A check that follows links would call the
  // name free, and writing through it would create the file in target.
  fs::create_symlink(target / "outside.csv", folder / "probe.csv");
  EXPECT_EQ(download("probe.csv", "one"), (folder / "probe (1).csv").string());
  EXPECT_FALSE(fs::exists(target / "outside.csv"));

  const orvalis::DownloadId id = tracker.start("blob:orvalis://localhost/2");
  const auto destination = tracker.decide_destination(id, folder, "swap.csv");
  ASSERT_TRUE(destination);
  write(*destination, "two");
  // Made after the destination was decided, so the final name must be settled in finish, without
  // replacing what has appeared there since.
  fs::create_symlink(target / "kept.csv", folder / "swap.csv");
  const auto saved = tracker.finish(id);
  // On failure this compares the error text, so the test output shows the cause.
  EXPECT_EQ(saved ? *saved : saved.error().message, (folder / "swap (1).csv").string());
  EXPECT_EQ(read(target / "kept.csv"), "precious");
  EXPECT_TRUE(fs::is_symlink(folder / "swap.csv"));
  EXPECT_EQ(read(folder / "swap (1).csv"), "two");
}

// The second of two downloads of a long name is numbered and must still fit
// the folder's limit (255 bytes here, as on ext4 and tmpfs).
TEST_F(DownloadTrackerTest, SavesEveryNumberedVariantOfALongName) {
  // The lengths below are worked out for this limit, so any other limit stops the test here.
  ASSERT_EQ(pathconf(folder.c_str(), _PC_NAME_MAX), 255);
  // 246 letters and ".csv" make 250 bytes, which fit alone, but 7 more are kept free for "
  // (9999)": 255 - 7 - 4 leaves a stem of 244. In the second row 125 two-byte characters are 250
  // bytes of stem, cut to 244, which is 122 whole characters.
  const struct {
    std::string name;
    std::string stem;  // of every saved name
  } cases[] = {
      {std::string(246, 'r') + ".csv", std::string(244, 'r')},
      {repeat("\xC3\xA9", 125) + ".csv", repeat("\xC3\xA9", 122)},
  };
  for (const auto& c : cases) {
    // The stem is cut before any number is needed, so the first save has the same stem as the
    // numbered ones.
    const std::string expected[] = {c.stem + ".csv", c.stem + " (1).csv", c.stem + " (2).csv"};
    for (const std::string& name : expected) {
      // The expected name doubles as the content, so each file shows that it came from its own
      // download.
      EXPECT_EQ(download(c.name, name), (folder / name).string());
      EXPECT_EQ(read(folder / name), name);
      EXPECT_LE(name.size(), 255u);
    }
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(DownloadTrackerTest, ReportsAFolderItCannotWriteIn) {
  const orvalis::DownloadId id = tracker.start("blob:orvalis://localhost/1");
  // The folder is never created, so the private folder cannot be made in it either.
  const auto destination = tracker.decide_destination(id, (folder / "missing").string(), "probe.csv");
  EXPECT_FALSE(destination);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], line("probe.csv",
                           "cannot open the folder " + (folder / "missing").string() + ": No such file or directory"));
  // The failed decision ends the download by itself; no fail or finish has to follow.
  EXPECT_EQ(tracker.open_downloads(), 0u);
}

// Every way a download can end without a file: nothing of it is left on
// disk, and exactly one line says why, whatever the engine sends after.
TEST_F(DownloadTrackerTest, EachEndWithoutAFileLeavesNothingAndIsReportedOnce) {
  using Tracker = orvalis::DownloadTracker;
  const struct {
    const char* what;
    // The lambdas capture nothing, so they convert to this plain function pointer.
    void (*end)(Tracker&, orvalis::DownloadId);
    std::string reason;
  } cases[] = {
      {"failed", [](Tracker& t, orvalis::DownloadId id) { t.fail(id, "Load request cancelled", 7); },
       "Load request cancelled"},
      {"lost", [](Tracker& t, orvalis::DownloadId id) { t.lose(id); }, std::string(orvalis::kLostReason)},
      {"refused", [](Tracker& t, orvalis::DownloadId id) { t.refuse(id, "not wanted"); }, "not wanted"},
      {"shut down", [](Tracker& t, orvalis::DownloadId) { t.shut_down(); }, std::string(orvalis::kShutDownReason)},
  };
  for (const auto& c : cases) {
    // Each ending is tried before and after a destination exists. Before, the download has no file
    // name and the line carries its address; after, it carries "partial.csv".
    for (const bool decided : {false, true}) {
      // All rounds share one tracker and one list, so the lines of the round before have to go.
      lines.clear();
      const orvalis::DownloadId id = tracker.start("blob:orvalis://localhost/9");
      std::string name = "blob:orvalis://localhost/9";
      if (decided) {
        const auto destination = tracker.decide_destination(id, folder, "partial.csv");
        ASSERT_TRUE(destination);
        write(*destination, "part");
        name = "partial.csv";
      }
      c.end(tracker, id);
      // What the engine may still send: none of it brings a file or a line.
      tracker.fail(id, "again", 0);
      tracker.lose(id);
      // Finishing a download that has already ended is an error, even though its file was written.
      EXPECT_FALSE(tracker.finish(id)) << c.what;
      // A shutdown does not wear the tracker out: the next round starts a new download on the same
      // one.
      tracker.shut_down();
      EXPECT_EQ(lines, std::vector<std::string>{line(name, c.reason)}) << c.what << " decided=" << decided;
      EXPECT_TRUE(entries().empty()) << c.what << " decided=" << decided;
      EXPECT_EQ(tracker.open_downloads(), 0u);
    }
  }
}

TEST_F(DownloadTrackerTest, EndingTheTrackerReportsWhatIsOpen) {
  // Lives outside the block because the tracker's destructor still adds lines to it.
  std::vector<std::string> kept;
  {
    orvalis::DownloadTracker ending([&kept](const std::string& text) { kept.push_back(text); });
    for (const char* name : {"a.csv", "b.csv"}) {
      const auto destination = ending.decide_destination(ending.start("blob:x"), folder, name);
      ASSERT_TRUE(destination);
      write(*destination, "part");
    }
  }
  // Compared as a vector, so the order counts: downloads are reported in the order they were
  // started.
  EXPECT_EQ(kept, (std::vector<std::string>{line("a.csv", orvalis::kShutDownReason),
                                            line("b.csv", orvalis::kShutDownReason)}));
  EXPECT_TRUE(entries().empty());
}

TEST_F(DownloadTrackerTest, AFinishWithoutAFileIsReported) {
  const orvalis::DownloadId id = tracker.start("blob:x");
  // Nothing is written at the destination, so finish has no file to move.
  ASSERT_TRUE(tracker.decide_destination(id, folder, "gone.csv"));
  EXPECT_FALSE(tracker.finish(id));
  ASSERT_EQ(lines.size(), 1u);
  // Only the beginning is fixed; the cause after it is not compared.
  EXPECT_TRUE(lines[0].starts_with("orvalis: download not saved: gone.csv: the engine left no file: ")) << lines[0];
  EXPECT_TRUE(entries().empty());
}

// The file system's own cause replaces the engine's "cancelled" when it
// cannot hold the download; with room to spare, the engine's reason stands.
// A file size limit (RLIMIT_FSIZE) stands in for a full disk here: both
// refuse the bytes, with their own errno.
TEST_F(DownloadTrackerTest, AFailureIsReportedWithTheFileSystemsCause) {
  const std::uint64_t kLimit = 64 * 1024;
  const orvalis::DownloadId roomy = tracker.start("blob:x");
  ASSERT_TRUE(tracker.decide_destination(roomy, folder, "roomy.csv"));
  const orvalis::DownloadId big = tracker.start("blob:x");
  // Both destinations are decided before the limit is set, so only the two failures run under it.
  ASSERT_TRUE(tracker.decide_destination(big, folder, "big.csv"));

  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Only the soft limit is lowered. The hard one stays, so the old value can be put back without
  // privileges.
  const rlimit limited{.rlim_cur = kLimit, .rlim_max = before.rlim_max};
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with EFBIG, "File too large".
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  // 32768 bytes fit under the limit of 65536, so the engine's reason stands.
  tracker.fail(roomy, "Load request cancelled", kLimit / 2);
  // 1048576 bytes do not fit, so the file system's error takes its place.
  tracker.fail(big, "Load request cancelled", kLimit * 16);
  // Limit first, then signal: the other way round, a large write in between could kill the
  // process. Both come before the checks, which may print a lot.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, previous);

  EXPECT_EQ(lines, (std::vector<std::string>{
                       line("roomy.csv", "Load request cancelled"),
                       line("big.csv", "cannot write it in " + folder.string() + ": File too large"),
                   }));
  EXPECT_TRUE(entries().empty());
}

}  // namespace
