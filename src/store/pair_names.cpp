// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/pair_names.h"

#include "store/files/file_access.h"
#include "store/files/file_names.h"

namespace riddle {

const std::array<StagePlace, kStagePlaces>& stage_places() {
    static const std::array<StagePlace, kStagePlaces> places = {
        StagePlace{kCubeStage, kCubeFile, ".NEW"}, StagePlace{kSummaryStage, kSummaryFile, ".NEW"},
        StagePlace{kSummaryCleanUp, kSummaryFile, ".TMP"},
        StagePlace{kCubeCleanUp, kCubeFile, ".TMP"}};
    return places;
}

const std::string& backup_of(const std::string& file) {
    return file == kSummaryFile ? kSummaryBackup : kCubeBackup;
}

std::string pair_name(const std::string& target, const std::string& file,
                      const std::string& classic, const std::string& suffix) {
    const std::string own = name_of(target);
    return beside(target, own == file ? classic : own + suffix);
}

std::string mark_of(const std::string& summary_target) {
    return pair_name(summary_target, kSummaryFile, kCommitMark, ".CMT");
}

}  // namespace riddle
