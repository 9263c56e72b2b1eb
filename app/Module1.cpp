/*
 * Starts the program and traces the outline that the tree window is cut to. Main sets AppFolder
 * before it touches form7(), because loading that window reads the settings file from the folder.
 */
#include "app/Module1.h"

#include <cmath>

#include "app/Form7.h"
#include "app/program.h"

namespace Module1 {

void Main(Program& program) {
    std::string folder = program.ports.process.AppPath();
    // Paths are built by adding a backslash, so a drive root "C:\" is kept as "C:".
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    program.AppFolder = folder;
    program.form7().Show();
}

ports::Handle MakeRegion(Program& program, forms::PictureBox& picture) {
    ports::Gdi& gdi = program.ports.gdi;
    const ports::Handle hdc = picture.hDC();
    const int w = static_cast<int>(std::lrint(picture.ScaleWidth()));
    const int h = static_cast<int>(std::lrint(picture.ScaleHeight()));
    const std::uint32_t cutAway = gdi.GetPixel(hdc, 0, 0);

    ports::Handle result = 0;
    bool firstPiece = true;
    bool inRun = false;
    int runStart = 0;
    // The right edge is exclusive: pixels 3 to 5 close with right = 6.
    auto closeRun = [&](int y, int right) {
        const ports::Handle piece = gdi.CreateRectRgn(runStart, y, right, y + 1);
        if (firstPiece) {
            result = piece;
            firstPiece = false;
        } else {
            gdi.CombineRgn(result, result, piece, 2 /* RGN_OR */);
            gdi.DeleteObject(piece);
        }
        inRun = false;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (gdi.GetPixel(hdc, x, y) == cutAway) {
                if (inRun) closeRun(y, x);
            } else if (!inRun) {
                runStart = x;
                inRun = true;
            }
        }
        // A run touching the right edge meets no cut-away pixel, so it is closed before the next
        // row.
        if (inRun) closeRun(y, w);
    }
    return result;
}

}  // namespace Module1
