// The main function of every test program. It runs the tests gtest was asked for and exits as
// gtest_main does (0 when every test passed, 1 otherwise), except that a run whose every test was
// skipped, and none failed, exits with 77: CTest counts that entry skipped (SKIP_RETURN_CODE),
// while an entry where one test failed fails whatever the others did.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (result == 0 && unit.test_to_run_count() > 0 &&
        unit.skipped_test_count() == unit.test_to_run_count())
        return 77;
    return result;
}
