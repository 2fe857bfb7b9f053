// SPDX-License-Identifier: GPL-2.0-or-later
// The whole game over arbitrary saved-game files: each input is written as "TAVIQ1.DAT" and
// "TAVIQ2.DAT" into a private working directory, and the real game runs from start-up against
// the headless backend with keys taken from the input, so that the player counts, lists,
// chooses, is refused or loads, plays, saves back and cleans up over whatever the files hold.
//
// Input layout: byte 0 is the number of keys k; bytes 1..k pick one key each (low four bits,
// see kKeyNames); then a flags byte (bit 0: the summary file exists, bit 1: the cube file
// exists), a 16-bit little-endian length m, m bytes of the summary file and the rest of the
// cube file. Missing bytes read as zero.
//
// Apart from the sanitizers, a failure box is a finding: no file operation fails in the private
// directory, so a box means that the contents of a file provoked an error.
//
// The game runs inside the private directory and the fuzzer's own directory is restored after
// each input; give -artifact_prefix as an absolute path, since a crash is saved from inside.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/scramble.h"
#include "core/state.h"
#include "game/main_flow.h"
#include "platform/backends/headless/headless.h"
#include "platform/failure.h"
#include "platform/key_queue.h"
#include "platform/keys/key_names.h"
#include "saves/record_file.h"

namespace fs = std::filesystem;

namespace riddle {

namespace {

constexpr std::array<const char*, 16> kKeyNames = {"Enter", "Esc",   "Up", "Down",     "Up", "Down",
                                                   "Left",  "Right", "2",  "4",        "6",  "8",
                                                   "9",     "7",     "a",  "Backspace"};

// Thrown at an input wait point once the input's keys are used up.
struct KeysUsedUp {};

// The bytes of one input, taken from the front; zero bytes once it is used up.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::vector<std::uint8_t> bytes(std::size_t count) {
        count = std::min(count, size_ - at_);
        std::vector<std::uint8_t> out(data_ + at_, data_ + at_ + count);
        at_ += count;
        return out;
    }
    std::vector<std::uint8_t> rest() { return bytes(size_ - at_); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The private working directory of the game, and the fuzzer's own.
fs::path& work_dir() {
    static fs::path dir;
    return dir;
}
fs::path& home_dir() {
    static fs::path dir;
    return dir;
}

void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Removes whatever the previous run left in the working directory.
void empty_work_dir() {
    for (const auto& entry : fs::directory_iterator(work_dir())) fs::remove_all(entry.path());
}

// Puts the program-wide state back to what it is at program start.
void reset_program_state() {
    KeyStroke discard;
    while (key_queue().pop(discard)) {
    }
    reset_random();
    A.destroy();
    C.destroy();
    STOCKRECORD = STOCKITEM{};
    CAT = K = CSX = CSY = SE = L = NANI = KAITENSUU = RCNO = DATUMU = 0;
    NAMAE1 = TTIME = STARTTIME = STARTD = STARTDATE = ENDTIME = CHECK = PUSHKEY = "";
    MDRI = SYUURYOU = KANSEI = CARSOLCLR = CARSOLCOL = CARSOLROW = 0;
}

void remove_work_dir() {
    std::error_code ignored;
    fs::remove_all(work_dir(), ignored);
}

}  // namespace

}  // namespace riddle

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace riddle;
    std::string pattern = (fs::temp_directory_path() / "riddle-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    work_dir() = pattern;
    home_dir() = fs::current_path();
    std::atexit(remove_work_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace riddle;
    Reader input(data, size);
    std::vector<KeyStroke> keys;
    for (int k = input.byte(); k > 0; --k)
        keys.push_back(*parse_key_name(kKeyNames[input.byte() & 15]));
    const std::uint8_t flags = input.byte();
    const std::size_t length_low = input.byte();
    const std::size_t summary_length = length_low | static_cast<std::size_t>(input.byte()) << 8;
    const std::vector<std::uint8_t> summary = input.bytes(summary_length);
    const std::vector<std::uint8_t> cube = input.rest();

    fs::current_path(work_dir());
    empty_work_dir();
    if (flags & 1) write_file(kSummaryFile, summary);
    if (flags & 2) write_file(kCubeFile, cube);

    reset_program_state();
    HeadlessPlatform backend;
    set_platform(&backend);
    auto next = keys.begin();
    backend.set_wait_hook([&](WaitKind kind) {
        if (kind != WaitKind::Input) return;
        if (next == keys.end()) throw KeysUsedUp{};
        key_queue().push(*next++);
    });
    try {
        run_game();
    } catch (const KeysUsedUp&) {
    } catch (const ProgramExit&) {
    }
    set_platform(nullptr);
    fs::current_path(home_dir());
    for (const std::string& line : backend.log_lines()) {
        if (line.rfind("box ", 0) == 0) {
            std::cerr << "failure report: " << line << '\n';
            std::abort();
        }
    }
    return 0;
}
