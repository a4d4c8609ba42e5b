// Every mask, help number and error code that the code can ask for is shipped.
//
// The numbers are read from the sources, by the way in which they are spelt there; those that are computed are listed
// here. Since every shipped mask and help must be found too, a number that is spelt in a new way does not go unnoticed.
#include "compute/driver/error_text.h"
#include "compute/shapes/shapes.h"
#include "framework/helpfile/help_file.h"
#include "framework/maskfile/mask_file.h"
#include "platform/os/files.h"
#include "section/solid/shape_table.h"
#include "section/thinwall/checks.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

/// Numbers with what they belong to: "sxvein.msk 12", "dunsxv picture 8".
using Numbers = std::set<std::string>;
/// What the numbers in some sources belong to, by the start of "path:name". The longest start counts.
using Owners = std::map<std::string, std::string>;

// Asked and shipped numbers both get their spelling here, so that they compare as text. The sign
// is dropped: -9 and 9 are the same entry.
std::string entry(std::string_view owner, int number) {
    return std::string(owner) + ' ' + std::to_string(std::abs(number));
}

/// The file, without its comments.
std::string textOf(const fs::path& path, std::string_view commentSign) {
    // A line without the sign is kept whole, as find then returns npos. A file that cannot be
    // opened gives an empty text and no error, so callers that need something in it must notice
    // that themselves.
    std::string text;
    std::ifstream file(SOURCE_ROOT / path);
    for (std::string line; std::getline(file, line);)
        text += line.substr(0, line.find(commentSign)) + '\n';
    return text;
}

/// The text of each file with one of `endings`, by its path.
std::map<std::string, std::string> filesIn(std::initializer_list<const char*> folders,
                                           const std::set<fs::path>& endings = {".h", ".cpp"},
                                           std::string_view commentSign = "//") {
    // The keys are relative to the source root, because the tables of owners spell their starts
    // that way. A folder that does not exist makes the iterator throw, so a moved folder cannot
    // quietly drop out of the search.
    std::map<std::string, std::string> files;
    for (const char* folder : folders)
        for (const fs::path& path : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / folder))
            if (endings.contains(path.extension()))
                files[path.lexically_relative(SOURCE_ROOT)] = textOf(path, commentSign);
    return files;
}

/// The groups of each match.
std::vector<std::vector<std::string>> matches(const std::string& text, const std::regex& pattern) {
    // The whole match is left out, so index 0 is the first group of the pattern. The groups are
    // copied into strings and stay valid after the text is gone.
    std::vector<std::vector<std::string>> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.emplace_back(match->begin() + 1, match->end());
    return found;
}

/// Without the zeros, which stand for none.
std::vector<int> numbersIn(const std::string& text) {
    // The word boundaries keep digits within names out: "mask2 = solid ? 83 : 0" gives 83 alone. A
    // minus sign is not part of the match, so -52 gives 52.
    static const std::regex number(R"(\b([1-9]\d*)\b)");
    std::vector<int> numbers;
    for (const auto& match : matches(text, number))
        numbers.push_back(std::stoi(match[0]));
    return numbers;
}

// The map is sorted, and of two starts that both fit, the shorter one comes first, so the last hit
// is the longest. For "programs/input/thin_mask.cpp:bevelMask" the hit sxvein is replaced by
// dunqsein. An unsorted container would break this. A path that no start fits gets an owner that
// nothing shipped has, and so turns up among the missing with its path.
std::string ownerOf(const Owners& owners, const std::string& path, const std::string& name = "") {
    std::string owner = "unknown owner of " + path;
    for (const auto& [start, candidate] : owners)
        if ((path + ':' + name).starts_with(start))
            owner = candidate;
    return owner;
}

// set_difference needs sorted ranges, which the sets are. Both directions are expected, not
// asserted, so one run lists the missing and the unused entries together.
void expectSame(const Numbers& asked, const Numbers& shipped) {
    Numbers missing, unused;
    std::ranges::set_difference(asked, shipped, std::inserter(missing, missing.end()));
    std::ranges::set_difference(shipped, asked, std::inserter(unused, unused.end()));
    EXPECT_THAT(missing, testing::IsEmpty()) << "the code asks for these";
    EXPECT_THAT(unused, testing::IsEmpty()) << "these are shipped, but no code was found that asks for them";
}

// Each test starts with empty sets and its own copy of the shipped data. It fills asked from the
// sources and shipped from that data, then compares the two.
class Completeness : public testing::Test {
protected:
    Completeness() { sandbox.addShippedData(); }

    // Asks for count numbers in a row, from first on: 4 and 3 stand for 4, 5 and 6. Repeated
    // requests are harmless, since a set holds them once.
    void askFor(std::string_view owner, int first, int count = 1) {
        for (int number = first; number < first + count; ++number)
            asked.insert(entry(owner, number));
    }

    Sandbox sandbox;
    Numbers asked;
    Numbers shipped;
};

TEST_F(Completeness, OfMasks) {
    const Owners owners{{"framework/loadbind", "drupk"},
                        {"framework/positions", "HOPK"},
                        {"framework/startmask", "HOPK"},
                        {"programs/input", "sxvein"},
                        {"programs/input/listing", "sxvaus"},
                        {"programs/input/listing/input_listing.cpp:progressMask", "sxvein"},
                        {"programs/input/thin_mask.cpp:bevelMask", "dunqsein"},
                        {"programs/input/thin_mask.cpp:captionMasks", "dunqsein"},
                        {"programs/proflib", "stkat_n"},
                        {"programs/results", "sxvaus"},
                        {"programs/results/lists/thin_values", "dunqsaus"},
                        {"programs/results/pictures/plate_pictures", "dunqsaus"},
                        {"programs/results/text/computation_text.cpp:thinMask", "dunqsaus"},
                        {"section/profiles", "dunqsein"},
                        {"section/solid", "sxvein"},
                        {"section/solid/listing", "sxvaus"},
                        {"section/thinwall", "dunqsein"},
                        {"section/thinwall/listing", "dunqsaus"}};
    // frameMask = 20;  .headingMask = solid ? 83 : 82,  fixedMasks{10, 15};  rdmsk(console, maskFile, 9)
    const std::regex named(R"(\b([a-z]\w*Masks?|ListMask)(?: = | ?\{)([^;\n]*))");
    // All three patterns must keep the name in their first group and the numbers in their second,
    // as the loop below reads match[0] for the owner and match[1] for the numbers.
    const std::regex single(R"((\w+Message|\.mask) = (\d+))");
    // Only calls whose last argument is a plain number match, and no argument may contain
    // parentheses.
    const std::regex direct(R"(\b(rdmsk|loadMask)\([^()]*, (\d+)\))");
    for (const auto& [path, text] : filesIn({"framework", "section", "programs", "companions"}))
        for (const std::regex* pattern : {&named, &single, &direct})
            for (const auto& match : matches(text, *pattern))
                for (const int number : numbersIn(match[1]))
                    askFor(ownerOf(owners, path, match[0]), number);
    // These numbers stand in the table of shapes and not next to a name that the patterns know, so
    // they are taken from the table itself.
    for (int shape = 0; shape < compute::solidShapeCount; ++shape)
        askFor("sxvein", describe(static_cast<SolidShape>(shape)).mask);
    askFor("sxvaus", 32, compute::solidShapeCount); // their listings
    askFor("dunqsein", 4, 3);                       // the pictograms of the thin-walled kinds

    // Only a head at the start of a line counts, hence the line break in the pattern. The loop
    // puts one before the text so that a head in the very first line is found too.
    const std::regex head(R"(\nmask (\d+))");
    for (const auto& [path, text] : filesIn({"data/masks"}, {".mask"}, "#")) {
        // The folder names the mask file: data/masks/sxvein/stress_input.mask belongs to
        // sxvein.msk, which lies in the current folder or the one above.
        const std::string name = fs::path(path).parent_path().filename();
        const std::string file = os::readFile((os::exists(name + ".msk") ? "" : "..\\") + name + ".msk");
        for (const auto& match : matches('\n' + text, head))
            if (const int number = std::stoi(match[0]); !parseMask(file, number).fault)
                shipped.insert(entry(name, number));
    }
    expectSame(asked, shipped);
}

TEST_F(Completeness, OfHelp) {
    const Owners owners{{"programs/input", "sxverte"},
                        {"programs/input/thin_mask", "dunsxv"},
                        {"programs/proflib", "stkat_n"},
                        {"section/solid", "sxverte"},
                        {"section/thinwall", "dunsxv"}};
    // HelpTopic plateHelp{-9, 8};  .help = {-52, solid ? 54 : 55}: a text, then pictures
    const std::regex topic(R"((?:HelpTopic ?\w*|\.help = )\{(-?\d+)([^}]*)\})");
    // Takes every number in the body of the enumeration. Having a single group, it yields help
    // texts and no pictures.
    const std::regex messages(R"(enum class \w+Message \{([^}]*)\})");
    // Finds constants with a negative value, or with a name ending in Notice. The minus sign stays
    // outside the group.
    const std::regex single(R"(constexpr int (?:\w+ = -|\w+Notice = )(\d+);)");
    for (const auto& [path, text] : filesIn({"section", "programs"})) {
        const std::string base = ownerOf(owners, path);
        for (const std::regex* pattern : {&topic, &messages, &single})
            for (const auto& match : matches(text, *pattern))
                for (std::size_t group = 0; group < match.size(); ++group)
                    for (const int number : numbersIn(match[group]))
                        askFor(group == 0 ? base : base + " picture", number);
    }
    for (int shape = 0; shape < compute::solidShapeCount; ++shape)
        askFor("sxverte", describe(static_cast<SolidShape>(shape)).help);
    // Two runs of 24 numbers, 14 to 37 and 44 to 67.
    for (const int first : {14, 44}) // a message and a help text for each value of a profile
        askFor("stkat_n", first, 24);
    askFor("sxverte", static_cast<int>(ThinMessage::NoLibrary)); // also before a thin-walled window is open

    for (const std::string base : {"sxverte", "dunsxv", "stkat_n"}) {
        const HelpFiles files{os::readFile(helpIndexName(base)), os::readFile(helpTextName(base))};
        // Every number is tried, so texts that nobody asks for are found as well. A number above
        // 999 in the code would be reported as missing, since the search ends here.
        for (int number = 1; number <= 999; ++number) {
            if (const auto text = parseHelpText(files, number); text && !text->lines.empty())
                shipped.insert(entry(base, number));
            // An entry in the index is not enough for a picture: the metafile that it names must
            // exist too.
            if (const auto picture = parseHelpPicture(files.index, number); picture && os::exists(picture->metafile))
                shipped.insert(entry(base + " picture", number));
        }
    }
    expectSame(asked, shipped);
}

// Collects the codes that the sources can give and looks each one up. Unlike the tests above, this
// one goes in one direction only: a text in a catalogue that no code uses is not reported.
TEST_F(Completeness, OfErrorTexts) {
    const std::map<std::string, int> catalogues{{"driver", 1003}, {"kernel", 1004}, {"solid", 1005}};
    std::vector<calcErrorRecord> codes;
    // Reads the numbers from the first match of the pattern. If nothing matches, at(0) throws, so
    // a renamed enumeration fails the test instead of leaving its codes unchecked.
    const auto add = [&](int catalogue, int stage, const std::string& text, const char* pattern) {
        for (const int number : numbersIn(matches(text, std::regex(pattern)).at(0).at(0)))
            codes.push_back({catalogue, stage, number, 0});
    };
    // Codes written out in braces, with the catalogue's name first. A name that the map above
    // lacks makes at() throw.
    const std::regex spelt(R"(\{(\w+)Catalogue, (\d+), (\d+), )");
    for (const auto& [path, text] : filesIn({"kernel", "compute"}))
        for (const auto& match : matches(text, spelt))
            codes.push_back({catalogues.at(match[0]), std::stoi(match[1]), std::stoi(match[2]), 0});
    // Must stand before the calls of add, whose codes would hide that the pattern above no longer
    // finds anything.
    ASSERT_THAT(codes, testing::Not(testing::IsEmpty()));
    add(1004, 2, textOf("kernel/faults.h", "//"), R"(enum class Fault \{([^}]*)\})");
    add(1005, 1, textOf("companions/xsect/xsect32.h", "//"), R"((xsectNoArea[^}]*)\})");
    for (const auto& [name, catalogue] : catalogues) // the reader of the computation text serves all three
        add(catalogue, 0, textOf("kernel/data_lines.h", "//"), R"((textEnds = \d+;[^;]*tooFewValues = \d+))");

    for (const calcErrorRecord& code : codes)
        EXPECT_TRUE(compute::errorText(code)) << code.code1 << '/' << code.code2 << '/' << code.code3;
}

// Every load name that the manual or the advice uses must be a heading of the mask. A heading that
// neither of them mentions is no failure.
TEST(Texts, NameTheLoadsAsTheLoadCaseMaskDoes) {
    const std::string mask = textOf("data/masks/sxvein/stress_input.mask", "#");
    const std::string heads = matches(mask, std::regex(R"(\n\| LF ([^\n]*))")).at(0).at(0);
    std::set<std::string> onTheMask;
    for (const auto& match : matches(heads, std::regex(R"((\S+))")))
        onTheMask.insert(match[0]);
    // Shows that the line of headings was split into names, so that a changed layout is noticed
    // here and not as a list of unknown names.
    ASSERT_THAT(onTheMask, testing::Contains("Mtp"));

    // The manual's table of signs: "| Mtp (Liste: Mt,p) | ..."; and the advice of the stress lists: "für Mtp 100".
    std::set<std::string> named;
    const std::string manual = textOf("data/manual/handbuch.md", "<!--");
    // The text starts at the table's heading, which has no line break before it any more and so is
    // not taken for a row. Without the heading, find gives npos and substr throws. The table ends
    // at the first empty line.
    const std::string signs = manual.substr(manual.find("| Schnittgröße |"));
    for (const auto& row : matches(signs.substr(0, signs.find("\n\n")), std::regex(R"(\n\| ([^|(]+?) (?:\(|\|))")))
        for (const auto& name : matches(row[0], std::regex(R"(([^, ]+))")))
            named.insert(name[0]);
    for (const auto& [path, text] : filesIn({"data/masks", "data/help"}, {".mask", ".help"}, "#"))
        for (const auto& match : matches(text, std::regex(R"(für (\w+) 100 Prozent)")))
            named.insert(match[0]);
    // Without this check, patterns that find nothing would leave the loop below with less to
    // compare, and the test would pass.
    ASSERT_THAT(named, testing::Contains("Mw"));
    for (const std::string& name : named)
        EXPECT_THAT(onTheMask, testing::Contains(name)) << "the user finds no field " << name;
}

} // namespace
} // namespace vx::test
