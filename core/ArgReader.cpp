/*
 * Sends an index past the end to one static empty string, which lets text() return a reference
 * that stays valid; integer() and real() read through it.
 */
#include "core/ArgReader.h"

#include "engine/platform/NumberText.h"

const std::string& ArgReader::text(std::size_t index) const {
    static const std::string missing;
    return index < args_.size() ? args_[index] : missing;
}

std::optional<int> ArgReader::integer(std::size_t index) const { return engine::parseInt(text(index)); }

std::optional<float> ArgReader::real(std::size_t index) const { return engine::parseFloat(text(index)); }
