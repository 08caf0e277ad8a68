#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::popUpMethods() { return {}; }

Routine StgBase::scCloseHelpPopUp(float /*seconds*/) { co_return; }
Routine StgBase::setPopUp(std::string /*kind*/) { co_return; }
void StgBase::closeGameOverPop() {}
void StgBase::resetPopUp() {}
void StgBase::closePopUp(const Args& /*args*/) {}
void StgBase::setPopUpBtnAddFunc(const std::string& /*kind*/) {}
void StgBase::showHelpPopUp() {}
void StgBase::showHelp() {}
void StgBase::setNextHelp() {}
void StgBase::closeHelp() {}
void StgBase::closeHelpPopUp() {}
void StgBase::closeHelpPopUpSetting() {}
void StgBase::setMenuOpen() {}
void StgBase::closeMenuPopUp() {}
void StgBase::chkVibe() {}
void StgBase::setVibeOn() {}
void StgBase::startVibe() {}
void StgBase::openKojinDouiPopUp() {}
void StgBase::resetKojinDouiPopUp() {}
void StgBase::openPrivacy() {}
void StgBase::closePrivacy() {}
void StgBase::setQuiestion(const std::string& /*name*/) {}

}  // namespace stage
