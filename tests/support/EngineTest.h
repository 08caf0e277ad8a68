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
        : engine_(std::make_unique<engine::Engine>(optionsFor(std::move(assets), std::move(prefsFile)))),
          driver_(*engine_) {}

    // The game's own assets come with what the build drew for them; fixtures stand alone.
    static engine::EngineOptions optionsFor(std::string assets, std::string prefsFile) {
        std::string drawn = assets == NIGHTCELL_SOURCE_ASSETS ? NIGHTCELL_DRAWN_ASSETS : "";
        return engine::EngineOptions{std::move(assets), std::move(prefsFile), 7, std::move(drawn)};
    }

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
