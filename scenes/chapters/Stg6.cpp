#include "scenes/chapters/Stg6.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg6)
NC_REGISTER_COMPONENT(Stg6)

void Stg6::StartStg() {
    setCsvData();
}

}  // namespace scenes
