#include "scenes/extras/Profile1.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Profile1)
NC_REGISTER_COMPONENT(Profile1)

void Profile1::StartStg() {
    setProfileCsvData();
}

}  // namespace scenes
