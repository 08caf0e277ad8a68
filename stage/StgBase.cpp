#include "stage/StgBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace stage {

const engine::MethodTable& StgBase::staticMethods() {
    static const engine::MethodTable table(&Base::staticMethods(),
                                           {lifeMethods(), talkMethods(), charaMethods(), exitMethods(),
                                            popUpMethods(), viewMethods(), layerMethods(), itemMethods(),
                                            archiveMethods(), gaugeMethods()});
    return table;
}

StgBase::StgBase() = default;
StgBase::~StgBase() = default;

std::vector<engine::MethodDef> StgBase::lifeMethods() { return {}; }

Routine StgBase::scShowTitle(float /*seconds*/, std::string /*chapter*/) { co_return; }
void StgBase::onCreate() {}
void StgBase::onStart() {}
void StgBase::onQuit() {}
void StgBase::setCsvData() {}
void StgBase::setEDCsvData() {}
void StgBase::setProfileCsvData() {}
void StgBase::setGojituCsvData() {}

}  // namespace stage
