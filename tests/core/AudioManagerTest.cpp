/*
 * Exercises the sound slots on a fake clock: registering, playing, stopping, freeing and fading,
 * up to the state after quitting. Each test starts from the same five registered sounds, advances
 * the engine's time and then asks which sounds still play and how loud they are. Two fades can run
 * side by side, one for each routine, and each routine remembers the slot it works on. Many tests
 * therefore check that stopping or freeing a sound also releases the routine that was fading it,
 * and no other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTest.h"
#include "core/AudioManager.h"
#include "engine/platform/Log.h"

using engine::Args;

// Clips of the fixtures: bgm_title and bgm_main 1 s, button and cancel 0.5 s, bgm and item 0.25 s.
class AudioManagerTest : public CoreFixtureTest {
protected:
    void SetUp() override {
        // The order of registration fixes the slots, and later tests rely on it: bgm_title 0,
        // bgm_main 1, bgm 2, button 3, cancel 4.
        audio = make("AudioManager")->addComponent<AudioManager>();
        audio->SetSoundData("bgm_title", SoundKind::BGM, false, 1.0f, true);
        audio->SetSoundData("bgm_main", SoundKind::BGM, false, 0.6f, true);
        // Looping like the music but of kind None, so that a stop or a freeing by kind BGM must
        // pass it by.
        audio->SetSoundData("bgm", SoundKind::None, false, 1.0f, true);
        audio->SetSoundData("button", SoundKind::SE, false, 1.0f, false);
        audio->SetSoundData("cancel", SoundKind::SE, false, 1.0f, false);
    }
    int sourceCount() const {
        return static_cast<int>(audio->gameObject()->getComponents<engine::AudioSource>().size());
    }
    // A slot counts only while it has a source; a name alone does not make it taken. Gives -1 when
    // no slot fits.
    int slotOf(const std::string& name) const {
        const auto& slots = audio->soundSlots;
        const auto it = std::find_if(slots.begin(), slots.end(), [&](const SoundSlot& s) { return s.source && s.name == name; });
        return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
    }
    float volume(const char* name) const { return audio->ReturnSoundVolume(name); }
    void playAll(std::initializer_list<const char*> names) {
        for (const char* name : names) audio->PlaySound(name);
    }
    // Lists the fixture's five sounds in a fixed order; a sound added by a test, such as "item",
    // has to be asked for separately.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const char* name : {"bgm_title", "bgm_main", "bgm", "button", "cancel"}) {
            if (audio->isPlaySound(name)) names.push_back(name);
        }
        return names;
    }
    // Steps until the sound stops; the seconds that took.
    double secondsUntilStopped(const char* name, double within = 5) {
        const double from = engine().clock().nowSeconds();
        EXPECT_TRUE(driver().advanceUntil([&] { return !audio->isPlaySound(name); }, within)) << name;
        return engine().clock().nowSeconds() - from;
    }

    AudioManager* audio = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(AudioManagerTest, TheFirstRegistrationOfANameWinsAndFullSlotsRefuseMore) {
    audio->SetSoundData("button", SoundKind::BGM, false, 0.2f, true);
    EXPECT_FLOAT_EQ(volume("button"), 1.0f);
    audio->PlaySound("button");
    // The clip lasts 0.5 s, so at 0.6 s it would still be heard if the second registration had
    // made it loop.
    driver().advance(0.6);
    EXPECT_FALSE(audio->isPlaySound("button")) << "still the one-shot it was registered as";

    for (int i = 0; i < AudioManager::slotCount; ++i) {
        audio->SetSoundData("extra" + std::to_string(i), SoundKind::SE, false, 1, false);
    }
    EXPECT_EQ(sourceCount(), AudioManager::slotCount);
    // Five slots are taken, so extra0 to extra42 fill the other 43 of the 48 and extra43 is the
    // first to be refused.
    EXPECT_EQ(audio->soundSlots.back().name, "extra42");
    EXPECT_EQ(slotOf("extra43"), -1);
}

TEST_F(AudioManagerTest, AMissingClipKeepsItsSlotButMakesNoSound) {
    audio->SetSoundData("nosuch", SoundKind::SE, false, 1.0f, false);
    audio->SetSoundData("../Audio/button", SoundKind::SE, false, 1.0f, false);  // outside the sound folder
    for (const char* name : {"nosuch", "../Audio/button"}) {
        audio->PlaySound(name);
        EXPECT_FALSE(audio->isPlaySound(name)) << name;
        EXPECT_EQ(audio->ReturnSoundLength(name), 0.0f);
        EXPECT_EQ(audio->ReturnSoundVolume(name), 0.0f);
    }
    audio->_Destroy(SoundKind::SE, true);
    audio->_Destroy(Args{"nosuch"});
    EXPECT_GE(slotOf("nosuch"), 0) << "freeing by kind or name skips a slot without a clip";
    // The button is freed by the same call by kind, which shows that the call did its work and
    // passed over "nosuch" alone.
    EXPECT_EQ(slotOf("button"), -1);
    audio->_ALLSoundDestroy();
    EXPECT_EQ(slotOf("nosuch"), -1);
    EXPECT_EQ(sourceCount(), 0);
}

TEST_F(AudioManagerTest, PlayingRestartsFromTheStartAndQueriesReadTheSlot) {
    EXPECT_FLOAT_EQ(audio->ReturnSoundLength("button"), 0.5f);
    EXPECT_FLOAT_EQ(audio->_ReturnSoundVolume("bgm_main"), 0.6f);
    EXPECT_EQ(audio->ReturnSoundLength(""), 0.0f);
    EXPECT_FALSE(audio->isPlaySound("unknown"));
    audio->chageVolume("button", 0.3f);
    EXPECT_FLOAT_EQ(volume("button"), 0.3f);

    audio->_Play("button");
    // 0.3 s into a 0.5 s clip, so the next play interrupts a running sound. Without a restart it
    // would end 0.2 s later and the check at 0.6 s would fail.
    driver().advance(0.3);
    audio->PlaySound("button");
    driver().advance(0.3);
    EXPECT_TRUE(audio->isPlaySound("button")) << "0.6 s after the first play, 0.3 s after the restart";
    driver().advance(0.3);
    EXPECT_FALSE(audio->isPlaySound("button"));
}

TEST_F(AudioManagerTest, StopsByNameByKindAndAllWithKeptSlotsSurvivingUnforcedStops) {
    // The third argument marks the slot as kept. An unforced stop leaves such a slot playing, and
    // only _ALLSoundStop ends it here.
    audio->SetSoundData("item", SoundKind::SE, true, 1.0f, true);  // a kept, looping effect
    const auto all = {"bgm_title", "bgm_main", "bgm", "button", "cancel", "item"};

    playAll(all);
    audio->_Stop(Args{"bgm_title", "button"});
    EXPECT_EQ(playing(), (Names{"bgm_main", "bgm", "cancel"}));

    audio->_Stop(SoundKind::BGM, false);
    EXPECT_EQ(playing(), (Names{"bgm", "cancel"}));

    playAll(all);
    // An empty list of names means all sounds that are not kept, not none.
    audio->_Stop(Args{});
    EXPECT_EQ(playing(), Names{});
    EXPECT_TRUE(audio->isPlaySound("item")) << "kept";
    audio->_ALLSoundStop();
    EXPECT_FALSE(audio->isPlaySound("item"));
}

TEST_F(AudioManagerTest, FreeingByKindTakesPlayingAndSilentSlotsOfThatKindOnly) {
    audio->PlaySound("bgm_title");
    audio->_Destroy(SoundKind::BGM, true);
    EXPECT_FALSE(audio->isPlaySound("bgm_title"));
    EXPECT_EQ(slotOf("bgm_title"), -1);
    EXPECT_EQ(slotOf("bgm_main"), -1);
    // The remaining slots do not move up when others are freed, so a slot number held by a fade
    // stays valid.
    EXPECT_EQ(slotOf("bgm"), 2);
    EXPECT_EQ(slotOf("button"), 3);
    EXPECT_EQ(sourceCount(), 3);

    audio->SetSoundData("bgm_main", SoundKind::BGM, false, 1.0f, true);
    EXPECT_EQ(slotOf("bgm_main"), 0) << "the lowest free slot";
}

// After 1 of 2 s the volume is half of 1.0, and the sound stops about 1 s later. The volume is put
// back at the end, as the slot would otherwise stay silent on its next play.
TEST_F(AudioManagerTest, AFadeOutFallsLinearlyStopsAndRestoresTheVolume) {
    audio->StopSoundEffect("bgm_title", 2);
    EXPECT_EQ(audio->iFadeSlot, AudioManager::noSlot) << "nothing plays: no fade";

    audio->PlaySound("bgm_title");
    audio->_StopEffect("bgm_title", 2);
    EXPECT_EQ(audio->iFadeSlot, 0);
    driver().advance(1);
    EXPECT_NEAR(volume("bgm_title"), 0.5f, 0.02f);
    EXPECT_NEAR(secondsUntilStopped("bgm_title"), 1.0, 0.05);
    EXPECT_FLOAT_EQ(volume("bgm_title"), 1.0f) << "back for the next play";
}

// The volume drops to zero within the call, but the stop and the restoring of the volume wait for
// the next frame.
TEST_F(AudioManagerTest, AFadeOfNoDurationStopsOnTheNextFrame) {
    audio->PlaySound("bgm_title");
    audio->StopSoundEffect("bgm_title", 0);
    EXPECT_EQ(volume("bgm_title"), 0.0f);
    EXPECT_TRUE(audio->isPlaySound("bgm_title"));
    driver().stepFrame();
    EXPECT_FALSE(audio->isPlaySound("bgm_title"));
    EXPECT_EQ(volume("bgm_title"), 1.0f);
}

TEST_F(AudioManagerTest, TwoFadesOnTheTwoRoutinesEndTogether) {
    playAll({"bgm_title", "bgm_main"});
    audio->StopSoundEffect("bgm_title", 1);
    audio->StopSoundEffect2("bgm_main", 1);
    // The wait ends as soon as either sound stops, so finding both silent means that they ended in
    // the same frame.
    driver().advanceUntil([&] { return !audio->isPlaySound("bgm_title") || !audio->isPlaySound("bgm_main"); }, 2);
    EXPECT_EQ(playing(), Names{});
    EXPECT_FLOAT_EQ(volume("bgm_title"), 1.0f);
    EXPECT_FLOAT_EQ(volume("bgm_main"), 0.6f);
}

// Cancelling a fade differs from finishing it: the volume is not restored. Stopped halfway through
// a 1 s fade, the sound plays again at about 0.5, and only a new volume setting would raise it.
TEST_F(AudioManagerTest, StoppingAFadingSoundCancelsItsFadeAndLeavesTheVolumeWhereItWas) {
    audio->PlaySound("bgm_title");
    audio->StopSoundEffect("bgm_title", 1);
    driver().advance(0.5);
    audio->_Stop(Args{"bgm_title"});
    EXPECT_EQ(audio->iFadeSlot, AudioManager::noSlot);
    const float reduced = volume("bgm_title");
    EXPECT_NEAR(reduced, 0.5f, 0.05f);

    audio->PlaySound("bgm_title");
    driver().advance(2);
    EXPECT_TRUE(audio->isPlaySound("bgm_title")) << "the old fade no longer runs";
    EXPECT_FLOAT_EQ(volume("bgm_title"), reduced);
}

// Tried in both directions. Stopping the sound of routine 2 must leave routine 1 to finish on
// time, and stopping that of routine 1 must leave routine 2 to silence bgm_main.
TEST_F(AudioManagerTest, StoppingOneSoundLeavesTheOtherRoutinesFadeRunning) {
    playAll({"bgm_title", "bgm_main"});
    audio->StopSoundEffect("bgm_title", 1);   // routine 1
    audio->StopSoundEffect2("bgm_main", 1);   // routine 2, started last
    audio->_Stop(Args{"bgm_main"});
    EXPECT_NEAR(secondsUntilStopped("bgm_title"), 1.0, 0.05) << "the fade of the other sound ends as it should";
    EXPECT_FLOAT_EQ(volume("bgm_title"), 1.0f);

    playAll({"bgm_title", "bgm_main"});
    audio->StopSoundEffect("bgm_title", 1);
    audio->StopSoundEffect2("bgm_main", 1);
    audio->_Stop(Args{"bgm_title"});
    audio->PlaySound("bgm_title");
    driver().advance(2);
    EXPECT_TRUE(audio->isPlaySound("bgm_title")) << "its cancelled fade cannot stop the new play";
    EXPECT_FALSE(audio->isPlaySound("bgm_main"));
}

TEST_F(AudioManagerTest, StopAllAndFreeAllCancelTheFadesOfWhatTheyStop) {
    playAll({"bgm_title", "bgm_main"});
    audio->StopSoundEffect("bgm_title", 1);
    audio->StopSoundEffect2("bgm_main", 1);
    audio->_Stop(SoundKind::BGM, false);
    EXPECT_EQ(audio->iFadeSlot, AudioManager::noSlot);
    EXPECT_EQ(audio->iFadeSlot2, AudioManager::noSlot);

    playAll({"bgm_title", "bgm_main"});
    audio->StopSoundEffect("bgm_title", 1);
    audio->StopSoundEffect2("bgm_main", 1);
    driver().advance(0.3);
    audio->_ALLSoundDestroy();  // the fades' sources are gone
    // Runs on well past the planned end of both fades; a routine still alive would now reach for a
    // source that no longer exists.
    driver().advance(1.5);
    EXPECT_EQ(sourceCount(), 0);
}

TEST_F(AudioManagerTest, AFadeInRestartsTheSoundAndRaisesItsVolume) {
    audio->PlaySound("bgm_main");
    // The numbers are start volume, end volume and seconds: from 0 to 1 in 1 s, hence about 0.5
    // halfway.
    audio->_PlayVolume("bgm_main", 0.0f, 1.0f, 1.0f, false);
    EXPECT_TRUE(audio->isPlaySound("bgm_main"));
    EXPECT_LT(volume("bgm_main"), 0.05f);
    driver().advance(0.5);
    EXPECT_NEAR(volume("bgm_main"), 0.5f, 0.03f);
    driver().advance(1);
    EXPECT_FLOAT_EQ(volume("bgm_main"), 1.0f);

    audio->chageVolume("bgm_main", 0.2f);
    // Although the volume was 0.2, it reads 0.6 straight after the call: the fade sets its own
    // starting value even when the flag asks to keep the volume.
    audio->PlaySoundVolume("bgm_main", 0.6f, 0.8f, 1.0f, true);
    EXPECT_NEAR(volume("bgm_main"), 0.6f, 0.01f) << "keeping the volume skips only the jump to `from`";
}

TEST_F(AudioManagerTest, AfterQuittingEveryOperationDoesNothing) {
    audio->PlaySound("bgm_title");
    engine().quit();
    EXPECT_TRUE(audio->soundSlots.empty());
    EXPECT_EQ(sourceCount(), 0);
    audio->SetSoundData("button", SoundKind::SE, false, 1, false);
    audio->PlaySound("button");
    audio->StopSoundEffect("button", 1);
    // Slot 0 does not exist any more once quitting has emptied the list, so the index must be
    // checked before use.
    audio->RefreshAudioSource(0);
    audio->_Stop(true);
    EXPECT_FALSE(audio->isPlaySound("button"));
    EXPECT_EQ(sourceCount(), 0);
}

TEST_F(AudioManagerTest, TheLoopFlagChangeOnlyLogs) {
    engine::Log::startCapture();
    audio->_ChgLoopFlg("button", true);
    // The logged name differs from the method's, and the exact text is compared.
    EXPECT_EQ(engine::Log::stopCapture(), "ChgSELoopFlg => button\n");
    audio->PlaySound("button");
    // Past the end of the 0.5 s clip: silence proves that the source's loop setting was left
    // alone.
    driver().advance(0.6);
    EXPECT_FALSE(audio->isPlaySound("button"));
}
