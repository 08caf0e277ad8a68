/*
 * Lets the player look at an archive piece close up and put it away again, with a message on how
 * far its pair has come. Opening hides the footer and shows the piece. Closing destroys that view
 * and starts a timed routine, which stores the piece, shows one message and, if the partner piece
 * is stored too, a second one. The routine ends by giving the footer and the touches back.
 */
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::playSound;
using support::setShown;

namespace {

constexpr double archiveMessageSeconds = 4.0;
constexpr int archivePieceCount = 6;

// Per pair of pieces (1-2, 3-4, 5-6): the message on closing one of them, the
// message once both are found, and the stored flag that chapter 7 reads.
struct ArchivePair {
    const char* pieceMessage;
    const char* pairMessage;
    std::string_view pairKey;
};

constexpr ArchivePair archivePairs[] = {
    {"message_4", "message_7", SaveKeys::SyoukoED},
    {"message_5", "message_8", SaveKeys::NatukiED},
    {"message_6", "message_9", SaveKeys::KatoreaED},
};

// The piece number of "1".."6"; 0 for any other text.
int pieceNumber(const std::string& piece) {
    if (piece.size() != 1 || piece[0] < '1' || piece[0] > '0' + archivePieceCount) return 0;
    return piece[0] - '0';
}

// Pieces 1 and 2 give index 0, 3 and 4 give 1, 5 and 6 give 2. Piece 0 would also land on index 0
// by integer division, so callers must reject it first.
const ArchivePair& pairOf(int piece) { return archivePairs[(piece - 1) / 2]; }

void showArchiveMessage(const ObjRef& popUp, const char* message) {
    if (!popUp) return;
    engine::GameObject* moji = popUp->findChild("moji");
    if (auto* sprite = moji != nullptr ? moji->getComponent<engine::Sprite>() : nullptr) sprite->setSpriteName(message);
}

}  // namespace

std::vector<engine::MethodDef> StgBase::archiveMethods() {
    return {
        support::argsMethod("ctrlGetArchive", &StgBase::ctrlGetArchive),
        support::argsMethod("setCloseArchive", &StgBase::setCloseArchive),
        engine::routine("scCloseArchive", &StgBase::scCloseArchive),
    };
}

// Only a real piece opens a close-up: one that cannot be built would leave the
// footer hidden with nothing to close.
void StgBase::ctrlGetArchive(const Args& args) {
    const std::string& piece = argAt(args, 0);
    if (pieceNumber(piece) == 0) return;
    playSound("item");
    if (GameManager* manager = gameManager.get()) setShown(manager->footerBtns, false);
    if (bgObj) setShown(bgObj->findChild("kakusiItem"), false);
    if (ItemManager* items = itemManager.get()) setBottomObj("Archive/ZmArchiveItem" + piece, items->goZmItem);
}

void StgBase::setCloseArchive(const Args& args) {
    if (ItemManager* items = itemManager.get()) support::destroyObject(items->goZmItem);
    playSound("message");
    startRoutine(scCloseArchive(argAt(args, 0)));
}

void StgBase::setArchiveItem(const std::string& piece) {
    setMiddleObj("Archive/archive", archivePopUp);
    const int number = pieceNumber(piece);
    if (number == 0) return;
    showArchiveMessage(archivePopUp, pairOf(number).pieceMessage);
    // The stored flags are indexed from 0 and the array in memory from 1: piece 3 sets index 2
    // here and slot 3 below.
    upDateStringPrefs(std::string(SaveKeys::ArchiveItem), number - 1, archivePieceCount);
    isGetArchive[static_cast<std::size_t>(number)] = true;
}

void StgBase::setArchiveItemSecond(const std::string& piece) {
    support::destroyObject(archivePopUp);
    setMiddleObj("Archive/archive", archivePopUp);
    const int number = pieceNumber(piece);
    if (number == 0) return;
    showArchiveMessage(archivePopUp, pairOf(number).pairMessage);
    engine::Engine::current().prefs().setInt(pairOf(number).pairKey, 1);
}

// The piece is taken by value because the routine goes on after the caller's arguments are gone.
Routine StgBase::scCloseArchive(std::string piece) {
    GameManager* manager = gameManager.get();
    if (manager != nullptr) setShown(manager->touchGuard, true);
    setArchiveItem(piece);
    co_await engine::waitSeconds(archiveMessageSeconds);
    // Has to follow setArchiveItem: the check reads the stored flags, and the piece just closed
    // counts only once it is written there.
    if (chkCharaED(piece)) {
        setArchiveItemSecond(piece);
        playSound("message");
        co_await engine::waitSeconds(archiveMessageSeconds);
    }
    // The message would otherwise cover the room for the rest of the chapter.
    support::destroyObject(archivePopUp);
    // Looked up afresh, since the pointer from before the waits may be out of date by now.
    if (GameManager* shown = gameManager.get()) {
        setShown(shown->footerBtns, true);
        setShown(shown->touchGuard, false);
    }
}

}  // namespace stage
