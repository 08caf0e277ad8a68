#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::charaMethods() { return {}; }

void StgBase::setStandChara() {}
void StgBase::setStandChara(const std::string& /*id*/) {}
void StgBase::setCharaAllProcess(const std::string& /*id*/) {}
void StgBase::setStandCharaZoom() {}
void StgBase::setNameLabelandColor(const std::string& /*speaker*/) {}
void StgBase::setColor(const std::string& /*code*/) {}
void StgBase::resetChara(const std::string& /*id*/) {}
void StgBase::resetCharaIcon(const std::string& /*id*/) {}
void StgBase::setFullBody(const std::string& /*id*/) {}
void StgBase::setFullBodyicon(const std::string& /*id*/) {}
void StgBase::setBody(const std::string& /*id*/, const std::string& /*code*/) {}
void StgBase::setBodyicon(const std::string& /*id*/, const std::string& /*code*/) {}
void StgBase::setFace(const std::string& /*face*/, const std::string& /*id*/) {}
void StgBase::setFaceicon(const std::string& /*face*/, const std::string& /*id*/) {}
void StgBase::resetStandChara() {}
void StgBase::chkCharaTap(const std::string& /*id*/) {}
void StgBase::chkEndStandChara() {}
bool StgBase::chkTalkChara(const std::string& /*id*/) const { return false; }

}  // namespace stage
