// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/keymap.h"

#include "platform/keys/us_layout.h"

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

// The characters of code page 437 from byte 128 on, as Unicode code points.
constexpr std::array<char16_t, 128> kCodePage437High = {{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128 Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136 ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144 É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152 ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160 á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168 ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176 shades, box drawing
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216 ... blocks
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224 α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232 Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248 ° ∙ · √ ⁿ ² ■ nbsp
}};

std::optional<KeyStroke> code_or_none(KeyStroke k) {
    if (k.character == 0 && k.scan == 0) return std::nullopt;
    return k;
}

std::optional<KeyStroke> character_code(char32_t c, Modifiers mods) {
    using namespace us_layout;
    const std::size_t i =
        c < 0x80 ? key_index(static_cast<unsigned char>(c)) : std::string_view::npos;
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
    const auto byte = cp437_byte(c);
    if (!byte) return std::nullopt;
    return ch(*byte);
}

}  // namespace

char32_t cp437_code_point(std::uint8_t byte) {
    return byte < 0x80 ? byte : kCodePage437High[byte - 0x80];
}

std::optional<std::uint8_t> cp437_byte(char32_t code_point) {
    if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
    for (std::size_t i = 0; i < kCodePage437High.size(); ++i)
        if (kCodePage437High[i] == code_point) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::optional<KeyStroke> bios_code(const KeyEvent& event) {
    const Modifiers& mods = event.mods;
    if (event.key == Key::Character) return character_code(event.character, mods);
    const Codes& codes =
        kKeyCodes[static_cast<std::size_t>(event.key) - static_cast<std::size_t>(Key::Up)];
    if (mods.alt) return code_or_none(codes.alt);
    if (mods.ctrl) return code_or_none(codes.ctrl);
    return code_or_none(mods.shift ? codes.shift : codes.plain);
}

bool is_full_screen_toggle(const KeyEvent& event) {
    return event.key == Key::Enter && event.mods.alt;
}

Queued queue_key(const KeyEvent& event) {
    const auto stroke = bios_code(event);
    if (!stroke) return Queued::NoCode;
    return key_queue().push(*stroke) ? Queued::Yes : Queued::Dropped;
}

}  // namespace riddle
