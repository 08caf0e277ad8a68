#include "scenes/extras/Profile2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Profile2)
NC_REGISTER_COMPONENT(Profile2)

void Profile2::StartStg() {
    setProfileCsvData();
}

}  // namespace scenes
