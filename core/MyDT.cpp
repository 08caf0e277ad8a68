#include "core/MyDT.h"

namespace MyLib {

NC_METHODS(MyDT)

}  // namespace MyLib
