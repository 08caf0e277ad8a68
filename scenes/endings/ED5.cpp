#include "scenes/endings/ED5.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED5)
NC_REGISTER_COMPONENT(ED5)

void ED5::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
