// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>

#include "platform/key_queue.h"
#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"
#include "support/fixture.h"
#include "ui/keyboard.h"

namespace riddle {
namespace {

class KeyboardTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Reading a keystroke ends any run of empty reads left by an earlier test.
        type("x");
        read_key();
        backend.set_wait_hook([this](WaitKind kind) {
            (kind == WaitKind::Input ? input_waits : pause_waits)++;
            if (on_input && kind == WaitKind::Input) on_input();
        });
    }

    int input_waits = 0;
    int pause_waits = 0;
    std::function<void()> on_input;
};

TEST_F(KeyboardTest, SixteenKeystrokesKeepTheFirstFifteenInOrder) {
    type("abcdefghijklmnop");
    std::string read;
    for (int i = 0; i < 15; ++i) read += read_key();
    EXPECT_EQ(read, "abcdefghijklmno");
    EXPECT_EQ(read_key(), "");
}

TEST_F(KeyboardTest, CodesHaveOneByteUnlessTheCharacterIsZeroWithAScanCode) {
    key_queue().push({65, 30});
    key_queue().push({0, 72});
    key_queue().push({0, 0});
    key_queue().push({224, 72});
    press("ctrl+Up");
    EXPECT_EQ(read_key(), "A");
    EXPECT_EQ(read_key(), kKeyUp);
    EXPECT_EQ(read_key(), std::string(1, '\0'));
    EXPECT_EQ(read_key(), "\xe0");
    EXPECT_EQ(read_key(), (std::string{'\0', static_cast<char>(141)}));
}

TEST_F(KeyboardTest, EverySecondAndLaterEmptyReadIsAnInputWaitPoint) {
    EXPECT_EQ(read_key(), "");
    EXPECT_EQ(input_waits, 0);
    EXPECT_EQ(read_key(), "");
    EXPECT_EQ(input_waits, 1);
    EXPECT_EQ(read_key(), "");
    EXPECT_EQ(input_waits, 2);
    type("k");
    EXPECT_EQ(read_key(), "k");
    EXPECT_EQ(read_key(), "");
    EXPECT_EQ(input_waits, 2);
}

TEST_F(KeyboardTest, AwaitKeyReturnsAPendingKeyAtOnceAndOtherwiseWaits) {
    press("Down");
    EXPECT_EQ(await_key(), kKeyDown);
    EXPECT_EQ(input_waits, 0);
    on_input = [this] { press("Esc"); };
    EXPECT_EQ(await_key(), kKeyEsc);
    EXPECT_EQ(input_waits, 1);
}

TEST_F(KeyboardTest, EndPromptDiscardsTypedAheadKeysThenTakesTheNextKeyAtOnce) {
    type("abc");
    on_input = [this] {
        EXPECT_TRUE(key_queue().empty());
        type("z");
    };
    const LocalTime before = backend.peek_clock();
    await_key_after_flush();
    EXPECT_EQ(input_waits, 1);
    EXPECT_TRUE(key_queue().empty());
    // No sleep after the key arrived: the fake clock has not moved.
    EXPECT_EQ(ms_of(backend.peek_clock()), ms_of(before));
}

TEST_F(KeyboardTest, ABoundKeyReadsAsItsGameKeyExceptWhileALineIsTyped) {
    set_key_bindings({{*parse_key_name("j"), *parse_key_name("4")}});
    type("jj4");
    EXPECT_EQ(read_key(), "4");
    EXPECT_EQ(await_typed_key(), "j");
    EXPECT_EQ(read_key(), "4");
    set_key_bindings({});
}

}  // namespace
}  // namespace riddle
