// The main function of every test program. It runs the tests gtest was asked for and exits as
// gtest_main does (0 when every test passed, 1 otherwise), except that a run whose every test was
// skipped, and none failed, exits with 77: CTest counts that entry skipped (SKIP_RETURN_CODE),
// while an entry where one test failed fails whatever the others did.
//
// Every test program sees only the fonts the project installs (tests/testing/fonts.conf), and
// so do the programs it starts: a font that one machine has and another lacks must not decide
// where a text ends or a page breaks.
#include <gtest/gtest.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    setenv("FONTCONFIG_FILE", DARVELLO_TEST_FONTCONFIG, 1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (result == 0 && unit.test_to_run_count() > 0 &&
        unit.skipped_test_count() == unit.test_to_run_count())
        return 77;
    return result;
}
