#pragma once

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// The prologue: the walk home, the abduction and the arrival at the mansion,
// told by its talk table alone; the end of talk 4 clears it.
class Stg0 : public ChapterBase {
    NC_COMPONENT(Stg0, ChapterBase)
public:
    Stg0();

protected:
    void prepareStart() override;
    bool runEndCase(const std::string& talk) override;

private:
    void endPrologue();
};

}  // namespace scenes
