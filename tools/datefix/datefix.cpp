// Converting the stored dates, drive by drive.
#include "tools/datefix/datefix.h"

#include "base/code_page.h"
#include "base/format.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "suite/project/catalogue.h"
#include "suite/project/position_list.h"

#include <istream>
#include <ostream>

namespace vx {
namespace {

/// Where the year begins in "05/17/98", from 0.
constexpr std::size_t yearOffset = 6;
/// The part of a position's date field that a date can take.
constexpr int dateWidth = 9;
/// Where the date begins in a line of the catalogue, from 0.
constexpr std::size_t catalogueDateOffset = 19;

/// `text` with the date at its start in `form`; unchanged when there is no date, or it has that form.
std::string converted(std::string text, YearForm form) {
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (!isDigit(yearOffset + 1) || text[2] != '/')
        return text;
    if (form == YearForm::ThreeDigits && !isDigit(yearOffset + 2))
        text.insert(yearOffset, "0");
    else if (form == YearForm::TwoDigits && isDigit(yearOffset + 2))
        text.erase(yearOffset, 1);
    return text;
}

/// `line` includes its line end.
std::string convertedLine(const std::string& line, YearForm form) {
    const bool dated = line.starts_with(ProjectCatalogue::createdKey) || line.starts_with(ProjectCatalogue::changedKey);
    if (!dated || line.size() < catalogueDateOffset)
        return line;
    return line.substr(0, catalogueDateOffset) + converted(line.substr(catalogueDateOffset), form);
}

/// A mere Enter means yes, except on a shared drive; the end of the input means no.
bool confirm(char drive, std::istream& answers, std::ostream& terminal) {
    const bool byDefault = !os::isLinkedDrive(drive);
    terminal << drive << ":\\  Sollen die Positionen transformiert werden ? " << (byDefault ? "[J/n] " : "[j/N] ")
             << std::flush;
    std::string line;
    if (!std::getline(answers, line))
        return false;
    const std::string answer = lowerCase(trim(line));
    return answer.empty() ? byDefault : answer == "j" || answer == "ja";
}

/// What a run has to tell at its end, in UTF-8.
struct Report {
    std::string summary;
    std::string failures;

    /// Converts the file `path`, if it exists and is no link to somewhere else.
    void visit(const std::string& path, const auto& convert) {
        try {
            if (os::liesOnItsDrive(path))
                convert();
            else if (os::exists(path))
                throw os::FileError(path, "Eine Verknüpfung führt aus dem Laufwerk hinaus.");
        } catch (const os::FileError& error) {
            failures += std::string("\n") + error.what();
        }
    }
};

void convertDrive(char drive, const std::string& suite, YearForm form, Report& report) {
    report.summary += "VESTRIX\n          ";
    const std::string catalogue = cataloguePath(drive);
    report.visit(catalogue, [&] { datefixProjectFile(catalogue, form); });
    for (const os::DirectoryEntry& project : os::listDirectory(suite + "W*")) {
        if (!project.directory)
            continue;
        const std::string directory = suite + project.name + "\\D1\\";
        report.visit(directory + std::string(positionListName), [&] { datefixPlann(directory, form); });
        report.summary += fromDos(project.name) + "  ";
    }
}

} // namespace

YearForm yearFormOf(std::string_view version) {
    constexpr double lastTwoDigitVersion = 4.499;
    return parseReal(version.substr(0, 3)).value_or(0) > lastTwoDigitVersion ? YearForm::ThreeDigits
                                                                             : YearForm::TwoDigits;
}

void datefixPlann(std::string_view directory, YearForm form) {
    PositionListUpdate list(directory);
    for (int number = 1; number <= std::ssize(list.records()); ++number) {
        PositionRecord record = list.record(number);
        for (const int column : {PositionRecord::created.column, PositionRecord::changed.column})
            record.set({column, dateWidth}, converted(record.raw({column, dateWidth}), form));
        list.write(number, record);
    }
}

void datefixProjectFile(std::string_view path, YearForm form) {
    // Not through the catalogue's codec, which would also change the line ends.
    const std::string before = os::readFile(path);
    std::string after;
    for (std::size_t start = 0; start < before.size();) {
        const std::size_t end = std::min(before.find('\n', start), before.size()) + 1;
        after += convertedLine(before.substr(start, end - start), form);
        start = end;
    }
    if (after != before)
        os::replaceFile(path, after);
}

void datefixMain(std::istream& answers, std::ostream& terminal) {
    const std::string version = os::readIni("vestrix.ini", "pfade", "version").value_or("4.1");
    const YearForm form = yearFormOf(version);

    Report report;
    for (const char drive : os::driveLetters()) {
        const std::string root{drive, ':', '\\'};
        const std::string suite = root + "VESTRIX\\";
        report.summary += root;
        if (os::isDirectory(suite) && confirm(drive, answers, terminal))
            convertDrive(drive, suite, form, report);
        report.summary += '\n';
    }
    terminal << "\nDrivers\n" << report.summary << std::flush;
    if (!report.failures.empty())
        throw Error("Diese Dateien konnten nicht umgestellt werden:" + report.failures);
}

} // namespace vx
