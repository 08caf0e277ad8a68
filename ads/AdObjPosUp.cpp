/*
 * Raises the object once: onStart launches a routine that waits, asks AdsBannerLayout for the
 * distance and adds it to the local y.
 */
#include "ads/AdObjPosUp.h"

#include "ads/AdsBannerLayout.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

NC_METHODS(AdObjPosUp)
NC_REGISTER_COMPONENT(AdObjPosUp)

void AdObjPosUp::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("iShiftCount", iShiftCount);
}

void AdObjPosUp::onStart() {
    startRoutine(scShiftUp());
}

engine::Routine AdObjPosUp::scShiftUp() {
    co_await engine::waitSeconds(1);
    // Asked after the wait, not before it, so a manager or a bAdjustBanner setting that arrives
    // during that second still counts.
    const auto facts = AdsBannerLayout::current();
    if (!facts) {
        engine::logError("ERROR NullReferenceException >> AdObjPosUp: no ad manager");
        co_return;
    }
    engine::Vec3 position = gameObject()->localPosition();
    position.y += AdsBannerLayout::shift(*facts, iShiftCount);
    gameObject()->setLocalPosition(position);
}
