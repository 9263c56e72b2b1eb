// artgen OUTDIR: draws the program's pictures, icon and cursors into OUTDIR.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/art/pictures.h"

namespace {

// A failed open leaves the stream in a failed state, so the single test after the write reports
// both kinds of failure. The stream does not create directories, so OUTDIR must already exist.
bool save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const art::Layer tree = art::drawTree();
    const forms::Surface picture = art::treePicture(tree);
    // Results are gathered with &= and not &&, so one failed file does not stop the later ones
    // from being written; the exit code is 1 if a save failed.
    bool ok = save(dir + "tree.bmp", forms::encodeBitmap(picture));
    ok &= save(dir + "glimmerack.ico", art::encodeIcon(art::treeIcon(art::drawTree(true))));
    // The hot spot must match hx and hy in moveCursor, which centres its arrow on (16, 14).
    ok &= save(dir + "tree.cur", art::encodeCursor(art::moveCursor(), 16, 14, 4));
    // Needs the finished tree picture, because the note's soft edges are mixed with the tree
    // pixels behind them.
    ok &= save(dir + "music.bmp", forms::encodeBitmap(art::musicPicture(picture)));
    ok &= save(dir + "music.cur", art::encodeCursor(art::musicCursor(), 0, 0, 24));
    ok &= save(dir + "hand.cur", art::encodeCursor(art::handCursor(), 0, 0, 24));
    ok &= save(dir + "tb_close.bmp", forms::encodeBitmap(art::toolbarClose()));
    ok &= save(dir + "tb_options.bmp", forms::encodeBitmap(art::toolbarOptions()));
    ok &= save(dir + "tb_melody.bmp", forms::encodeBitmap(art::toolbarMelody()));
    ok &= save(dir + "opt_close.bmp", forms::encodeBitmap(art::optionsClose()));
    return ok ? 0 : 1;
}
