/*
 * Runs the three cell interviews of chapter 5 and ends the chapter once all are recorded. A tap on
 * a cell goes through tapCell to an opening talk, whose end opens a question panel; the end of the
 * first two answers brings the panel back, the end of the third does not. The steps share
 * stageFlg: the answerHeard marks serve all three interviews in turn, and
 * interviewWaitsToBeRecorded carries a finished one to the corridor. Views 9 to 11 turn that mark
 * into question1Done to question3Done, which view 1 checks before the closing talk.
 */
#include "scenes/chapters/Stg5.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "stage/StageSupport.h"

namespace scenes {

namespace {

constexpr ChapterSound chapterFiveSounds[] = {
    {"bgm_chara1", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 1.0f},
    {"bgm_chara2", SoundKind::BGM, 1.0f}, {"bgm_chara3", SoundKind::BGM, 1.0f},
    {"bgm_shikou", SoundKind::BGM, 1.0f}, {"futa", SoundKind::SE, 1.0f},
    {"chain2", SoundKind::SE, 1.0f},
};

constexpr int stg5CellView = 1;
constexpr int stg5ScareOdds = 20;
constexpr int archivePieceOfView8 = 2;
// View 1 starts this talk and runEndCase matches its end as "46"; change both together, or the
// closing talk would no longer lead to the result.
constexpr int closingTalk = 46;
constexpr const char* stg5MirrorZoom = "Zm_kagami";

// One interview per cell: the talk that opens it, the talk of a later visit,
// its panel and the answer talks of "Ans1" .. "Ans3".
struct Interview {
    // Openings and answers must not share a number: endInterviewTalk tests the openings first and
    // answerOf takes the first match, so a repeated number would reach the wrong interview.
    int opening;
    int repeat;
    const char* panel;
    // The position counts: index 0 goes with "Ans1" and answerHeard(1), index 2 with "Ans3" and
    // answerHeard(3).
    std::array<int, 3> answers;
};

constexpr Interview interviews[] = {
    {27, 31, "Question1-1", {28, 29, 30}},
    {32, 36, "Question1-2", {33, 34, 35}},
    {37, 45, "Question1-3", {38, 43, 44}},
};

const char* answerButton(std::size_t answer) {
    static constexpr const char* buttons[] = {"Ans1", "Ans2", "Ans3"};
    return buttons[answer];
}

struct AnswerOf {
    const Interview* interview;
    std::size_t answer;  // 0 .. 2
};

// Talk 34 gives the second interview and index 1, hence "Ans2"; openings, repeats and other talks
// give nullopt. The pointer leads into the constant table, so it stays valid.
std::optional<AnswerOf> answerOf(int talk) {
    for (const Interview& interview : interviews) {
        const auto found = std::find(interview.answers.begin(), interview.answers.end(), talk);
        if (found != interview.answers.end())
            return AnswerOf{&interview, static_cast<std::size_t>(found - interview.answers.begin())};
    }
    return std::nullopt;
}

}  // namespace

NC_METHODS(Stg5)
NC_REGISTER_COMPONENT(Stg5)

Stg5::Stg5() : ChapterBase(5, chapterFiveSounds, stg5CellView) {}

void Stg5::prepareStart() {
    odokasiRate = stg5ScareOdds;
}

// ---- Views. ----

void Stg5::setObjOpteBg1() {
    if (engine::GameObject* blanket = viewChild("moufu")) {
        if (auto* sprite = blanket->getComponent<engine::Sprite>()) sprite->setSpriteName("bg01_moufu_2");
    }
    // The end of this talk reaches leaveChapter through runEndCase.
    if (question1Done && question2Done && question3Done) startEvent(scTimeLagTalk(closingTalk));
}

void Stg5::setObjOpteBg2() {
    showViewChild("toBg04", true);
    showViewChild("gokan", true);
    showViewChild("water", true);
}

void Stg5::setObjOpteBg7() {
    showViewChild("toBg08", true);
}

void Stg5::setObjOpteBg8() {
    showHiddenArchivePiece(archivePieceOfView8);
}

// View 9 forgets a first answer heard, even in the middle of an interview.
void Stg5::setObjOpteBg9() {
    answerHeard(1) = false;
    recordInterview(question1Done);
}

void Stg5::setObjOpteBg10() {
    recordInterview(question2Done);
}

void Stg5::setObjOpteBg11() {
    recordInterview(question3Done);
}

// The rebuilt room shows both lids shut, as the room's data has them.
void Stg5::setObjOpteBg13() {
    lid1Open() = false;
    lid2Open() = false;
}

// The corridor view reached first after an interview keeps it, by its own number.
void Stg5::recordInterview(bool& done) {
    // With nothing waiting, a walk through the corridor changes neither the flags nor the music.
    // Clearing the mark lets one finished interview count for one view only.
    if (!interviewWaitsToBeRecorded()) return;
    interviewWaitsToBeRecorded() = false;
    done = true;
    setBGM("bgm_main");
}

// ---- Question panels. ----

// The answers heard are gone from the panel; with only one left, its talk ends the interview.
void Stg5::setAnswerBtn() {
    if (!questionObj) return;
    int hidden = 0;
    for (int answer = 1; answer <= 3; ++answer) {
        if (!answerHeard(answer)) continue;
        if (engine::GameObject* button = questionObj->findChild(answerButton(static_cast<std::size_t>(answer - 1))))
            button->setActive(false);
        ++hidden;
    }
    // Answers 28 and 29 heard hide "Ans1" and "Ans2" and give 2, so talk 30 is the last. The marks
    // are cleared already here, because the next interview uses the same three, and the waiting
    // flag tells endInterviewTalk not to open the panel again.
    if (hidden != 2) return;
    for (int answer = 1; answer <= 3; ++answer) answerHeard(answer) = false;
    interviewWaitsToBeRecorded() = true;
}

// Only an answer the open panel still offers is told.
bool Stg5::takesAnswer(int talk) const {
    // The panel's name must match as well as the button: talk 33 is refused while
    // "Question1-1(Clone)" is open, although that panel has an "Ans1" too.
    const auto found = answerOf(talk);
    if (!found || !questionObj || questionObj->name() != std::string(found->interview->panel) + "(Clone)")
        return false;
    const engine::GameObject* button = questionObj->findChild(answerButton(found->answer));
    return button != nullptr && button->activeSelf();
}

// Names the two buttons that were not chosen: talk 29 gives "Ans1" and "Ans3". A talk that is no
// answer gives an empty list.
std::vector<std::string> Stg5::answersFadedFor(int talk) const {
    const auto found = answerOf(talk);
    if (!found) return {};
    std::vector<std::string> others;
    for (std::size_t answer = 0; answer < 3; ++answer) {
        if (answer != found->answer) others.emplace_back(answerButton(answer));
    }
    return others;
}

// ---- Taps. ----

bool Stg5::runTapCase(const std::string& hotspot) {
    // Built on the first call and kept. Both "kaidan" and "Bg06kabe" lead to tapStairs.
    static const CaseTable<Stg5> cases{
        {"taru", &Stg5::tapBarrel},          {"tyoutyonosu", &Stg5::tapNest},
        {"Bg10oku", &Stg5::tapCorridorEnd},  {"syanderia", &Stg5::tapChandelier},
        {"bg11isi", &Stg5::tapStone},        {"Bg12door", &Stg5::tapDoor12},
        {"syoukaykuro", &Stg5::tapIncinerator}, {"tyosui", &Stg5::tapTank},
        {"haisuikou", &Stg5::tapDrain},      {"mizo", &Stg5::tapGroove},
        {"moufu", &Stg5::tapBlanket},        {"kabe", &Stg5::tapWall},
        {"Bg04tenjyou", &Stg5::tapCeiling},  {"neko", &Stg5::tapCat},
        {"Bg06tobira", &Stg5::tapDoor6},     {"kaidan", &Stg5::tapStairs},
        {"Bg06kabe", &Stg5::tapStairs},      {"bis", &Stg5::tapScrew},
        {"bed", &Stg5::tapBed},              {"mado", &Stg5::tapWindow},
        {"benki", &Stg5::tapToilet},         {"tetugousi", &Stg5::tapBars},
        {"gokan", &Stg5::tapMeal},           {"water", &Stg5::tapWater},
        {"honou", &Stg5::tapFlame},          {"kagami", &Stg5::tapMirror},
        {"bg14", &Stg5::tapCell14},          {"bg15", &Stg5::tapCell15},
        {"bg16", &Stg5::tapCell16},          {"bg13futa1", &Stg5::tapLid1},
        {"bg13futa2", &Stg5::tapLid2},       {"bg13futa3", &Stg5::tapLid3},
        {"bg14move", &Stg5::toCell14},       {"bg15move", &Stg5::toCell15},
        {"bg16move", &Stg5::toCell16},
    };
    return cases.run(*this, hotspot);
}

// The screw is back and no reflection looks out.
void Stg5::tapMirror() {
    stage::support::playSound("button");
    setBgZm(stg5MirrorZoom);
    // The children are looked up in the close-up that setBgZm puts up, so this has to come after
    // that call.
    if (!bgZoomObj) return;
    for (const auto& [path, shown] : {std::pair{"biscol/bis", true}, {"buriki", false}, {"jibun", false}}) {
        if (engine::GameObject* child = bgZoomObj->findChild(path)) child->setActive(shown);
    }
}

// A cell's interview is held once; later visits only hear a word.
void Stg5::tapCell(int cell) {
    // Cells count from 1 and the table from 0, so cell must be 1 to 3: cell 2 opens with talk 32
    // and repeats talk 36.
    const Interview& interview = interviews[cell - 1];
    if (interviewStarted(cell)) {
        startTalk(interview.repeat);
        return;
    }
    startTalk(interview.opening);
    interviewStarted(cell) = true;
}

// ---- Ends of talks. ----

bool Stg5::runEndCase(const std::string& talk) {
    // The number must print back as the same text, so a spelling like "027" is not taken for talk
    // 27. Talk 46 belongs to no interview and falls through to the table.
    if (const auto number = engine::parseInt(talk); number && std::to_string(*number) == talk) {
        if (endInterviewTalk(*number)) return true;
    }
    static const CaseTable<Stg5> cases{{"46", &Stg5::leaveChapter}};
    return cases.run(*this, talk);
}

// An opening talk opens its panel; an answer reopens it until the interview is complete.
bool Stg5::endInterviewTalk(int talk) {
    for (const Interview& interview : interviews) {
        if (talk == interview.opening) {
            setQuiestion(interview.panel);
            return true;
        }
    }
    const auto found = answerOf(talk);
    if (!found) return false;
    // Set by setAnswerBtn when the last question was left, so this is the end of the third answer:
    // it is handled, but neither marked as heard nor followed by the panel.
    if (interviewWaitsToBeRecorded()) return true;
    answerHeard(static_cast<int>(found->answer) + 1) = true;
    setQuiestion(found->interview->panel);
    return true;
}

void Stg5::leaveChapter() {
    startEvent(scGoToResult());
}

}  // namespace scenes
