#include "scenes/chapters/Stg2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg2)
NC_REGISTER_COMPONENT(Stg2)

void Stg2::StartStg() {
    setCsvData();
}

}  // namespace scenes
