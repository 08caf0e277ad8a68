#include "scenes/endings/ED6.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED6)
NC_REGISTER_COMPONENT(ED6)

void ED6::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
