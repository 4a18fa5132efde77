// The manual pages are written by hand, so the versions they name are checked against the
// table here: a firmware added to the table fails this until its pages say so too.
#include "settings/firmware_profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace velmora {
namespace {

// A page's text with every run of white space one space, so that line breaks do not matter.
std::string pageText(const char* page)
{
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/man/" + page);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::regex_replace(raw, std::regex(R"(\s+)"), " ");
}

std::string englishList()
{
    std::string list;
    const auto known = KnownFirmwareProfiles();
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (i > 0)
            list += i + 1 == known.size() ? " or " : ", ";
        list += known[i].version;
    }
    return list;
}

std::string cliSentence()
{
    return "(firmware " + std::string(NewestFirmware().version) + " unless named: " + englishList() + ")";
}

std::string demoSentence()
{
    return "(firmware " + std::string(NewestFirmware().version) + ") plugged in";
}

TEST(ManualPages, NameTheVersionsOfTheTable)
{
    const std::string cli = pageText("velmora-cli.1");
    ASSERT_FALSE(cli.empty());
    EXPECT_NE(cli.find(cliSentence()), std::string::npos) << cliSentence();
    const std::string demo = pageText("velmora-demo.1");
    ASSERT_FALSE(demo.empty());
    EXPECT_NE(demo.find(demoSentence()), std::string::npos) << demoSentence();
}

TEST(ManualPages, ARowAddedToTheTableIsMissedOnThePages)
{
    const FirmwareProfile added{"V1.70"};
    const ScopedFirmwareProfileForTest known(added);
    EXPECT_EQ(pageText("velmora-cli.1").find(cliSentence()), std::string::npos) << cliSentence();
    EXPECT_EQ(pageText("velmora-demo.1").find(demoSentence()), std::string::npos) << demoSentence();
}

}  // namespace
}  // namespace velmora
