/*
 * Answers -1 for connected and 0 otherwise; the web account is asked only when the machine test
 * fails.
 */
#include "shell/internetavailable.h"

#include "online/webaccount.h"
#include "platform/web/web.h"
#include "shell/settings.h"

int16_t IsInternetAvailable(std::string_view /*caller*/) {
    if (CurrentWebClient().IsMachineConnected()) return -1;
    return WebAccountRequest(WebService().WebUserName, WebService().WebPassword).empty() ? 0 : -1;
}
