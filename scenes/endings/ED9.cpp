#include "scenes/endings/ED9.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED9)
NC_REGISTER_COMPONENT(ED9)

void ED9::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
