#include "platform/keymap.h"

#include "platform/us_layout.h"

#include <array>
#include <cstdint>

namespace riddle {

namespace {

// One row of codes: plain, with Shift, with Ctrl, with Alt. A code {0, 0} means none; a
// character code has scan 0.
struct Codes {
    KeyStroke plain, shift, ctrl, alt;
};

constexpr KeyStroke kNone{0, 0};
constexpr KeyStroke ch(std::uint8_t c) {
    return {c, 0};
}
constexpr KeyStroke ext(std::uint8_t scan) {
    return {0, scan};
}

// Keys other than Key::Character, in the order of the Key enum from Up to Delete.
constexpr std::array<Codes, 26> kKeyCodes = {{
    {ext(72), ext(72), ext(141), ext(152)},    // Up
    {ext(80), ext(80), ext(145), ext(160)},    // Down
    {ext(75), ext(75), ext(115), ext(155)},    // Left
    {ext(77), ext(77), ext(116), ext(157)},    // Right
    {ch(13), ch(13), ch(10), kNone},           // Enter
    {ch(27), ch(27), ch(27), kNone},           // Esc
    {ch(8), ch(8), ch(127), ext(14)},          // Backspace
    {ch(9), ext(15), ext(148), ext(165)},      // Tab
    {ext(59), ext(84), ext(94), ext(104)},     // F1
    {ext(60), ext(85), ext(95), ext(105)},     // F2
    {ext(61), ext(86), ext(96), ext(106)},     // F3
    {ext(62), ext(87), ext(97), ext(107)},     // F4
    {ext(63), ext(88), ext(98), ext(108)},     // F5
    {ext(64), ext(89), ext(99), ext(109)},     // F6
    {ext(65), ext(90), ext(100), ext(110)},    // F7
    {ext(66), ext(91), ext(101), ext(111)},    // F8
    {ext(67), ext(92), ext(102), ext(112)},    // F9
    {ext(68), ext(93), ext(103), ext(113)},    // F10
    {ext(133), ext(135), ext(137), ext(139)},  // F11
    {ext(134), ext(136), ext(138), ext(140)},  // F12
    {ext(71), ext(71), ext(119), ext(151)},    // Home
    {ext(79), ext(79), ext(117), ext(159)},    // End
    {ext(73), ext(73), ext(132), ext(153)},    // PageUp
    {ext(81), ext(81), ext(118), ext(161)},    // PageDown
    {ext(82), ext(82), ext(146), ext(162)},    // Insert
    {ext(83), ext(83), ext(147), ext(163)},    // Delete
}};

std::optional<KeyStroke> code_or_none(KeyStroke k) {
    if (k.character == 0 && k.scan == 0) return std::nullopt;
    return k;
}

std::optional<KeyStroke> character_code(unsigned char c, Modifiers mods) {
    using namespace us_layout;
    const std::size_t i = key_index(c);
    const char base = i == std::string_view::npos ? '\0' : kUnshifted[i];
    if (mods.alt) {
        if (c == ' ') return ch(' ');
        if (i == std::string_view::npos) return std::nullopt;
        // The digit row and - = have their own Alt codes, 120 to 131.
        return ext(kScans[i] <= 13 ? static_cast<std::uint8_t>(kScans[i] + 118) : kScans[i]);
    }
    if (mods.ctrl) {
        if (c == ' ') return ch(' ');
        if (base >= 'a' && base <= 'z') return ch(static_cast<std::uint8_t>(base - 'a' + 1));
        switch (base) {
            case '2':
                return ext(3);
            case '[':
                return ch(27);
            case '\\':
                return ch(28);
            case ']':
                return ch(29);
            case '6':
                return ch(30);
            case '-':
                return ch(31);
            default:
                return std::nullopt;
        }
    }
    return ch(c);
}

}  // namespace

std::optional<KeyStroke> bios_code(Key key, unsigned char character, Modifiers mods) {
    if (key == Key::Character) return character_code(character, mods);
    const Codes& codes =
        kKeyCodes[static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::Up)];
    if (mods.alt) return code_or_none(codes.alt);
    if (mods.ctrl) return code_or_none(codes.ctrl);
    return code_or_none(mods.shift ? codes.shift : codes.plain);
}

}  // namespace riddle
