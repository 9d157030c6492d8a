/*
 * Runs the tests, and makes each unexpected error that `Rig` reports a failure.
 */
#include <gtest/gtest.h>

#include "player/Rig.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tansyfold::Rig::onUnexpectedError = [](const std::string& error) { ADD_FAILURE() << error; };
    return RUN_ALL_TESTS();
}
