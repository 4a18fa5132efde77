// The folders of src/ are layers: each may include only the folders below it, named in the
// table. A folder that reaches up (or into a folder beside it) makes a circle sooner or later,
// and then nothing can be built, tested or understood without everything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = VELMORA_SOURCE_DIR;

struct Layer {
    std::string folder;
    std::set<std::string> mayInclude;
};

// Lowest first. Each row names what its folder may include; a row may name only rows above it.
const std::vector<Layer> kLayers = {
    {"platform", {}},
    {"settings", {"platform"}},
    {"widgets", {"platform"}},
    {"hid", {"platform"}},
    // The emulated unit has its own tables and its own reading of reports: of the application it
    // sees only the device interface it stands behind (and, for its panel, the lamp).
    {"emulator", {"platform", "hid", "widgets"}},
    {"monitor", {"platform", "settings", "widgets"}},
    {"guards", {"platform", "settings", "monitor"}},
    {"link", {"platform", "settings", "hid", "monitor", "guards"}},
    {"access", {"platform", "settings", "monitor", "guards"}},
    {"history", {"platform", "settings", "widgets", "monitor", "guards", "link"}},
    {"remotes", {"platform", "settings", "widgets", "monitor", "guards", "link"}},
    {"config", {"platform", "settings", "widgets", "monitor", "guards"}},
    {"archive", {"platform", "settings", "guards", "remotes"}},
    {"session", {"platform", "settings", "hid", "monitor", "guards", "link", "access", "history", "remotes",
                 "config", "archive"}},
    {"archive_ui", {"platform", "settings", "widgets", "remotes", "archive", "session"}},
    {"report", {"platform", "settings", "monitor", "history", "remotes", "config", "session"}},
    {"startup", {"platform", "settings", "hid", "emulator", "access"}},
    {"cli", {"platform", "settings", "hid", "emulator", "monitor", "guards", "link", "access", "history",
             "remotes", "config", "archive", "session", "report", "startup"}},
    {"app", {"platform", "settings", "widgets", "hid", "emulator", "monitor", "guards", "link", "access",
             "history", "remotes", "config", "archive", "session", "archive_ui", "report", "startup"}},
};

struct Arrow {
    std::string file;
    int line;
    std::string to;
};

// Every include of another folder's file, by the folder it comes from.
std::map<std::string, std::vector<Arrow>> includesByFolder()
{
    const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+)/)re");
    std::map<std::string, std::vector<Arrow>> arrows;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string name = fs::relative(entry.path(), kSources).generic_string();
        const std::string folder = name.substr(0, name.find('/'));
        if (folder == name)
            continue;
        std::ifstream in(entry.path());
        std::string text;
        std::smatch m;
        for (int number = 1; std::getline(in, text); ++number) {
            if (std::regex_search(text, m, include) && m[1] != folder && fs::is_directory(kSources / m[1].str()))
                arrows[folder].push_back({name, number, m[1]});
        }
    }
    return arrows;
}

const Layer* layerOf(const std::string& folder)
{
    const auto it = std::find_if(kLayers.begin(), kLayers.end(), [&](const Layer& l) { return l.folder == folder; });
    return it == kLayers.end() ? nullptr : &*it;
}

TEST(FolderLayers, EveryFolderHasItsRow)
{
    std::string missing;
    for (const auto& entry : fs::directory_iterator(kSources)) {
        if (entry.is_directory() && !layerOf(entry.path().filename().string()))
            missing += entry.path().filename().string() + "\n";
    }
    EXPECT_EQ(missing, "") << "folders of src/ without a row in the table of layers";
}

TEST(FolderLayers, TheTableRunsOnlyDownwards)
{
    std::string upwards;
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        for (const std::string& below : kLayers[i].mayInclude) {
            const auto at = std::find_if(kLayers.begin(), kLayers.begin() + static_cast<long>(i),
                                         [&](const Layer& l) { return l.folder == below; });
            if (at == kLayers.begin() + static_cast<long>(i))
                upwards += kLayers[i].folder + " -> " + below + "\n";
        }
    }
    EXPECT_EQ(upwards, "");
}

TEST(FolderLayers, NoFileIncludesAFolderItsLayerMayNot)
{
    std::string against;
    for (const auto& [folder, arrows] : includesByFolder()) {
        const Layer* layer = layerOf(folder);
        for (const Arrow& a : arrows) {
            if (!layer || !layer->mayInclude.contains(a.to))
                against += a.file + ":" + std::to_string(a.line) + ": " + folder + " -> " + a.to + "\n";
        }
    }
    EXPECT_EQ(against, "");
}

// The check itself: a file that reaches up is caught.
TEST(FolderLayers, TheCheckSeesAnArrowUp)
{
    const auto arrows = includesByFolder();
    ASSERT_TRUE(arrows.contains("app"));
    EXPECT_TRUE(std::any_of(arrows.at("app").begin(), arrows.at("app").end(),
                            [](const Arrow& a) { return a.to == "session"; }));
    EXPECT_FALSE(layerOf("session")->mayInclude.contains("app"));
}

}  // namespace
