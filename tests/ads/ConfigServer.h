#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <string>

namespace ads_test {

// What one path of the loopback configuration server answers.
struct Route {
    std::string path;
    int status = 200;
    std::string body;
    double delaySeconds = 0;
    // "normal", "truncate" (promises more than it sends), "hang" (never
    // answers) or "redirect" (302 to location).
    std::string mode = "normal";
    std::string location;
    long size = 0;  // above 0: a body of that many bytes
};

// The loopback configuration server of the ad tests, a Python process on a
// free port of 127.0.0.1 that ends with this object.
class ConfigServer {
public:
    ConfigServer();
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    bool running() const { return port_ != 0; }
    const std::string& startError() const { return startError_; }
    // The configuration folder the game is pointed at; it appends "Pub/" or "Dev/".
    std::string base() const;
    std::string url(const std::string& path) const;

    void route(const Route& route);
    void serve(const std::string& path, const std::string& body, int status = 200);
    int hits(const std::string& path) const;
    int aborted(const std::string& path) const;
    void clear();
    // Afterwards connections to the port are refused.
    void stop();

    static constexpr const char* folder = "/cfg/";

private:
    std::string control(const std::string& path, const std::string* postBody) const;
    int countOf(const char* table, const std::string& path) const;

    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    int port_ = 0;
    std::string startError_;
};

// A test suite sharing one loopback server, started once and emptied before each test.
class WithConfigServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new ConfigServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(server().running()) << server().startError();
        server().clear();
    }

    static ConfigServer& server() { return *server_; }

private:
    static inline ConfigServer* server_ = nullptr;
};

}  // namespace ads_test
