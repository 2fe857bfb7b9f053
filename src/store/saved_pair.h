// SPDX-License-Identifier: GPL-2.0-or-later
// The store as the saved games use it: reading the pair of files, replacing both as one
// change, finishing a change that a program's end cut short, and owning the pair.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "store/file_error.h"
#include "store/pair_names.h"

namespace riddle {

// `length` bytes from `offset` into `out`; bytes beyond the end of the file read as zero. A
// missing file reads as empty and, with `create`, is created empty.
FileResult read_range(const std::string& name, std::uint64_t offset, std::size_t length, Bytes& out,
                      bool create);

// The file's size in bytes (a missing file as with read_range).
FileResult file_size(const std::string& name, std::uint64_t& size, bool create);

// Bytes [from, end) of a file (as far as it reaches), copied to byte `to` on of a new file.
struct TailCopy {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::uint64_t end = std::numeric_limits<std::uint64_t>::max();
};

// New content for one file, staged in `stage` (a name beside the file). With a `tail`, the
// bytes are the new content before tail.to only, and the rest is copied from the file itself
// (the same bytes in the old and the new content, moved by tail.to - tail.from).
struct Replacement {
    std::string file;
    std::string stage;
    Bytes new_bytes;
    std::optional<TailCopy> tail = std::nullopt;
};

// Replaces two files as one change. A file that is a symbolic link is replaced at its target,
// the stage beside the target. Both stages are written and flushed, each old file is given a
// second name beside it, then the commit mark naming the two renames with the files' sums
// lands; then `first` and `second` are renamed over their files in this order, the mark is
// removed and the second names go. A failure before the mark has landed leaves both files as
// they were and removes the stages; after it, the next settle_pair ends the commit. Returns
// the first failure.
FileResult replace_pair(const Replacement& first, const Replacement& second);

// What settle_pair found.
enum class Recovery {
    Clean,          // no change was cut short
    RolledForward,  // a cut-short change was finished
    RolledBack,     // a cut-short change was undone: the files are those of before it
    Damaged,        // neither could be: the files were left as they are
};

// Ends a change interrupted after its mark landed (by a failure, or by the program's end in
// another run), so that both files are of one commit: forward where each file is its stage or
// already the new file, by the sums in the mark, else back to the old files. Where neither can
// be (something else removed or changed the files), the files are left as they are, and an old
// file still under its second name is kept under a name of its own, added to `kept`
// (clear_second_name), where no later change removes it. A mark of the renames alone, without
// sums, is finished forward. A mark that names other files than this program's (another
// pair's whose files share the directory) is left alone. To be called before the saved-game
// files are read.
FileResult settle_pair(Recovery& found, std::vector<std::string>& kept);

// Removes what a change cut short before its commit mark landed left: stages and second names
// no mark names, an empty mark. A second name that holds other bytes than its file is kept
// under a name of its own. Only for the owner of the saved games at start-up, after
// settle_pair: every directory it removes from is locked by lock_pair.
FileResult remove_stale_stages();

// Takes the locks that make this program the only one to write the saved games, for the rest
// of its life: in each saved-game file's directory after its links are followed (its stages'
// and the mark's), and in the working directory (older copies' marks). `in_use`: another
// program holds one. A failure names the file in `where` and the errno value in `cause`.
FileResult lock_pair(bool& in_use);

}  // namespace riddle
