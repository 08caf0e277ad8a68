#include "scenes/extras/Profile3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Profile3)
NC_REGISTER_COMPONENT(Profile3)

void Profile3::StartStg() {
    setProfileCsvData();
}

}  // namespace scenes
