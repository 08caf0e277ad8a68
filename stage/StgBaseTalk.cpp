#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::talkMethods() { return {}; }

void StgBase::resetAllTalk() {}
void StgBase::ctrlTalk(int /*talk*/, int /*line*/, bool /*typing*/, bool /*useGrid*/) {}
void StgBase::ctrlTalk(const Args& /*args*/) {}
void StgBase::setNextTalk(const Args& /*args*/) {}
void StgBase::setEndTalk(const Args& /*endRow*/) {}
void StgBase::ctrlSkip(const Args& /*endRow*/) {}
void StgBase::setTalkParam(int /*line*/, int /*talk*/) {}
void StgBase::setText(int /*line*/) {}
void StgBase::initTalk() {}
void StgBase::setInitTalk() {}
bool StgBase::setTextSpeedChange() { return false; }
void StgBase::setTextSpeedChange(const std::string& /*speed*/) {}
Routine StgBase::scAutoFadeMoveTalk(Args /*endRow*/) { co_return; }
void StgBase::setSkipNum(const std::string& /*talk*/) {}
void StgBase::setBackLog(const std::string& /*text*/) {}
void StgBase::removeBackLogText() {}
Args StgBase::endRowOf(int /*talk*/, int /*line*/) const { return {}; }

}  // namespace stage
