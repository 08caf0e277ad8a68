#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ArgReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/script/Routine.h"

// Short names the stage and the story scripts share.
namespace stage {

using ObjRef = engine::Ref<engine::GameObject>;
using Args = engine::Args;
using engine::Routine;

// Flags and references numbered from 1 in the game ("isGetItem5", "tmpObj2")
// are arrays indexed by that number; index 0 is unused.
template <class T, std::size_t HighestNumber>
using Numbered = std::array<T, HighestNumber + 1>;

// args[i], or "" when the array is shorter: handlers bound in scene data never
// trust the length of what a button sends.
inline const std::string& argAt(const Args& args, std::size_t index) { return ArgReader(args).text(index); }

}  // namespace stage
