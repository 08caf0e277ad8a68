#include "scenes/endings/ED10.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED10)
NC_REGISTER_COMPONENT(ED10)

void ED10::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
