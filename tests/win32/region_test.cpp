// The window outline on the real tree bitmap, through real GDI.
#include <gtest/gtest.h>

#include "app/Module1.h"
#include "app/program.h"
#include "forms/form.h"
#include "win32/Adapters.h"
#include "win32/Toolkit.h"
#include "win32/winapi.h"
#include "resources/ids.h"
#include "tests/win32/null_ports.h"

namespace {

// Counts the region calls and passes them on to the real GDI.
class CountingGdi : public win32::WinGdi {
public:
    // The counters go up before the real call, whether or not GDI succeeds.
    ports::Handle CreateRectRgn(int l, int t, int r, int b) override {
        ++pieces;
        return WinGdi::CreateRectRgn(l, t, r, b);
    }
    int CombineRgn(ports::Handle d, ports::Handle s1, ports::Handle s2, int mode) override {
        ++merges;
        return WinGdi::CombineRgn(d, s1, s2, mode);
    }
    int DeleteObject(ports::Handle h) override {
        ++deletes;
        return WinGdi::DeleteObject(h);
    }
    int pieces = 0, merges = 0, deletes = 0;
};

struct PictureForm : forms::Form {
    explicit PictureForm(forms::Runtime& rt) : Form(rt, "TestPicture"), box(*this, "Box") {}
    forms::PictureBox box;
};

// The program is built from the members above it and must stay last, since members are constructed
// in the order of declaration and destroyed in reverse. The one NullPorts object fills five of the
// ten ports.
class WindowShape : public ::testing::Test {
protected:
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    win32::Toolkit toolkit{instance};
    win32::WinClock clock;
    forms::LcgRandom random;
    CountingGdi gdi;
    NullPorts none;
    win32::WinProcess process{instance};
    Program program{Ports{toolkit, clock, random, gdi, none, none, none, process, none, none}};
};

TEST_F(WindowShape, TreeBitmapGivesRowRunsInsideTheTree) {
    forms::Runtime& rt = program.rt;
    PictureForm form(rt);
    form.box.setPicture(forms::decodeBitmap(process.LoadBitmapResource(IDB_TREE)));
    form.create();
    // With the scale in pixels, the sizes below can be compared with those of the bitmap.
    form.box.setScaleMode(forms::vbPixels);
    ASSERT_EQ(form.box.ScaleWidth(), 397);
    ASSERT_EQ(form.box.ScaleHeight(), 519);

    HDC dc = reinterpret_cast<HDC>(form.box.hDC());
    ASSERT_NE(dc, nullptr);
    // The brackets around forms::RGB keep the RGB macro of <windows.h> from expanding, as the name
    // is then not followed directly by an opening bracket.
    EXPECT_EQ(::GetPixel(dc, 0, 0), (forms::RGB)(9, 49, 15));

    const HRGN region = reinterpret_cast<HRGN>(Module1::MakeRegion(program, form.box));
    ASSERT_NE(region, nullptr);
    EXPECT_GT(gdi.pieces, 100);
    // The first piece starts the region and each further one is merged into it and deleted. Three
    // pieces would take two merges and two deletes, leaving only the region returned.
    EXPECT_EQ(gdi.merges, gdi.pieces - 1);
    EXPECT_EQ(gdi.deletes, gdi.merges);

    RECT box;
    // GDI numbers the results as error 0, empty 1, simple 2 and complex 3, so this rules out both
    // an error and an empty region.
    EXPECT_GE(::GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_GE(box.left, 38);
    EXPECT_LE(box.right, 359);
    EXPECT_GE(box.top, 31);
    EXPECT_LE(box.bottom, 519);

    // The region covers exactly the pixels that differ from the corner.
    const forms::Surface& image = form.box.image();
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool tree = image.pixel(x, y) != image.pixel(0, 0);
            differing += tree;
            // Tests about one point in 97, spread over the image; x = 12, y = 1 is one, as 84 + 13
            // = 97. The area below covers the whole image.
            if ((x * 7 + y * 13) % 97 == 0) {
                EXPECT_EQ(::PtInRegion(region, x, y) != 0, tree) << x << "," << y;
            }
        }
    // Without a buffer the call returns the number of bytes needed, and the second call must then
    // fill just as many.
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<char> data(size);
    ASSERT_EQ(::GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data())), size);
    const auto* header = reinterpret_cast<const RGNDATAHEADER*>(data.data());
    const auto* rects = reinterpret_cast<const RECT*>(data.data() + header->dwSize);
    long area = 0;
    // The rectangles of a region do not overlap, and right and bottom lie outside them, so the
    // areas add up to the number of pixels covered.
    for (DWORD i = 0; i < header->nCount; ++i) area += (rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
    EXPECT_EQ(area, differing);

    // Round trip through a window: what the window holds is the region given.
    HRGN copy = ::CreateRectRgn(0, 0, 0, 0);
    ::CombineRgn(copy, region, nullptr, RGN_COPY);
    HWND hwnd = reinterpret_cast<HWND>(form.hWnd());
    // On success the system owns the region, which must not be used or deleted afterwards. That is
    // why the copy was made first.
    ASSERT_NE(::SetWindowRgn(hwnd, region, TRUE), 0);
    // GetWindowRgn fills a region that already exists, so an empty one is made for it.
    HRGN back = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_GE(::GetWindowRgn(hwnd, back), SIMPLEREGION);
    EXPECT_TRUE(::EqualRgn(copy, back));
    ::DeleteObject(copy);
    ::DeleteObject(back);
}

TEST_F(WindowShape, PlainPictureGivesNoRegion) {
    PictureForm form(program.rt);
    form.box.setPicture(forms::Surface(40, 30, (forms::RGB)(9, 49, 15)));
    form.create();
    form.box.setScaleMode(forms::vbPixels);
    // Every pixel equals the corner, so there is nothing to cover: the result is 0 and no
    // rectangle is created.
    EXPECT_EQ(Module1::MakeRegion(program, form.box), 0u);
    EXPECT_EQ(gdi.pieces, 0);
}

}  // namespace
