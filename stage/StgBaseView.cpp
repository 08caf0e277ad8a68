#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::viewMethods() { return {}; }

void StgBase::setObjBaseBg21() {}
void StgBase::setObjBaseBg11() {}
void StgBase::setObjBaseBg18() {}
void StgBase::setObjBaseBg16() {}
void StgBase::setObjBaseBg22() {}
void StgBase::closeBgZoom() {}
void StgBase::setObjBaseBg2() {}
void StgBase::setObjBaseBg15() {}
void StgBase::setObjBaseBg10() {}
void StgBase::setObjBaseBg23() {}
void StgBase::setObjBaseBg24() {}
void StgBase::setObjBaseBg7() {}
void StgBase::setObjBaseBg19() {}
void StgBase::closeBgZoomSecond() {}
void StgBase::setObjBaseBg9() {}
void StgBase::setObjBaseBg3() {}
void StgBase::setObjBaseBg25() {}
void StgBase::setBg(const std::string& /*name*/) {}
void StgBase::setObjBaseBg17() {}
void StgBase::setObjBaseBg13() {}
void StgBase::setFooterBtnParamOpt() {}
void StgBase::setObjBaseBg14() {}
void StgBase::setObjBaseBg5() {}
void StgBase::setObjBaseBg12() {}
void StgBase::setObjBaseBg1() {}
void StgBase::setObjBaseBg4() {}
void StgBase::setObjBaseBg20() {}
void StgBase::setObjBaseBg6() {}
void StgBase::setObjBaseBg8() {}
void StgBase::setObjBg() {}
void StgBase::resetBg() {}
void StgBase::moveView(const Args& /*args*/) {}
void StgBase::fadeMoveView(const Args& /*args*/) {}
void StgBase::setFooterBtnParam(int /*unused*/) {}
void StgBase::setAllNotActive(bool /*on*/) {}
void StgBase::setBgZm(const std::string& /*name*/) {}
void StgBase::resetBgZm() {}
void StgBase::setMovePossiblePlace() {}
Routine StgBase::scFooterBtnLag() { co_return; }
Routine StgBase::scMoveView() { co_return; }

}  // namespace stage
