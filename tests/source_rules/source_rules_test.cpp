// Rules that keep knowledge in one place, checked on the sources: each test lists every line
// that breaks its rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = VELMORA_SOURCE_DIR;

struct Hit {
    std::string file;
    int line;
    std::string text;
};

std::string nameInSources(const fs::path& p)
{
    return fs::relative(p, kSources).generic_string();
}

bool isSource(const fs::path& p)
{
    const std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".h";
}

// A line without its // comment (a // inside a string literal is kept: such a line is rare,
// and cutting it short only hides a hit after it).
std::string code(const std::string& line)
{
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\'))
            inString = !inString;
        else if (!inString && line.compare(i, 2, "//") == 0)
            return line.substr(0, i);
    }
    return line;
}

// The contents of the string literals in a line of code, escapes left as written.
std::vector<std::string> literals(const std::string& code)
{
    std::vector<std::string> found;
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (open != std::string::npos && code[i] == '\\') {
            ++i;
        } else if (code[i] == '\'' && open == std::string::npos) {
            // A character literal, '"' among them, is no string.
            const std::size_t close = code.find('\'', i + (i + 1 < code.size() && code[i + 1] == '\\' ? 3 : 2));
            i = close == std::string::npos ? code.size() : close;
        } else if (code[i] == '"') {
            if (open == std::string::npos) {
                open = i + 1;
            } else {
                found.push_back(code.substr(open, i - open));
                open = std::string::npos;
            }
        }
    }
    return found;
}

// A firmware version text anywhere in a literal: alone, or inside a longer text.
bool holdsVersionText(const std::string& code)
{
    static const std::regex version(R"((^|[^A-Za-z0-9_])V[0-9]+\.[0-9]+)");
    const std::vector<std::string> texts = literals(code);
    return std::any_of(texts.begin(), texts.end(),
                       [](const std::string& text) { return std::regex_search(text, version); });
}

// Every line of the files under the given folders of src/ (all of src/ when none is given)
// whose code matches the pattern, leaving out the files and folders named in `except`.
template <typename Matches>
std::vector<Hit> find(const Matches& matches, const std::vector<std::string>& folders,
                      const std::vector<std::string>& except)
{
    std::vector<Hit> hits;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        const std::string name = nameInSources(entry.path());
        auto under = [&name](const std::string& prefix) { return name.rfind(prefix, 0) == 0; };
        if (!folders.empty() && std::none_of(folders.begin(), folders.end(), under))
            continue;
        if (std::any_of(except.begin(), except.end(), under))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (matches(code(line)))
                hits.push_back({name, number, line});
        }
    }
    return hits;
}

std::vector<Hit> find(const std::regex& pattern, const std::vector<std::string>& folders,
                      const std::vector<std::string>& except)
{
    return find([&pattern](const std::string& line) { return std::regex_search(line, pattern); }, folders, except);
}

std::string describe(const std::vector<Hit>& hits)
{
    std::string text;
    for (const Hit& h : hits)
        text += h.file + ":" + std::to_string(h.line) + ": " + h.text + "\n";
    return text;
}

TEST(SourceRules, TheSourcesAreThere)
{
    ASSERT_TRUE(fs::exists(kSources / "settings" / "firmware_profile.cpp")) << kSources;
}

// What a firmware version changes is read from its profile: a version text anywhere else is a
// comparison waiting to be written twice, or a list that goes stale when a firmware comes. The
// emulated unit keeps versions of its own, since it must be able to disagree with the
// application, but in its one table too.
TEST(SourceRules, NoFirmwareVersionTextOutsideTheProfiles)
{
    const auto hits = find(holdsVersionText, {}, {"settings/firmware_profile.cpp", "emulator/firmware_models.cpp"});
    EXPECT_TRUE(hits.empty()) << describe(hits);
}

TEST(SourceRules, TheFirmwareCheckSeesAVersionInAnyText)
{
    struct Case {
        const char* line;
        bool hit;
    };
    const Case cases[] = {
        {R"(    if (version == QStringLiteral("V1.61")) {)", true},
        {R"(    "WERSJA: V1.00, V1.30, V1.60 albo V1.61 (domyślnie)\n")", true},
        {R"(    "(oprogramowanie V1.61) podłączoną przy starcie:\n")", true},
        {R"(    const char* const kVersions[] = {"V1.00", "V1.30"};)", true},
        {R"(    text = QStringLiteral("\"V2.0\" jest nowa");)", true},
        {R"(    QString firmware;      // "V1.61")", false},
        {R"(    return layout::kV1 + x;  // V1.30 on)", false},
        {R"(    f("a") + V1.61 + g("b");)", false},
        {R"(    QStringLiteral("NV1.2 TV2.5"))", false},
        {R"(    c == '"' ? QStringLiteral("V1.00") : x)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holdsVersionText(code(c.line)), c.hit) << c.line;
}

// A status line carries a tone; only a window knows colours. The code that talks to the unit,
// and the command line, must not need Qt Gui for a status line.
TEST(SourceRules, NoColourOutsideTheWindowsOfTheUnitsOperations)
{
    const std::regex colour(R"(\bQColor\b)");
    const auto hits = find(colour,
                           {"session/", "link/", "history/", "remotes/", "access/", "cli/", "config/transfer_",
                            "config/image_transfer", "config/layout_refusal"},
                           {});
    EXPECT_TRUE(hits.empty()) << describe(hits);
}

// The window reaches the pages, the remotes page and the other modules through what they offer
// (typed pointers, accessors), never by looking a widget up by its object name.
TEST(SourceRules, TheWindowLooksUpNoWidgetByName)
{
    const std::regex lookup(R"(\bfindChild\s*<)");
    const auto hits = find(lookup, {"app/", "cli/", "session/"}, {});
    EXPECT_TRUE(hits.empty()) << describe(hits);
}

}  // namespace
