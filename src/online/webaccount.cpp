#include "online/webaccount.h"

#include "online/webservice.h"
#include "platform/web/web.h"

std::string WebAccountRequest(std::string_view userName, std::string_view password) {
    WebRequest request;
    request.url = WebServiceAddress("/account");
    request.method = "POST";
    // Form data in the body rather than the address, so the account never
    // shows up in a server's address log.
    request.body = "username=" + UrlEncode(userName) + "&password=" + UrlEncode(password);
    const WebReply reply = SendWebRequestWhileProcessingEvents(request);
    return reply.answered ? reply.body : std::string();
}
