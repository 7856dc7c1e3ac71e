/*
 * Claims a directory by creating it under a random, numbered name, and removes the tree without
 * throwing.
 */
#include "support/TempDir.h"

#include <atomic>
#include <random>
#include <string>

namespace fab::test {

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("fabrykant-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        // False means the name is already in use, so the loop draws another.
        if (std::filesystem::create_directory(p)) {
            path_ = p;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace fab::test
