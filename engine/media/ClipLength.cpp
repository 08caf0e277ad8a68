/*
 * Works out playing times from container headers alone. For WAV it walks the chunks and divides
 * the data size by the byte rate. For Ogg it takes the sample rate from the first page, then
 * searches backwards for the stream's last usable page and divides its sample position by that
 * rate.
 */
#include "engine/media/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Little-endian: the bytes 44 AC 00 00 give 0xAC44, which is 44100. It does not check bounds
// itself.
std::uint32_t u32At(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint64_t u64At(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(u32At(b, at)) | (static_cast<std::uint64_t>(u32At(b, at + 4)) << 32);
}

std::uint16_t u16At(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// An Ogg page: 27 header bytes, a segment table, then the data.
struct OggPage {
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    std::size_t dataStart = 0;
    std::size_t dataSize = 0;
};

// Byte 26 counts the table entries and the data size is their sum: two entries of 255 and 10 put
// the data 29 bytes after the page start, 265 bytes long. False when the data runs past the end,
// though page is filled in by then.
bool readPage(std::string_view b, std::size_t at, OggPage& page) {
    if (at + 27 > b.size() || b.compare(at, 4, "OggS") != 0 || b[at + 4] != 0) return false;
    const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (at + 27 + segments > b.size()) return false;
    std::size_t size = 0;
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(b[at + 27 + i]);
    page.granule = u64At(b, at + 6);
    page.serial = u32At(b, at + 14);
    page.dataStart = at + 27 + segments;
    page.dataSize = size;
    return page.dataStart + size <= b.size();
}

struct StreamStart {
    double samplesPerSecond = 0;
    std::uint64_t skipped = 0;  // samples decoders drop at the start (Opus pre-skip)
};

bool readStreamStart(std::string_view b, const OggPage& first, StreamStart& out) {
    const std::string_view data = b.substr(first.dataStart, first.dataSize);
    if (data.size() >= 16 && data.compare(0, 7, "\x01vorbis") == 0) {
        out.samplesPerSecond = u32At(data, 12);
        // A rate of 0 is refused because oggLength divides by it.
        return out.samplesPerSecond > 0;
    }
    if (data.size() >= 19 && data.compare(0, 8, "OpusHead") == 0) {
        out.samplesPerSecond = 48000;  // Opus counts granules at 48 kHz whatever the input rate
        out.skipped = u16At(data, 10);
        return true;
    }
    return false;
}

}  // namespace

double wavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = u32At(bytes, at + 4);
        const std::string_view id = bytes.substr(at, 4);
        if (id == "fmt " && at + 16 <= bytes.size()) byteRate = u32At(bytes, at + 16);
        if (id == "data") {
            // A writer that could not seek back leaves the size at its maximum: take what is there.
            const std::size_t present = std::min<std::size_t>(size, bytes.size() - (at + 8));
            // The byte rate must come from an earlier "fmt " chunk, otherwise the result is 0.
            // With 176400 bytes a second, 352800 bytes last 2 seconds.
            return byteRate == 0 ? 0 : static_cast<double>(present) / byteRate;
        }
        if (size > bytes.size()) return 0;
        // Chunks start on even offsets: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return 0;
}

double oggLength(std::string_view bytes) {
    OggPage first;
    StreamStart start;
    if (!readPage(bytes, 0, first) || !readStreamStart(bytes, first, start)) return 0;
    // The last page of the stream holds the number of samples in it.
    for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0;
         at = bytes.rfind("OggS", at - 1)) {
        OggPage page;
        if (!readPage(bytes, at, page) || page.serial != first.serial) continue;
        if (page.granule == ~std::uint64_t{0}) continue;  // no packet ends on this page
        // The subtraction below is unsigned and would wrap to a huge length. For Opus, a granule
        // of 96312 with 312 skipped leaves 96000 samples, or 2 seconds.
        if (page.granule <= start.skipped) return 0;
        return static_cast<double>(page.granule - start.skipped) / start.samplesPerSecond;
    }
    return 0;
}

}  // namespace engine
