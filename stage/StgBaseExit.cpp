#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::exitMethods() { return {}; }

std::string StgBase::setStatusChage(const std::string& /*flags*/, int /*n*/) { return {}; }
Routine StgBase::showLogoTitle() { co_return; }
Routine StgBase::scGoToResult() { co_return; }
Routine StgBase::scGoToGameOver() { co_return; }
Routine StgBase::scGoToEnding(int /*n*/) { co_return; }
Routine StgBase::scGoToTitle() { co_return; }
Routine StgBase::scFadeIn(std::string /*scene*/) { co_return; }
Routine StgBase::showLogoTitleWhite(std::string /*picture*/) { co_return; }
void StgBase::nextScene(const Args& /*args*/) {}
void StgBase::nextSceneNoSound(const Args& /*args*/) {}
void StgBase::setGoTitle() {}
std::string StgBase::setEndingLogoName() const { return {}; }
bool StgBase::chkFirstKaihou() const { return false; }
bool StgBase::chkSecondKaihou() const { return false; }
bool StgBase::chkTrueEnd() const { return false; }
bool StgBase::chkCharaED(const std::string& /*piece*/) const { return false; }
void StgBase::upDateStringPrefs(const std::string& /*key*/, int /*index*/, int /*length*/) {}

}  // namespace stage
