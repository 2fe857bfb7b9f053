// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the game's own files: a link under such a name is refused, never followed, in every
// mode, while a plain open still follows links.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "store/files/file_handle.h"

namespace riddle {
namespace {

using system_files::OpenMode;

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OwnFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("own_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A link `name` to `target`; false where this file system or system has none.
    bool make_link(const std::string& target, const std::string& name) {
        std::error_code failed;
        std::filesystem::create_symlink(target, dir_ / name, failed);
        return !failed;
    }

    std::filesystem::path dir_;
};

TEST_F(OwnFiles, RefusesALinkInEveryModeAndLeavesItsTargetAlone) {
    { std::ofstream(dir_ / "KEPT.DAT") << "kept"; }
    if (!make_link("KEPT.DAT", "LIVE.OLD") || !make_link("GONE.DAT", "DANGLING.OLD"))
        GTEST_SKIP() << "no symbolic links here";
    for (const char* name : {"LIVE.OLD", "DANGLING.OLD"}) {
        for (OpenMode mode :
             {OpenMode::Read, OpenMode::ReadCreate, OpenMode::Write, OpenMode::Update}) {
            File file;
            const FileResult err = file.open_own((dir_ / name).string(), mode, true);
            ASSERT_TRUE(err) << name << " mode " << static_cast<int>(mode);
            EXPECT_EQ(err->cause, ELOOP);
            EXPECT_EQ(err->where, "opening " + (dir_ / name).string());
            EXPECT_FALSE(file.is_open());
        }
    }
    EXPECT_EQ(file_text(dir_ / "KEPT.DAT"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "GONE.DAT"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "DANGLING.OLD"));

    // A plain open still goes through the link, to the file it points at.
    File followed;
    ASSERT_FALSE(followed.open((dir_ / "DANGLING.OLD").string(), OpenMode::Write));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "GONE.DAT"));
}

TEST_F(OwnFiles, OpensAndCreatesPlainFiles) {
    const std::string name = (dir_ / "PAIR.NEW").string();
    File file;
    EXPECT_FALSE(file.open_own(name, OpenMode::Read, true));
    EXPECT_FALSE(file.is_open());
    ASSERT_FALSE(file.open_own(name, OpenMode::Write));
    const std::uint8_t data[] = {'n', 'e', 'w'};
    ASSERT_FALSE(file.write_at(0, data, sizeof data));
    ASSERT_FALSE(file.close());
    ASSERT_FALSE(file.open_own(name, OpenMode::Update));
    std::uint64_t length = 0;
    ASSERT_FALSE(file.length(length));
    EXPECT_EQ(length, 3u);
}

TEST_F(OwnFiles, RefusesADirectoryOfTheName) {
    std::filesystem::create_directory(dir_ / "PAIR.TMP");
    File file;
    const FileResult err = file.open_own((dir_ / "PAIR.TMP").string(), OpenMode::Write);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->cause, EINVAL);
}

}  // namespace
}  // namespace riddle
