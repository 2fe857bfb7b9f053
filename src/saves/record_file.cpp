#include "saves/record_file.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/platform.h"

namespace riddle {

namespace {

// Makes the renames durable and lets the platform keep the files (the web page stores them).
FileResult flush_directory() {
    FileResult err = sync_directory();
    if (!err) platform().files_flushed();
    return err;
}

// Best effort after a failure: the failure already reported is the one that counts.
void discard(const std::string& stage) {
    (void)remove_if_present(stage);
}

// Gives a replaced file its old content again (best effort, like discard).
void put_back(const Replacement& file) {
    // The file in place holds the new content: its tail goes back where it was.
    std::optional<TailCopy> tail;
    if (file.tail) tail = TailCopy{file.tail->to, file.tail->from};
    if (!write_stage(file.stage, file.old_bytes, file.file, tail) &&
        !rename_file(file.stage, file.file)) {
        (void)flush_directory();
    }
    discard(file.stage);
}

}  // namespace

FileResult read_whole(const std::string& name, Bytes& out, bool create) {
    out.clear();
    std::uint64_t size = 0;
    if (FileResult err = file_size(name, size, create)) return err;
    return read_range(name, 0, static_cast<std::size_t>(size), out, create);
}

Bytes overlay(const Bytes& old, std::uint64_t offset, const Bytes& bytes) {
    Bytes result = old;
    const std::size_t start = static_cast<std::size_t>(offset);
    if (result.size() < start + bytes.size()) result.resize(start + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), result.begin() + static_cast<std::ptrdiff_t>(start));
    return result;
}

FileResult replace_pair(const Replacement& first, const Replacement& second) {
    FileResult err = write_stage(first.stage, first.new_bytes, first.file, first.tail);
    if (!err) err = write_stage(second.stage, second.new_bytes, second.file, second.tail);
    if (!err) err = rename_file(first.stage, first.file);
    if (err) {
        discard(first.stage);
        discard(second.stage);
        return err;
    }
    err = flush_directory();
    if (!err) err = rename_file(second.stage, second.file);
    if (err) {
        put_back(first);
        discard(second.stage);
        return err;
    }
    return flush_directory();
}

bool report_if_failed(const FileResult& result, const std::string& routine) {
    if (!result) return false;
    report_failure(result->number, routine + " (" + result->where + ")");
    return true;
}

}  // namespace riddle
