// The window outline built from the tree picture.
#include <gtest/gtest.h>

#include "doubles.h"

namespace {

using forms::RGB;
constexpr forms::Colour bg = RGB(9, 49, 15);
// Any colour other than the cut-away one would do, since a pixel counts as tree when it differs.
constexpr forms::Colour tree = RGB(60, 170, 70);

// A picture from rows of '.' (cut-away) and '#' (tree).
forms::Surface picture(const std::vector<std::string>& rows) {
    // The width comes from the first row, so no row may be longer than that one. With no rows at
    // all there is no first row to measure, hence the zero. The surface starts out all cut-away
    // and only '#' is painted over it.
    forms::Surface s(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), bg);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') s.setPixel(static_cast<int>(x), static_cast<int>(y), tree);
    return s;
}

// One picture with the calls it must cause. A rectangle's right and bottom edges are exclusive:
// '.##.' in row 1 gives 1,1,3,2. The first run's region becomes the result; each later one is
// merged into it with mode 2 (union) and then deleted, so only the result is left to the caller.
// With no tree pixel the result is 0.
struct RegionCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> calls;  // region calls in order
    ports::Handle result;
};

class MakeRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(MakeRegionTest, BuildsRowRunsInOrder) {
    const RegionCase& c = GetParam();
    doubles::World w;
    // The picture has to be in place before w.f7() loads the form.
    w.process.bitmaps[IDB_TREE] = picture(c.rows);
    Form7& f7 = w.f7();  // the load has run; look only at a fresh build
    f7.PictureTree.setScaleMode(forms::vbPixels);
    // The pixel reads go through the GDI double, which needs the same picture as the box. The read
    // counter and the log are reset next, to drop what the load left in them.
    w.gdi.picture = picture(c.rows);
    w.gdi.pixelReads = 0;
    w.log.clear();
    EXPECT_EQ(Module1::MakeRegion(w.program, f7.PictureTree), c.result);
    std::vector<std::string> regionCalls;
    for (const auto& e : w.log)
        if (e.rfind("CreateRectRgn", 0) == 0 || e.rfind("CombineRgn", 0) == 0 || e.rfind("DeleteObject", 0) == 0)
            regionCalls.push_back(e);
    EXPECT_EQ(regionCalls, c.calls);
    const size_t pixels = c.rows.empty() ? 0 : c.rows.size() * c.rows[0].size();
    // The exact count shows that nothing is read twice or skipped: a picture of 4 by 2 pixels
    // takes 9 reads.
    EXPECT_EQ(w.gdi.pixelReads, static_cast<int>(pixels) + 1) << "one read of (0,0), then one per pixel";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MakeRegionTest,
    ::testing::Values(
        RegionCase{"AllBackground", {"....", "...."}, {}, 0},
        RegionCase{"OneRun", {"....", ".##."}, {"CreateRectRgn 1,1,3,2 -> 1"}, 1},
        RegionCase{"TwoRunsInARowAndOneReachingTheLastColumn",
                   {".#.#", "..##"},
                   {"CreateRectRgn 1,0,2,1 -> 1", "CreateRectRgn 3,0,4,1 -> 2", "CombineRgn 1,1,2,2", "DeleteObject 2",
                    "CreateRectRgn 2,1,4,2 -> 3", "CombineRgn 1,1,3,2", "DeleteObject 3"},
                   1},
        RegionCase{"CutAwayInsideTheTreeIsCutToo",
                   {"....", "#.##"},
                   {"CreateRectRgn 0,1,1,2 -> 1", "CreateRectRgn 2,1,4,2 -> 2", "CombineRgn 1,1,2,2",
                    "DeleteObject 2"},
                   1},
        RegionCase{"RunsNeverSpanRows",
                   {".###", "####"},
                   {"CreateRectRgn 1,0,4,1 -> 1", "CreateRectRgn 0,1,4,2 -> 2", "CombineRgn 1,1,2,2",
                    "DeleteObject 2"},
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeRegion, EmptyPictureReadsOnlyTheCorner) {
    doubles::World w;
    w.process.bitmaps[IDB_TREE] = forms::Surface(0, 0);
    Form7& f7 = w.f7();
    w.gdi.pixelReads = 0;
    w.log.clear();
    // The corner is read before the size matters, so even a picture of no pixels costs one read.
    // No row follows, and the result is 0 without any region having been made.
    EXPECT_EQ(Module1::MakeRegion(w.program, f7.PictureTree), 0u);
    EXPECT_EQ(w.gdi.pixelReads, 1);
    EXPECT_TRUE(w.calls("CreateRectRgn").empty());
}

}  // namespace
