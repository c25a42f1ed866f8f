#pragma once
// The connection test of the online windows.
#include <cstdint>
#include <string_view>

// -1 when the machine is connected to the internet, else 0. The machine
// counts as connected when it has a network connection, or, failing that,
// when the online shop's web service answers a request with the stored
// account with a text that is not empty (the request gives up after a few
// seconds; the windows stay alive meanwhile). caller names the calling
// window and event ("frmCloudServices-Form-Load") and is not used otherwise.
// Shows no message.
int16_t IsInternetAvailable(std::string_view caller);
