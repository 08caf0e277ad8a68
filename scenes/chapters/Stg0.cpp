#include "scenes/chapters/Stg0.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg0)
NC_REGISTER_COMPONENT(Stg0)

void Stg0::StartStg() {
    setCsvData();
}

}  // namespace scenes
