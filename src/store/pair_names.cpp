// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/pair_names.h"

namespace riddle {

const std::array<StagePlace, kStagePlaces>& stage_places() {
    static const std::array<StagePlace, kStagePlaces> places = {
        StagePlace{kCubeStage, kCubeFile}, StagePlace{kSummaryStage, kSummaryFile},
        StagePlace{kSummaryCleanUp, kSummaryFile}, StagePlace{kCubeCleanUp, kCubeFile}};
    return places;
}

const std::string& backup_of(const std::string& file) {
    return file == kSummaryFile ? kSummaryBackup : kCubeBackup;
}

}  // namespace riddle
