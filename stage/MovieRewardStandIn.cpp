/*
 * Plays the placeholder as one coroutine: playRewardVideo starts it unless playing_ is set, and
 * the routine pauses the engine, shows the screen, waits, undoes both steps and reports to
 * AppManager.
 */
#include "stage/MovieRewardStandIn.h"

#include "core/AppManager.h"
#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/StageSupport.h"

namespace stage {

NC_METHODS(MovieRewardStandIn, engine::method("playRewardVideo", &MovieRewardStandIn::playRewardVideo))
NC_REGISTER_COMPONENT(MovieRewardStandIn)

namespace {

engine::Ref<MovieRewardStandIn> sharedInstance;

}  // namespace

MovieRewardStandIn* MovieRewardStandIn::instance() { return sharedInstance.get(); }

void MovieRewardStandIn::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("fPlaySeconds", fPlaySeconds);
    fields.read("videoScreen", videoScreen);
}

void MovieRewardStandIn::onCreate() { claimSharedInstance(*this, sharedInstance); }

void MovieRewardStandIn::playRewardVideo() {
    if (playing_) return;
    startRoutine(scPlayVideo());
}

Routine MovieRewardStandIn::scPlayVideo() {
    playing_ = true;
    engine::Engine& engine = engine::Engine::current();
    engine.pause();
    support::setShown(videoScreen, true);
    // This wait must go on counting while the engine is paused, since the resume comes after it.
    co_await engine::waitSeconds(fPlaySeconds);
    support::setShown(videoScreen, false);
    engine.resume();
    // Cleared before the report, so a new request made from within finishedMovieAD is not dropped.
    playing_ = false;
    if (AppManager* app = AppManager::instance()) app->finishedMovieAD();
}

}  // namespace stage
