// The exports of libVELMOR32: they copy between the caller's records and the core's values, and let no exception out.
#include "kernel/velmor32.h"

#include "base/code_page.h"
#include "kernel/faults.h"
#include "kernel/plane_geometry.h"
#include "kernel/results_block.h"
#include "kernel/text_list.h"
#include "platform/os/files.h"

#include <cstring>

using namespace vx;
using namespace vx::kernel;

namespace {

// `attempt` takes a zero `code1` for no failure, so these records work only while
// `kernelCatalogue` is not 0.
constexpr calcErrorRecord cannotOpenText{kernelCatalogue, 0, 1, 0};
constexpr calcErrorRecord noMemoryForInput{kernelCatalogue, 0, 4, 4};
constexpr calcErrorRecord noMemoryForModel{kernelCatalogue, 2, static_cast<int>(Fault::TooLarge), 0};
constexpr calcErrorRecord noMemoryForPlates{kernelCatalogue, 8, 5, 0};

/// Runs `step` and returns 0, or -1 with the codes of its failure in `error`, unless that holds an earlier one.
int attempt(calcErrorRecord& error, const calcErrorRecord& noMemory, const auto& step) noexcept {
    // Stays zero if `step` succeeds. The handler for `std::exception` comes last so that it cannot
    // take the more specific failures; a type outside these three would end the program, as the
    // function is `noexcept`.
    calcErrorRecord failure{};
    try {
        step();
    } catch (const CalcError& refusal) {
        failure = refusal.codes();
    } catch (const os::FileError&) {
        failure = cannotOpenText;
    } catch (const std::exception&) {
        failure = noMemory;
    }
    // The step has run even if `error` was already set; only the record is protected. The return
    // value therefore covers the earlier steps as well: a step that succeeds after a failed one
    // still returns -1.
    if (error.code1 == 0)
        error = failure;
    return error.code1 == 0 ? 0 : -1;
}

/// Runs a `step` that has no error record to report to, and returns 0 or -1.
int attempt(const auto& step) noexcept {
    calcErrorRecord unreported{};
    return attempt(unreported, noMemoryForModel, step);
}

/// Gives a caller's record its own copy of `items`; no array when there are none.
template <typename Item>
void handOut(const std::vector<Item>& items, Item*& array, std::uint16_t& count) {
    // Leaves `array` and `count` as they are, so the caller has to have zeroed the record.
    if (items.empty())
        return;
    // `count` is set after the allocation, so a failed `new` leaves it at 0. The array belongs to
    // the caller until `release` deletes it.
    array = new Item[items.size()];
    count = static_cast<std::uint16_t>(items.size());
    std::ranges::copy(items, array);
}

// Resets the record too, so releasing it twice does nothing more.
template <typename Item>
void release(Item*& array, std::uint16_t& count) {
    delete[] array;
    array = nullptr;
    count = 0;
}

void handOut(const SectionInput& section, thinSectionInput& record) {
    record.nStrips = section.nStrips;
    record.flags = section.flags;
    // Hands out zeroed parts first. If copying the cutouts of a later part fails, the remaining
    // parts have null arrays, and `DuenQuerSchnittEinFrei` can still free the record.
    handOut(std::vector<thinSectionPart>(section.parts.size()), record.parts, record.nParts);
    for (std::size_t i = 0; i < section.parts.size(); ++i) {
        // Copies only the `thinPartValues` base of the part; its cutouts need an array of their
        // own.
        record.parts[i].values = section.parts[i];
        handOut(section.parts[i].cutouts, record.parts[i].cutouts, record.parts[i].nCutouts);
    }
}

SectionInput toSectionInput(const thinSectionInput& record) {
    SectionInput section{record.nStrips, record.flags, {}};
    for (const thinSectionPart& part : std::span(record.parts, record.nParts))
        section.parts.push_back(toPart(part));
    return section;
}

std::string messageOf(const char* catalogueName, const calcErrorRecord& error) {
    const std::string name = catalogueName != nullptr ? catalogueName : "velmor.ERR";
    // A catalogue that cannot be read becomes a message itself, so the original error is still
    // reported.
    try {
        return catalogueMessage(os::readFile(windowsToDos(name)), error).value_or(" Unbekante Fehlercode !");
    } catch (const os::FileError&) {
        return " Ich kann Datei \"" + name + "\" nicht finden !";
    }
}

} // namespace

int DuenQuerSchnittEin(const char* fileName, thinSectionInput* input, calcErrorRecord* error, FILE* stream,
                       int* lineCount) {
    *input = {};
    *error = {};
    SectionInput section;
    attempt(*error, noMemoryForInput, [&] {
        DataLineReader lines = stream != nullptr
                                   ? DataLineReader(stream, kernelCatalogue)
                                   : DataLineReader(os::readFile(windowsToDos(fileName)), kernelCatalogue);
        // A file is opened anew on each call, so the lines used by earlier calls are skipped
        // first; a stream is already at its place. With `*lineCount` at 12 and a section of 5
        // lines, 12 lines are skipped and the count becomes 17.
        while (stream == nullptr && lines.lineCount() < *lineCount)
            lines.read();
        const int skipped = lines.lineCount();
        // The inner `attempt` keeps a failure of `readSection` from leaving the lambda, so
        // `*lineCount` also advances by the lines read before the failure.
        attempt(*error, noMemoryForInput, [&] { readSection(lines, section); });
        *lineCount += lines.lineCount() - skipped;
    });
    // Runs after a failed read too, so the caller gets the parts read so far and has to free them.
    // `status` reports that earlier failure as well.
    const int status = attempt(*error, noMemoryForInput, [&] { handOut(section, *input); });
    // After a failure the stream is closed here and the caller must not use it again; after
    // success it stays open for the next section.
    if (status != 0 && stream != nullptr)
        std::fclose(stream);
    return status;
}

int DuenQuerSchnittEinFrei(thinSectionInput* input) {
    // The cutouts go first, because their pointers are stored in the array of parts.
    if (input->parts != nullptr)
        for (thinSectionPart& part : std::span(input->parts, input->nParts))
            release(part.cutouts, part.nCutouts);
    release(input->parts, input->nParts);
    return 0;
}

int DuenQuerSchnitt(const thinSectionInput* input, thinSectionResult* result, calcErrorRecord* error) {
    *result = {};
    *error = {};
    // Declared outside the step so that the values computed before a failure still reach `result`.
    // An earlier `result` is overwritten without being freed, so call `DuenQuerSchnittAusFrei`
    // before using the record again.
    SectionResult computed{};
    attempt(*error, noMemoryForModel, [&] { sectionValues(toSectionInput(*input), computed); });
    result->values = computed;
    return attempt(*error, noMemoryForPlates, [&] { handOut(computed.plates, result->plates, result->nPlates); });
}

int DuenQuerSchnittAus(const char* fileName, const thinSectionResult* result, calcErrorRecord* error) {
    return attempt([&] {
        // `code4` alone does not count as a failure.
        const bool failed = error->code1 != 0 || error->code2 != 0 || error->code3 != 0;
        os::writeFile(windowsToDos(fileName),
                      failed ? errorReport(*error, messageOf(nullptr, *error)) : valueList(toSectionResult(*result)));
        // Reached only once the report is written; if writing fails, the codes remain.
        if (failed)
            *error = {};
    });
}

int DuenQuerSchnittAusBin(const char* fileName, const thinSectionResult* result, const calcErrorRecord* error) {
    return attempt([&] {
        // Copied before the file is opened, so a failure here leaves the file untouched. `error`
        // goes into the header, so a failed computation is written as well.
        const SectionResult values = toSectionResult(*result);
        os::File(windowsToDos(fileName), os::File::Mode::Update)
            .writeAt(0, writeResultsHeader(thinHeader(values, *error)) + writeThinBlock(values));
    });
}

int DuenQuerSchnittAusFrei(thinSectionResult* result) {
    release(result->plates, result->nPlates);
    return 0;
}

char* DuenQuerSchnittFehler(char* text, const char* catalogueName, const calcErrorRecord* error) {
    attempt([&] {
        const std::string addition = "\n" + messageOf(catalogueName, *error);
        // Appends to what `text` already holds: at most the line feed and `maxLineLength`
        // characters, then a terminating zero. The buffer needs room for all of these.
        std::strncat(text, addition.c_str(), maxLineLength + 1);
    });
    return text;
}

// The results come first in this parameter list, but last in `liniepunkt`.
void linielinie(double* y, double* z, double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                double z4) {
    const Point crossing = lineIntersection({y1, z1}, {y2, z2}, {y3, z3}, {y4, z4});
    *y = crossing.y;
    *z = crossing.z;
}

void liniepunkt(double y1, double z1, double y2, double z2, double yp, double zp, double* y, double* z) {
    const Point foot = perpendicularFoot({y1, z1}, {y2, z2}, {yp, zp});
    *y = foot.y;
    *z = foot.z;
}
