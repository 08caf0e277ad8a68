#include "scenes/endings/ED2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED2)
NC_REGISTER_COMPONENT(ED2)

void ED2::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
