#include "online/webservice.h"

namespace area_state {
WebServiceState webService;
}

bool IsPlainWebHost(std::string_view host) {
    const size_t colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }
    if (name.empty() || name.size() > 253) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t dot = name.find('.', start);
        if (dot == std::string_view::npos) dot = name.size();
        const std::string_view label = name.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-';
            if (!ok) return false;
        }
        start = dot + 1;
    }
    return true;
}

std::string SecureWebAddress(std::string_view hostAndPath) {
    return "https://" + std::string(hostAndPath);
}

std::string WebServiceAddress(std::string_view path) {
    const std::string& server = WebService().GVWSserver;
    const std::string host = IsPlainWebHost(server) ? server : kDefaultWebServiceHost;
    std::string address = SecureWebAddress(host);
    if (!path.empty() && path.front() != '/') address += '/';
    return address + std::string(path);
}

void ResetWebService() {
    area_state::webService = WebServiceState{};
}
