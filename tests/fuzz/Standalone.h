#pragma once

#include "support/engine/EngineTest.h"

namespace Bramblewick::Fuzz {

/// A test fixture that serves one input, outside any test. Errors in the log are how bad input is reported, so they
/// pass.
template <std::derived_from<EngineTest> Fixture>
class Standalone : public Fixture {
public:
    ~Standalone() override {
        this->Quit();
        Forgive(LogLevel::Error);
    }

protected:
    /// Lets pass what has been logged at that level so far.
    void Forgive(LogLevel level) {
        for (const std::string& text : this->Logged(level)) {
            this->ExpectError(text);
        }
    }

private:
    void TestBody() override {}
};

} // namespace Bramblewick::Fuzz
