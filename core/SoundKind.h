#pragma once

// What a sound slot holds. As an argument of the stop and free operations,
// None means that no kind is selected.
enum class SoundKind {
    None = 0,
    BGM = 1,
    SE = 2,
    Extra = 3,
};
