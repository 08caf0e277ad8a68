#include "scenes/chapters/Stg0.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr ChapterSound prologueSounds[] = {
    {"bgm_op", SoundKind::BGM, 1.0f},
    {"bgm_main", SoundKind::BGM, 0.6f},
};

}  // namespace

NC_METHODS(Stg0)
NC_REGISTER_COMPONENT(Stg0)

// The prologue builds no room: its pictures are the talk table's stills.
Stg0::Stg0() : ChapterBase(0, prologueSounds, 0) {}

void Stg0::prepareStart() {
    setBGM("bgm_op");
}

bool Stg0::runEndCase(const std::string& talk) {
    static const CaseTable<Stg0> cases{{"4", &Stg0::endPrologue}};
    return cases.run(*this, talk);
}

void Stg0::endPrologue() {
    startEvent(scGoToResult());
}

}  // namespace scenes
