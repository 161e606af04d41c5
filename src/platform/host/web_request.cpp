/*
 * Asks a server for its headers through curl's multi interface. Poll moves the transfer on without
 * blocking and keeps the outcome once there is one.
 */
#include "platform/host/web_request.h"

#include <curl/curl.h>

namespace {

constexpr long kTimeoutSeconds = 10;

}  // namespace

WebRequest::WebRequest(const std::string& address) : _transfer(curl_easy_init()), _driver(curl_multi_init()) {
    curl_easy_setopt(_transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_transfer, CURLOPT_NOBODY, 1L);
    // Without this, a reply such as 404 would still end in CURLE_OK.
    curl_easy_setopt(_transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(_transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out, or dropping the request, would wait for a name look-up that is still running.
    curl_easy_setopt(_transfer, CURLOPT_QUICK_EXIT, 1L);
    if (curl_multi_add_handle(_driver, _transfer) != CURLM_OK) _succeeded = false;
}

WebRequest::~WebRequest() {
    // The transfer has to leave the driver before either handle is freed.
    curl_multi_remove_handle(_driver, _transfer);
    curl_easy_cleanup(_transfer);
    curl_multi_cleanup(_driver);
}

std::optional<bool> WebRequest::Poll() {
    // Tests whether an outcome is stored, not whether it is true, so a failure is also returned
    // without driving the transfer again.
    if (_succeeded) return _succeeded;
    int count = 0;
    if (curl_multi_perform(_driver, &count) != CURLM_OK) {
        _succeeded = false;
    } else if (const CURLMsg* done = curl_multi_info_read(_driver, &count)) {
        _succeeded = done->data.result == CURLE_OK;
    }
    return _succeeded;
}
