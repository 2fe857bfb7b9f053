// Every unit test runs against the headless backend with a fresh screen.
#include <gtest/gtest.h>

#include "support/fixture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
