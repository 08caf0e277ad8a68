#include "scenes/endings/ED8.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED8)
NC_REGISTER_COMPONENT(ED8)

void ED8::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
