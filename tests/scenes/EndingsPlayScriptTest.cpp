#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

struct EndingPlay {
    int ending;
    // The chapter 7 play script that leads to the choice, and the first of its
    // lines left out: from there on this case answers by itself.
    const char* route;
    const char* cutAt;
    // The answer's tap; empty where the route's own last tap chooses.
    const char* answer;
    // The store's keys besides the cleared chapter 6, as JSON members.
    const char* extraKeys;
    const char* tail;
};

void PrintTo(const EndingPlay& c, std::ostream* out) { *out << "ending " << c.ending; }

constexpr const char* toTitle = "ending_to_title.play";

// Each last panel's answers in order; answer 3 shows only with its unlock.
const EndingPlay plays[] = {
    {1, "chapter7_route1.play", "Question1-5(Clone)/Ans", "Question1-5(Clone)/Ans1", "", toTitle},
    {2, "chapter7_route1.play", "Question1-5(Clone)/Ans", "Question1-5(Clone)/Ans2", "", toTitle},
    {3, "chapter7_route1.play", "Question1-5(Clone)/Ans", "Question1-5(Clone)/Ans3", R"(, "SyoukoED": 1)", toTitle},
    {4, "chapter7_route2.play", "Question1-6(Clone)/Ans", "Question1-6(Clone)/Ans1", "", toTitle},
    {5, "chapter7_route2.play", "Question1-6(Clone)/Ans", "Question1-6(Clone)/Ans2", "", toTitle},
    {6, "chapter7_route2.play", "Question1-6(Clone)/Ans", "Question1-6(Clone)/Ans3", R"(, "NatukiED": 1)", toTitle},
    {7, "chapter7_route3.play", "Question1-7(Clone)/Ans", "Question1-7(Clone)/Ans1", "", toTitle},
    {8, "chapter7_route3.play", "Question1-7(Clone)/Ans", "Question1-7(Clone)/Ans2", "", toTitle},
    {9, "chapter7_route3.play", "Question1-7(Clone)/Ans", "Question1-7(Clone)/Ans3", R"(, "KatoreaED": 1)", toTitle},
    {10, "chapter7_key.play", "until pref ClearEndingNum", "", R"(, "EDSecondKaihouShow": 1)",
     "ending10_to_title.play"},
};

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(NIGHTCELL_FIXTURES) + "/scenes/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string untilCut(const std::string& script, const std::string& cutAt) {
    std::istringstream lines(script);
    std::string kept;
    for (std::string line; std::getline(lines, line) && line.find(cutAt) == std::string::npos;) kept += line + '\n';
    return kept;
}

std::string markOf(int ending) {
    std::string mark(10, '0');
    mark[static_cast<std::size_t>(ending - 1)] = '1';
    return mark;
}

class EndingPlayScript : public testing::TestWithParam<EndingPlay> {
protected:
    ~EndingPlayScript() override {
        std::filesystem::remove(prefsFile_);
        std::filesystem::remove(scriptFile_);
    }

    testing_support::ProgramRun play(const std::string& text) {
        std::ofstream(scriptFile_, std::ios::trunc) << text;
        return testing_support::runProgram(std::string(NIGHTCELL_BINARY) + " --headless --online --seed 3 --assets " +
                                           NIGHTCELL_SOURCE_ASSETS + " --prefs " + prefsFile_ + " --play " +
                                           scriptFile_);
    }

    const std::string prefsFile_ = testing::TempDir() + "nightcell-ending" + std::to_string(GetParam().ending) + ".json";
    const std::string scriptFile_ = testing::TempDir() + "nightcell-ending" + std::to_string(GetParam().ending) + ".play";
};

// Chapter 7 from the title to its last choice, the ending that choice leaves
// for to its logo and back to the title; then a second run of the game on the
// same store finds the ending's mark.
TEST_P(EndingPlayScript, FromChapterSevensChoiceToTheTitleAndMarkedAfterARestart) {
    const EndingPlay& c = GetParam();
    std::ofstream(prefsFile_, std::ios::trunc)
        << R"({"FirstKidou": 1, "ClearStgNum": 6, "ArchiveItem": "000000")" << c.extraKeys << "}";
    std::string script = untilCut(fixture(c.route), c.cutAt);
    if (*c.answer != '\0') script += "tap " + std::string(c.answer) + "\n";
    script += "until pref ClearEndingNum " + markOf(c.ending) + " within 2\n" + fixture(c.tail);
    const testing_support::ProgramRun first = play(script);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const testing_support::ProgramRun second =
        play("until scene Title within 3\nexpect pref ClearEndingNum " + markOf(c.ending) + "\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingPlayScript, testing::ValuesIn(plays),
                         [](const auto& info) { return "Ending" + std::to_string(info.param.ending); });

}  // namespace
