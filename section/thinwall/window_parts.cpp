// Shared columns, choice lists and pictures of the thin-walled windows.
#include "section/thinwall/window_parts.h"

#include "base/format.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "section/profiles/sketch.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int visibleListEntries = 12;

/// A column for the width or the thickness, which only the plates among the rows show.
NumberColumn plateSizeColumn(const ElementColumns& columns, int column, float ThinElement::*size,
                             std::function<Next(const ThinElement&)> take) {
    const ElementDisplay& display = columns.section.display;
    NumberColumn result =
        lengthColumn({.cell = {0, column}, .format = display.sizeFormat.trimmed(), .help = columns.help},
                     display.factor, columns.elements, size, std::move(take));
    result.shown = [&rows = columns.elements](int row) { return !rows[row].rolled; };
    return result;
}

} // namespace

void openWindow(Console& console, MaskWindow window, int titleWidth) {
    const auto [top, bottom, left, right] = window;
    Lmfens(console, {top - 1, left - 1, bottom - top + 3, right - left + 4});
    Lmtueb(console, {top + 1, left + 10}, titleWidth, msktxt(console, 1));
}

Next refuse(Console& console, ThinMessage message) {
    showMessage(console, message);
    return Next::stay();
}

Next follow(Console& console, std::optional<ThinMessage> message) {
    return message ? refuse(console, *message) : Next::forward();
}

Next resumeAt(const std::optional<ThinComplaint>& complaint, int column) {
    if (!complaint)
        return Next::forward();
    return complaint->index ? Next::toRow(static_cast<int>(*complaint->index), column) : Next::pageButton();
}

NumberColumn ElementColumns::position(int column, float ThinElement::*coordinate) const {
    return lengthColumn({.cell = {0, column}, .format = section.display.positionFormat.trimmed(), .help = help},
                        section.display.factor, elements, coordinate);
}

NumberColumn ElementColumns::width(int column) const {
    const auto take = [&console = input.console](const ThinElement& plate) {
        return follow(console, checkWidth(plate));
    };
    return plateSizeColumn(*this, column, &ThinElement::plateWidth, take);
}

NumberColumn ElementColumns::thickness(int column, const Next& tooThick) const {
    const auto take = [&console = input.console, tooThick](const ThinElement& plate) {
        const std::optional<ThinMessage> message = checkThickness(plate);
        const Next next = follow(console, message);
        return message == ThinMessage::PlateTooThick ? tooThick : next;
    };
    return plateSizeColumn(*this, column, &ThinElement::plateThickness, take);
}

TextColumn ElementColumns::orientation(int column, const ChoiceList& letters, TableMode mode) const {
    std::vector<ThinElement>& rows = elements;
    return {
        .field = {.cell = {0, column}, .length = 1, .help = help},
        .value = [&rows](int row) { return std::string(1, rows[row].orientationLetter()); },
        .commit =
            [&rows](int row, const std::string& letter) {
                rows[row].angle = equalsIgnoringCase(letter, "Y") ? 0 : 90;
                return Next::forward();
            },
        .list = [=](int,
                    int screenRow) { return placedBeside(letters, screenRow, column + 3, largeWindow.lastRow() - 1); },
        .shown = [&rows](int row) { return !rows[row].rolled; },
        .editable = [mode](int) { return mode == TableMode::Full; }};
}

ButtonColumn ElementColumns::holes(int column) const {
    return {.column = column,
            .label = input.texts.holesLabel,
            .hotPosition = 2,
            .press =
                [*this](int row) {
                    ThinElement& element = elements[row];
                    if (!element.rolled && !hasSize(element))
                        return refuse(input.console, ThinMessage::PlateWithoutSize);
                    Dun_wloc_holeWindow(input, section, element);
                    return Next::stay();
                },
            .down = [&rows = elements](int row) { return !rows[row].holes.empty(); }};
}

ChoiceList placedBeside(ChoiceList list, int screenRow, int column, int bottomRow) {
    const int lines = std::min(static_cast<int>(list.entries.size()), list.visibleCount);
    list.origin = {std::min(screenRow, bottomRow - lines), column};
    return list;
}

int familyNumber(const ProfileDirectory& directory, const ThinElement& element) {
    if (const ProfileFamily* chosen = directory.family(element.familyIndex); chosen && chosen->profiles.empty())
        return element.familyIndex; // chosen, though the profile is still one of another family
    return directory.familyNumberOf(element.profile, element.familyIndex);
}

ChoiceList familyList(const ProfileDirectory& directory, Cell origin) {
    ChoiceList list{.origin = origin, .width = 16, .visibleCount = visibleListEntries};
    for (int number = 1; number <= directory.familyCount(); ++number)
        list.entries.push_back({.text = formatted("(1X,A10,2X,I2)", directory.family(number)->header.name, number),
                                .value = static_cast<float>(number)});
    return list;
}

std::vector<std::string> profileNames(const ProfileDirectory& directory, const ThinElement& element) {
    std::vector<std::string> names;
    if (const ProfileFamily* family = directory.family(familyNumber(directory, element)))
        for (const Profile& profile : family->profiles)
            names.push_back(profile.name.trimmed());
    return names;
}

ChoiceList profileList(std::span<const std::string> names, Cell origin) {
    ChoiceList list = nameList(names, origin, 18, visibleListEntries);
    list.mustMatch = true;
    return list;
}

void restrictAngles(ChoiceList& angles, int angleChoice) {
    // Entry i is i * 45 degrees: all but 0; all but 0 and 90; all but the right angles.
    constexpr std::uint32_t needless[] = {0b11111110, 0b11111010, 0b10101010};
    if (angleChoice >= 0 && angleChoice < std::ssize(needless))
        Pulloe(angles, 'N', needless[angleChoice]);
}

bool takeFamily(const ThinInput& input, ThinSection& section, ThinElement& element, float typed) {
    const int number = static_cast<int>(std::clamp(typed, 0.0F, 99.0F));
    if (!input.directory.family(number)) {
        Belmsk(input.console);
        return false;
    }
    const std::optional<ProfileChoice> first = input.directory.choose(number, std::size_t{0});
    if (first && number != familyNumber(input.directory, element)) {
        element.take(*first);
        section.libraryRecord = first->libraryRecord;
    }
    element.familyIndex = number;
    return true;
}

std::optional<ProfileChoice> chooseByName(const ThinInput& input, const ThinElement& element, const ProfileName& name) {
    std::optional<ProfileChoice> choice = input.directory.choose(familyNumber(input.directory, element), name);
    if (!choice)
        Belmsk(input.console);
    return choice;
}

void showProfileSketch(const ThinInput& input, const ChosenProfile& profile) {
    const auto image = Sarewin(input.console);
    Lmphel(input.console, largeWindow);
    Pr_help_showProfile(input.console, profile, thinInputMasks);
    Lmtama(input.console);
}

} // namespace vx
