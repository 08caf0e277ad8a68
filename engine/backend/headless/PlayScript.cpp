/*
 * Runs a text script against a Driver, one command a line, and stops at the first that fails. run
 * splits and numbers the lines and runLine picks the command; the conditions of expect, until and
 * tap-until go through test, which also writes down what was wanted and what was seen. These texts
 * travel back in an Outcome, and run builds the error message from them. The built-in conditions
 * step no frames, so expect judges the state that earlier commands left behind.
 */
#include "engine/backend/headless/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/media/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"

namespace engine {

namespace {

// The table is built on first use, so conditions can be registered even while other static objects
// are being set up. std::less<> lets test look up a string_view without making a string.
std::map<std::string, PlayScript::ConditionTest, std::less<>>& extraConditions() {
    static std::map<std::string, PlayScript::ConditionTest, std::less<>> table;
    return table;
}

// Also strips '\r', so scripts with Windows line ends read the same.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::string_view firstWord(std::string_view& rest) {
    // Leaves the remainder trimmed as well: "tap  Door " gives "tap" and leaves "Door". Empty
    // input gives an empty word.
    rest = trim(rest);
    const std::size_t space = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : trim(rest.substr(space));
    return word;
}

// A span of game time the clock can count: 0 up to maxSeconds.
std::optional<double> parseSeconds(std::string_view text) {
    const auto seconds = parseDouble(text);
    if (!seconds || *seconds < 0 || *seconds > maxSeconds) return std::nullopt;
    return seconds;
}

// Takes a trailing "within SECONDS" off a condition.
double takeWithin(std::string_view& condition, bool& bad) {
    // Searches from the end, so "scene Menu within 3" gives the condition "scene Menu" and 3
    // seconds. Whatever follows the last " within " must be a number, so a condition's own text
    // can hold that word only if a limit comes after it. The 8 is the length of " within " with
    // both spaces.
    const std::size_t at = condition.rfind(" within ");
    if (at == std::string_view::npos) return PlayScript::defaultWithin;
    const auto seconds = parseSeconds(trim(condition.substr(at + 8)));
    if (!seconds) {
        // The condition is left whole here, so the error can show it as written.
        bad = true;
        return 0;
    }
    condition = trim(condition.substr(0, at));
    return *seconds;
}

}  // namespace

// The table is shared by all scripts, and a second test under the same name replaces the first.
void PlayScript::addCondition(std::string name, ConditionTest test) { extraConditions()[std::move(name)] = std::move(test); }

bool PlayScript::runFile(const std::string& path) {
    // Asked first to get an exact reason; the ok flag below still catches a read that fails
    // afterwards.
    if (const std::string why = unreadableReason(path); !why.empty()) {
        error_ = "the play script " + path + " " + why;
        return false;
    }
    bool ok = false;
    const std::string text = readFileBytes(path, ok);
    if (!ok) {
        error_ = "cannot read play script " + path;
        return false;
    }
    return run(text, path);
}

bool PlayScript::run(std::string_view text, std::string_view fileName) {
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the file.
        ++lineNumber;
        const std::string_view line = trim(raw);
        // A '#' counts as a comment just at the start of a line; later in the line it belongs to
        // the command.
        if (line.empty() || line.front() == '#') continue;
        const Outcome outcome = runLine(line);
        if (!outcome.ok) {
            error_ = concat(fileName, ":", lineNumber, ": ", line, "\n  expected: ", outcome.expected,
                            "\n  seen:     ", outcome.seen);
            return false;
        }
    }
    return true;
}

PlayScript::Outcome PlayScript::runLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view command = firstWord(rest);
    if (command == "wait") {
        const auto seconds = parseSeconds(rest);
        if (!seconds) return {false, concat("wait SECONDS (0 to ", maxSeconds, ")"), std::string(rest)};
        driver_.advance(*seconds);
        return {};
    }
    if (command == "tap") {
        if (rest.empty()) return {false, "tap NAME", "nothing to tap"};
        // The whole remainder is the name, so it may contain spaces. tap-until takes a single
        // word, because its condition follows.
        const std::string problem = driver_.tap(rest);
        if (!problem.empty()) return {false, "a tappable " + std::string(rest), problem};
        return {};
    }
    if (command == "until") return runUntil(rest, nullptr);
    if (command == "tap-until") {
        const std::string name(firstWord(rest));
        return runUntil(rest, &name);
    }
    if (command == "expect") {
        Outcome outcome;
        outcome.ok = test(rest, outcome.expected, outcome.seen);
        return outcome;
    }
    if (command == "set-pref") return setPref(rest);
    if (command == "screenshot") {
        // Calling an empty std::function would throw, so a missing hook becomes an ordinary script
        // failure.
        if (!driver_.engine().screenshotHook) return {false, "a screenshot of " + std::string(rest), "drawing is not built"};
        std::string error;
        if (!driver_.engine().screenshotHook(std::string(rest), error)) return {false, "a screenshot", error};
        return {};
    }
    return {false, "a command (wait, tap, until, tap-until, expect, set-pref, screenshot)",
            std::string(command)};
}

// A null tapName means waiting without tapping. The condition is tested before any tap or step, so
// one that already holds passes at once.
PlayScript::Outcome PlayScript::runUntil(std::string_view rest, const std::string* tapName) {
    bool bad = false;
    const double within = takeWithin(rest, bad);
    if (bad) return {false, concat("within SECONDS (0 to ", maxSeconds, ")"), std::string(rest)};
    Outcome outcome;
    const Micros limit = driver_.engine().clock().now() + secondsToMicros(within);
    Micros nextTap = driver_.engine().clock().now();
    while (!test(rest, outcome.expected, outcome.seen)) {
        if (driver_.engine().clock().now() >= limit) {
            outcome.ok = false;
            // test rewrites expected on each call, so the limit is added to a fresh text and
            // appears once.
            outcome.expected += concat(" within ", within, " s");
            return outcome;
        }
        if (tapName != nullptr && driver_.engine().clock().now() >= nextTap) {
            // A tap on something that is not there yet is no failure: keep trying.
            std::string ignored;
            if (driver_.tapTarget(*tapName, ignored) != nullptr) {
                driver_.tap(*tapName);
            } else {
                // Driver::tap steps a frame itself; without a tap it has to be done here, so that
                // game time moves on and the limit is reached.
                driver_.stepFrame();
            }
            // Counts from the previous due time, not from now, so delays do not pile up. Starting
            // at 0, taps fall due at 0, 0.25 and 0.5 s, which is 15 frames apart. A turn without a
            // target uses up its slot too.
            nextTap += secondsToMicros(0.25);
            continue;
        }
        driver_.stepFrame();
    }
    return {};
}

bool PlayScript::test(std::string_view condition, std::string& expected, std::string& seen) {
    std::string_view rest = condition;
    const std::string_view kind = firstWord(rest);
    expected = std::string(condition);
    Engine& engine = driver_.engine();
    if (kind == "not") {
        std::string innerExpected;
        // For "not scene Menu" the inner call tests "scene Menu". seen stays as the inner test
        // wrote it, since what was observed is the same either way.
        const bool inner = test(rest, innerExpected, seen);
        expected = "not " + innerExpected;
        return !inner;
    }
    if (kind == "scene") {
        seen = "scene " + engine.sceneName();
        return engine.sceneName() == rest;
    }
    if (kind == "active" || kind == "inactive" || kind == "exists") {
        GameObject* any = engine.findIncludingInactive(rest);
        // A path finds hidden children too; "active" means shown on screen.
        const GameObject* found = engine.find(rest);
        const bool active = found != nullptr && found->activeInHierarchy();
        seen = std::string(rest) + (any == nullptr ? " does not exist" : active ? " is active" : " is inactive");
        if (kind == "active") return active;
        // An object that does not exist passes as inactive too; "exists" tells the two apart.
        if (kind == "inactive") return !active;
        return any != nullptr;
    }
    if (kind == "label") {
        // The name is one word and the rest is the text: "label Title Game Over" expects the label
        // Title to read exactly "Game Over".
        const std::string name(firstWord(rest));
        const std::string text = driver_.labelText(name);
        seen = "label " + name + " \"" + text + "\"";
        if (!rest.starts_with('~')) return text == rest;
        // "~PART" matches part of the text; "@" stands for a line break, as in the talk tables.
        std::string part(rest.substr(1));
        std::replace(part.begin(), part.end(), '@', '\n');
        return text.find(part) != std::string::npos;
    }
    if (kind == "pref") {
        const std::string key(firstWord(rest));
        const std::string value = driver_.prefText(key);
        seen = "pref " + key + " " + value;
        // Compared as text, and a missing key reads as "(none)", so "pref coins (none)" checks
        // that coins is not stored.
        return value == rest;
    }
    // Reached after the built-in kinds, so a registered test cannot replace one of them. It has to
    // fill in seen itself; expected already holds the whole condition.
    if (auto it = extraConditions().find(kind); it != extraConditions().end()) {
        return it->second(driver_, rest, seen);
    }
    seen = "an unknown condition \"" + std::string(kind) + "\"";
    return false;
}

PlayScript::Outcome PlayScript::setPref(std::string_view rest) {
    const std::string key(firstWord(rest));
    const std::string_view type = firstWord(rest);
    Prefs& prefs = driver_.engine().prefs();
    if (key.empty()) return {false, "set-pref KEY int|float|string VALUE", "no key"};
    if (type == "string") {
        // What is left after key and type is the value, so a string keeps its inner spaces and may
        // be empty.
        prefs.setString(key, rest);
        return {};
    }
    if (type == "int") {
        const auto value = parseInt(rest);
        // Parsed before anything is stored, so a bad value leaves the old one in place.
        if (!value) return {false, "a whole number", std::string(rest)};
        prefs.setInt(key, *value);
        return {};
    }
    if (type == "float") {
        const auto value = parseFloat(rest);
        if (!value) return {false, "a number", std::string(rest)};
        prefs.setFloat(key, *value);
        return {};
    }
    return {false, "int, float or string", std::string(type)};
}

}  // namespace engine
