#include "doubles.h"

namespace doubles {

forms::Surface treePicture(int w, int h) {
    forms::Surface s(w, h, forms::RGB(9, 49, 15));
    for (int y = 31; y < h; ++y) {
        const int half = (y - 31) * 160 / std::max(1, h - 31);
        for (int x = 198 - half; x <= 198 + half; ++x) s.setPixel(x, y, forms::RGB(60, 170, 70));
    }
    return s;
}

World::World() {
    process.bitmaps[IDB_TREE] = treePicture();
    process.bitmaps[IDB_MUSIC] = forms::Surface(17, 23, TRANSPARENT_KEY);
    process.bitmaps[IDB_TB_CLOSE] = forms::Surface(20, 20, TRANSPARENT_KEY);
    process.bitmaps[IDB_TB_OPTIONS] = forms::Surface(20, 20, forms::RGB(0, 90, 0));
    process.bitmaps[IDB_TB_MELODY] = forms::Surface(20, 20, TRANSPARENT_KEY);
    process.bitmaps[IDB_OPT_CLOSE] = forms::Surface(20, 20, TRANSPARENT_KEY);
    gdi.picture = treePicture();
}

void World::start() { Module1::Main(program); }

std::vector<std::string> World::calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : log)
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

}  // namespace doubles
