// Main and the tree window's own load steps.
#include <gtest/gtest.h>

#include "doubles.h"

namespace {

// A single trailing backslash is dropped, from a root and from a deeper folder alike: "C:\" gives
// "C:" and "D:\x\" gives "D:\x", while a path without one passes through unchanged.
TEST(Main, AppFolderLosesOnlyARootsBackslash) {
    for (auto [path, folder] : std::vector<std::pair<std::string, std::string>>{
             {"C:\\Program Files\\Glimmerack", "C:\\Program Files\\Glimmerack"}, {"C:\\", "C:"}, {"D:\\x\\", "D:\\x"}}) {
        doubles::World w;
        w.process.appPath = path;
        w.start();
        EXPECT_EQ(w.program.AppFolder, folder);
    }
}

TEST(TreeWindow, DesignAndLoadAt96Dpi) {
    doubles::World w;
    w.start();
    Form7& f7 = w.f7();
    EXPECT_TRUE(f7.Visible());
    EXPECT_FLOAT_EQ(f7.Left(), -30);
    EXPECT_FLOAT_EQ(f7.Top(), -360);
    // The form is measured in twips: at 96 dpi a pixel is 1440 / 96 = 15 twips, so 397 by 519
    // pixels make 5955 by 7785.
    EXPECT_FLOAT_EQ(f7.Width(), 397 * 15);
    EXPECT_FLOAT_EQ(f7.Height(), 519 * 15);
    EXPECT_EQ(f7.PictureTree.ScaleMode(), forms::vbPixels);
    EXPECT_FLOAT_EQ(f7.PictureTree.Left(), 0);
    EXPECT_FLOAT_EQ(f7.PictureTree.ScaleWidth(), 397);
    EXPECT_FLOAT_EQ(f7.PictureTree.ScaleHeight(), 519);
    // In pixels of the tree picture now.
    EXPECT_FLOAT_EQ(f7.ImageMusic.Left(), 112);
    EXPECT_FLOAT_EQ(f7.ImageMusic.Top(), 482);
    EXPECT_FALSE(f7.ImageMusic.Visible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f7.band(i).Visible());
    ASSERT_EQ(f7.mFile.items.size(), 14u);
    EXPECT_EQ(f7.mFile.items[0]->Caption, "Joy to the World");
    EXPECT_EQ(f7.mFile.items[0]->Index, 101);
    EXPECT_EQ(f7.mFile.items[11]->Caption, "What Child");
    // Twelve melodies fill items 0 to 11, then come the separator and Stop, which makes 14.
    EXPECT_TRUE(f7.mFile.items[12]->separator());
    EXPECT_EQ(f7.mFile.items[13]->Caption, "Stop");
    EXPECT_TRUE(f7.Timer1.ticking() && f7.Timer2.ticking() && f7.Timer3.ticking());
    EXPECT_EQ(f7.Timer2.Interval(), 10);
    EXPECT_EQ(f7.Timer3.Interval(), 500);
}

TEST(TreeWindow, At120DpiKeepsThePixelPlaces) {
    doubles::World w;
    w.toolkit.tppX = w.toolkit.tppY = 12;
    w.start();
    Form7& f7 = w.f7();
    EXPECT_FLOAT_EQ(f7.Width(), 4764);
    EXPECT_FLOAT_EQ(f7.Height(), 6228);
    EXPECT_FLOAT_EQ(f7.ImageMusic.Left(), 112);
    EXPECT_FLOAT_EQ(f7.ImageMusic.Top(), 482);
    // Changing the scale mode only re-expresses the place: 112 pixels * 12 = 1344 twips and 482 *
    // 12 = 5784.
    f7.PictureTree.setScaleMode(forms::vbTwips);
    EXPECT_FLOAT_EQ(f7.ImageMusic.Left(), 1344);
    EXPECT_FLOAT_EQ(f7.ImageMusic.Top(), 5784);
}

TEST(TreeWindow, LoadRunsItsStepsInOrder) {
    doubles::World w;
    w.start();
    // Gives the index of the first log entry that begins with the prefix, or -1 if none does.
    auto at = [&](const std::string& prefix) {
        for (size_t i = 0; i < w.log.size(); ++i)
            if (w.log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    // Without this check a missing entry would pass the first comparison, since -1 is less than
    // any index. A later step that is missing fails where it stands on the right-hand side.
    ASSERT_GE(at("create Form7"), 0);
    EXPECT_LT(at("create Form7"), at("create Form1"));
    EXPECT_LT(at("create Form1"), at("SetWindowRgn"));
    EXPECT_LT(at("SetWindowRgn"), at("Form7.Show"));
    EXPECT_LT(at("Form7.Show"), at("DoEvents"));
    EXPECT_LT(at("DoEvents"), at("Sleep 300"));
    // Comparing with a one-element list also fails if the region is set twice.
    EXPECT_EQ(w.calls("SetWindowRgn"), std::vector<std::string>{"SetWindowRgn 0x1000,1,true"});
    EXPECT_EQ(w.random.seeds, std::vector<float>{w.clock.now});
}

}  // namespace
