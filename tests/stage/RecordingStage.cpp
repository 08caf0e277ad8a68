/*
 * Expands NC_METHODS for RecordingStage in a single source file.
 */
#include "tests/stage/RecordingStage.h"

namespace stage_tests {

NC_METHODS(RecordingStage)

}  // namespace stage_tests
