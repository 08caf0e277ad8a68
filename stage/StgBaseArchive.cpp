#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::archiveMethods() { return {}; }

void StgBase::ctrlGetArchive(const Args& /*args*/) {}
void StgBase::setCloseArchive(const Args& /*args*/) {}
void StgBase::setArchiveItem(const std::string& /*piece*/) {}
void StgBase::setArchiveItemSecond(const std::string& /*piece*/) {}
Routine StgBase::scCloseArchive(std::string /*piece*/) { co_return; }

}  // namespace stage
