/*
 * Lowers the object once, in onStart, subtracting from its local y the distance AdsBannerLayout
 * works out from the ad manager's facts and iShiftCount.
 */
#include "ads/AdObjPosDown.h"

#include "ads/AdsBannerLayout.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

NC_METHODS(AdObjPosDown)
NC_REGISTER_COMPONENT(AdObjPosDown)

void AdObjPosDown::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("iShiftCount", iShiftCount);
}

void AdObjPosDown::onStart() {
    const auto facts = AdsBannerLayout::current();
    // The check precedes any move, so without an ad manager the object stays where it was.
    if (!facts) {
        engine::logError("ERROR NullReferenceException >> AdObjPosDown: no ad manager");
        return;
    }
    engine::Vec3 position = gameObject()->localPosition();
    position.y -= AdsBannerLayout::shift(*facts, iShiftCount);
    gameObject()->setLocalPosition(position);
}
