// Rules about how the sources are cut: files small enough to read whole, the window a layout
// and its presenters, and the unit's programming mode held in one place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = VELMORA_SOURCE_DIR;

int linesOf(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    int count = 0;
    while (std::getline(in, line))
        ++count;
    return count;
}

template <typename Visit>
void eachSource(const Visit& visit)
{
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            visit(entry.path(), fs::relative(entry.path(), kSources).generic_string());
    }
}

TEST(StructureRules, NoSourceFileIsOver600Lines)
{
    std::string long_;
    eachSource([&](const fs::path& path, const std::string& name) {
        if (const int lines = linesOf(path); lines > 600)
            long_ += name + ": " + std::to_string(lines) + " lines\n";
    });
    EXPECT_EQ(long_, "");
}

TEST(StructureRules, TheMainWindowIsALayoutOfPresenters)
{
    EXPECT_LT(linesOf(kSources / "app/main_window.cpp"), 400);
}

// Whether the password was given for the unit held is the session's alone: a flag of it
// anywhere else outlives an unplug the session has seen. (The unit's own manual programming, a
// state its status reports carry, is another thing.)
TEST(StructureRules, ProgrammingModeIsHeldOnlyByTheSession)
{
    const std::regex flag(R"(\bbool\s+(in|is)?[pP]rogramming\w*\s*(=|;|\{))");
    std::string elsewhere;
    eachSource([&](const fs::path& path, const std::string& name) {
        if (name.rfind("session/", 0) == 0)
            return;
        std::ifstream in(path);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, flag))
                elsewhere += name + ":" + std::to_string(number) + ": " + line + "\n";
        }
    });
    EXPECT_EQ(elsewhere, "");
}

}  // namespace
