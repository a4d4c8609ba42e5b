// libblkfile: the open file, and the codes that stand for each failure.
#include "blockfile/blkfile.h"

#include "base/code_page.h"
#include "blockfile/block_records.h"
#include "blockfile/dump.h"

#include <algorithm>

namespace {

using namespace vx;
using namespace vx::blocks;

// A mode other than 1 opens the file for update and keeps its content.
constexpr int createMode = 1;

/// What a family of exports returns.
struct Codes {
    // The defaults are the codes of `fileCodes`, which has no table, so a failure caught there
    // comes out as -1.
    int noMemory = -1;
    int fileFailure = -1;
    std::span<const std::pair<Refusal, int>> refusals;
};

constexpr std::pair<Refusal, int> writeRefusals[] = {
    {Refusal::BadSize, -1},   {Refusal::NoBlock, -4},  {Refusal::WrongType, -5}, {Refusal::NoRoom, -6},
    {Refusal::OtherSize, -7}, {Refusal::NoRecord, -8}, {Refusal::NoGroup, -9}};
constexpr std::pair<Refusal, int> readRefusals[] = {{Refusal::NoBlock, -2},  {Refusal::WrongType, -3},
                                                    {Refusal::NoRecord, -4}, {Refusal::NoWord, -5},
                                                    {Refusal::NoGroup, -6},  {Refusal::NoSubRecord, -7}};
constexpr Codes fileCodes;
constexpr Codes writeCodes{.noMemory = -2, .fileFailure = -3, .refusals = writeRefusals};
constexpr Codes readCodes{.refusals = readRefusals};

std::optional<os::File> openFile;

// Being `noexcept`, this must catch whatever `work` can throw. `Refusal` is a plain enum and not a
// `std::exception`, hence its own handler, and `std::bad_alloc` has to stand before its base class
// or it would be reported as a file failure.
int codeOf(const Codes& codes, const auto& work) noexcept {
    try {
        work();
        return 0;
    } catch (Refusal refusal) {
        const auto found = std::ranges::find(codes.refusals, refusal, &std::pair<Refusal, int>::first);
        // A refusal missing from the table counts as a file failure: `BadSize` from a reading call
        // gives -1.
        return found != codes.refusals.end() ? found->second : codes.fileFailure;
    } catch (const std::bad_alloc&) {
        return codes.noMemory;
    } catch (const std::exception&) {
        return codes.fileFailure;
    }
}

// The `BlockFile` is built anew for each call, so header and directory are read and checked again
// each time. With no file open, `value()` throws `std::bad_optional_access`, which becomes the
// family's file failure: -3 for writing, -1 for reading.
int onOpenFile(const Codes& codes, const auto& work) noexcept {
    return codeOf(codes, [&] {
        BlockFile file(openFile.value());
        work(file);
    });
}

std::string_view bytesOf(const int32_t* data, int32_t words) {
    // Checked before the cast, which would turn -1 into a huge size. The result is a view of the
    // caller's words, not a copy: 3 words give 12 bytes.
    refuseUnless(words >= 0, Refusal::BadSize);
    return {reinterpret_cast<const char*>(data), static_cast<std::size_t>(words) * wordSize};
}

void copyOut(const std::string& data, void* buffer, int32_t* length) {
    data.copy(static_cast<char*>(buffer), data.size());
    *length = static_cast<int32_t>(data.size());
}

int32_t wordOf(const std::string& data, int32_t word) {
    // The division rounds down, so a record of 10 bytes has words 0 and 1, and its last two bytes
    // cannot be reached here.
    refuseUnless(word >= 0 && word < std::ssize(data) / wordSize, Refusal::NoWord);
    return ByteReader(std::string_view(data).substr(static_cast<std::size_t>(word) * wordSize)).i32();
}

} // namespace

int32_t BFOPEN(const char* fileName, const int32_t* mode) {
    return codeOf(fileCodes, [&] {
        // `emplace` destroys a file that is still open before it opens the next one. If opening
        // throws, `openFile` stays empty.
        openFile.emplace(windowsToDos(fileName),
                         *mode == createMode ? os::File::Mode::Truncate : os::File::Mode::Update);
    });
}

int32_t BFCLOS() {
    // The variable is emptied before the sync, so the file is given up even when the sync fails,
    // and a second call returns -1.
    return codeOf(fileCodes, [] { std::exchange(openFile, std::nullopt).value().sync(); });
}

int32_t BS01(const int32_t* words, const int32_t* header, const int32_t* headerSize) {
    // Not `onOpenFile`: a `BlockFile` built there would demand a sound header and directory, which
    // do not exist yet.
    return codeOf(writeCodes, [&] {
        refuseUnless(std::ssize(bytesOf(header, *words)) <= *headerSize, Refusal::BadSize);
        BlockFile::format(openFile.value(), {header, static_cast<std::size_t>(*words)});
    });
}

int32_t BL00A(const char* fileName, const char* dumpName) {
    // Both names are independent of `openFile`. The dump text is complete before the append
    // starts, so an unreadable source adds nothing to the text file.
    return codeOf(fileCodes,
                  [&] { os::appendFile(windowsToDos(dumpName), dumpText(os::readFile(windowsToDos(fileName)))); });
}

int32_t BL00B(const char* fileName) {
    return codeOf(fileCodes, [&] {
        os::File file(windowsToDos(fileName), os::File::Mode::Read);
        // The constructor already checks the header; a missing terminator only yields false, which
        // `requireSound` turns into an exception and so into a code.
        requireSound(BlockFile(file).terminatorsAreIntact());
    });
}

int32_t BS02(const int32_t* words, const int32_t* id, const int32_t* data, const int32_t* recordSize) {
    return onOpenFile(writeCodes, [&](BlockFile& file) {
        appendRecord(file, *id, BlockType::FixedRecords, bytesOf(data, *words), *recordSize);
    });
}

int32_t BS03(const int32_t* words, const int32_t* id, const int32_t* data, const int32_t* recordSize) {
    // Same path as `BS02`; only the block type differs, and it decides which blocks accept the
    // record.
    return onOpenFile(writeCodes, [&](BlockFile& file) {
        appendRecord(file, *id, BlockType::VariableRecords, bytesOf(data, *words), *recordSize);
    });
}

int32_t BS04A(const int32_t* words, const int32_t* groups, const int32_t* id, const int32_t* data,
              const int32_t* recordSize) {
    return onOpenFile(writeCodes, [&](BlockFile& file) {
        appendRecord(file, *id, BlockType::GroupedRecords, bytesOf(data, *words), *recordSize, *groups);
    });
}

int32_t BS04B(const int32_t* words, const int32_t* id, const int32_t* index, const int32_t* group, const int32_t* data,
              const int32_t* size) {
    return onOpenFile(
        writeCodes, [&](BlockFile& file) { appendSubRecord(file, *id, *index, *group, bytesOf(data, *words), *size); });
}

int32_t BL01(const int32_t* id, const int32_t* index, void* buffer, int32_t* length) {
    // The record is read completely before `copyOut` starts, so a refused call leaves `buffer` and
    // `length` as they were.
    return onOpenFile(readCodes, [&](BlockFile& file) { copyOut(readRecord(file, *id, *index), buffer, length); });
}

int32_t BL02(const int32_t* id, const int32_t* index, const int32_t* word, int32_t* value) {
    return onOpenFile(readCodes, [&](BlockFile& file) { *value = wordOf(readRecord(file, *id, *index), *word); });
}

int32_t BL03(const int32_t* id, const int32_t* index, const int32_t* group, const int32_t* subRecord, void* buffer,
             int32_t* length) {
    return onOpenFile(readCodes, [&](BlockFile& file) {
        copyOut(readSubRecord(file, *id, *index, *group, *subRecord), buffer, length);
    });
}

int32_t BL04(const int32_t* id, const int32_t* index, const int32_t* group, const int32_t* subRecord,
             const int32_t* word, int32_t* value) {
    // `value` is assigned only once both the sub-record and the word have been found.
    return onOpenFile(readCodes, [&](BlockFile& file) {
        *value = wordOf(readSubRecord(file, *id, *index, *group, *subRecord), *word);
    });
}
