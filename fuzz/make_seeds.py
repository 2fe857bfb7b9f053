#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the fuzzers' seed corpus into fuzz/corpus/: well-formed saved games as the game
writes them, a few damaged ones, and key scripts that walk the saved-game screens.

Run it from anywhere; it replaces the files it writes and leaves others alone."""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# Key indices of saved_games_fuzz.cpp (kKeyNames).
ENTER, ESC, UP, DOWN, LEFT, RIGHT = 0, 1, 2, 3, 6, 7
TURN_2, TURN_4, TURN_6, TURN_8, NEXT_FACE, PREV_FACE, LETTER_A, BACKSPACE = range(8, 16)


def summary(recno, n, difficulty, remark=b"    ", name=b"PLAYER", time=b"00:01:02"):
    return (struct.pack("<h", recno) + name.ljust(30) + struct.pack("<hh", n, difficulty)
            + b"03-05-2026" + time + remark)


def cube(n, colour=lambda f, r, c: 1 + (f + r + c) % 6):
    rows = [b"".join(b" %d" % colour(f, r, c) for c in range(1, n + 1))
            for f in range(1, 7) for r in range(1, n + 1)]
    rows += [b""] * (60 - len(rows))
    return b"".join(b"".join(row.ljust(20) for row in rows[20 * j:20 * j + 20]) + bytes(112)
                    for j in range(3))


def games(specs):
    """The two files for games given as (n, difficulty, remark)."""
    sums = b"".join(summary(k + 1, n, d, rm) for k, (n, d, rm) in enumerate(specs))
    cubes = b"".join(cube(n) for n, _, _ in specs)
    return sums, cubes


def whole_path(keys, summary_file=b"", cube_file=b"", flags=3):
    return (bytes([len(keys)]) + bytes(keys) + bytes([flags])
            + struct.pack("<H", len(summary_file)) + summary_file + cube_file)


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    write("summary_record", "open_game", summary(1, 3, 2))
    write("summary_record", "completed_game", summary(4, 10, 5, b"Comp"))
    write("summary_record", "short_record", summary(2, 2, 1)[:31])

    for n in (2, 3, 10):
        write("cube_record", f"solved_n{n}", bytes([n - 2]) + cube(n, lambda f, r, c: f))
        write("cube_record", f"mixed_n{n}", bytes([n - 2]) + cube(n))
    write("cube_record", "colour_zero_and_nine", bytes([1]) + cube(3, lambda f, r, c: (f * c) % 10))

    end = [UP, ENTER, ENTER]  # back at the menu: choose END, then any key ends the program
    continue_first = [DOWN, ENTER, ENTER]
    play = [TURN_8, TURN_4, RIGHT, UP, TURN_6, NEXT_FACE, TURN_2, PREV_FACE, LEFT, DOWN]
    one = games([(3, 2, b"    ")])
    three = games([(2, 1, b"    "), (5, 3, b"    "), (10, 5, b"    ")])
    write("saved_games", "no_files", whole_path([DOWN, ENTER] + end, flags=0))
    write("saved_games", "continue_play_save",
          whole_path(continue_first + play + [ESC] + end, *one))
    write("saved_games", "continue_third_of_three",
          whole_path([DOWN, ENTER, DOWN, DOWN, ENTER] + play + [ESC] + end, *three))
    write("saved_games", "completed_is_refused",
          whole_path(continue_first + end, *games([(4, 1, b"Comp")])))
    bad_size = summary(1, 11, 2)
    write("saved_games", "damaged_size_is_refused",
          whole_path(continue_first + end, bad_size, cube(10)))
    write("saved_games", "damaged_cube_is_refused",
          whole_path(continue_first + end, one[0], one[1][:700] + b"x7" * 40))
    write("saved_games", "truncated_files",
          whole_path(continue_first + play + [ESC] + end, one[0] + one[0][:57], one[1][:512]))
    write("saved_games", "ten_games_refuse_new",
          whole_path([ENTER] + end, *games([(2 + k % 9, 1 + k % 5, b"    ") for k in range(10)])))
    write("saved_games", "clean_up_second",
          whole_path([DOWN, DOWN, ENTER, DOWN, ENTER, ENTER, ESC] + end, *three))
    write("saved_games", "new_game_saved",
          whole_path([ENTER, UP, ENTER, ENTER, LETTER_A, BACKSPACE, LETTER_A, ENTER] + play
                     + [ESC] + continue_first + [ESC] + end, *one))


if __name__ == "__main__":
    main()
