#include "scenes/chapters/Stg5.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg5)
NC_REGISTER_COMPONENT(Stg5)

void Stg5::StartStg() {
    setCsvData();
}

}  // namespace scenes
