#include "scenes/extras/Gojitu.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

NC_METHODS(Gojitu)
NC_REGISTER_COMPONENT(Gojitu)

void Gojitu::StartStg() {
    setGojituCsvData();
}

}  // namespace scenes
