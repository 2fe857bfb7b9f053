// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>
#include <vector>

#include "platform/key_queue.h"
#include "screen/screen.h"
#include "support/fixture.h"
#include "ui/line_input.h"

namespace riddle {
namespace {

constexpr int kRow = 10;
constexpr int kColumn = 5;

class LineInputTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        set_color(7);
        set_text_pos(kRow, kColumn);
        print_text("old", false);  // something under the echo, for Backspace to restore
        set_text_pos(kRow, kColumn);
        before = save_screen();
    }

    // Runs the line input on the keys queued so far.
    std::string run() {
        std::string text;
        read_line(text);
        return text;
    }

    // The screen the echo of `text` must leave: the snapshot with `text` printed over it.
    std::vector<std::uint8_t> echoed(const std::string& text) {
        const std::vector<std::uint8_t> after = save_screen();
        restore_screen(before);
        set_text_pos(kRow, kColumn);
        print_text(text, false);
        std::vector<std::uint8_t> expected = save_screen();
        restore_screen(after);
        return expected;
    }

    std::vector<std::uint8_t> before;
};

TEST_F(LineInputTest, TypedTextIsStoredAndEchoedAtTheCursorWithoutTheBlockCursor) {
    type("ab, \"c\"\r");
    EXPECT_EQ(run(), "ab, \"c\"");
    EXPECT_EQ(text_row(), kRow + 1);
    EXPECT_EQ(text_column(), 1);
    EXPECT_EQ(save_screen(), echoed("ab, \"c\""));
}

// Keys typed while the line input waits are taken as they arrive: nothing sleeps between the
// wait point that hands a key over and its echo, so the fake clock does not move.
TEST_F(LineInputTest, KeysAreReadTheMomentTheyArrive) {
    std::string keys = "ab\r";
    int waits = 0;
    backend.set_wait_hook([&](WaitKind kind) {
        ASSERT_EQ(kind, WaitKind::Input);
        ++waits;
        type(keys.substr(0, 1));
        keys.erase(0, 1);
    });
    const long long start = ms_of(backend.peek_clock());
    EXPECT_EQ(run(), "ab");
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(ms_of(backend.peek_clock()), start);
}

TEST_F(LineInputTest, TheCursorIsTheInsertionCellInvertedWithTheTextColour) {
    type("ab");
    std::vector<int> cursor;
    backend.set_wait_hook([&](WaitKind) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                cursor.push_back(pixel(8 * (kColumn + 1) + x, 16 * (kRow - 1) + y));
        type("\r");
    });
    EXPECT_EQ(run(), "ab");
    // The cell after "ab" shows the "d" of "old" with every pixel exclusive-ored with 7.
    ASSERT_EQ(cursor.size(), 128u);
    const std::vector<std::uint8_t> screen = echoed("ab");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            const int under = screen[(16 * (kRow - 1) + y) * 640 + 8 * (kColumn + 1) + x];
            EXPECT_EQ(cursor[y * 8 + x], under ^ 7) << x << "," << y;
        }
}

TEST_F(LineInputTest, EditingKeys) {
    struct Case {
        std::vector<KeyStroke> keys;
        std::string text;
    };
    const KeyStroke bs{8, 0}, tab{9, 0}, esc{27, 0}, left{0, 75}, right{0, 77}, f4{0, 62};
    auto ch = [](char c) { return KeyStroke{static_cast<std::uint8_t>(c), 0}; };
    const Case cases[] = {
        {{bs, ch('x')}, "x"},                               // Backspace on empty
        {{ch('a'), ch('b'), ch('c'), bs, ch('d')}, "abd"},  // Backspace drops the last
        {{esc, ch('q')}, "\x1bq"},                          // Esc is a character
        {{ch('a'), left, right, f4, ch('b')}, "ab"},        // two-byte codes ignored
        {{ch('a'), ch('b'), ch('c'), tab}, "abc     "},     // Tab to the next multiple of 8
        {{tab, ch('z')}, "        z"},                      // eight from an empty line
        {{{10, 0}, {11, 0}, {12, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0}, ch('y')}, "y"},
    };
    for (const Case& c : cases) {
        restore_screen(before);
        set_text_pos(kRow, kColumn);
        for (const KeyStroke& k : c.keys) key_queue().push(k);
        key_queue().push(ch('\r'));
        EXPECT_EQ(run(), c.text);
        EXPECT_EQ(save_screen(), echoed(c.text)) << c.text;
    }
}

TEST_F(LineInputTest, BellBytesBeepAndStoreNothing) {
    key_queue().push({7, 0});
    type("a");
    key_queue().push({7, 0});
    type("\r");
    EXPECT_EQ(run(), "a");
    EXPECT_EQ(count_log("beep"), 2);
}

}  // namespace
}  // namespace riddle
