#pragma once
// Every test of the shell programs runs with $HOME and $XDG_CONFIG_HOME in a
// temporary folder of its own, so that no test (the main frame's exit saves
// the settings, for one) ever writes into the settings or user folders of the
// person running the tests. Fixtures that need their own folders set them
// over this.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

namespace shelltest {

class IsolatedHome : public testing::Environment {
  public:
    void SetUp() override {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("darvello-home-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "home");
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

  private:
    std::filesystem::path root_;
};

}  // namespace shelltest
