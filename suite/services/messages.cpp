// kitbase: the message boxes and the beep.
#include <array>
#include <charconv>

#include "base/code_page.h"
#include "platform/window/window.h"
#include "suite/services/kitbase.h"

using namespace vx;
using window::MessageIcon;

namespace {

int show(std::string caption, std::string text, MessageIcon icon) {
    window::showMessage({std::move(caption), std::move(text), icon});
    return window::okCommand;
}

std::string withSixDecimals(double value) {
    std::array<char, 64> text{}; // the largest float has 39 digits before the point
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, 6).ptr};
}

} // namespace

int Error_Message(const char* text) {
    return show("Fehler", fromWindows(text), MessageIcon::Warning);
}

int Error_Message_Openan(const char* fileName, int errorCode) {
    return show("Fehler",
                " Fehler beim Öffnen von  " + fromWindows(fileName) + "  - ERROR=" + std::to_string(errorCode),
                MessageIcon::Warning);
}

int Message_Temporary_Speichern(KitWindow) {
    return show("Warnung", "Position wurde nur zeitwilig gespeichert", MessageIcon::Warning);
}

int Message_Alte_Position(KitWindow) {
    return show("Warnung", "Position wurde nicht mit Version 4.00 modifiziert", MessageIcon::Warning);
}

int Warning_Message(const char* text) {
    return show("Warnung", fromWindows(text), MessageIcon::Warning);
}

int mesbox(const char* text) {
    return show("TEST", fromWindows(text), MessageIcon::None);
}

int mes_if(const char* text, int32_t integer, float real) {
    return show("TEST",
                fromWindows(text) + "           INT " + std::to_string(integer) + "           FLOAT " +
                    withSixDecimals(real),
                MessageIcon::None);
}

void BEL_MSK(const int32_t* count) {
    for (int beeps = 0; beeps < *count; ++beeps)
        window::beep();
}
