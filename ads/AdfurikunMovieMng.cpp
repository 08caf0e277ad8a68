/*
 * Finds the rewarded video component by its object's name in onStart, then hands it this object as
 * callback receiver in the first onUpdate.
 */
#include "ads/AdfurikunMovieMng.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(AdfurikunMovieMng,
           engine::methodArgs("MovieRewardCallback", &AdfurikunMovieMng::MovieRewardCallback))
NC_REGISTER_COMPONENT(AdfurikunMovieMng)

void AdfurikunMovieMng::onStart() {
    engine::Engine& engine = engine::Engine::current();
    if (engine::GameObject* utility = engine.find(RewardedVideoAd::objectName))
        network_ = utility->getComponent<RewardedVideoAd>();
}

void AdfurikunMovieMng::onUpdate() {
    // The lookup is not repeated here, so if onStart found no network, nothing is registered later
    // either.
    if (registered_ || !network_) return;
    network_->setCallbackObject(gameObject());
    registered_ = true;
}

// The desktop window is always portrait: nothing to restore.
void AdfurikunMovieMng::MovieRewardCallback(const engine::Args&) {}
