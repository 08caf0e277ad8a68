#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Clock.h"

namespace engine {

struct HttpOptions {
    // Game time; a request still running then is cancelled.
    double timeoutSeconds = 30;
    // A longer body fails the request rather than filling memory.
    std::size_t maxBodyBytes = 1 << 20;
};

// One GET. Read it after its client's poll has finished it.
class HttpRequest {
public:
    enum class State { Running, Succeeded, Failed, TimedOut, Cancelled };

    const std::string& url() const { return url_; }
    State state() const { return state_; }
    bool done() const { return state_ != State::Running; }
    // A 2xx answer that arrived whole.
    bool succeeded() const { return state_ == State::Succeeded; }
    // The HTTP status, 0 when no answer came.
    long status() const { return status_; }
    const std::string& body() const { return body_; }
    // Why it did not succeed; empty on success.
    const std::string& error() const { return error_; }

private:
    friend class HttpClient;

    std::string url_;
    State state_ = State::Running;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

// GET requests over libcurl's multi interface, on the calling thread: poll it
// once a frame and it moves every running request on without blocking. Only
// http and https are spoken and redirects are not followed, so an address from
// downloaded data cannot reach a local file or another scheme.
class HttpClient {
public:
    explicit HttpClient(const Clock& clock);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; an address that is not http or https fails at once.
    std::shared_ptr<const HttpRequest> get(std::string url, HttpOptions options = {});
    // Moves transfers on, finishes those that ended and cancels those past their time.
    void poll();
    void cancel(const std::shared_ptr<const HttpRequest>& request);
    std::size_t runningCount() const { return running_.size(); }

    static bool isAllowedAddress(std::string_view url);

private:
    struct Running;

    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* running);
    void finish(Running& running, HttpRequest::State state, std::string error);
    void collectFinished();
    void cancelOverdue();
    void release(std::size_t index);

    const Clock& clock_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace engine
