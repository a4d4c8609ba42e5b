// The values of load bindings, and their printout.
#include "framework/loadbind/binding_values.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "companions/bindlink/reactions.h"
#include "framework/masks/mask_print.h"

#include <cstdlib>

namespace vx {
namespace {

constexpr std::string_view printMaskFile = "..\\drupk.msk";
constexpr int printMask = 100;

/// The text lines of the print mask.
namespace maskLine {
constexpr int liveLink = 1; ///< this and the next: one format for each number of digits of the id
constexpr int frozenCopy = 6;
/// Also the line of a frozen copy with five digits, which the mask therefore cannot give: such an id takes the line of
/// four digits.
constexpr int factorAndValue = 10;
constexpr int valueMissing = 11;
constexpr int sourceMissing = 12;
constexpr int rule = 13;
constexpr int title = 17;
constexpr int firstHeading = 18;
constexpr int lastHeading = 19;
} // namespace maskLine

/// Of the lines for each kind of binding.
constexpr int liveLinkDigits = 5;
constexpr int frozenCopyDigits = 4;
constexpr int namesColumn = 25;
constexpr int factorColumn = 51;
constexpr int valueColumn = 58;
/// The title, the headings and a first binding.
constexpr int linesKeptTogether = 8;

/// The DOS text that `get` writes into a buffer of libBindlink.
std::string textFrom(const auto& get) {
    char buffer[BindTextSize] = "";
    get(buffer);
    return windowsToDos(buffer);
}

/// The source position of one binding, with its reactions loaded.
class Source {
public:
    Source(std::string_view directory, const StoredBinding& binding)
        : record_(binding.record), path_(dosToWindows(fullSourcePath(directory, binding))) {
        char file[BindTextSize];
        if (Get_Position_File(path_.c_str(), file) > 0)
            status_ = LoadSerializeData(BindRead, std::string(file).append(reactionFileExtension).c_str(), &handle_);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { LoadFreeData(&handle_); }

    /// Of loading the reactions.
    int status() const { return status_; }

    /// Factor times reaction; a frozen copy needs no source.
    std::optional<double> value() const {
        double reaction = record_.value;
        if (record_.id > 0 &&
            LoadGetReactionValue(record_.support, record_.load, record_.reaction, &reaction, handle_) != BindOk)
            return std::nullopt;
        return record_.factor * reaction;
    }

    /// "C: - W1 - Beispiele"
    std::string project() const {
        const auto name = [&](auto get) { return textFrom([&](char* text) { get(path_.c_str(), text); }); };
        return name(Get_Volume_Name) + " - " + name(Get_Gruppe_Name) + " - " + name(Get_Project_Name);
    }
    std::string loadName() const {
        return textFrom([&](char* text) { LoadGetLoadName(record_.load, text, handle_); });
    }
    std::string supportName() const {
        return textFrom([&](char* text) { LoadGetSupportName(record_.support, text, handle_); });
    }
    std::string reactionName() const {
        std::int16_t unit = 0;
        return textFrom([&](char* text) {
            LoadGetReactionName(record_.support, record_.load, record_.reaction, &unit, text, handle_);
        });
    }

private:
    LoadBindRecord record_;
    std::string path_; // Windows text
    BindHandle handle_ = nullptr;
    int status_ = BindCannotOpen;
};

void printHead(PrintStream& print, const CurrentMask& mask, std::string_view project) {
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, linesKeptTogether);
    Txtsch_printLine(print, mask, maskLine::title);
    print.Wprint(project);
    print.emptyLine();
    print.Zeilzn(PrintCommand::BeginHead);
    Txtsch_printLines(print, mask, maskLine::firstHeading, maskLine::lastHeading);
    Txtsch_printLine(print, mask, maskLine::rule);
    print.Zeilzn(PrintCommand::EndHead);
}

std::string bindingLine(const CurrentMask& mask, const StoredBinding& binding, const Source& source) {
    const long long number = std::llabs(binding.record.id);
    const bool live = binding.record.id > 0;
    const int digits =
        std::min(static_cast<int>(std::to_string(number).size()), live ? liveLinkDigits : frozenCopyDigits);
    const int format = (live ? maskLine::liveLink : maskLine::frozenCopy) + digits - 1;
    // A format right-aligns a text that is shorter than its columns.
    const auto name = [](std::string_view text) { return padded(text, printColumns); };
    std::string line = formatted(mask.format(format), number, name(binding.sourcePath), name(source.loadName()),
                                 name(source.supportName()), name(source.reactionName()));

    const std::optional<double> value = source.value();
    if (source.status() != BindOk)
        overwrite(line, namesColumn, trimRight(mask.msktxt(maskLine::sourceMissing)));
    overwrite(line, factorColumn,
              formatted(mask.format(maskLine::factorAndValue), binding.record.factor, value.value_or(0)));
    if (!value)
        overwrite(line, valueColumn, mask.msktxt(maskLine::valueMissing));
    return line;
}

} // namespace

std::string fullSourcePath(std::string_view directory, const StoredBinding& binding) {
    const bool hasDrive = columns(binding.sourcePath, 2, 3) == ":\\";
    return std::string(hasDrive ? "" : directory) + binding.sourcePath;
}

double lw_ausg_value(std::string_view directory, const StoredBinding& binding, double unbound) {
    constexpr std::string_view caption = "Error by Loadtransfer";
    if (binding.record.id == 0)
        return unbound;
    const Source source(directory, binding);
    if (const std::optional<double> value = source.value())
        return *value;
    if (source.status() == BindCannotOpen)
        return missingBoundValue;
    if (!Loadbind_reportError("LoadSerializeData", source.status(), caption))
        Loadbind_reportError("LoadGetReactionValue", BindBadIndex, caption);
    return unbound;
}

std::string lw_ausg_valueText(std::string_view directory, const StoredBinding& binding, int unit) {
    const std::optional<double> value = Source(directory, binding).value();
    if (!value)
        return "nicht vorhanden";
    const std::string name(unitName(unit));
    return formatted("(F8.2)", *value) + (name.empty() ? "" : " [" + name + "]");
}

int lw_ausg_print(PrintStream& print, std::string_view directory, const BindingTable& table,
                  std::optional<int> firstIndex) {
    const CurrentMask mask = loadMask(printMaskFile, printMask);
    int count = 0;
    std::optional<std::string> project; // volume, group and project of the binding printed last
    const auto& bindings = table.bindings();
    for (auto block = bindings.begin(); block != bindings.end();) {
        // The bindings of one first index.
        const int index = block->first[0];
        const auto end =
            std::ranges::find_if(block, bindings.end(), [&](const auto& entry) { return entry.first[0] != index; });
        if (firstIndex && index != *firstIndex) {
            block = end;
            continue;
        }
        int printed = 0;
        for (; block != end; ++block) {
            const StoredBinding& binding = block->second;
            const Source source(directory, binding);
            if (std::string names = source.project(); names != project) {
                if (printed > 0)
                    print.Zeilzn(PrintCommand::EndTable);
                printHead(print, mask, names);
                project = std::move(names);
            }
            print.Wprint(bindingLine(mask, binding, source));
            ++printed;
        }
        if (printed > 0)
            print.Zeilzn(PrintCommand::EndTable);
        count += printed;
    }
    return count;
}

} // namespace vx
