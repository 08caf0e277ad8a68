#include "scenes/endings/ED1.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(ED1)
NC_REGISTER_COMPONENT(ED1)

void ED1::StartStg() {
    setEDCsvData();
}

}  // namespace scenes
