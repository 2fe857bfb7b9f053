// SPDX-License-Identifier: GPL-2.0-or-later
// The summary record decoder over any 58 bytes (shorter inputs are padded with zero bytes, as a
// read past the end of the file gives them). The record holds its fields raw, so encoding what
// was decoded must give back the same 58 bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "saves/record_file.h"
#include "saves/summary_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t record[riddle::kSummaryLength] = {};
    std::memcpy(record, data, std::min(size, sizeof record));
    const riddle::STOCKITEM item = riddle::decode_summary(record);
    std::uint8_t again[riddle::kSummaryLength];
    riddle::encode_summary(item, again);
    if (std::memcmp(record, again, sizeof record) != 0) std::abort();
    return 0;
}
