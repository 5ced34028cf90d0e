#pragma once
// A new folder under the temporary directory, named after the running test,
// the process and a counter and made with mkdtemp: test runs side by side
// (two checkouts, or a repeat) never share one. Removed with the object.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder() {
        static std::atomic<unsigned> counter{0};
        std::string pattern = (std::filesystem::temp_directory_path() /
                               ("koval-" + testName() + "-" + std::to_string(getpid()) + "-" +
                                std::to_string(counter++) + "-XXXXXX"))
                                  .string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    // Suite and test, with the '/' of parameterised names made safe.
    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "tests";
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }

    std::filesystem::path path_;
};
