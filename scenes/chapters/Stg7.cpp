#include "scenes/chapters/Stg7.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg7)
NC_REGISTER_COMPONENT(Stg7)

void Stg7::StartStg() {
    setCsvData();
}

}  // namespace scenes
