#include "scenes/extras/Profile4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Profile4)
NC_REGISTER_COMPONENT(Profile4)

void Profile4::StartStg() {
    setProfileCsvData();
}

}  // namespace scenes
