/*
 * Runs the Python configuration server as a child process and talks to it over two pipes and HTTP.
 * The constructor spawns it and blocks until it prints its port; that port then goes into the
 * address of each request. Routes and counters live in the server process, so route(), clear() and
 * the hit counts are blocking requests to its /_control/ paths. stop() closes the child's input,
 * waits for it and kills it if need be, and the destructor goes through stop() too.
 */
#include "ConfigServer.h"

#include <curl/curl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

extern char** environ;

namespace ads_test {

namespace {

const std::string script = std::string(NIGHTCELL_FIXTURES) + "/../ads/config_server.py";

// libcurl takes a return value other than the bytes handed over as an error and ends the transfer,
// so the full size is reported.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Reads the "PORT n" line the server prints once it listens.
int readPort(int fd) {
    // A pipe may deliver the line in pieces, so they are gathered until the newline or the
    // ten-second deadline.
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd ready{fd, POLLIN, 0};
        // Waiting in slices of 100 ms lets the loop look at its deadline; an interrupted poll is
        // simply tried again.
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[64];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // End of file means the server closed its output before finishing the line; 0 stands for
        // "no port".
        if (got <= 0) return 0;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    if (line.rfind("PORT ", 0) != 0) return 0;
    // Skips the five characters of "PORT ": "PORT 8123\n" gives 8123, as atoi stops at the
    // newline.
    return std::atoi(line.c_str() + 5);
}

// Polls because waitpid has no time limit of its own. True means the child has been reaped, after
// which its pid must not be used again.
bool waitForExit(pid_t pid, std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

ConfigServer::ConfigServer() {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        startError_ = "no pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Were the child to keep a copy of in[1], its own input would never reach end of file and
    // closing toServer_ would not end it.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // argv needs writable characters, hence these local copies.
    std::string program = "python3";
    std::string path = script;
    char* argv[] = {program.data(), path.data(), nullptr};
    const int spawned = ::posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ);
    // The child holds its own ends by now. The parent gives up its copies so that readPort sees
    // end of file if the child dies early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toServer_ = in[1];
    fromServer_ = out[0];
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified; -1 keeps stop() from waiting for or killing
        // some other process.
        pid_ = -1;
        startError_ = "cannot start python3";
        return;
    }
    port_ = readPort(fromServer_);
    if (port_ == 0) startError_ = "the configuration server did not report its port";
}

ConfigServer::~ConfigServer() {
    stop();
    // Closed only after the process has ended, so its last output never meets a broken pipe.
    if (fromServer_ >= 0) ::close(fromServer_);
}

// Can be called repeatedly: both handles are set to -1 once dealt with, so the destructor finds
// nothing left after an explicit stop().
void ConfigServer::stop() {
    if (toServer_ >= 0) {
        ::close(toServer_);  // the server ends when its input closes
        toServer_ = -1;
    }
    if (pid_ > 0) {
        if (!waitForExit(pid_, std::chrono::seconds(3))) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
}

std::string ConfigServer::base() const {
    return url(folder);
}

std::string ConfigServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// A null postBody makes a GET, and any other, even an empty one, a POST. Transfer errors are not
// reported; with no reply the answer is empty.
std::string ConfigServer::control(const std::string& path, const std::string* postBody) const {
    std::string answer;
    CURL* easy = curl_easy_init();
    const std::string address = url(path);
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    if (postBody != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody->c_str());
        // The explicit size sends bodies with zero bytes whole. libcurl does not copy the body, so
        // it must live until the transfer is over.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
    }
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return answer;
}

void ConfigServer::route(const Route& route) {
    const nlohmann::json body = {{"path", route.path}, {"status", route.status},
                                 {"body", route.body}, {"delay", route.delaySeconds},
                                 {"mode", route.mode}, {"location", route.location},
                                 {"size", route.size}};
    // dump() throws on strings that are not valid UTF-8, so a route's body has to be text.
    const std::string text = body.dump();
    control("/_control/route", &text);
}

void ConfigServer::serve(const std::string& path, const std::string& body, int status) {
    Route r;
    r.path = path;
    r.body = body;
    r.status = status;
    route(r);
}

int ConfigServer::countOf(const char* table, const std::string& path) const {
    // Parsing without exceptions turns an empty or broken answer into a discarded value, which is
    // no object and so counts as 0.
    const nlohmann::json counts =
        nlohmann::json::parse(control("/_control/hits", nullptr), nullptr, false);
    // The contains() checks must come first, since operator[] on a const object requires the key
    // to exist.
    if (!counts.is_object() || !counts.contains(table) || !counts[table].contains(path)) return 0;
    return counts[table][path].get<int>();
}

int ConfigServer::hits(const std::string& path) const {
    return countOf("hits", path);
}

int ConfigServer::aborted(const std::string& path) const {
    return countOf("aborted", path);
}

void ConfigServer::clear() {
    // An empty string rather than null, so that the request is a POST.
    const std::string nothing;
    control("/_control/clear", &nothing);
}

}  // namespace ads_test
