#pragma once
// The background side of web requests: one thread drives every transfer through libcurl's multi
// interface and collects the results for the game thread to take. Destroying the worker cancels
// whatever is still under way.

#include "engine/platform/web.h"

#include <chrono>
#include <condition_variable>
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
    // Blocks until every transfer submitted so far has finished (its result waits to be taken),
    // or until `deadline`. True when none is left under way.
    bool waitUntilFinished(std::chrono::steady_clock::time_point deadline);

private:
    void run();

    std::mutex mutex_;
    std::vector<WebTransfer> incoming_;
    std::vector<WebCompletion> finished_;
    size_t underWay_ = 0;  // submitted and not yet finished
    std::condition_variable allFinished_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::thread thread_;
};

}  // namespace engine
