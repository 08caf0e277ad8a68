#include "scenes/chapters/Stg3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg3)
NC_REGISTER_COMPONENT(Stg3)

void Stg3::StartStg() {
    setCsvData();
}

}  // namespace scenes
