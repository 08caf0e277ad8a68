#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SoundKind.h"
#include "stage/StgBase.h"

namespace scenes {

// A sound a chapter registers when it starts; music loops, effects do not.
struct ChapterSound {
    std::string_view name;
    SoundKind kind;
    float volume;
};

// What a combine makes: the partner item that must be selected, the item made,
// the items the recipe uses up, and whether the made item opens in its close-up.
// A made item given like a pickup comes with its sound, talk and close-up.
struct Recipe {
    std::string_view partner;
    std::string_view result;
    std::vector<std::string_view> consumed;
    bool opensCloseUp = false;
    bool givenLikeAPickup = false;
};

// A chapter's table from key text (a talk number, a hotspot name, an item id)
// to the member that plays that case. Each chapter keeps its tables in
// function-local statics, so they are built on first use and shared by every
// later play of the chapter.
template <class Chapter>
class CaseTable {
public:
    using Case = void (Chapter::*)();

    CaseTable(std::initializer_list<std::pair<std::string_view, Case>> cases) {
        for (const auto& [key, play] : cases) cases_.emplace(std::string(key), play);
    }

    // False when the key selects no case.
    bool run(Chapter& chapter, const std::string& key) const {
        const auto found = cases_.find(key);
        if (found == cases_.end()) return false;
        (chapter.*(found->second))();
        return true;
    }

private:
    std::unordered_map<std::string, Case> cases_;
};

// Which of the frame's rules a script follows; the chapters took them on one
// by one, and a later script (the true ending's) follows all of them.
struct FrameRules {
    bool plainFooter;           // the footer follows the event flag alone
    bool masksTalks;            // the talk mask goes with the talk
    bool keepsMarkedStill;      // a still marked to stay outlives its talk
    bool tapsWaitForTalk;       // taps during a typed talk are dropped
    bool frameBySelectObject;   // the item selection is marked by one "select" object
    bool combineEndsSelection;  // a combine clears the pending selection

    static FrameRules ofChapter(int chapter);
    static FrameRules ofLaterScript() { return ofChapter(lastChapter); }

    static constexpr int lastChapter = 7;
};

// The frame every chapter script shares: the start and the title card, the end
// of a talk with its tidy-up, taps, item talks, combining, item use, the footer
// and mask rules, the hidden archive piece, game over and scares. A chapter
// gives its number, sounds and first view, and fills the case hooks below.
class ChapterBase : public stage::StgBase {
    NC_COMPONENT(ChapterBase, stage::StgBase)
public:
    static constexpr float titleCardSeconds = 3.0f;

    ChapterBase(int chapter, std::span<const ChapterSound> sounds, int firstView);
    // A script that is no chapter: no title card; it starts itself.
    ChapterBase(FrameRules rules, std::span<const ChapterSound> sounds, int firstView);

    int chapter() const { return chapter_; }
    std::vector<std::string_view> registeredSounds() const override;

    void AwakeStg() override {}
    void StartStg() override;
    stage::Routine scFirstAction();
    stage::Routine scShowTitle(float seconds, std::string chapterText) override;
    void closePopUpOpt() override;

    void setEndTalkOption(const stage::Args& endRow) override;
    void setNextTalkOpt(const stage::Args& args) override;
    void setBgCollider(const stage::Args& args) override;
    void setItemTalkCommon(const std::string& itemId) override;
    void ctrlGetItem(const stage::Args& args) override;
    void setItemGousei(const stage::Args& args) override;
    void setItemAction(const stage::Args& args) override;
    void setFooterBtnOn() override;
    void setMaskOn();

    void setGameOverTalk() override;
    void scOdokasiGimikOpt() override;
    void scOdokasiGimikEndOpt() override;
    void anserQuesion(const stage::Args& args);
    void debugTalk(const stage::Args& args);

    // The delayed talk a view hook starts; the hook sets isEventPlay first.
    stage::Routine scTimeLagTalk(int talk);
    // A faded arrival in view 5 turns the player back to view 3 with the trap talk.
    void fadeMoveViewOpt() override;
    stage::Routine scFadeMoveViewOpt();
    // The rest button; by default the guard passes and the gauge empties.
    virtual void setYarisugosu();
    stage::Routine scYarisugosu();
    // The question panels' answers.
    stage::Routine clickAns(stage::Args args);
    void cancelQuestion();
    void setGoToEnding(const stage::Args& args);

protected:
    // Chapter-specific additions to the start (items held, scare odds, music).
    virtual void prepareStart() {}
    // The card's last step, right after the stage's start objects are shown.
    virtual void titleCardEndsOpt() {}
    // The talk the title card leads into.
    virtual int firstTalk() const { return 1; }
    // The game-over talk G and the scare talk S (S + 1 ends the scare); 0: none.
    virtual int gameOverTalk() const { return 0; }
    virtual int scareTalk() const { return 0; }
    // The talk that turns the player back from view 5; 0: view 5 is no trap.
    virtual int trapTalk() const { return 0; }
    // Whether the open panel offers the answer `talk`; an answer it does not
    // offer starts nothing and leaves the panel as it is.
    virtual bool takesAnswer(int) const { return true; }
    // The answers of the open panel that fade out while the answer `talk` is
    // given, and how long the panel stays for it.
    virtual std::vector<std::string> answersFadedFor(int) const { return {}; }
    virtual double answerSeconds() const { return 0.0; }
    virtual void cancelQuestionOpt() {}

    // The chapter's cases; each returns false when its table lacks the key.
    virtual bool runEndCase(const std::string&) { return false; }
    virtual bool runNextLineCase(const std::string&) { return false; }
    // A tap case whose row ends in return calls endTapHere and leaves the
    // selection as it is (ending it itself where the row says so, with
    // endSelectionHere); after any other tap the frame ends the selection.
    virtual bool runTapCase(const std::string&) { return false; }
    virtual bool runItemTalkCase(const std::string&) { return false; }
    virtual bool runItemActionCase(const std::string&) { return false; }
    virtual bool runAnswerCase(const std::string&) { return false; }
    virtual const Recipe* recipeFor(const std::string&) const { return nullptr; }

    // Steps the cases share.
    void startTalk(int talk);        // typed, from line 0
    void showItemTalk(int talk);     // at once, from line 0
    void startEvent(stage::Routine routine);  // keeps the footer hidden and the mask up
    void tapTalk(int talk);          // the "button" sound, then the talk
    void endSelectionHere();
    void endTapHere() { tapEndedHere_ = true; }
    engine::GameObject* viewChild(const std::string& path) const;
    void showViewChild(const std::string& path, bool shown) const;
    void showZoomChild(const std::string& path, bool shown) const;
    bool selected(int item) const;                // the item selected in the item box
    bool holds(const std::string& item) const;    // "itemN" is in the item box
    void removeItem(const std::string& item);     // used up: out of the box, which is laid out again
    // A lid of the incinerator in view 13 swings open or shut ("futa1", "futa2").
    void toggleLid(int lid, bool& open);
    // Shows the view's pickups ("pick_item<N>") of the listed items never got.
    void showPickupsNeverGot(std::initializer_list<int> items) const;
    // Shows the view's hidden archive piece while the player may still take it.
    void showHiddenArchivePiece(int piece) const;
    // The per-line key: "<talk>-<line>".
    static std::string lineKey(const stage::Args& args);

private:
    void tidyUpAfterTalk();
    void closeTalkOnScreen();
    bool runCommonEndCase(int talk);
    bool runTrapEndCase(int talk);
    void hideSelectionFrames();
    void makeCombined(const Recipe& recipe, const std::string& closeUpItem);

    int chapter_;
    FrameRules rules_;
    bool tapEndedHere_ = false;
    std::span<const ChapterSound> sounds_;
    int firstView_;
};

}  // namespace scenes
