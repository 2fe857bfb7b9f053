// SPDX-License-Identifier: GPL-2.0-or-later
// The record files of the saved games over the store (store/saved_pair.h): their record
// lengths, records placed into a file's bytes, the settling of a cut-short change with what
// the player is told of it, and the bridge to the failure report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/record_lengths.h"
#include "store/saved_pair.h"

namespace riddle {

// `bytes` placed at byte `offset` of `old`, zero-filling any gap: what writing records there
// leaves in a file that held `old`.
Bytes overlay(const Bytes& old, std::uint64_t offset, const Bytes& bytes);

// settle_pair, and where it found the files damaged, the player is told that they have been
// left as they are, and under which names the old files are kept. Every routine calls it
// before it reads the saved-game files.
FileResult settle_saved_games();

// Hands a failure to the program-wide failure report, naming the routine; returns whether there
// was one. Returns only when the player chose to continue. A write refused by a read-only file
// system is reported once, saying so; the later ones are not reported again.
bool report_if_failed(const FileResult& result, const std::string& routine);

}  // namespace riddle
