/*
 * Overrides four stage hooks so that each one appends its argument to a list of its own and does
 * not call the base. Order is kept within a list, but not between the lists.
 */
#pragma once

#include <string>
#include <vector>

#include "stage/StgBase.h"

namespace stage_tests {

// A stage that notes what its hooks were given.
class RecordingStage : public stage::StgBase {
    NC_COMPONENT(RecordingStage, stage::StgBase)
public:
    std::vector<engine::Args> charaTaps;
    std::vector<std::string> comments;
    std::vector<engine::Args> combines;
    std::vector<engine::Args> uses;

    void setCharaTap(const engine::Args& args) override { charaTaps.push_back(args); }
    void chkComment(const std::string& id) override { comments.push_back(id); }
    void setItemGousei(const engine::Args& args) override { combines.push_back(args); }
    void setItemAction(const engine::Args& args) override { uses.push_back(args); }
};

}  // namespace stage_tests
