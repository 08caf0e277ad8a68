/*
 * Runs HTTP GET requests through libcurl's multi interface without blocking the caller. get()
 * starts a transfer and returns its request object, and poll() has to be called repeatedly to move
 * data, collect finished transfers and time out late ones. Each transfer in flight has a Running
 * entry in running_, which curl's handle points back to. Finished, late and cancelled transfers
 * end in finish(), which records the outcome and releases the entry, so a reference to it must not
 * be used afterwards.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {

// State of one transfer in flight. It is allocated on its own because curl holds raw pointers to
// it and to errorText, so its address must not change when running_ grows or shrinks.
struct HttpClient::Running {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    Micros deadline = 0;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    // libcurl's global setup is needed once per process, however many clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::size_t HttpClient::appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& running = *static_cast<Running*>(user);
    const std::size_t bytes = size * count;
    std::string& body = running.request->body_;
    // A piece is taken whole or not at all: with a limit of 10 and 8 bytes held, 2 more fit but 3
    // end the transfer.
    if (body.size() + bytes > running.maxBodyBytes) {
        // Lets collectFinished() tell this case from other write errors.
        running.bodyTooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

bool HttpClient::isAllowedAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

HttpClient::HttpClient(const Clock& clock) : clock_(clock) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

// Entries go before the multi handle they are attached to. This does not pass through finish(), so
// the state of an unfinished request is left as it was.
HttpClient::~HttpClient() {
    while (!running_.empty()) release(running_.size() - 1);
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const HttpRequest> HttpClient::get(std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    request->url_ = std::move(url);
    if (!isAllowedAddress(request->url_)) {
        // A refusal comes back as a request that has already failed, not as null, so callers have
        // one place to look for errors.
        request->state_ = HttpRequest::State::Failed;
        request->error_ = "only http and https addresses are fetched";
        return request;
    }
    CURL* easy = multi_ != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        request->state_ = HttpRequest::State::Failed;
        request->error_ = "the HTTP client could not start";
        return request;
    }
    auto running = std::make_unique<Running>();
    running->request = request;
    running->easy = easy;
    // Measured on the game clock: at 1,000,000 a timeout of 2.5 seconds gives 3,500,000. Negative
    // timeouts count as zero.
    running->deadline = clock_.now() + secondsToMicros(std::max(0.0, options.timeoutSeconds));
    running->maxBodyBytes = options.maxBodyBytes;

    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; it ends as a failure such as "HTTP status 301".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals, which affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Ends a transfer early when the server announces too large a size; appendBody() covers bodies
    // whose size is not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, running.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "nightcell");

    // Not yet in running_ at this point, so the handle is freed here and the unique_ptr frees the
    // entry.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->state_ = HttpRequest::State::Failed;
        request->error_ = "the HTTP client could not start the request";
        return request;
    }
    running_.push_back(std::move(running));
    return request;
}

void HttpClient::poll() {
    if (running_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &stillRunning);
    // Comes before the deadline check, so a transfer that completes in the same poll as its
    // deadline counts as finished, not timed out.
    collectFinished();
    cancelOverdue();
}

void HttpClient::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Running* running = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
        if (running == nullptr) continue;
        // The result and status are read before finish(), which frees the handle the message
        // belongs to.
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        running->request->status_ = status;
        // Tested before the general error case, since an oversized body also ends with a curl
        // error and would otherwise get curl's wording instead of the limit.
        if (running->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            finish(*running, HttpRequest::State::Failed,
                   concat("the body is larger than ", running->maxBodyBytes, " bytes"));
        } else if (result != CURLE_OK) {
            // curl may leave the buffer empty; its general text for the code is used then.
            const std::string detail =
                running->errorText[0] != '\0' ? running->errorText : curl_easy_strerror(result);
            finish(*running, HttpRequest::State::Failed, detail);
        } else if (status < 200 || status > 299) {
            finish(*running, HttpRequest::State::Failed, concat("HTTP status ", status));
        } else {
            finish(*running, HttpRequest::State::Succeeded, {});
        }
    }
}

void HttpClient::cancelOverdue() {
    // Runs backwards because finish() erases entry i: only entries already visited move down.
    for (std::size_t i = running_.size(); i-- > 0;) {
        if (clock_.now() >= running_[i]->deadline)
            finish(*running_[i], HttpRequest::State::TimedOut, "timed out");
    }
}

// Does nothing for a request that is finished or not in running_.
void HttpClient::cancel(const std::shared_ptr<const HttpRequest>& request) {
    for (const auto& running : running_) {
        if (running->request == request && !request->done()) {
            finish(*running, HttpRequest::State::Cancelled, "cancelled");
            // finish() has changed running_, so the loop must not go on.
            return;
        }
    }
}

void HttpClient::finish(Running& running, HttpRequest::State state, std::string error) {
    HttpRequest& request = *running.request;
    request.state_ = state;
    request.error_ = std::move(error);
    // Drops a partial body, so text is left only after a success.
    if (state != HttpRequest::State::Succeeded) request.body_.clear();
    // Callers hold a reference, not an index, so the entry is found by its address.
    const auto at = std::find_if(running_.begin(), running_.end(),
                                 [&](const auto& r) { return r.get() == &running; });
    if (at != running_.end()) release(static_cast<std::size_t>(at - running_.begin()));
}

// The order matters: the handle leaves the multi handle before it is cleaned up, and the entry
// goes last because the handle points into it. Later entries then move down by one.
void HttpClient::release(std::size_t index) {
    Running& running = *running_[index];
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), running.easy);
    curl_easy_cleanup(running.easy);
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
