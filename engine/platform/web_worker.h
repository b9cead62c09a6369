#pragma once
// The background side of web requests: one thread drives every transfer through libcurl's multi
// interface and collects the results for the game thread to take. Destroying the worker cancels
// whatever is still under way.

#include "engine/platform/web.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct WebTransfer {
    uint64_t id = 0;
    bool post = true;
    std::string url;   // with the query already added for GET
    std::string body;  // the encoded form for POST
    long connectTimeoutMs = 20000;
    long totalTimeoutMs = 20000;
    bool loopback = false;  // never through a proxy
};

struct WebCompletion {
    uint64_t id = 0;
    WebResult result;
};

class WebWorker {
public:
    WebWorker();
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void submit(WebTransfer transfer);
    std::vector<WebCompletion> takeFinished();

private:
    void run();

    std::mutex mutex_;
    std::vector<WebTransfer> incoming_;
    std::vector<WebCompletion> finished_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::thread thread_;
};

}  // namespace engine
