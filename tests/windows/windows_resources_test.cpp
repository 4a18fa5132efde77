// The resources of the three programs as Explorer reads them (Properties, the Start menu, the
// taskbar): the version information in Polish with the project's version, the icon that Qt gives
// every window (IDI_ICON1) in the sizes Windows asks for, and the manifest. Read back from the
// built files with Windows' own functions, as Explorer does.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora::testing {
namespace {

// These tests open each built program beside the test executable and check its embedded version
// block, icon and manifest. Both run once per entry in kPrograms, whose file name leads to the
// program and whose description is the text expected inside it. Text crosses between the UTF-8
// literals and the wide Windows calls through Widen and Narrow, so comparisons are made on UTF-8
// strings. The programs must already stand in the test executable's own folder, which is found
// from the running module and not from the current directory.
std::wstring Beside(const wchar_t* name)
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + name;
}

// Passing -1 as the length makes Windows count the terminating zero, so size is one more than the
// text and the last resize drops it. For "ą", two UTF-8 bytes, size is 2 and the result has one
// wide character.
std::wstring Widen(const char* utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size - 1));
    return wide;
}

// The reverse of Widen, with the same extra place for the terminator: L"ą" gives a size of 3 and a
// string of 2 bytes.
std::string Narrow(const std::wstring& wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), size, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size - 1));
    return text;
}

struct Program {
    // Both a file name for Beside and the text expected in OriginalFilename, so renaming a program
    // means changing its resources too.
    const wchar_t* file;
    // UTF-8 text that must match FileDescription exactly and also appear in the manifest's
    // description element.
    const char* description;
};

const Program kPrograms[] = {
    {L"velmora.exe", "Velmora – obsługa serwisowa centrali alarmowej"},
    {L"velmora-demo.exe", "Velmora – demonstracja z emulowaną centralą"},
    {L"velmora-cli.exe", "Velmora – wiersz poleceń"},
};

class WindowsResourcesTest : public ::testing::TestWithParam<Program> {};

TEST_P(WindowsResourcesTest, VersionInformationNamesTheProgramAndTheProjectsVersion)
{
    const std::wstring path = Beside(GetParam().file);
    DWORD ignored = 0;
    // Zero means there is no version block to read, a missing file included, so the test stops
    // before it makes a buffer.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << Narrow(path) << " carries no version information";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    // VerQueryValueW hands back pointers into info, not copies. The buffer has to stay alive and
    // unresized for as long as fixed, translation and the texts are read.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    const std::string version = VELMORA_TEST_VERSION;
    const unsigned major = static_cast<unsigned>(std::stoul(version));
    // stoul stops at the first character that is not a digit. With "1.4.2", major is 1, the
    // substring after the first dot is "4.2", and minor is 4.
    const unsigned minor = static_cast<unsigned>(std::stoul(version.substr(version.find('.') + 1)));
    // The upper 16 bits of the MS field hold the major number and the lower 16 the minor, so 1.4
    // is stored as 0x00010004. Later parts of the version are compared only as text, below.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), major);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), minor);
    EXPECT_EQ(HIWORD(fixed->dwProductVersionMS), major);
    EXPECT_EQ(LOWORD(fixed->dwProductVersionMS), minor);

    // The language and code page Explorer looks the texts up by.
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT translationSize = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &translationSize));
    // The block may list several language pairs. One complete pair is enough here, since only the
    // first is read.
    ASSERT_GE(translationSize, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0415) << "Polish";
    wchar_t block[64];
    // The string table is named by language and code page as eight hex digits. Language 0x0415
    // with code page 0x04b0 gives \StringFileInfo\041504b0\, to which value() adds the name of the
    // text.
    wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);

    // A missing text comes back as "(none)" instead of stopping the test, so one run reports every
    // text that is absent or different.
    const auto value = [&](const wchar_t* name) -> std::string {
        wchar_t* text = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(info.data(), (std::wstring(block) + name).c_str(), reinterpret_cast<void**>(&text), &length))
            return "(none)";
        return Narrow(std::wstring(text));
    };
    EXPECT_EQ(value(L"FileVersion"), version);
    EXPECT_EQ(value(L"ProductVersion"), version);
    EXPECT_EQ(value(L"ProductName"), "Velmora");
    EXPECT_EQ(value(L"FileDescription"), GetParam().description);
    EXPECT_EQ(value(L"LegalCopyright"), "© 2026 Velmora developers");
    EXPECT_EQ(value(L"CompanyName"), "Velmora developers");
    EXPECT_EQ(value(L"OriginalFilename"), Narrow(GetParam().file));
}

TEST_P(WindowsResourcesTest, IconAndManifestAreThere)
{
    const std::wstring path = Beside(GetParam().file);
    // Mapped as data, the program's code is not run and its imports are not resolved, yet its
    // resources can be found through the handle.
    const HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << Narrow(path);
    // Frees the module on every way out, including a failed ASSERT, which returns from the test at
    // once.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> held(module, FreeLibrary);

    // Qt's windows platform gives every window the icon of this name; Explorer shows the first.
    for (const int size : {16, 32, 48, 256}) {
        const HANDLE icon = LoadImageW(module, L"IDI_ICON1", IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << "no " << size << " px icon";
        if (icon) {
            // GetIconInfo makes new bitmaps that belong to the caller, so they are deleted here
            // separately from the icon.
            ICONINFO parts{};
            ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &parts));
            BITMAP bitmap{};
            // A black-and-white icon has no colour bitmap. Its mask is then measured instead,
            // which has the same width but twice the height.
            GetObjectW(parts.hbmColor ? parts.hbmColor : parts.hbmMask, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size);
            if (parts.hbmColor)
                DeleteObject(parts.hbmColor);
            DeleteObject(parts.hbmMask);
            DestroyIcon(static_cast<HICON>(icon));
        }
    }

    // Resource type 24 is a manifest, and 1 is the id under which Windows looks for an
    // executable's own manifest.
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const HGLOBAL loaded = LoadResource(module, found);
    // The resource bytes carry no terminating zero, so the string is built with the resource's
    // size.
    const std::string manifest(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    EXPECT_NE(manifest.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos)
        << "Windows 10 and 11 not named: " << manifest;
    EXPECT_NE(manifest.find(Narrow(std::wstring(L"<description>") + Widen(GetParam().description))), std::string::npos)
        << manifest;
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowsResourcesTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             // Test names may not contain dots or hyphens, so only letters and
                             // digits stay: "velmora-demo.exe" becomes "velmorademoexe". The
                             // results must remain distinct, or the suite cannot be registered.
                             std::string name = Narrow(info.param.file);
                             std::string clean;
                             // The cast matters because isalnum is undefined for a negative char,
                             // which a byte outside ASCII can be.
                             for (const char c : name)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     clean += c;
                             return clean;
                         });

}  // namespace
}  // namespace velmora::testing
