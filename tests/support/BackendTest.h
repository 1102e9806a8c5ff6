#pragma once

#include "support/GameTest.h"
#include "support/ServerTest.h"

namespace rz {

// A running engine with the settings store, at home on a real server.
class BackendTest : public GameTest, public TestServer {
protected:
    BackendTest();
    ~BackendTest() override;

    // Logs the game in, as the log-in window does, and returns the same login for TestServer's calls.
    TestPlayer LogIn(const std::string& name);
};

} // namespace rz
