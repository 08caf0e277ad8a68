#include "scenes/chapters/Stg4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Stg4)
NC_REGISTER_COMPONENT(Stg4)

void Stg4::StartStg() {
    setCsvData();
}

}  // namespace scenes
