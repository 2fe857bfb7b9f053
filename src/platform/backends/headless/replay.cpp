// SPDX-License-Identifier: GPL-2.0-or-later
// Script commands:
//   key K...           queue keystrokes (names as in key_names.h)
//   type TEXT          queue each character of the rest of the line (UTF-8) as typed
//   wait / wait pause  let the game run until its next input / pause wait point
//   snap FILE.png      write the frame as a PNG
//   date MM-DD-YYYY, time HH:MM:SS, advance SECONDS   set or move the fake clock
//   answer yes|no      queue the answer to a failure box
//   close              close the game as the window's close button does
//   keep               ask for the scored game in play to be kept, as a page being hidden does:
//                      it is saved as Esc would save it at this wait point, and play goes on
//   kill               end the program at once, as SIGKILL does: nothing more is written
//   tap X Y            a press and release at frame pixel (X, Y), as a click or a touch
//   drag X1 Y1 X2 Y2   a press at frame pixel (X1, Y1) released at (X2, Y2)
//   wheel up|down      one step of the mouse wheel
//   title              log the window's title as it reads now ("title TEXT")
//   solve FILE         write the solve of the scored game played last in the run to FILE
//   expect-exit        the game must have ended by now
// Blank lines and lines starting with '#' are skipped.
#include "platform/backends/headless/replay.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backends/headless/png_snapshot.h"
#include "platform/keys/key_names.h"
#include "platform/keys/keymap.h"
#include "platform/keys/utf8.h"
#include "platform/picture/placement.h"
#include "platform/program_end.h"

namespace riddle {

namespace {

struct ScriptError {
    std::string message;
    std::size_t line = 0;  // 1-based; 0 for the line being run
};

// Thrown from the wait hook when the script has run out: it ends the run.
struct ScriptEnded {};

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool is_skipped(std::string_view line) {
    line = trim(line);
    return line.empty() || line.front() == '#';
}

// Reads a whole number of exactly `digits` digits from `text` at `pos`.
bool read_field(std::string_view text, std::size_t pos, std::size_t digits, int& value) {
    if (pos + digits > text.size()) return false;
    const char* first = text.data() + pos;
    const auto [end, ec] = std::from_chars(first, first + digits, value);
    return ec == std::errc{} && end == first + digits;
}

// Parses "AA<sep>BB<sep>CCCC..." with the given field widths.
bool read_fields(std::string_view text, char sep, int& a, int& b, int& c, std::size_t c_digits) {
    return text.size() == 6 + c_digits && text[2] == sep && text[5] == sep &&
           read_field(text, 0, 2, a) && read_field(text, 3, 2, b) &&
           read_field(text, 6, c_digits, c);
}

class Script {
  public:
    Script(std::istream& in, HeadlessPlatform& backend) : backend_(backend) {
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(std::move(line));
        }
    }

    void on_wait_point(WaitKind kind) {
        if (awaiting_ == Awaiting::Pause && kind == WaitKind::Input)
            throw ScriptError{"the game waits for keys, not for a pause", waited_at_};
        if (awaiting_ == Awaiting::Input && kind == WaitKind::Pause) return;
        run_until_wait();
    }

    // After the game has ended, only `expect-exit` may be left.
    void check_rest_after_exit() {
        for (; next_ < lines_.size(); ++next_) {
            if (!is_skipped(lines_[next_]) && trim(lines_[next_]) != "expect-exit")
                throw ScriptError{"the game has ended before this command"};
        }
    }

    // Number of the line being run, 1-based.
    std::size_t line_number() const { return next_ + 1; }

  private:
    enum class Awaiting { Any, Input, Pause };

    void run_until_wait() {
        for (; next_ < lines_.size(); ++next_) {
            if (is_skipped(lines_[next_])) continue;
            if (run(lines_[next_])) {
                ++next_;
                return;
            }
        }
        throw ScriptEnded{};
    }

    // Runs one command; true when it hands control back to the game.
    bool run(std::string_view line) {
        const std::string_view stripped = trim(line);
        const auto blank = stripped.find_first_of(" \t");
        const std::string_view command = stripped.substr(0, blank);
        const std::string_view argument =
            blank == std::string_view::npos ? std::string_view{} : trim(stripped.substr(blank));
        if (command == "key") {
            queue_keys(argument);
        } else if (command == "type") {
            // Everything after "type " counts, blanks included.
            const std::string_view text = line.substr(line.find("type") + 4);
            if (text.size() < 2) throw ScriptError{"type needs a text"};
            const auto characters = utf8_code_points(text.substr(1));
            if (!characters) throw ScriptError{"type needs UTF-8 text"};
            for (const char32_t c : *characters) queue_key({Key::Character, c, {}});
        } else if (command == "wait") {
            if (argument.empty())
                awaiting_ = Awaiting::Input;
            else if (argument == "pause")
                awaiting_ = Awaiting::Pause;
            else
                throw ScriptError{"wait takes nothing or \"pause\""};
            waited_at_ = line_number();
            return true;
        } else if (command == "snap") {
            std::string error;
            if (argument.empty()) throw ScriptError{"snap needs a file name"};
            if (!write_frame_png(std::string(argument), error))
                throw ScriptError{"cannot write " + std::string(argument) + ": " + error};
        } else if (command == "date") {
            set_date(argument);
        } else if (command == "time") {
            set_time(argument);
        } else if (command == "advance") {
            advance(argument);
        } else if (command == "answer") {
            if (argument != "yes" && argument != "no")
                throw ScriptError{"answer takes \"yes\" or \"no\""};
            backend_.queue_answer(argument == "yes");
        } else if (command == "close") {
            if (!argument.empty()) throw ScriptError{"close takes nothing"};
            // The game quits at the wait point it is in, as after the window's close button.
            backend_.request_quit();
            awaiting_ = Awaiting::Any;
            return true;
        } else if (command == "kill") {
            if (!argument.empty()) throw ScriptError{"kill takes nothing"};
            std::_Exit(137);  // the status a shell gives a program killed by SIGKILL
        } else if (command == "keep") {
            if (!argument.empty()) throw ScriptError{"keep takes nothing"};
            backend_.request_keep();
        } else if (command == "tap" || command == "drag") {
            queue_pointer(command, argument);
        } else if (command == "wheel") {
            if (argument != "up" && argument != "down")
                throw ScriptError{"wheel takes \"up\" or \"down\""};
            pointer_queue().push(
                {argument == "up" ? PointerKind::WheelUp : PointerKind::WheelDown});
        } else if (command == "title") {
            if (!argument.empty()) throw ScriptError{"title takes nothing"};
            backend_.log("title " + backend_.title());
        } else if (command == "solve") {
            write_solve(argument);
        } else if (command == "expect-exit") {
            throw ScriptError{"the game is still running"};
        } else {
            throw ScriptError{"unknown command \"" + std::string(command) + "\""};
        }
        return false;
    }

    void write_solve(std::string_view file) {
        if (file.empty()) throw ScriptError{"solve needs a file name"};
        const std::optional<std::string> text = backend_.solve();
        if (!text)
            throw ScriptError{
                "no solve to write: no scored game begun from its scramble was played"};
        std::ofstream out{std::string(file), std::ios::binary};
        out << *text;
        out.close();
        if (!out) throw ScriptError{"cannot write " + std::string(file)};
    }

    void queue_keys(std::string_view names) {
        if (names.empty()) throw ScriptError{"key needs at least one key name"};
        while (!names.empty()) {
            const auto blank = names.find_first_of(" \t");
            const std::string_view name = names.substr(0, blank);
            const auto press = parse_key_press(name);
            if (!press) throw ScriptError{"unknown key \"" + std::string(name) + "\""};
            // A combination without a code appends nothing, as on the keyboard.
            queue_key(*press);
            names = trim(names.substr(name.size()));
        }
    }

    // `tap X Y` or `drag X1 Y1 X2 Y2`, in frame pixels, on a picture shown at scale 1.
    static void queue_pointer(std::string_view command, std::string_view text) {
        std::vector<int> numbers;
        bool whole = true;
        while (whole && !text.empty()) {
            const std::string_view word = text.substr(0, text.find_first_of(" \t"));
            int value = 0;
            const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            whole = ec == std::errc{} && end == word.data() + word.size();
            numbers.push_back(value);
            text = trim(text.substr(word.size()));
        }
        const std::size_t wanted = command == "tap" ? 2 : 4;
        if (!whole || numbers.size() != wanted)
            throw ScriptError{std::string(command) + " takes " +
                              (wanted == 2 ? "X Y" : "X1 Y1 X2 Y2") + " in frame pixels"};
        const Placement picture = place_picture(kScreenWidth, kScreenHeight);
        pointer_queue().push(pointer_at(picture, PointerKind::Down, numbers[0], numbers[1]));
        pointer_queue().push(
            pointer_at(picture, PointerKind::Up, numbers[wanted - 2], numbers[wanted - 1]));
    }

    void set_date(std::string_view text) {
        LocalTime t = backend_.peek_clock();
        if (!read_fields(text, '-', t.month, t.day, t.year, 4) ||
            !std::chrono::year_month_day{std::chrono::year{t.year},
                                         std::chrono::month{static_cast<unsigned>(t.month)},
                                         std::chrono::day{static_cast<unsigned>(t.day)}}
                 .ok())
            throw ScriptError{"date takes a date MM-DD-YYYY"};
        backend_.set_clock(t);
    }

    void set_time(std::string_view text) {
        LocalTime t = backend_.peek_clock();
        if (!read_fields(text, ':', t.hour, t.minute, t.second, 2) || t.hour > 23 ||
            t.minute > 59 || t.second > 59)
            throw ScriptError{"time takes a time of day HH:MM:SS"};
        t.millisecond = 0;
        backend_.set_clock(t);
    }

    void advance(std::string_view text) {
        double seconds = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds,
                                               std::chars_format::fixed);
        if (ec != std::errc{} || end != text.data() + text.size() || !(seconds >= 0) ||
            seconds > 1e9)
            throw ScriptError{"advance takes a number of seconds, 0 or more"};
        backend_.advance_ms(std::llround(seconds * 1000));
    }

    HeadlessPlatform& backend_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    Awaiting awaiting_ = Awaiting::Any;
    std::size_t waited_at_ = 0;  // line of the last wait
};

}  // namespace

int run_replay(std::istream& script_text, std::string_view script_name, HeadlessPlatform& backend,
               const std::function<void()>& game, std::ostream& errors) {
    Script script(script_text, backend);
    backend.set_wait_hook([&script](WaitKind kind) { script.on_wait_point(kind); });
    // The script running out or failing ends the run without being the game's end: both are
    // caught inside, and the exit status is the game's alone.
    bool script_ended = false;
    bool failed = false;
    const auto report = [&](const ScriptError& error) {
        errors << "riddle-replay: " << script_name << ':'
               << (error.line != 0 ? error.line : script.line_number()) << ": " << error.message
               << '\n';
        failed = true;
    };
    const int status = run_to_exit_status([&] {
        try {
            game();
        } catch (const ScriptEnded&) {
            script_ended = true;
        } catch (const ScriptError& error) {
            report(error);
        }
    });
    if (!script_ended && !failed) {
        backend.log("exit " + std::to_string(status));
        try {
            script.check_rest_after_exit();
        } catch (const ScriptError& error) {
            report(error);
        }
    }
    backend.set_wait_hook(nullptr);
    return failed ? 1 : 0;
}

}  // namespace riddle
