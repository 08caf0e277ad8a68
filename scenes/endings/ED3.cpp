#include "scenes/endings/ED3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED3)
NC_REGISTER_COMPONENT(ED3)

void ED3::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
