#include <gtest/gtest.h>

#include "tests/scenes/TalkTableCheck.h"

namespace {

// Chapter 4's talks are numbered by their place, so none may be missing; the
// script starts every follow-up itself, so a fade in the table would start the
// next talk a second time.
TEST(Chapter4Table, HoldsTalksOneToFortyThreeWithNoFade) {
    MyLib::MyCSV::TalkBlocks blocks;
    ASSERT_NO_FATAL_FAILURE(TalkTableCheck::read(4, blocks));
    ASSERT_NO_FATAL_FAILURE(TalkTableCheck::expectNumberedOneTo(blocks, 43));
    TalkTableCheck::expectNoFadeOnAnyLine(blocks);
}

}  // namespace
