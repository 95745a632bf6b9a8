/*
 * Connects libFuzzer to the fuzz targets. One target is picked by name at the start and serves the
 * whole run; each input is then passed to it as text, and a failed expectation ends the process.
 * New inputs come from a mutator that knows JSON, with libFuzzer's own as the fallback.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/JsonMutator.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <span>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Bramblewick::Fuzz;
using Target = void (*)(std::string_view input);

/// libFuzzer leaves options with two dashes alone.
constexpr std::string_view TargetOption = "--target=";

Target chosenTarget = nullptr;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::map<std::string_view, Target> targets{{"save-text", SaveText},       {"wire", Wire},
                                                     {"record-files", RecordFiles}, {"rich-text", RichText},
                                                     {"article-html", ArticleHtml}, {"deep-links", DeepLinks}};
    // An unknown name is passed over like an unrelated argument, so it ends in the same message
    // and exit as a missing one.
    for (const std::string_view argument : std::span(*argv, *argc)) {
        if (argument.starts_with(TargetOption) && targets.contains(argument.substr(TargetOption.size()))) {
            chosenTarget = targets.at(argument.substr(TargetOption.size()));
            return 0;
        }
    }
    fmt::print(stderr, "Give {0} the name of a folder in tests/fuzz/seeds\n", TargetOption);
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget(AsText(data, size));
    // GoogleTest only records a failed expectation and goes on. The abort turns it into a crash,
    // for which libFuzzer keeps the input.
    if (testing::Test::HasFailure()) {
        std::abort();
    }
    return 0;
}

/// Changed bytes seldom get past a JSON parser, so most changes to a JSON input are made to its values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // One seed in four goes straight to the byte mutator, so JSON inputs also get broken syntax.
    // The result is a separate string, so data is still unchanged if it proves too long for the
    // buffer.
    const auto mutated = seed % 4 == 0 ? std::nullopt : MutateJson(AsText(data, size), seed);
    if (!mutated || mutated->size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(*mutated, data);
    return mutated->size();
}
