#pragma once

namespace engine {

enum class NetworkMode { Auto = 0, Online = 1, Offline = 2 };

// Whether the network can be reached. Auto asks the system whether an
// interface other than loopback has a default route (no traffic is sent);
// Online and Offline fix the answer, for tests and for playing offline.
class Reachability {
public:
    static void setMode(NetworkMode mode);
    static NetworkMode mode();
    static bool isReachable();
    static bool systemHasRoute();
};

}  // namespace engine
