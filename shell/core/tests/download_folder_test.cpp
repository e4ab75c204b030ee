/*
 * Checks where downloads go, which names count as the app's private folders, and which of those
 * folders a sweep deletes. The sweep tests share a fixture that makes a fresh directory under
 * /tmp, fills it with folders as a run leaves them, and can lock some of them with flock. A test
 * then sweeps that directory and looks at the returned names, at what is still on disk, or at
 * both. The fixture keeps its locks until TearDown, so a held folder stays held throughout the
 * sweep.
 */
#include "core/download_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(DownloadFolderOf, TheDesktopsFolderElseDownloadsAtHome) {
  EXPECT_EQ(orvalis::download_folder_of(std::string("/home/u/Téléchargements"), "/home/u"), "/home/u/Téléchargements");
  EXPECT_EQ(orvalis::download_folder_of(std::nullopt, "/home/u"), "/home/u/Downloads");
  // A home with a trailing slash must not give a double one, and a home of "/" gives "/Downloads",
  // not "//Downloads".
  EXPECT_EQ(orvalis::download_folder_of(std::nullopt, "/home/u/"), "/home/u/Downloads");
  EXPECT_EQ(orvalis::download_folder_of(std::nullopt, "/"), "/Downloads");
}

TEST(IsPrivateFolderName, TakesOnlyTheAppsOwnForm) {
  const struct {
    const char* name;
    bool expected;
  } cases[] = {
      {".orvalis-download-4242-aZ09xy", true},   {".orvalis-download-1-ABCDEF", true},
      {"orvalis-download-4242-aZ09xy", false},    // not hidden
      {".orvalis-download--aZ09xy", false},       // no process id
      {".orvalis-download-42a-aZ09xy", false},    // not a number
      {".orvalis-download-4242-aZ09x", false},    // five letters
      {".orvalis-download-4242-aZ09xyz", false},  // seven
      {".orvalis-download-4242-aZ.9xy", false},  {".orvalis-download-notes.txt", false},
      {".orvalis-download-4242", false},         {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(orvalis::is_private_folder_name(c.name), c.expected) << c.name;
}

class AbandonedDownloadFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated letters over the X's, so this has to be a writable array;
    // afterwards it holds the real path.
    char pattern[] = "/tmp/orvalis-sweep-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    // Closing a descriptor drops its flock. This comes last in the test's life, since an earlier
    // close would make the folder look abandoned.
    for (const int fd : held) close(fd);
    fs::remove_all(folder);
  }

  // A private folder as a run leaves it, with a partial file in it.
  fs::path left_behind(const std::string& name) {
    const fs::path path = folder / name;
    fs::create_directory(path);
    // Sets mode 0700 exactly, whatever the umask made of the new directory.
    fs::permissions(path, fs::perms::owner_all);
    // The temporary stream closes at the end of the statement, so the partial file is on disk
    // before the path is returned.
    std::ofstream(path / "orvalis-recommendations.csv") << "action,tick";
    return path;
  }

  // Held as a live run holds its folder.
  void hold(const fs::path& path) {
    // An flock belongs to the open file description, so the sweep's own open of this directory
    // conflicts with it even within one process.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // LOCK_NB makes a lock that is already taken fail the assertion at once instead of hanging the
    // test.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    held.push_back(fd);
  }

  // Direct children only, hidden ones included. A set, because directory order is unspecified.
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path folder;
  std::vector<int> held;
};

TEST_F(AbandonedDownloadFolders, RemovesOnlyFoldersOfOursThatNobodyHolds) {
  left_behind(".orvalis-download-999999-dead01");
  left_behind(".orvalis-download-999998-dead02");
  hold(left_behind(".orvalis-download-4242-alive1"));
  // Not ours, or not folders: a user's own names, a link and a file that
  // look like ours, and a folder that holds a folder.
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directory(elsewhere);
  std::ofstream(elsewhere / "kept.csv") << "precious";
  fs::create_directory_symlink(elsewhere, folder / ".orvalis-download-999997-link01");
  std::ofstream(folder / ".orvalis-download-999996-file01") << "a file";
  // Nobody holds this one and its name has the right form, so the inner folder is the only thing
  // that spares it.
  fs::create_directories(folder / ".orvalis-download-999995-nest01" / "inner");
  left_behind("orvalis-download-999994-plain1");
  left_behind(".orvalis-download-notes");

  const std::vector<std::string> removed = orvalis::remove_abandoned_download_folders(folder);

  EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()),
            (std::set<std::string>{".orvalis-download-999999-dead01", ".orvalis-download-999998-dead02"}));
  EXPECT_EQ(entries(), (std::set<std::string>{
                           ".orvalis-download-4242-alive1",
                           "elsewhere",
                           ".orvalis-download-999997-link01",
                           ".orvalis-download-999996-file01",
                           ".orvalis-download-999995-nest01",
                           "orvalis-download-999994-plain1",
                           ".orvalis-download-notes",
                       }));
  EXPECT_TRUE(fs::exists(folder / ".orvalis-download-4242-alive1" / "orvalis-recommendations.csv"));
  // The link above points here: the sweep must not reach through it to the files behind.
  EXPECT_TRUE(fs::exists(elsewhere / "kept.csv"));
  EXPECT_TRUE(fs::exists(folder / ".orvalis-download-999995-nest01" / "inner"));
}

// A download under way in this very process holds its folder too.
TEST_F(AbandonedDownloadFolders, LeavesTheFolderOfADownloadUnderWay) {
  // No call to hold() here: the object itself must keep its folder locked from creation on.
  auto files = orvalis::PrivateDownloadFolder::create(folder, "probe.csv");
  ASSERT_TRUE(files) << files.error().message;
  std::ofstream(files->file_path()) << "part";
  EXPECT_TRUE(orvalis::remove_abandoned_download_folders(folder).empty());
  EXPECT_TRUE(fs::exists(files->file_path()));
  // Removes the partial file and the private folder around it, which leaves the download folder
  // empty.
  files->remove();
  EXPECT_TRUE(entries().empty());
}

TEST_F(AbandonedDownloadFolders, LeavesAnotherUsersFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const fs::path theirs = left_behind(".orvalis-download-999999-their1");
  // The name fits and nobody holds the folder, so its owner is all that sets it apart from the
  // ones the first sweep test sees removed.
  ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  EXPECT_TRUE(orvalis::remove_abandoned_download_folders(folder).empty());
  EXPECT_TRUE(fs::exists(theirs / "orvalis-recommendations.csv"));
}

TEST_F(AbandonedDownloadFolders, AMissingFolderIsNothingToDo) {
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(orvalis::remove_abandoned_download_folders((folder / "missing").string()).empty());
}

}  // namespace
