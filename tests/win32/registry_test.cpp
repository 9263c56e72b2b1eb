// The start-with-Windows procedures on the real registry, through the registry adapter.
// The tests write a value of their own, "GlimmerackTest", under the Run key, and keys
// under "Software\GlimmerackTest", and remove both afterwards.
#include <gtest/gtest.h>

#include "app/Module1.h"
#include "app/program.h"
#include "forms/clock.h"
#include "win32/Adapters.h"
#include "win32/Multimedia.h"
#include "win32/Registry.h"
#include "win32/Toolkit.h"
#include "win32/winapi.h"

namespace {

const char* const kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const kName = "GlimmerackTest";
const char* const kTestKey = "Software\\GlimmerackTest";
// A predefined key, which is valid without being opened and need not be closed.
const ports::Handle kCurrentUser = reinterpret_cast<ports::Handle>(HKEY_CURRENT_USER);

// The ports these tests never reach.
struct NoShell : ports::Shell {
    ports::Handle ShellExecuteA(ports::Handle, const std::string&, const std::string&, const char*, const std::string&,
                                int) override {
        return 0;
    }
};
struct NoFiles : ports::Files {
    bool Exists(const std::string&) override { return false; }
    std::string ReadAll(const std::string&) override { return {}; }
    void ReplaceAll(const std::string&, const std::string&) override {}
    void WriteBytes(const std::string&, const std::vector<std::uint8_t>&) override {}
    void Kill(const std::string&) override {}
};

// A value as the registry holds it: its type and its bytes, the NUL included.
struct Stored {
    // The status starts as not found, so a key that cannot be opened looks to the tests like a
    // missing value.
    LONG status = ERROR_FILE_NOT_FOUND;
    DWORD type = 0;
    std::string bytes;
};

// Reads with plain Win32 calls, so that what the adapter wrote is checked without the adapter.
Stored query(const char* keyPath, const char* name) {
    Stored s;
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return s;
    char buffer[1024];
    // Goes in as the room in the buffer and comes back as the number of bytes stored. A value over
    // 1024 bytes gives an error status and leaves bytes empty.
    DWORD size = sizeof buffer;
    s.status = ::RegQueryValueExA(key, name, nullptr, &s.type, reinterpret_cast<BYTE*>(buffer), &size);
    if (s.status == ERROR_SUCCESS) s.bytes.assign(buffer, size);
    ::RegCloseKey(key);
    return s;
}

bool keyExists(const char* keyPath) {
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
}

// A key that cannot be opened counts as 0, the same as a key without values.
DWORD valueCount(const char* keyPath) {
    HKEY key;
    DWORD count = 0;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    ::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr,
                       nullptr);
    ::RegCloseKey(key);
    return count;
}

// Takes only the test's own value out of the Run key, which belongs to the whole user account. The
// subkey is deleted before its parent, because RegDeleteKey refuses a key that still has subkeys.
// Entries that are not there are passed over, as the results are ignored.
void removeTestEntries() {
    HKEY run;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kRun, 0, KEY_SET_VALUE, &run) == ERROR_SUCCESS) {
        ::RegDeleteValueA(run, kName);
        ::RegCloseKey(run);
    }
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\GlimmerackTest\\Run");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
}

// Cleans up before each test as well as after it, since a run that was broken off may have left
// entries behind. Both helpers use the test's own value name, so the tests choose only the key and
// the data.
class StartWithWindowsRegistry : public ::testing::Test {
protected:
    void SetUp() override { removeTestEntries(); }
    void TearDown() override { removeTestEntries(); }

    void save(const char* keyPath, const std::string& data) {
        Module1::SaveRegString(program, kCurrentUser, keyPath, kName, data);
    }
    void remove(const char* keyPath) { Module1::DeleteRegValue(program, kCurrentUser, keyPath, kName); }

    win32::Toolkit toolkit{::GetModuleHandleA(nullptr)};
    win32::WinClock clock;
    forms::LcgRandom random;
    win32::WinGdi gdi;
    win32::WinRegistry registry;
    NoShell shell;
    NoFiles files;
    win32::WinProcess process{::GetModuleHandleA(nullptr)};
    win32::WinMultimedia multimedia;
    win32::WinScreen screen;
    // Built from the members above, so it has to stay the last one declared.
    Program program{Ports{toolkit, clock, random, gdi, registry, shell, files, process, multimedia, screen}};
};

TEST_F(StartWithWindowsRegistry, CheckUncheckCheckWritesDeletesWrites) {
    const std::string data = "\"C:\\Program Files\\Glimmerack\\Glimmerack.exe\"";
    save(kRun, data);
    Stored s = query(kRun, kName);
    ASSERT_EQ(s.status, ERROR_SUCCESS);
    EXPECT_EQ(s.type, static_cast<DWORD>(REG_SZ));
    // The stored size includes the terminator, so the value is one byte longer than the text.
    EXPECT_EQ(s.bytes, data + '\0');

    remove(kRun);
    EXPECT_EQ(query(kRun, kName).status, ERROR_FILE_NOT_FOUND);

    // The second write shows that the delete leaves the key fit for use.
    save(kRun, data);
    EXPECT_EQ(query(kRun, kName).bytes, data + '\0');
}

TEST_F(StartWithWindowsRegistry, StoresTheTextAsItsAnsiBytes) {
    // The middle text has a byte above 127, which must come back as the same single byte. The
    // escape \xFC ends before the h, which is no hex digit. The last text is just two quotes, so 3
    // bytes with the NUL.
    for (const std::string data : {"\"C:\\Glimmerack.exe\"", "\"D:\\Gl\xFChwein Baum\\Glimmerack.exe\"", "\"\""}) {
        SCOPED_TRACE(data);
        save(kRun, data);
        const Stored s = query(kRun, kName);
        EXPECT_EQ(s.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(s.bytes, data + '\0');
    }
}

TEST_F(StartWithWindowsRegistry, UncheckingWithNoValueIsSilent) {
    // Other programs may have values under this key, so the count is compared with the one before
    // instead of with 0.
    const DWORD before = valueCount(kRun);
    remove(kRun);
    EXPECT_EQ(valueCount(kRun), before);
    EXPECT_EQ(query(kRun, kName).status, ERROR_FILE_NOT_FOUND);
}

TEST_F(StartWithWindowsRegistry, DeletingUnderAMissingKeyCreatesNothing) {
    remove(kTestKey);
    // The delete has to open the key without creating it, or a leftover key would show here.
    EXPECT_FALSE(keyExists(kTestKey));
}

TEST_F(StartWithWindowsRegistry, SavingCreatesAMissingKey) {
    // SetUp has removed both levels, so the parent key has to be created along with the Run key
    // below it.
    save("Software\\GlimmerackTest\\Run", "\"E:\\Glimmerack.exe\"");
    EXPECT_EQ(query("Software\\GlimmerackTest\\Run", kName).bytes, std::string("\"E:\\Glimmerack.exe\"") + '\0');
}

TEST_F(StartWithWindowsRegistry, AdapterReportsTheStatusOfEachCall) {
    ports::Handle key = 0;
    // Comes before the create on purpose, as the key must still be missing. The order of the calls
    // that follow matters as well, since each relies on the state left by the one before.
    EXPECT_EQ(registry.RegOpenKeyA(kCurrentUser, kTestKey, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(registry.RegCreateKeyA(kCurrentUser, kTestKey, &key), ERROR_SUCCESS);
    EXPECT_NE(key, 0u);
    EXPECT_EQ(registry.RegDeleteValueA(key, kName), ERROR_FILE_NOT_FOUND);
    // A size beyond the text and its NUL is refused before anything is read.
    EXPECT_EQ(registry.RegSetValueExA(key, kName, 0, REG_SZ, "abc", 5), ERROR_INVALID_PARAMETER);
    // The size 4 is the three letters and the NUL, the largest that the text allows.
    EXPECT_EQ(registry.RegSetValueExA(key, kName, 0, REG_SZ, "abc", 4), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegDeleteValueA(key, kName), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
    ports::Handle opened = 0;
    // The key outlives its handle: it can be opened again after the close.
    ASSERT_EQ(registry.RegOpenKeyA(kCurrentUser, kTestKey, &opened), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(opened), ERROR_SUCCESS);
}

}  // namespace
