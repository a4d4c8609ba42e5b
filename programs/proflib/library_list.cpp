// Laying out the list of the profile library.
#include "programs/proflib/library_list.h"

#include "base/format.h"
#include "framework/masks/mask_print.h"
#include "programs/proflib/model/values.h"
#include "programs/proflib/window_parts.h"

#include <cmath>

namespace vx {
namespace {

// Turns a profile library into print commands and text lines on a stream. `listLibrary` opens the
// list, gathers the profiles that the choice asks for and hands them over family by family;
// `LibraryList` then writes a family's head and, for a profile, eight rows of three values.
// Formats and fixed words are fetched from the masks by line number, so the enums must agree with
// the mask texts. `open` has to come first, and the commands that end the table and the list are
// sent by `listLibrary` itself.
constexpr int tableMask = 109;
constexpr int familyMask = 110;
constexpr int titleMask = 200;

/// Lines of `tableMask`.
enum TableLine { FirstSwitchFormat = 5, SecondSwitchFormat, FirstRowFormat, RowFormat, SwitchOff = 12, SwitchOn };
constexpr int headLines[] = {1, 2, 3, 14, 15, 16, 17, 18};
/// Lines of `familyMask`.
enum FamilyLine { FirstKind = 1, Plus = 9, Minus, FamilyFormat, UnknownKind };

constexpr int titleWidth = 50;
constexpr int familyLevel = 1; ///< of a family's head, below the list's
constexpr int rowsPerProfile = shownValueCount / valuesPerRow;
constexpr int valueWidth = 16;

/// Rounded to the six digits that the editor shows; those beyond are noise of single precision.
double listedValue(const Profile& profile, int number) {
    // 1234.5678 splits into 0.12345678 and power 4; the mantissa becomes 123457, and times 10^-2
    // the result is 1234.57.
    const SplitValue split = Lesebib_splitValue(shownValue(profile.values, number));
    return std::round(split.mantissa * 1e6) * std::pow(10.0, split.power - 6);
}

/// Writes a value that is negative, or too large or too small for its column, over it in exponent form.
void Stkata_expOverlay(double value, int firstColumn, std::string& line) {
    // The bare `value < 0.001` also catches negative values such as -5. The magnitude test leaves
    // an entry that counts as not given as the row format wrote it.
    if ((value >= 1e11 || value < 0.001) && std::abs(value) > ProfileValues::notGiven)
        overwrite(line, firstColumn, formatExponent(value, valueWidth, 5));
}

class LibraryList {
public:
    explicit LibraryList(PrintStream& stream) : stream_(stream) {}

    void open(const PrintChoice& choice, std::string_view version);
    void addFamily(const FamilyHeader& header, const std::vector<Profile>& profiles);

private:
    void Stkata_headerLine(int number);
    void addFamilyHead(const FamilyHeader& header);
    void addProfile(const Profile& profile);

    PrintStream& stream_;
    const CurrentMask table_ = loadMask(editorMasks, tableMask);
    const CurrentMask family_ = loadMask(editorMasks, familyMask);
};

void LibraryList::open(const PrintChoice& choice, std::string_view version) {
    using enum PrintCommand;
    stream_.Zeilzn(PageNumbering, choice.numbered);
    // `listLibrary` tests for the same 1 at the end, where it puts the earlier page number back;
    // the two conditions must stay alike.
    if (choice.numbered == 1)
        stream_.Zeilzn(PageNumber, choice.firstPage);
    stream_.Zeilzn(PositionName, 0, padded("", 16));
    stream_.Zeilzn(FirstTitle, 0, padded("", titleWidth));
    stream_.Zeilzn(SecondTitle, 0, padded("", titleWidth));
    stream_.Zeilzn(ProgramTitle, 0, padded("PROFILBIBLIOTHEK", titleWidth));
    stream_.Zeilzn(ProgramVersion, 0, version);

    stream_.Zeilzn(BeginList);
    Stkata_headerLine(1);
    stream_.Zeilzn(KeepTogether, 15);
    stream_.Zeilzn(BeginHead);
    for (const int line : headLines)
        Txtsch_printLine(stream_, table_, line);
    stream_.Zeilzn(EndHead);
}

void LibraryList::Stkata_headerLine(int number) {
    // The width comes from the same mask: heading 1 is text 1, padded to the number in parameter
    // 5.
    const CurrentMask titles = loadMask(editorMasks, titleMask);
    stream_.Zeilzn(PrintCommand::Heading, 0, padded(titles.msktxt(number), titles.mskpar(number + 4)));
}

void LibraryList::addFamily(const FamilyHeader& header, const std::vector<Profile>& profiles) {
    addFamilyHead(header);
    for (const Profile& profile : profiles) {
        // Comparing addresses finds the first profile, which works because the loop variable is a
        // reference. An empty vector leaves just the family's head.
        if (&profile != &profiles.front())
            stream_.emptyLine();
        addProfile(profile);
    }
    stream_.Zeilzn(PrintCommand::EndTable, familyLevel);
}

void LibraryList::addFamilyHead(const FamilyHeader& header) {
    const FamilyWords& words = header.words;
    const bool known = words.kind == ShapeKind::Plate || isRolled(words.kind);
    const auto addSwitch = [this](int format, int value) {
        stream_.Wprint(formatted(table_.format(format), table_.msktxt(value == 0 ? SwitchOff : SwitchOn)));
    };
    stream_.Zeilzn(PrintCommand::BeginHead, familyLevel);
    stream_.emptyLine();
    stream_.Zeilzn(PrintCommand::KeepTogether, 6);
    stream_.Wprint(formatted(family_.format(FamilyFormat), header.name,
                             family_.msktxt(known ? FirstKind + static_cast<int>(words.kind) : UnknownKind),
                             family_.msktxt(words.sign == 1 ? Plus : Minus)));
    addSwitch(FirstSwitchFormat, words.firstSwitch);
    addSwitch(SecondSwitchFormat, words.secondSwitch);
    stream_.emptyLine();
    stream_.Zeilzn(PrintCommand::EndHead, familyLevel);
}

void LibraryList::addProfile(const Profile& profile) {
    stream_.Zeilzn(PrintCommand::KeepTogether, rowsPerProfile);
    // `first` runs 1, 4 and so on to 22. The row that starts with 1 carries the profile's name and
    // so has its own format.
    for (int first = 1; first <= shownValueCount; first += valuesPerRow) {
        const std::array row{listedValue(profile, first), listedValue(profile, first + 1),
                             listedValue(profile, first + 2)};
        std::string line = first == 1 ? formatted(table_.format(FirstRowFormat), profile.name, row[0], row[1], row[2])
                                      : formatted(table_.format(RowFormat), row[0], row[1], row[2]);
        // The overlays start 1, 18 and 35 past the name's width: 16 for a value and one for the
        // gap. The row formats must use the same columns.
        for (int index = 0; index < valuesPerRow; ++index)
            Stkata_expOverlay(row[index], ProfileName::width + 1 + index * (valueWidth + 1), line);
        stream_.Wprint(line);
    }
}

} // namespace

void listLibrary(PrintStream& stream, const ProfileLibrary& library, const PrintChoice& choice,
                 std::string_view version, int pageBefore) {
    LibraryList list(stream);
    list.open(choice, version);
    for (std::size_t familyPlace = 0; familyPlace < library.families.size(); ++familyPlace) {
        const ProfileFamily& family = library.families[familyPlace];
        std::vector<Profile> chosen;
        // Marks go by place, so the choice must belong to this very library. For the whole library
        // they are not consulted.
        for (std::size_t place = 0; place < family.profiles.size(); ++place)
            if (choice.wholeLibrary || choice.marks.at(familyPlace).test(place))
                chosen.push_back(family.profiles[place]);
        // With the whole library, a family without profiles still gets its head; in a selection it
        // is passed over.
        if (choice.wholeLibrary || !chosen.empty())
            list.addFamily(family.header, chosen);
    }
    stream.Zeilzn(PrintCommand::EndTable);
    if (choice.numbered == 1)
        stream.Zeilzn(PrintCommand::PageNumber, pageBefore);
    stream.Zeilzn(PrintCommand::EndList);
}

} // namespace vx
