#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::itemMethods() { return {}; }

void StgBase::ctrlGetItem(const Args& /*args*/) {}
void StgBase::setItemBox() {}
void StgBase::setItem(const std::string& /*id*/, int /*index*/) {}
void StgBase::selectItem(const Args& /*args*/) {}
void StgBase::resetItemUse() {}
void StgBase::destroyZmItem() {}
void StgBase::destroyZmItemTalk(const Args& /*args*/) {}
void StgBase::clickKey() {}
void StgBase::initItemStatus() {}
void StgBase::setRemoveItemBox() {}
void StgBase::chkOffSelectItemHide() {}
void StgBase::InitDaiyaruCounter() {}

}  // namespace stage
