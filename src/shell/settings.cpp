#include "shell/settings.h"

namespace {
constexpr const char* kProductUrl = "www.darvello.example";
constexpr const char* kSupportUrl = "www.darvello.example/support";
constexpr const char* kUserForumUrl = "www.darvello.example/forum";
}  // namespace

std::string ProductURL = kProductUrl;
std::string SupportURL = kSupportUrl;
std::string UserForumURL = kUserForumUrl;

int16_t SaveSettings() {
    // The settings file itself is written by the settings module once it is
    // in place; until then there is nothing stored to write.
    return 0;
}

void ResetSettings() {
    ProductURL = kProductUrl;
    SupportURL = kSupportUrl;
    UserForumURL = kUserForumUrl;
}
