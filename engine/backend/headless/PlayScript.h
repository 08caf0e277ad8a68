#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/Driver.h"

namespace engine {

// Plays a script of one command a line against a driver:
//   wait SECONDS | tap NAME | until CONDITION [within SECONDS]
//   tap-until NAME CONDITION [within SECONDS] | expect CONDITION
//   set-pref KEY int|float|string VALUE | screenshot FILE
// Conditions: scene NAME, active NAME, inactive NAME, exists NAME,
// label NAME TEXT, label NAME ~PART ("@" for a line break), pref KEY VALUE,
// playing SOUND, not CONDITION, and the kinds added with addCondition.
class PlayScript {
public:
    // A condition kind the media layer adds (for example "playing"): true when it
    // holds; `seen` tells what was there instead.
    using ConditionTest = std::function<bool(Driver&, std::string_view argument, std::string& seen)>;
    static void addCondition(std::string name, ConditionTest test);

    explicit PlayScript(Driver& driver) : driver_(driver) {}

    // Runs every line; false at the first failing one, with the report in error().
    bool run(std::string_view text, std::string_view fileName);
    bool runFile(const std::string& path);
    const std::string& error() const { return error_; }

    static constexpr double defaultWithin = 30.0;

private:
    struct Outcome {
        bool ok = true;
        std::string expected;
        std::string seen;
    };

    Outcome runLine(std::string_view line);
    Outcome runUntil(std::string_view rest, const std::string* tapName);
    bool test(std::string_view condition, std::string& expected, std::string& seen);
    Outcome setPref(std::string_view rest);

    Driver& driver_;
    std::string error_;
};

}  // namespace engine
