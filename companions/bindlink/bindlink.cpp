// libBindlink: the bindings being read or written, and the status that stands for each failure.
#include "companions/bindlink/bindlink.h"

#include "companions/bindlink/binding_file.h"
#include "companions/bindlink/c_text.h"
#include "companions/bindlink/reactions.h"
#include "companions/bindlink/source_position.h"
#include "platform/os/files.h"
#include "suite/project/catalogue.h"
#include "suite/services/boundary.h"

#include <cerrno>
#include <stdexcept>

// Completes the type that the C header only declares, so a handle points straight at the reactions
// without a cast.
struct BindReactions : vx::Reactions {};

namespace {

using namespace vx;

/// What `InitBindData` began.
struct {
    // DOS text, converted once in `InitBindData` and used again by `LoadBindSerializeData`.
    std::string path;
    std::vector<StoredBinding> bindings;
} current;

// Keeps exceptions from crossing the C interface. The final handler also covers a failed
// allocation, which is why it reports missing space.
int statusOf(const auto& work) noexcept {
    try {
        work();
        return BindOk;
    } catch (const os::FileError& error) {
        // A full disk, a used-up quota and a file that grows too large count as missing space;
        // other file errors count as a failure to open.
        const bool full = error.code() == ENOSPC || error.code() == EDQUOT || error.code() == EFBIG;
        return full ? BindNoSpace : BindCannotOpen;
    } catch (const DataError&) {
        return BindBadVersion;
    } catch (const std::logic_error&) { // from `at` and `resize`
        return BindBadIndex;
    } catch (const std::exception&) {
        return BindNoSpace;
    }
}

int readReactions(BindHandle handle, const auto& work) noexcept {
    // A null handle is answered before `work` runs, so the callers below may use the reactions
    // without a test.
    return handle ? statusOf([&] { work(*handle); }) : BindCannotOpen;
}

/// Hands the DOS text over that `textFor` gives for `path`; an empty one after a failure.
int describe(const char* path, char* text, const auto& textFor) noexcept {
    // Cleared before the work, so that a failure leaves an empty text. `path` and `text` must
    // therefore not share a buffer.
    text[0] = '\0';
    return resultOr(0, [&] { return copyText(textFor(windowsToDos(path)), text); });
}

} // namespace

int InitBindData(const char* path, int mode, int32_t* count) {
    return statusOf([&] {
        // Drops the bindings of the file before. For reading, the file is parsed here only for its
        // count; the list stays empty, and the getters answer `BindBadIndex`, until
        // `LoadBindSerializeData` has run. For writing, the list gets its full length now, is
        // filled by the setters and is stored last. A negative count turns into a huge size, which
        // `resize` rejects, and so gives `BindBadIndex`.
        current = {windowsToDos(path), {}};
        if (mode == BindRead)
            *count = static_cast<int32_t>(parseBindingFile(os::readFile(current.path)).size());
        else
            current.bindings.resize(*count);
    });
}

int LoadBindSerializeData(int mode) {
    return statusOf([&] {
        // Any mode other than `BindRead` writes. A failed read leaves the earlier bindings in
        // place, since the assignment comes after the parsing.
        if (mode == BindRead)
            current.bindings = parseBindingFile(os::readFile(current.path));
        else
            os::replaceFile(current.path, writeBindingFile(current.bindings));
    });
}

int GetIBindStructData(int32_t index, LoadBindRecord* record) {
    // `at` throws before the assignment, so a bad index leaves the caller's record untouched.
    return statusOf([&] { *record = current.bindings.at(index).record; });
}

int GetIPathName(int32_t index, char* sourcePath) {
    return statusOf([&] { copyText(current.bindings.at(index).sourcePath, sourcePath); });
}

int SetIBindStructData(int32_t index, const LoadBindRecord* record) {
    return statusOf([&] { current.bindings.at(index).record = *record; });
}

int SetIPathName(int32_t index, const char* sourcePath) {
    return statusOf([&] { current.bindings.at(index).sourcePath = windowsToDos(sourcePath); });
}

void LoadBindFree() {
    current = {};
}

int Get_Position_File(const char* sourcePath, char* fileName) {
    // `value` throws when no position matches, which `describe` turns into an empty text and 0.
    return describe(sourcePath, fileName, [](const std::string& path) { return findSource(path).value().fileName(); });
}

int Get_Position_Name(const char* fileOrSourcePath, char* name, int32_t* number, char* programCode, char* title) {
    return describe(fileOrSourcePath, name, [&](const std::string& path) {
        // The argument is tried as a source path first and as a data file name second. If neither
        // matches, `value` throws before any of the optional outputs is written.
        const std::optional<SourcePosition> named = findSource(path);
        const SourcePosition position = named ? *named : findSource(path, &SourcePosition::fileName).value();
        if (number)
            *number = position.number;
        if (programCode)
            copyText(position.record.text(PositionRecord::programCode), programCode);
        if (title)
            copyText(position.record.text(PositionRecord::title1), title);
        return position.name();
    });
}

int Get_Volume_Name(const char* fileName, char* text) {
    // Without a colon `find` gives `npos`, and adding 1 wraps it to 0, so the text is empty.
    return describe(fileName, text, [](const std::string& path) { return path.substr(0, path.find(':') + 1); });
}

int Get_Gruppe_Name(const char* fileName, char* text) {
    return describe(fileName, text, [](const std::string& path) {
        // Only the length of the prefix counts, 11 characters, so another drive letter works too:
        // "D:\VESTRIX\W1\dat0003" gives "W1". A shorter path makes `substr` throw, and the result
        // is 0.
        const std::string below = path.substr(std::string_view("C:\\VESTRIX\\").size());
        return below.substr(0, below.find('\\'));
    });
}

int Get_Project_Name(const char* fileName, char* text) {
    return describe(fileName, text,
                    [](const std::string& path) { return ProjectCatalogue::load(path.at(0)).nameOf(path); });
}

int LoadSerializeData(int mode, const char* fileName, BindHandle* handle) {
    *handle = nullptr;
    if (mode != BindRead)
        return BindCannotOpen;
    // The handle is set only once parsing has succeeded. The caller then owns the object and gives
    // it back through `LoadFreeData`.
    return statusOf([&] { *handle = new BindReactions{Reactions::parse(os::readFile(windowsToDos(fileName)))}; });
}

int LoadGetReactionValue(int32_t support, int32_t load, int32_t reaction, double* value, BindHandle handle) {
    // An unknown combination of the three numbers makes `at` throw, which becomes `BindBadIndex`.
    return readReactions(handle, [&](const Reactions& all) {
        *value = all.values.at({support, load, reaction}).value;
    });
}

int LoadGetSupportName(int32_t support, char* text, BindHandle handle) {
    return readReactions(handle, [&](const Reactions& all) { copyText(all.supports.at(support), text); });
}

int LoadGetLoadName(int32_t load, char* text, BindHandle handle) {
    return readReactions(handle, [&](const Reactions& all) { copyText(all.loads.at(load), text); });
}

int LoadGetReactionName(int32_t support, int32_t load, int32_t reaction, int16_t* unit, char* text, BindHandle handle) {
    return readReactions(handle, [&](const Reactions& all) {
        // Looked up before either output is written, so an unknown reaction changes neither.
        const Reaction& found = all.values.at({support, load, reaction});
        *unit = static_cast<int16_t>(found.unit);
        copyText(found.name, text);
    });
}

void LoadFreeData(BindHandle* handle) {
    // The handle is null before the object is deleted, so a second call with the same handle does
    // nothing.
    delete std::exchange(*handle, nullptr);
}
