#include "scenes/chapters/Stg1.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg1)
NC_REGISTER_COMPONENT(Stg1)

void Stg1::StartStg() {
    setCsvData();
}

}  // namespace scenes
