#pragma once

#include <string_view>

namespace engine {

// The playing time of a sound file read from its bytes, without decoding it;
// 0 when the bytes are not a file of that kind or are cut short.
double wavLength(std::string_view bytes);
// Ogg Vorbis or Ogg Opus.
double oggLength(std::string_view bytes);

}  // namespace engine
