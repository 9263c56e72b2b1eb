// The start-with-Windows value: the two registry procedures and "Run at Startup".
#include <gtest/gtest.h>

#include "doubles.h"

namespace {

using Log = std::vector<std::string>;
const std::string kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

TEST(RegistryProcedures, SaveCreatesSetsAndCloses) {
    doubles::World w;
    Module1::SaveRegString(w.program, ports::HKEY_CURRENT_USER, "Software\\Test", "Name", "data");
    // Comparing the whole log fixes the order and rules out extra calls. 0x77 is the key handle
    // that the double hands out, 1 is the type REG_SZ, and the size 5 is the four letters of
    // "data" and the closing NUL.
    EXPECT_EQ(w.log, (Log{"RegCreateKeyA 0x80000001,Software\\Test", "RegSetValueExA 0x77,Name,0,1,data,5",
                          "RegCloseKey 0x77"}));
}

TEST(RegistryProcedures, DeleteOpensDeletesAndCloses) {
    doubles::World w;
    Module1::DeleteRegValue(w.program, ports::HKEY_CURRENT_USER, "Software\\Test", "Name");
    EXPECT_EQ(w.log, (Log{"RegOpenKeyA 0x80000001,Software\\Test", "RegDeleteValueA 0x77,Name", "RegCloseKey 0x77"}));
}

TEST(RegistryProcedures, StopWhenTheKeyCannotBeCreatedOrOpened) {
    doubles::World w;
    w.registry.createStatus = 5;  // access denied
    w.registry.openStatus = 2;    // no such key
    Module1::SaveRegString(w.program, ports::HKEY_CURRENT_USER, "Software\\Test", "Name", "data");
    Module1::DeleteRegValue(w.program, ports::HKEY_CURRENT_USER, "Software\\Test", "Name");
    // Each procedure ends after its failed first call: there is no key to use and none to close.
    // Neither of them throws.
    EXPECT_EQ(w.log, (Log{"RegCreateKeyA 0x80000001,Software\\Test", "RegOpenKeyA 0x80000001,Software\\Test"}));
}

TEST(RunAtStartup, CheckingWritesTheQuotedExecutablePath) {
    struct Case {
        std::string folder, data;
    };
    // The quotes keep a space in the folder, as in "Program Files", from splitting the command
    // line. The second case shows that a bare drive gets its backslash like any other folder.
    const std::vector<Case> cases{
        {"C:\\Program Files\\Glimmerack", "\"C:\\Program Files\\Glimmerack\\Glimmerack.exe\""},
        {"C:", "\"C:\\Glimmerack.exe\""},
        // ANSI text: one byte a character, so the size is the byte count and the NUL.
        {"D:\\Gl\xFC" "hwein", "\"D:\\Gl\xFC" "hwein\\Glimmerack.exe\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        doubles::World w;
        w.program.AppFolder = c.folder;
        Form1& f1 = w.f1();
        // Loading the form may log calls of its own; only those of the check box are wanted.
        w.log.clear();
        f1.Check4.setValue(1);
        // For the folder "C:" the data is 2 quotes, 3 characters of drive and backslash and 14 of
        // file name, 19 in all, so the size passed is 20.
        EXPECT_EQ(w.log, (Log{"RegCreateKeyA 0x80000001," + kRun,
                              "RegSetValueExA 0x77,Glimmerack,0,1," + c.data + "," + std::to_string(c.data.size() + 1),
                              "RegCloseKey 0x77"}));
    }
}

TEST(RunAtStartup, CheckUncheckCheckWritesDeletesWrites) {
    doubles::World w;
    w.program.AppFolder = "C:\\Tree";
    Form1& f1 = w.f1();
    w.log.clear();
    f1.Check4.userClick();
    EXPECT_EQ(w.registry.values.at("Glimmerack"), "\"C:\\Tree\\Glimmerack.exe\"");
    f1.Check4.userClick();
    EXPECT_EQ(w.registry.values.count("Glimmerack"), 0u);
    f1.Check4.userClick();
    EXPECT_EQ(w.registry.values.count("Glimmerack"), 1u);
    EXPECT_EQ(w.calls("RegSetValueExA").size(), 2u);
    EXPECT_EQ(w.calls("RegDeleteValueA"), Log{"RegDeleteValueA 0x77,Glimmerack"});
    // One close for each of the two writes and the deletion: no key stays open.
    EXPECT_EQ(w.calls("RegCloseKey").size(), 3u);
}

TEST(RunAtStartup, AnythingButOneDeletes) {
    for (int value : {0, 2}) {
        SCOPED_TRACE(value);
        doubles::World w;
        Form1& f1 = w.f1();
        // The box starts at 0, and setting it to the value it already has runs no handler. It must
        // therefore be 1 first for the 0 case to do anything.
        f1.Check4.setValue(1);
        w.log.clear();
        f1.Check4.setValue(value);  // with no value there, the deletion fails silently
        EXPECT_EQ(w.log, (Log{"RegOpenKeyA 0x80000001," + kRun, "RegDeleteValueA 0x77,Glimmerack", "RegCloseKey 0x77"}));
        EXPECT_EQ(f1.Check4.Value(), value);
    }
}

TEST(RunAtStartup, UncheckingWithoutAValueOrAKeyChangesNothing) {
    doubles::World w;
    Form1& f1 = w.f1();
    f1.Check4.userClick();
    // Stands for the value having been removed by something else while the box was still checked.
    w.registry.values.clear();
    f1.Check4.userClick();  // the value is gone: the deletion's failure is not looked at
    EXPECT_EQ(f1.Check4.Value(), 0);
    w.registry.openStatus = 2;
    f1.Check4.setValue(2);  // no Run key at all: nothing but the open
    // The one deletion logged is that of the click above. With the key missing the handler stops
    // at the open, yet the box still takes its new value.
    EXPECT_EQ(w.calls("RegDeleteValueA").size(), 1u);
    EXPECT_EQ(f1.Check4.Value(), 2);
}

TEST(RunAtStartup, FailedWriteKeepsTheBoxChecked) {
    doubles::World w;
    w.registry.createStatus = 5;
    Form1& f1 = w.f1();
    f1.Check4.userClick();
    // The status of the write does not come back to the box, so it shows 1 although nothing was
    // stored.
    EXPECT_EQ(f1.Check4.Value(), 1);
    EXPECT_TRUE(w.calls("RegSetValueExA").empty());
}

// A stored 1 writes the value again at each start, with the folder of that start.
TEST(RunAtStartup, SettingsFileWithOneWritesAtStart) {
    // A stored 1 or 2 differs from the designed 0, so the handler runs and writes or deletes. A
    // stored 0 changes nothing, so the registry is left alone.
    for (auto [stored, writes, deletes] : std::vector<std::tuple<int, size_t, size_t>>{{1, 1, 0}, {0, 0, 0}, {2, 0, 1}}) {
        SCOPED_TRACE(stored);
        doubles::World w;
        w.process.appPath = "E:\\Moved Here";
        // The settings file is looked for in the folder the program runs from, and its sixth value
        // is the start-up box.
        w.files.files["E:\\Moved Here\\Glimmerack.ini"] =
            " 0 \r\n 0 \r\n 1 \r\n 1 \r\n 500 \r\n " + std::to_string(stored) + " \r\n 0 \r\n";
        w.start();
        EXPECT_EQ(w.calls("RegSetValueExA").size(), writes);
        EXPECT_EQ(w.calls("RegDeleteValueA").size(), deletes);
        if (writes) {
            EXPECT_EQ(w.registry.values.at("Glimmerack"), "\"E:\\Moved Here\\Glimmerack.exe\"");
        }
    }
}

}  // namespace
