/*
 * Checks the lengths read from WAV and Ogg data and the play state of sources that use such clips.
 * The helpers build tiny sound files as byte strings: the length tests pass them straight to the
 * parsers, while AudioTest writes two of them into a temporary asset folder and loads them by
 * path. Play state is mostly checked by advancing the driver's time past or short of a clip's end.
 * The last test opens the sound device instead, on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/headless/PlayScript.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ClipLength.h"
#include "engine/media/SoundDevice.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Lowest byte first, as both WAV and Ogg store their numbers: 0x12345678 is written as 78 56 34
// 12.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// 16-bit mono PCM of silence.
std::string wavBytes(double seconds, std::uint32_t rate = 8000) {
    // Half a second at 8000 Hz gives 4000 samples, so 8000 bytes of data and a RIFF size of 8036.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes, so of the 44 header bytes 36 are counted.
    putU32(out, 36 + samples * 2);
    out += "WAVEfmt ";
    putU32(out, 16);
    // The format fields in order: PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample.
    putU16(out, 1);
    putU16(out, 1);
    putU32(out, rate);
    putU32(out, rate * 2);
    putU16(out, 2);
    putU16(out, 16);
    out += "data";
    putU32(out, samples * 2);
    out.append(samples * 2, '\0');
    return out;
}

// An Ogg page holding one packet (no CRC: readers of the length do not check it).
std::string oggPage(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
    std::string out = "OggS";
    out.push_back('\0');
    out.push_back('\0');
    // The 64-bit granule position goes out as two halves, low half first, which keeps the whole
    // value little-endian.
    putU32(out, static_cast<std::uint32_t>(granule));
    putU32(out, static_cast<std::uint32_t>(granule >> 32));
    putU32(out, serial);
    putU32(out, 0);
    putU32(out, 0);
    out.push_back(1);
    // One length byte describes the whole packet, so it must be shorter than 255 bytes; 255 would
    // say that the packet goes on in another segment.
    out.push_back(static_cast<char>(packet.size()));
    return out + packet;
}

std::string vorbisHead(std::uint32_t rate) {
    std::string head = "\x01vorbis";
    putU32(head, 0);
    head.push_back(2);
    putU32(head, rate);
    head.append(13, '\0');
    return head;
}

TEST(ClipLengthTest, WavAndOggLengthsComeFromTheirHeaders) {
    EXPECT_DOUBLE_EQ(engine::wavLength(wavBytes(0.5)), 0.5);
    // A Vorbis granule counts samples up to the end of the page: 88200 / 44100 is 2 seconds.
    EXPECT_DOUBLE_EQ(engine::oggLength(oggPage(0, 7, vorbisHead(44100)) + oggPage(88200, 7, "audio")), 2.0);
    // A granule of all ones marks a page on which no packet ends, and serial 8 belongs to another
    // stream. Both are passed over, which leaves 22050 / 22050, one second.
    EXPECT_DOUBLE_EQ(engine::oggLength(oggPage(0, 7, vorbisHead(22050)) + oggPage(22050, 7, "a") +
                                       oggPage(~std::uint64_t{0}, 7, "b") + oggPage(99, 8, "other stream")),
                     1.0)
        << "the last page of the same stream that ends a packet";
    std::string opus = "OpusHead";
    opus += '\x01';
    opus += '\x02';
    // These 312 samples are the pre-skip, which Opus counts in its granules but does not play:
    // (48312 - 312) / 48000 is one second.
    putU16(opus, 312);
    putU32(opus, 48000);
    opus.append(3, '\0');
    EXPECT_DOUBLE_EQ(engine::oggLength(oggPage(0, 1, opus) + oggPage(48000 + 312, 1, "a")), 1.0);

    // The last entry is cut at 40 bytes, just after the "data" tag and before its size.
    for (const std::string& junk : {std::string(), std::string("OggS"), std::string("RIFF1234WAVE"),
                                    oggPage(0, 1, "not a codec"), wavBytes(1.0).substr(0, 40)}) {
        EXPECT_EQ(engine::oggLength(junk), 0.0);
        EXPECT_LE(engine::wavLength(junk), 1.0) << "cut-short files give at most what is there";
    }
}

class AudioTest : public testing_support::EngineTest {
protected:
    AudioTest() : EngineTest(folder()) {}

    // Two clips written for the run, removed at its end.
    static std::string folder() {
        // The static object below writes the files on the first call and removes them when the
        // process ends, so the tests in this fixture share them. The process id keeps runs at the
        // same time apart.
        struct Clips {
            fs::path dir = fs::temp_directory_path() / ("nightcell-audio-" + std::to_string(::getpid()));
            Clips() {
                fs::create_directories(dir / "Audio");
                std::ofstream(dir / "Audio/button.wav", std::ios::binary) << wavBytes(0.5);
                std::ofstream(dir / "Audio/bgm_title.ogg", std::ios::binary)
                    << oggPage(0, 3, vorbisHead(8000)) + oggPage(16000, 3, "x");
            }
            ~Clips() {
                // With an error code remove_all reports failure without throwing, which matters in
                // a destructor.
                std::error_code ec;
                fs::remove_all(dir, ec);
            }
        };
        static const Clips clips;
        return clips.dir.string();
    }

    engine::AudioSource* source(const std::string& clip, bool loop = false) {
        auto* audio = make("Sound")->addComponent<engine::AudioSource>();
        // The clip stays null when the file is missing; the missing-clip test depends on that.
        audio->clip = engine::loadAudioClip(clip);
        audio->loop = loop;
        return audio;
    }
};

TEST_F(AudioTest, HeadlessPlayStateFollowsTheClipLength) {
    engine::AudioSource* button = source("Audio/button");
    ASSERT_TRUE(button->clip);
    EXPECT_FLOAT_EQ(button->clipLength(), 0.5f);
    EXPECT_FALSE(button->isPlaying());
    button->play();
    // The clip lasts 0.5 s: at 0.45 s it still plays, and at 0.55 s it is over.
    driver().advance(0.45);
    EXPECT_TRUE(button->isPlaying());
    driver().advance(0.1);
    EXPECT_FALSE(button->isPlaying()) << "a one-shot sound ends with its clip";

    button->play();
    driver().advance(0.3);
    // Without a restart the two advances would add up to 0.6 s, past the end of the clip; counted
    // from here only 0.3 s have gone.
    button->play();
    driver().advance(0.3);
    EXPECT_TRUE(button->isPlaying()) << "playing again starts from the beginning";
    button->stop();
    EXPECT_FALSE(button->isPlaying());

    engine::AudioSource* music = source("Audio/bgm_title", true);
    EXPECT_FLOAT_EQ(music->clipLength(), 2.0f);
    music->play();
    driver().advance(5);
    EXPECT_TRUE(music->isPlaying()) << "a looped sound goes on";
    engine().destroy(music->gameObject());
    EXPECT_FALSE(music->isPlaying()) << "destroying a source stops it";
}

TEST_F(AudioTest, AMissingClipIsSilentAndSaidOnceInTheDebugLog) {
    engine::Log::startCapture();
    engine::AudioSource* none = source("Audio/no_such_sound");
    // The second load of the same missing clip falls inside the capture too, so a repeated message
    // would show up in the log.
    source("Audio/no_such_sound");
    const std::string log = engine::Log::stopCapture();
    EXPECT_FALSE(none->clip);
    none->play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_EQ(none->clipLength(), 0.0f);
    const auto first = log.find("no_such_sound");
    ASSERT_NE(first, std::string::npos) << log;
    // The search goes on one character after the first hit, so a second mention anywhere later is
    // found.
    EXPECT_EQ(log.find("no_such_sound", first + 1), std::string::npos) << log;
}

TEST_F(AudioTest, ClipsAreSharedWhileHeld) {
    // Both handles stay alive through the comparison, since sharing is only expected while a clip
    // is held.
    auto a = engine::loadAudioClip("Audio/button");
    auto b = engine::loadAudioClip("Audio/button");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(engine::loadAudioClip("../outside"), nullptr) << "a path out of the assets is refused";
}

TEST_F(AudioTest, APlayScriptCanWaitForASound) {
    engine::AudioSource* music = source("Audio/bgm_title", true);
    engine::PlayScript script(driver());
    EXPECT_TRUE(script.run("expect not playing bgm_title\n", "t.play")) << script.error();
    music->play();
    // A clip can be named by its full asset path or by the last part alone.
    EXPECT_TRUE(script.run("expect playing bgm_title\nexpect playing Audio/bgm_title\nexpect not playing button\n",
                           "t.play"))
        << script.error();
    EXPECT_FALSE(script.run("expect playing button\n", "t.play"));
    EXPECT_NE(script.error().find("Audio/bgm_title"), std::string::npos) << "says what does play: " << script.error();
}

TEST_F(AudioTest, TheSoundDeviceTracksWhatItPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the speakers of whoever runs the tests
    engine::SoundDevice& device = engine::SoundDevice::instance();
    if (!device.open()) GTEST_SKIP() << "no audio driver here, not even the dummy one";
    engine::AudioSource* music = source("Audio/button", true);
    music->play();
    EXPECT_TRUE(music->isPlaying());
    music->setVolume(0.25f);
    // Both sources play the same clip, so stopping one has to go by source and not by clip.
    engine::AudioSource* button = source("Audio/button");
    button->play();
    EXPECT_TRUE(button->isPlaying());
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(button->isPlaying()) << "stopping one source leaves the others";
    device.close();
    // No time was advanced since play(), so it is the closing of the device that ends the sound,
    // not the clip's length.
    EXPECT_FALSE(button->isPlaying());
}

}  // namespace
