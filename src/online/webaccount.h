#pragma once
// Requests to the online shop's web service.
#include <string>
#include <string_view>

// Sends the account (user name and password) to the web service configured in
// the settings, over https, and returns the text of its reply; the windows
// stay alive while it waits. An unreachable service, or one that gives no
// complete reply, gives an empty text.
std::string WebAccountRequest(std::string_view userName, std::string_view password);
