// The Win32 file adapter against a real file system (Windows, or Wine).
// The ports come before <windows.h>, whose macros would spoil their names.
#include "forms/failure.h"
#include "win32/Files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each test works in a new folder under the temporary path, which TearDown removes with all that
// the test left there. The helpers use plain Win32 calls, so a fault in the adapter cannot hide
// itself in the preparation or the checks.
class WinFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        // The result is the length of the path, 0 on failure. The path ends with a backslash, so
        // the folder name is appended without one.
        ASSERT_GT(::GetTempPathA(MAX_PATH, temp), 0u);
        // The process id keeps test programs running at the same time apart, and the tick count
        // does so for successive runs.
        folder = std::string(temp) + "glimmerack-files-" + std::to_string(::GetCurrentProcessId()) + "-" +
                 std::to_string(::GetTickCount());
        // Creating a folder that already exists fails, so no test starts among the leftovers of
        // another.
        ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
    }
    void TearDown() override { removeTree(folder); }

    // Works depth first, because RemoveDirectory takes only an empty folder. Attributes are reset
    // before each deletion, since DeleteFile refuses a read-only file and some tests leave one
    // behind.
    static void removeTree(const std::string& dir) {
        WIN32_FIND_DATAA found;
        HANDLE find = ::FindFirstFileA((dir + "\\*").c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                // Following these two entries would recurse into the same folder again or climb
                // into its parent.
                if (name == "." || name == "..") continue;
                const std::string path = dir + "\\" + name;
                ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                // The find data still holds the attributes read before the reset, so the directory
                // bit can be tested here.
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(path);
                else
                    ::DeleteFileA(path.c_str());
            } while (::FindNextFileA(find, &found));
            ::FindClose(find);
        }
        ::RemoveDirectoryA(dir.c_str());
    }

    std::string at(const std::string& name) const { return folder + "\\" + name; }

    // The names in the test folder, sorted.
    std::vector<std::string> names() const {
        // Hidden files are listed too, so a hidden leftover would also show up in a comparison.
        std::vector<std::string> out;
        WIN32_FIND_DATAA found;
        HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) return out;
        do {
            const std::string name = found.cFileName;
            if (name != "." && name != "..") out.push_back(name);
        } while (::FindNextFileA(find, &found));
        ::FindClose(find);
        // The order in which a file system lists its entries is not fixed, and the tests compare
        // whole vectors.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Writes a file with plain Win32 calls, independent of the adapter.
    static void plant(const std::string& path, const std::string& content) {
        // CREATE_ALWAYS empties a file that is already there, so content is all the file holds
        // afterwards.
        HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        // A failed ASSERT returns from plant only. The calling test is marked as failed but goes
        // on.
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        // Empty content writes 0 bytes and leaves an empty file, which is how empty.ini is made.
        ASSERT_TRUE(::WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
        ASSERT_EQ(written, content.size());
        ::CloseHandle(h);
    }

    // Holds a file open with no sharing, as another program that locks it.
    struct Lock {
        // OPEN_EXISTING creates nothing, so the file must be planted first. The constructor cannot
        // report a failure, so the tests check h before they rely on the lock.
        explicit Lock(const std::string& path)
            : h(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
        ~Lock() {
            if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
        }
        HANDLE h;
    };

    // The test folder made to refuse new files while it lives, as a locked-down install
    // folder does; under Wine, as root, only the folder's immutable flag does that.
    class ClosedFolder {
    public:
        explicit ClosedFolder(const std::string& dir) : dir_(dir) {}
        // The flag is cleared at the end of the scope and so before TearDown, which could not
        // delete anything from an immutable folder.
        ~ClosedFolder() {
            if (closed_) chattr("-i");
        }
        // False when the folder cannot be closed on this system.
        bool close() {
            if (!chattr("+i")) return false;
            // The flag is set by a process that is not a Windows one: wait until it holds.
            for (int i = 0; i < 100; ++i) {
                // The probe shows whether the flag holds yet. If the file can be created, it is
                // deleted again and the next try follows 50 ms later, so 100 tries sleep for 5
                // seconds in all.
                const std::string probe = dir_ + "\\probe.tmp";
                HANDLE h = ::CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
                // The assignment is intended: it also records that the destructor has a flag to
                // clear.
                if (h == INVALID_HANDLE_VALUE) return closed_ = true;
                ::CloseHandle(h);
                ::DeleteFileA(probe.c_str());
                ::Sleep(50);
            }
            return false;
        }

    private:
        bool chattr(const char* flag) {
            using UnixName = char*(CDECL*)(LPCWSTR);
            // Only Wine's kernel32 exports this function. On Windows itself the lookup gives null,
            // so chattr and close return false.
            const auto unixName =
                reinterpret_cast<UnixName>(::GetProcAddress(::GetModuleHandleA("kernel32"), "wine_get_unix_file_name"));
            if (!unixName) return false;
            std::wstring wide(dir_.begin(), dir_.end());
            const char* path = unixName(wide.c_str());
            if (!path) return false;
            // Wine maps drive Z: to the Unix root by default, so this runs /usr/bin/chattr with
            // the folder's Unix path as its argument.
            std::string command = std::string("Z:\\usr\\bin\\chattr ") + flag + " " + path;
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION process{};
            // Success means only that the process was started. Its exit code is not read, which is
            // why close() probes the folder instead of relying on this result.
            if (!::CreateProcessA("Z:\\usr\\bin\\chattr", command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process))
                return false;
            ::WaitForSingleObject(process.hProcess, 5000);
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
            if (flag[0] == '-') ::Sleep(200);  // let the flag go before the folder is removed
            return true;
        }
        std::string dir_;
        bool closed_ = false;
    };

    win32::WinFiles files;
    std::string folder;
};

// Bytes that text handling would spoil: line ends, NUL, high bytes, more than a buffer.
std::string awkwardBytes() {
    const char head[] = "-30 \r\n-360 \r\n\0\xff\x1a\r\n";
    // The explicit length keeps the NUL in the middle, where a plain C string would end, and
    // leaves out the terminator of the literal.
    std::string s(head, sizeof head - 1);
    // 7 and 256 have no common factor, so every run of 256 steps gives each byte value once: i =
    // 36 gives 252, and i = 37 gives 259 - 256 = 3.
    for (int i = 0; i < 10000; ++i) s += static_cast<char>(i * 7);
    return s;
}

TEST_F(WinFilesTest, ExistsFindsOnlyNormalFiles) {
    plant(at("plain.ini"), "x");
    plant(at("readonly.ini"), "x");
    ::SetFileAttributesA(at("readonly.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    plant(at("hidden.ini"), "x");
    ::SetFileAttributesA(at("hidden.ini").c_str(), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(::CreateDirectoryA(at("sub").c_str(), nullptr));

    EXPECT_TRUE(files.Exists(at("plain.ini")));
    EXPECT_TRUE(files.Exists(at("readonly.ini")));
    EXPECT_FALSE(files.Exists(at("hidden.ini")));
    EXPECT_FALSE(files.Exists(at("sub")));
    EXPECT_FALSE(files.Exists(at("missing.ini")));
    // Here the folder is missing as well, which Windows reports with a different error than a
    // missing file. The answer must be the same.
    EXPECT_FALSE(files.Exists(at("missing\\deeper.ini")));
}

TEST_F(WinFilesTest, ReadAllGivesEveryByte) {
    plant(at("a.bin"), awkwardBytes());
    plant(at("empty.ini"), "");
    EXPECT_EQ(files.ReadAll(at("a.bin")), awkwardBytes());
    // An empty file is a valid result, unlike the missing file and the folder below, which must
    // throw.
    EXPECT_EQ(files.ReadAll(at("empty.ini")), "");
    ASSERT_TRUE(::CreateDirectoryA(at("sub").c_str(), nullptr));
    EXPECT_THROW(files.ReadAll(at("missing.ini")), forms::Failure);
    EXPECT_THROW(files.ReadAll(at("sub")), forms::Failure);
}

TEST_F(WinFilesTest, ReadAllRefusesAFileFarTooLargeToBeSettings) {
    // The limit itself is allowed: 1 << 20 is 1,048,576 bytes, and one byte more must fail.
    plant(at("limit.ini"), std::string(1 << 20, '7'));
    plant(at("huge.ini"), std::string((1 << 20) + 1, '7'));
    EXPECT_EQ(files.ReadAll(at("limit.ini")).size(), 1u << 20);
    EXPECT_THROW(files.ReadAll(at("huge.ini")), forms::Failure);
}

TEST_F(WinFilesTest, ReadAllOfALockedFileFails) {
    plant(at("locked.ini"), "1");
    Lock lock(at("locked.ini"));
    ASSERT_NE(lock.h, INVALID_HANDLE_VALUE);
    // The lock shares nothing, so a second open is refused. That must come out as a Failure, not
    // as empty text.
    EXPECT_THROW(files.ReadAll(at("locked.ini")), forms::Failure);
}

TEST_F(WinFilesTest, ReplaceAllCreatesAndReplacesLeavingNothingBeside) {
    files.ReplaceAll(at("Glimmerack.ini"), awkwardBytes());
    EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), awkwardBytes());
    files.ReplaceAll(at("Glimmerack.ini"), " 1 \r\n");
    EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), " 1 \r\n");
    // Empty content must leave an empty file in place, not remove it.
    files.ReplaceAll(at("Glimmerack.ini"), "");
    EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), "");
    // Any helper file that a replace made next to the target must be gone again by now.
    EXPECT_EQ(names(), std::vector<std::string>{"Glimmerack.ini"});
}

TEST_F(WinFilesTest, ReplaceAllLeavesAReadOnlyFileAsItWas) {
    plant(at("Glimmerack.ini"), "old");
    ::SetFileAttributesA(at("Glimmerack.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_THROW(files.ReplaceAll(at("Glimmerack.ini"), "new"), forms::Failure);
    // The failed replace must leave three things as they were: the content, the read-only flag and
    // the list of files in the folder.
    EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), "old");
    EXPECT_TRUE(::GetFileAttributesA(at("Glimmerack.ini").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(names(), std::vector<std::string>{"Glimmerack.ini"});
}

TEST_F(WinFilesTest, ReplaceAllOverALockedFileKeepsItWhole) {
    plant(at("Glimmerack.ini"), "old");
    {
        // The inner block releases the lock before ReadAll below, which would otherwise fail on
        // it.
        Lock lock(at("Glimmerack.ini"));
        ASSERT_NE(lock.h, INVALID_HANDLE_VALUE);
        EXPECT_THROW(files.ReplaceAll(at("Glimmerack.ini"), "new"), forms::Failure);
    }
    EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"Glimmerack.ini"});
}

TEST_F(WinFilesTest, ReplaceAllFailsOnAFolderOrAMissingFolder) {
    ASSERT_TRUE(::CreateDirectoryA(at("sub").c_str(), nullptr));
    // A folder of that name must be neither replaced nor removed, as the list of names shows at
    // the end.
    EXPECT_THROW(files.ReplaceAll(at("sub"), "x"), forms::Failure);
    EXPECT_THROW(files.ReplaceAll(at("missing\\Glimmerack.ini"), "x"), forms::Failure);
    EXPECT_EQ(names(), std::vector<std::string>{"sub"});
}

TEST_F(WinFilesTest, ReplaceAllKeepsTheFilesAttributes) {
    plant(at("Glimmerack.ini"), "old");
    ASSERT_TRUE(::SetFileAttributesA(at("Glimmerack.ini").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    files.ReplaceAll(at("Glimmerack.ini"), "new");
    EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), "new");
    const DWORD attributes = ::GetFileAttributesA(at("Glimmerack.ini").c_str());
    // Only these three bits are compared, so others that the file system sets do not matter. The
    // read-only bit is in the mask to catch a replace that adds it.
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY),
              DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(names(), std::vector<std::string>{"Glimmerack.ini"});
}

// A folder that takes no new file: the replace says so before touching anything, and
// the file there can still be written over in place.
TEST_F(WinFilesTest, AFolderThatTakesNoNewFile) {
    // The old content is the longer one, so writing in place passes only if the rest is cut off.
    plant(at("Glimmerack.ini"), "the old content, longer than the new");
    {
        ClosedFolder closed(folder);
        ASSERT_TRUE(closed.close()) << "cannot make " << folder << " refuse new files";
        EXPECT_THROW(files.ReplaceAll(at("Glimmerack.ini"), "new"), ports::NothingBeside);
        // The refusal is the same when there is no file to replace, as it is the folder that takes
        // no new one.
        EXPECT_THROW(files.ReplaceAll(at("missing.ini"), "new"), ports::NothingBeside);
        EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), "the old content, longer than the new");
        // Needs no new directory entry, so it works while the folder is closed. Writing
        // missing.ini below would need one and must fail.
        files.WriteBytes(at("Glimmerack.ini"), {'n', 'e', 'w'});
        EXPECT_EQ(files.ReadAll(at("Glimmerack.ini")), "new");
        EXPECT_THROW(files.WriteBytes(at("missing.ini"), {'x'}), forms::Failure);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"Glimmerack.ini"});
}

TEST_F(WinFilesTest, WriteBytesCutsOffWhatLayBeyond) {
    // The shorter bytes are the text MThd and a NUL.
    const std::vector<std::uint8_t> longer(5000, 0xAB), shorter{0x4D, 0x54, 0x68, 0x64, 0x00};
    files.WriteBytes(at("mm.mid"), longer);
    EXPECT_EQ(files.ReadAll(at("mm.mid")), std::string(5000, '\xAB'));
    files.WriteBytes(at("mm.mid"), shorter);
    // The length 5 is given because the text ends in a NUL, which the constructor would otherwise
    // drop.
    EXPECT_EQ(files.ReadAll(at("mm.mid")), std::string("MThd\0", 5));
    // No bytes at all must still cut the file to length 0.
    files.WriteBytes(at("mm.mid"), {});
    EXPECT_EQ(files.ReadAll(at("mm.mid")), "");
    EXPECT_THROW(files.WriteBytes(at("missing\\mm.mid"), shorter), forms::Failure);
}

TEST_F(WinFilesTest, KillDeletesAndFailsOnMissing) {
    plant(at("mm.mid"), "x");
    files.Kill(at("mm.mid"));
    EXPECT_FALSE(files.Exists(at("mm.mid")));
    // Deleting what is already gone is a failure, not a silent success.
    EXPECT_THROW(files.Kill(at("mm.mid")), forms::Failure);
}

}  // namespace
