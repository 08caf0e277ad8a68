#include "scenes/endings/ED7.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED7)
NC_REGISTER_COMPONENT(ED7)

void ED7::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
