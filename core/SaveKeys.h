#pragma once

#include <string_view>

// Every stored-preference key of the game. Absent integers read as 0 ("Audio"
// as 1), absent strings as "".
namespace SaveKeys {

// Highest chapter cleared, 0..6 in play; 0 also when only the prologue was cleared.
inline constexpr std::string_view ClearStgNum = "ClearStgNum";
inline constexpr int ClearStgNumMax = 7;
inline constexpr std::string_view ClearFlg = "ClearFlg";
// 1 once the review request was offered or the review link opened.
inline constexpr std::string_view Review = "Review";
// Ten '0'/'1', character n-1 for ending n (ending 10 is the true ending).
inline constexpr std::string_view ClearEndingNum = "ClearEndingNum";
// Six '0'/'1', character n-1 for archive piece n.
inline constexpr std::string_view ArchiveItem = "ArchiveItem";
inline constexpr std::string_view EDKaihouShow = "EDKaihouShow";
inline constexpr std::string_view EDSecondKaihouShow = "EDSecondKaihouShow";
// 0 nothing, 1 the title is to show the epilogue notice, 2 it has shown it.
inline constexpr std::string_view gojitudanPanel = "gojitudanPanel";
// "1" once the epilogue was played to its end.
inline constexpr std::string_view gojitudan = "gojitudan";
// 1 once both archive pieces of a pair were found: 1-2, 3-4, 5-6.
inline constexpr std::string_view SyoukoED = "SyoukoED";
inline constexpr std::string_view NatukiED = "NatukiED";
inline constexpr std::string_view KatoreaED = "KatoreaED";
// 1 after the first-launch reset; present with another type it still tells a later launch.
inline constexpr std::string_view FirstKidou = "FirstKidou";
// "ON" or "OFF"; absent until the player first uses the switch.
inline constexpr std::string_view Vibe = "Vibe";
// Written on quitting in the game scene: 100 in ending or profile mode, else the chapter.
inline constexpr std::string_view PlayingGame = "PlayingGame";
inline constexpr std::string_view AdsVer_AndroidDev = "AdsVer_AndroidDev";
inline constexpr std::string_view AdsVer_AndroidPub = "AdsVer_AndroidPub";
inline constexpr std::string_view AdsVer_iOSDev = "AdsVer_iOSDev";
inline constexpr std::string_view AdsVer_iOSPub = "AdsVer_iOSPub";
inline constexpr std::string_view Audio = "Audio";
inline constexpr int AudioDefault = 1;
inline constexpr std::string_view EndingFlg = "EndingFlg";
// Written only by debug operations.
inline constexpr std::string_view ItemGeted = "ItemGeted";
inline constexpr std::string_view EndingNum = "EndingNum";
inline constexpr std::string_view NormalEndClear = "NormalEndClear";

}  // namespace SaveKeys
