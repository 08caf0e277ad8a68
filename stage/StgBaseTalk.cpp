/*
 * Plays the stage's talks line by line. A talk's CSV block is split into a grid, and ctrlTalk puts
 * one row on screen with its speaker, portrait, still, music and effects. The row's marker decides
 * what the tap button calls next: setNextTalk with the following row, or setEndTalk with an end
 * row that carries music, fade, next talk and view. A shared TypingText writes the text out, and a
 * tap while it is busy hurries the line instead of moving on. What the talk hides in the frame is
 * recorded for the item code, which gives it back.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "core/MyMethod.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"
#include "stage/TypingText.h"

namespace stage {

using support::componentOf;
using support::isShown;
using support::playSound;
using support::setShown;

namespace {

// Columns of a talk line.
constexpr std::size_t textColumn = 0;
constexpr std::size_t charaColumn = 1;
constexpr std::size_t speakerColumn = 2;
constexpr std::size_t bodyColumn = 3;
constexpr std::size_t faceColumn = 4;
constexpr std::size_t displayColumn = 5;
constexpr std::size_t markerColumn = 6;
constexpr std::size_t stillColumn = 7;
constexpr std::size_t musicColumn = 8;
constexpr std::size_t soundColumn = 9;
constexpr std::size_t effectColumn = 10;
constexpr std::size_t fadeColumn = 11;
// Columns count from 0 in the CSV row; number 12 is not read here.
constexpr std::size_t viewColumn = 13;
constexpr std::size_t colourColumn = 14;

// Places of the end row.
constexpr std::size_t endRowMusic = 1;
// Place 0 is the talk's own number. endRowOf fills the row in this order, so these constants and
// that function have to change together.
constexpr std::size_t endRowFade = 2;
constexpr std::size_t endRowNext = 3;
constexpr std::size_t endRowView = 4;

constexpr std::size_t backLogKept = 10;

const engine::Color opaqueWhite{1, 1, 1, 1};
const engine::Color noEffectColour{0, 0, 0, 0};

// "Hello@there" becomes two lines; '@' is how the table writes a line break inside a cell.
std::string withLineBreaks(std::string text) {
    std::replace(text.begin(), text.end(), '@', '\n');
    return text;
}

void bindToStage(const ObjRef& button, const std::string& method, const Args& args) {
    MyLib::MyMethod::setBm(button.get(), method, MyLib::MyMethod::Target::SceneManager, args, false);
}

// A cell of the talk on screen; "" outside it.
const std::string& cellOf(const StgBase& stage, int line, std::size_t column) {
    // Static, so that a reference to it can be returned. A talk shown without its grid has
    // talkGrid null and therefore reads as "" in each column.
    static const std::string none;
    if (stage.talkGrid == nullptr || line < 0) return none;
    return stage.talkGrid->cell(static_cast<std::size_t>(line), column);
}

// Room between the speaker's icon and the start of the lines.
constexpr float iconTextGap = 16;

// The icon's box on the canvas while it shows a picture.
std::optional<engine::Rect> iconBoxOf(const GameManager& manager) {
    const auto* icon = componentOf<engine::Sprite>(manager.iconObj);
    if (icon == nullptr || !manager.iconObj->activeInHierarchy() || icon->atlas.empty()) return std::nullopt;
    return engine::canvasRect(*manager.iconObj, {}, icon->size);
}

// The lines keep clear of the speaker's icon: while it shows they start right
// of it, otherwise they take the box the scene data gives them.
void placeTalkText(GameManager& manager) {
    engine::Label* label = manager.talkTextLabel.get();
    if (label == nullptr) return;
    engine::GameObject& text = *label->gameObject();
    const TalkTextBox& full = manager.talkParts.fullText;
    // The full box is restored first, because the line before may have narrowed it. The
    // measurements below have to start from the full box, or the text would shrink further with
    // each line.
    text.setLocalPosition(full.position);
    label->size = full.size;
    label->wrapWidth = full.wrapWidth;
    const std::optional<engine::Rect> icon = iconBoxOf(manager);
    if (!icon) return;
    const engine::Rect box = engine::canvasRect(text, {}, full.size);
    // With the box from 100 to 700 and the icon's right edge at 204, the lines start at 220 and
    // the cut is 120 canvas units.
    const float cut = std::min(icon->right + iconTextGap, box.right) - box.left;
    const float scale = std::abs(text.worldScale().x);
    // An icon that ends left of the box takes no room from it, and a scale of 0 would divide by
    // zero below.
    if (cut <= 0 || scale <= 0) return;
    const float localCut = cut / scale;
    // At scale 2 the cut of 120 is 60 local units. A width of 300 becomes 240 and the centre moves
    // right by 30, so the left edge moves by 60 while the right edge stays where it was.
    text.setLocalPosition({full.position.x + localCut / 2, full.position.y, full.position.z});
    label->size.x = full.size.x - localCut;
    // A wrap width of 0 or less is left as it is; only a positive one is narrowed with the box.
    if (full.wrapWidth > 0) label->wrapWidth = std::min(full.wrapWidth, label->size.x);
}

bool isTyperBusy(const StgBase& stage) { return stage.typingText && stage.typingText->bTypingBusy; }

// What a tap on the window does once the line is shown.
void bindTapByMarker(StgBase& stage, int talk, int line) {
    // Dereferenced without a test: ctrlTalk, the caller, has already returned if there is no
    // GameManager.
    GameManager& manager = *stage.gameManager;
    const std::string& marker = cellOf(stage, line, markerColumn);
    if (marker == "Next") {
        if (!manager.bZmItemShown) setShown(manager.skipBtn, true);
        // Row 2 of talk 5 binds {"5", "3"}. A row with neither marker leaves the button's earlier
        // binding in place.
        bindToStage(manager.tapBtn, "setNextTalk", {std::to_string(talk), std::to_string(line + 1)});
    } else if (marker == "End") {
        setShown(manager.skipBtn, false);
        bindToStage(manager.tapBtn, "setEndTalk", stage.endRowOf(talk, line));
        // Moves on as soon as the last line comes up, not when it is tapped away. talkOnScreen
        // keeps the number of the talk that is still showing.
        ++stage.talkNum;
    }
}

// "setTextSpeedChange" by name: without an argument it hurries a typing line,
// with one it picks a speed by its name.
engine::MethodDef textSpeedMethod() {
    engine::MethodDef def{"setTextSpeedChange", {}};
    def.entry.plain = [](engine::Component& c) { static_cast<StgBase&>(c).setTextSpeedChange(); };
    def.entry.withArgs = [](engine::Component& c, const Args& args) {
        if (!args.empty()) static_cast<StgBase&>(c).setTextSpeedChange(args.front());
    };
    return def;
}

}  // namespace

// ctrlTalk is overloaded, so the cast picks the version that takes Args.
std::vector<engine::MethodDef> StgBase::talkMethods() {
    return {
        engine::methodArgs("ctrlTalk", static_cast<void (StgBase::*)(const Args&)>(&StgBase::ctrlTalk)),
        engine::methodArgs("setNextTalk", &StgBase::setNextTalk),
        engine::methodArgs("setEndTalk", &StgBase::setEndTalk),
        engine::methodArgs("ctrlSkip", &StgBase::ctrlSkip),
        engine::methodArgs("setTalkMenuSelect", &StgBase::setTalkMenuSelect),
        engine::routine("scAutoFadeMoveTalk", &StgBase::scAutoFadeMoveTalk),
        textSpeedMethod(),
    };
}

// Puts one line of a talk on screen, for both the first line and the ones that follow. The talk
// and the row are checked before anything changes, so a wrong number only writes a log line and
// leaves the present talk as it is.
void StgBase::ctrlTalk(int talk, int line, bool typing, bool useGrid) {
    GameManager* manager = gameManager.get();
    if (manager == nullptr) return;
    const auto block = talkList.find(talk);
    if (block == talkList.end()) {
        engine::logDebug("ctrlTalk: the talk table has no talk ", talk);
        return;
    }
    Grid grid = MyLib::MyCSV::SplitCsvGrid(block->second);
    if (line < 0 || static_cast<std::size_t>(line) >= grid.rows()) {
        engine::logDebug("ctrlTalk: talk ", talk, " has no line ", line);
        return;
    }

    if (auto* tap = componentOf<engine::Sprite>(manager->tapBtn)) tap->setSpriteName("tap");
    talkNum = talk;
    talkOnScreen = talk;
    lineOnScreen = line;
    // Remembered only for talks started through playItemTalk, so that closing a close-up can tell
    // the item's own talk from a story talk.
    if (startingItemTalk) itemTalk = talk;
    loadTalkGrid = std::move(grid);

    frameTakenByTalk.footer |= isShown(manager->footerBtns);
    setShown(manager->footerBtns, false);
    if (isShown(manager->bgZoomBackBtn)) {
        setShown(manager->bgZoomBackBtn, false);
        frameTakenByTalk.zoomBack = true;
    }
    if (auto* collider = componentOf<engine::BoxCollider>(manager->standCharaObj); collider && collider->enabled()) {
        collider->setEnabled(false);
    }
    // Points into the member just filled, which lives on after this call, unlike the local grid.
    talkGrid = useGrid ? &loadTalkGrid : nullptr;

    if (!isShown(manager->maskObj)) {
        setShown(manager->maskObj, true);
        // Recorded only if the talk raised the mask itself; a mask that was up before has to stay
        // up afterwards.
        frameTakenByTalk.mask = true;
    }
    if (isShown(manager->touchGuard)) setShown(manager->touchGuard, false);
    setShown(manager->tapBtn, true);
    setShown(manager->talkWindow, true);
    initTalk();

    if (typing) {
        isTalking = true;
        // Does nothing while the typer is busy, so the sentence being typed is not swapped for
        // another one.
        setText(line);
        // A line still typing: this call only hurries it.
        if (setTextSpeedChange()) return;
    } else {
        isTalking = false;
        if (manager->talkTextLabel) manager->talkTextLabel->text = withLineBreaks(cellOf(*this, line, textColumn));
    }

    setTalkParam(line, talk);
    // Comes after setTalkParam, which shows or hides the speaker's icon that the text has to keep
    // clear of.
    placeTalkText(*manager);
    // The tap is bound before textshow starts the line. Once the typer is busy this test would
    // skip the binding.
    if (!isTyperBusy(*this)) bindTapByMarker(*this, talk, line);

    if (TypingText* typer = typingText.get()) {
        // One typing chain at a time: a pending run of an earlier line would
        // type this one twice as fast.
        typer->cancelInvoke("textshow");
        typer->textshow();
    }
}

void StgBase::ctrlTalk(const Args& args) {
    const auto talk = engine::parseInt(argAt(args, 0));
    const auto line = engine::parseInt(argAt(args, 1));
    // Both cells have to be numbers; otherwise the call is ignored.
    if (talk && line) ctrlTalk(*talk, *line, true, true);
}

// Called by a tap on a "Next" line. A tap while the line is typing only speeds it up and returns,
// and since the button keeps its binding, the next tap after the line is finished moves on.
void StgBase::setNextTalk(const Args& args) {
    const auto talk = engine::parseInt(argAt(args, 0));
    const auto nextLine = engine::parseInt(argAt(args, 1));
    if (!talk || !nextLine) return;
    if (isTyperBusy(*this) && !isSkip) {
        typingText->fInterval = typingText->fSpeedA;
        return;
    }
    // Takes back a hurry given to the line before, so the new line starts at the usual speed.
    if (TypingText* typer = typingText.get()) typer->fInterval = typer->fSpeedB;
    playSound("cancel");
    if (ItemManager* items = itemManager.get()) support::destroyObject(items->goZmItem);
    // The hook runs before the next line is set up.
    setNextTalkOpt(args);
    ctrlTalk(*talk, *nextLine, true, true);
}

// Closes a talk, using the end row bound to the tap or skip button. As in setNextTalk, a tap
// during typing only hurries the line, unless the talk is being skipped.
void StgBase::setEndTalk(const Args& endRow) {
    const bool busy = isTyperBusy(*this);
    if (!busy && !isSkip) playSound("cancel");
    if (busy && !isSkip) {
        typingText->fInterval = typingText->fSpeedA;
        return;
    }
    if (TypingText* typer = typingText.get()) typer->fInterval = typer->fSpeedB;
    resetAllTalk();
    // The end of the talk decides the frame from here on.
    frameTakenByTalk = {};
    itemTalk = 0;
    GameManager* manager = gameManager.get();
    // Tested while bZmItemShown still holds, since destroyZmItem clears it.
    if (manager != nullptr && manager->bZmItemShown) destroyZmItem();

    setInitTalk();
    lastCharaId.clear();
    if (manager != nullptr) setShown(manager->talkTextObj, false);
    typingText.reset();
    endTalkFlg = false;
    isTalking = false;

    // An empty music cell keeps the present music playing.
    setBGM(argAt(endRow, endRowMusic));
    chkEvent();
    setEndTalkOption(endRow);
    // Cleared after the hook: what the hook sets in them lasts only for the call.
    isSkip = false;
    isEventPlay = false;
    keepStillFlg = false;
    support::unloadUnusedAssets();
}

// Bound by setTalkParam to the end row of the talk's last line, so skipping from the middle ends
// the talk as reading it through would.
void StgBase::ctrlSkip(const Args& endRow) {
    playSound("cancel");
    // Set before setEndTalk, which would otherwise only hurry a busy line and return. It also
    // keeps the cancel sound from playing twice.
    isSkip = true;
    // The last line would have moved talkNum on in bindTapByMarker; a skipped talk does not get
    // that far, so it happens here.
    ++talkNum;
    if (GameManager* manager = gameManager.get()) {
        if (manager->nameLabel) manager->nameLabel->text.clear();
        if (engine::Label* label = manager->talkTextLabel.get()) {
            label->color = opaqueWhite;
            label->effectColor = noEffectColour;
        }
    }
    setEndTalk(endRow);
}

// Applies the cells of a row other than text and marker. Display "1" shows the speaker as a
// standing figure and hides the icon, "2" does the reverse, and any other value leaves both as
// they are.
void StgBase::setTalkParam(int line, int talk) {
    const std::string& display = cellOf(*this, line, displayColumn);
    const std::string& chara = cellOf(*this, line, charaColumn);
    GameManager* manager = gameManager.get();
    if (display == "1") {
        if (manager != nullptr) setShown(manager->iconObj, false);
        resetChara(chara);
        setFullBody(chara);
        setBody(chara, cellOf(*this, line, bodyColumn));
        setFace(cellOf(*this, line, faceColumn), chara);
    } else if (display == "2") {
        if (manager != nullptr) setShown(manager->standCharaObj, false);
        resetCharaIcon(chara);
        setFullBodyicon(chara);
        setBodyicon(chara, chara);
        setFaceicon(cellOf(*this, line, faceColumn), chara);
    }
    setNameLabelandColor(cellOf(*this, line, speakerColumn));
    setColor(cellOf(*this, line, colourColumn));
    setEffect(cellOf(*this, line, effectColumn));
    setSE(cellOf(*this, line, soundColumn));
    setStill(cellOf(*this, line, stillColumn));
    setBGM(cellOf(*this, line, musicColumn));
    if (manager != nullptr && talkGrid != nullptr && talkGrid->rows() > 0) {
        // With 6 rows this is the end row of row 5, whichever line is on screen at the moment.
        bindToStage(manager->skipBtn, "ctrlSkip", endRowOf(talk, static_cast<int>(talkGrid->rows()) - 1));
    }
}

// Only hands the text over and empties the label; the typing itself starts with textshow at the
// end of ctrlTalk.
void StgBase::setText(int line) {
    if (isTyperBusy(*this)) return;
    if (GameManager* manager = gameManager.get(); manager && manager->talkTextLabel) {
        manager->talkTextLabel->text.clear();
    }
    if (TypingText* typer = typingText.get()) typer->sFullText = cellOf(*this, line, textColumn);
}

void StgBase::initTalk() {
    // A held typer means the talk is already set up, so later lines skip this. The end of a talk
    // and the closing of a close-up drop the reference, which makes the next talk show the text
    // object again.
    if (typingText) return;
    if (GameManager* manager = gameManager.get()) setShown(manager->talkTextObj, true);
    if (engine::GameObject* typer = engine::Engine::current().find("TyperManager")) {
        typingText = typer->getComponent<TypingText>();
    }
}

// Despite its name this runs at the end of a talk: it hides the window, returns the zoom's back
// button if the zoom is still on, and takes back a text colour set by a line.
void StgBase::setInitTalk() {
    GameManager* manager = gameManager.get();
    if (manager == nullptr) return;
    setShown(manager->talkParts.talkWindow, false);
    if (manager->bBgZoom) setShown(manager->bgZoomBackBtn, true);
    if (manager->talkTextLabel) manager->talkTextLabel->color = opaqueWhite;
}

void StgBase::resetAllTalk() {
    isTalking = false;
    if (TypingText* typer = typingText.get()) typer->clear();
}

// True means that a line was still typing and has been hurried; ctrlTalk then stops without
// setting up the line again.
bool StgBase::setTextSpeedChange() {
    if (!isTyperBusy(*this)) return false;
    typingText->fInterval = typingText->fSpeedA;
    return true;
}

void StgBase::setTextSpeedChange(const std::string& speed) {
    // An empty name picks fSpeedB, the speed that new lines start with. Unknown names change
    // nothing.
    static const std::map<std::string, float TypingText::*, std::less<>> speeds = {
        {"high", &TypingText::fSpeedHigh},
        {"low", &TypingText::fSpeedLow},
        {"", &TypingText::fSpeedB},
    };
    TypingText* typer = typingText.get();
    const auto found = speeds.find(speed);
    if (typer == nullptr || found == speeds.end()) return;
    typer->fInterval = typer->*(found->second);
}

Routine StgBase::scAutoFadeMoveTalk(Args endRow) {
    // A reference into endRow, which the routine holds by value, so it stays valid across the
    // waits.
    const std::string& seconds = argAt(endRow, endRowFade);
    setMoveSE(seconds);
    // A cell that is no number counts as empty: no fade.
    const auto fadeSeconds = engine::parseFloat(seconds);
    if (!fadeSeconds) co_return;

    isEventPlay = true;
    // The name is built from the parsed number and not from the cell's own text, so a fade object
    // has to exist under the number's shortest form.
    setMiddleObj("Common/FadeInOut" + engine::shortestText(*fadeSeconds));
    co_await engine::waitSeconds(*fadeSeconds);

    // The still, the event object and the view are changed only after the first wait. With a fade
    // of 2.5 the next talk starts about 5 seconds after the beginning, because the same wait
    // follows once more below.
    support::destroyObject(stillObj);
    support::destroyObject(eventObj);
    support::destroyObject(fadeObj);

    if (const auto view = engine::parseInt(argAt(endRow, endRowView))) {
        // If this returns true, the routine ends here without changing the view or starting
        // another talk.
        if (chkEndingFlg(endRow)) co_return;
        viewNum = *view;
        setObjBg();
    }

    const auto next = engine::parseInt(argAt(endRow, endRowNext));
    if (!next) co_return;
    // endRowOf names the following number whether or not such a talk exists, so this test is what
    // ends a chain of talks.
    if (!talkList.contains(*next)) {
        engine::logDebug("scAutoFadeMoveTalk: the talk table has no talk ", *next, " to go on with");
        co_return;
    }
    scAutoFadeMoveTalkOpt(*next);
    co_await engine::waitSeconds(*fadeSeconds);
    ctrlTalk(*next, 0, true, true);
}

void StgBase::setSkipNum(const std::string& talk) {
    if (talk.empty()) return;
    if (GameManager* manager = gameManager.get()) bindToStage(manager->skipBtn, "setEndTalk", {talk, "0"});
}

// The speaker is read from the name label, so this has to be called while the label still shows
// the one who says the text.
void StgBase::setBackLog(const std::string& text) {
    std::string speaker;
    if (GameManager* manager = gameManager.get(); manager && manager->nameLabel) speaker = manager->nameLabel->text;
    backLogList.push_back(speaker + "\r\n" + withLineBreaks(text));
}

void StgBase::removeBackLogText() {
    // With 13 entries the first 3 are erased and the newest 10 stay. Without this test a shorter
    // list would make the end of the range lie before its beginning.
    if (backLogList.size() <= backLogKept) return;
    backLogList.erase(backLogList.begin(), backLogList.end() - static_cast<std::ptrdiff_t>(backLogKept));
}

// For talk 12 this gives "12", the music, the fade, "13" and the view. The cells are copied, so a
// button bound to the row keeps its values after the next line replaces the grid.
Args StgBase::endRowOf(int talk, int line) const {
    return {std::to_string(talk), cellOf(*this, line, musicColumn), cellOf(*this, line, fadeColumn), std::to_string(talk + 1),
            cellOf(*this, line, viewColumn)};
}

}  // namespace stage
