#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"

namespace testing_support {

// A fresh engine over the given assets folder, prefs in memory, driven headless.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(std::string assets = NIGHTCELL_FIXTURES, std::string prefsFile = {})
        : engine_(std::make_unique<engine::Engine>(engine::EngineOptions{std::move(assets), std::move(prefsFile), 7})),
          driver_(*engine_) {}

    engine::Engine& engine() { return *engine_; }
    engine::Driver& driver() { return driver_; }

    engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine_->createObject(name, parent);
    }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::Driver driver_;
};

}  // namespace testing_support
