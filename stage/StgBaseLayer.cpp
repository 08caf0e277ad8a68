#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::layerMethods() { return {}; }

void StgBase::endPhoneEffectOpt() {}
void StgBase::setStill(const std::string& /*name*/) {}
engine::GameObject* StgBase::setBottomObj(const std::string& /*path*/, ObjRef& /*slot*/) { return nullptr; }
engine::GameObject* StgBase::setMiddleObj(const std::string& /*path*/, ObjRef& /*slot*/) { return nullptr; }
void StgBase::setTopObj(const std::string& /*path*/, ObjRef& /*slot*/) {}
void StgBase::setBottomObj(const std::string& /*path*/) {}
void StgBase::setMiddleObj(const std::string& /*path*/) {}
void StgBase::tmpNull() {}
void StgBase::resetStill() {}
void StgBase::setEffect(const std::string& /*code*/) {}
void StgBase::startQuake() {}
void StgBase::startFlash(const std::string& /*name*/) {}
void StgBase::startFadeOut() {}
void StgBase::setBGM(const std::string& /*name*/) {}
void StgBase::setSE(const std::string& /*name*/) {}
void StgBase::setMoveSE(const std::string& /*seconds*/) {}
void StgBase::setWaterVolume(float /*volume*/) {}
void StgBase::setTws(engine::GameObject* /*object*/) {}
void StgBase::setTwaItemTag(engine::GameObject* /*object*/, const std::string& /*tag*/) {}

}  // namespace stage
