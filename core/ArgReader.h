#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/script/Routine.h"

// Reads the string array a button or a talk row hands to a handler. Scene data
// decides how many elements there are, so a missing one reads as "" and
// numbers parse strictly (whole text, '.' as the decimal point, any locale).
class ArgReader {
public:
    explicit ArgReader(const engine::Args& args) : args_(args) {}
    explicit ArgReader(engine::Args&&) = delete;  // it keeps a reference

    std::size_t size() const { return args_.size(); }
    const std::string& text(std::size_t index) const;
    std::optional<int> integer(std::size_t index) const;
    std::optional<float> real(std::size_t index) const;

private:
    const engine::Args& args_;
};
