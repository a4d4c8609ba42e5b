// Getting at the resource libraries.
#include "suite/resources/resources.h"

#include <charconv>

#include "platform/os/process.h"

namespace vx {
namespace {

/// Stays loaded to the end of the process, because its tables are handed out by reference.
class ResourceLibrary {
public:
    // When the library or its symbol is missing, `pack_` keeps its four empty spans, and every
    // search in it ends without a result instead of failing.
    explicit ResourceLibrary(std::string_view name) : library_(os::SharedLibrary::load(name)) {
        if (const ResourcePack* exported = library_ ? library_->constant<ResourcePack>("resource_pack") : nullptr)
            pack_ = *exported;
    }

    const ResourcePack& pack() const { return pack_; }

private:
    // `pack_` copies the spans but not what they refer to. The tables lie in the library's memory,
    // so `library_` has to live as long as the pack is used.
    std::optional<os::SharedLibrary> library_;
    ResourcePack pack_;
};

std::string_view stringOf(const ResourcePack& pack, int id) {
    const auto found = std::ranges::find(pack.strings, id, &StringResource::id);
    return found == pack.strings.end() ? std::string_view() : found->text;
}

struct ProgramIcon {
    int programIndex;
    int group;
};

// K.503, K.481 and K.420.
constexpr ProgramIcon programIcons[] = {{439, 125}, {417, 126}, {356, 127}};

} // namespace

const ResourcePack& loadResources() {
    // Loaded on the first call and then kept. A failed attempt is kept as well, so a missing
    // library is not looked for again.
    static const ResourceLibrary dlgpack("dlgpack");
    return dlgpack.pack();
}

std::unique_ptr<window::Dialog> createDialog(DialogId id) {
    const auto dialogs = loadResources().dialogs;
    const auto found = std::ranges::find(dialogs, static_cast<int>(id), &window::DialogTemplate::id);
    // Null also results when the pack has no template with this id, so callers must test the
    // pointer.
    return found == dialogs.end() ? nullptr : window::backend().createDialog(*found);
}

std::string_view loadString(int id) {
    return stringOf(loadResources(), id);
}

std::string_view loadMessageString(int id) {
    static const ResourceLibrary messages("msgtab32e");
    return stringOf(messages.pack(), id);
}

std::optional<window::Icon> loadIcon(int group) {
    const auto icons = loadResources().icons;
    const auto found = std::ranges::find(icons, group, &IconResource::group);
    return found == icons.end() ? std::nullopt : std::optional(found->icon);
}

int programIndexOf(std::string_view programNumber) {
    constexpr int numberOfIndexZero = 64;
    int number = 0;
    // Reads the leading digits and stops at the first other character: "503" gives 503 - 64 = 439,
    // the same number that `programRecordNumber` gives for "K.503". A text that does not begin
    // with a number leaves 0 and gives -64.
    std::from_chars(programNumber.data(), programNumber.data() + programNumber.size(), number);
    return number - numberOfIndexZero;
}

std::optional<window::Icon> loadProgramIcon(int programIndex) {
    const auto own = std::ranges::find(programIcons, programIndex, &ProgramIcon::programIndex);
    // Index 417 has its own group, 126; an index not in the table, such as 418, gets the default
    // group 107. The result is still empty when dlgpack is missing.
    return loadIcon(own == std::end(programIcons) ? defaultIconGroup : own->group);
}

} // namespace vx
