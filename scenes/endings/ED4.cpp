#include "scenes/endings/ED4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED4)
NC_REGISTER_COMPONENT(ED4)

void ED4::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
