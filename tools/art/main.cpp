// Placeholder until the art generator lands: plain pictures of the right sizes.
#include <fstream>
#include <string>

#include "forms/surface.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = argv[1];
    auto save = [&](const char* name, int w, int h, forms::Colour bg, forms::Colour fg) {
        forms::Surface s(w, h, bg);
        s.fillRect(w / 10, h / 10, w - w / 10, h - 1, fg);
        auto bytes = forms::encodeBitmap(s);
        std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    save("tree.bmp", 397, 519, forms::RGB(9, 49, 15), forms::RGB(40, 160, 60));
    return 0;
}
