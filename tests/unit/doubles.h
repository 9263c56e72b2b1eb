// Recording doubles of every port, and a whole program built on them.
#pragma once
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form7.h"
#include "app/Module1.h"
#include "app/program.h"
#include "forms/failure.h"
#include "forms/form.h"
#include "resources/ids.h"

namespace doubles {

// One log shared by every double, so a test can check the order of calls across ports.
using Log = std::vector<std::string>;

inline std::string hex(unsigned long v) {
    char b[32];
    std::snprintf(b, sizeof b, "0x%lX", v);
    return b;
}

class Peer : public forms::FormPeer {
public:
    Peer(forms::Form& f, Log& log, std::uintptr_t hwnd, int frameW, int frameH)
        : form(f), log_(log), hwnd_(hwnd), frameW_(frameW), frameH_(frameH) {}
    forms::Form& form;
    std::uintptr_t hWnd() const override { return hwnd_; }
    void placeChanged() override {}
    void visibleChanged() override { log_.push_back(form.Name + (form.Visible() ? ".Show" : ".Hide")); }
    void repaint() override { ++repaints; }
    void controlChanged(forms::Control&) override {}
    std::uintptr_t dcOf(forms::PictureBox&) override { return 0xDC; }
    void popupMenu(forms::Menu& menu) override {
        log_.push_back(form.Name + ".PopupMenu " + menu.Caption);
        if (onPopup) onPopup(menu);
    }
    int frameWidthPx() const override { return frameW_; }
    int frameHeightPx() const override { return frameH_; }
    std::function<void(forms::Menu&)> onPopup;
    int repaints = 0;

private:
    Log& log_;
    std::uintptr_t hwnd_;
    int frameW_, frameH_;
};

class Toolkit : public forms::Toolkit {
public:
    explicit Toolkit(Log& log) : log_(log) {}
    std::unique_ptr<forms::FormPeer> createPeer(forms::Form& form) override {
        log_.push_back("create " + form.Name);
        const bool framed = form.BorderStyle != 0;
        auto p = std::make_unique<Peer>(form, log_, 0x1000 + peers.size(), framed ? frameW : 0, framed ? frameH : 0);
        peers[form.Name] = p.get();
        return p;
    }
    void DoEvents() override {
        log_.push_back("DoEvents");
        if (onDoEvents) onDoEvents();
    }
    void End() override {
        log_.push_back("End");
        ended = true;
    }
    float TwipsPerPixelX() override { return tppX; }
    float TwipsPerPixelY() override { return tppY; }

    float tppX = 15, tppY = 15;
    int frameW = 2, frameH = 2;  // a fixed single border: one pixel each side
    bool ended = false;
    std::function<void()> onDoEvents;
    std::map<std::string, Peer*> peers;

private:
    Log& log_;
};

// A clock that says what the test tells it.
class Clock : public forms::Clock {
public:
    float Timer() override { return now; }
    float now = 36000.0f;
};

// Draws scripted values in order, then `fallback`.
class Random : public forms::Random {
public:
    void Randomize(float seed) override { seeds.push_back(seed); }
    float Rnd() override {
        ++draws;
        if (script.empty()) return fallback;
        const float r = script.front();
        script.pop_front();
        return r;
    }
    std::deque<float> script;
    float fallback = 0.5f;
    int draws = 0;
    std::vector<float> seeds;
};

// GDI over a picture the test gives: GetPixel reads it.
class Gdi : public ports::Gdi {
public:
    explicit Gdi(Log& log) : log_(log) {}
    std::uint32_t GetPixel(ports::Handle, int x, int y) override {
        ++pixelReads;
        return picture.contains(x, y) ? picture.pixel(x, y) : 0xFFFFFFFFu;
    }
    ports::Handle CreateRectRgn(int l, int t, int r, int b) override {
        const ports::Handle h = nextRegion++;
        log_.push_back("CreateRectRgn " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                       std::to_string(b) + " -> " + std::to_string(h));
        return h;
    }
    int CombineRgn(ports::Handle d, ports::Handle s1, ports::Handle s2, int mode) override {
        log_.push_back("CombineRgn " + std::to_string(d) + "," + std::to_string(s1) + "," + std::to_string(s2) + "," +
                       std::to_string(mode));
        return 3;
    }
    int DeleteObject(ports::Handle h) override {
        log_.push_back("DeleteObject " + std::to_string(h));
        return 1;
    }
    int SetWindowRgn(ports::Handle hwnd, ports::Handle region, bool redraw) override {
        log_.push_back("SetWindowRgn " + hex(hwnd) + "," + std::to_string(region) + "," + (redraw ? "true" : "false"));
        return 1;
    }
    forms::Surface picture;
    int pixelReads = 0;
    ports::Handle nextRegion = 1;

private:
    Log& log_;
};

class Registry : public ports::Registry {
public:
    explicit Registry(Log& log) : log_(log) {}
    long RegCreateKeyA(ports::Handle root, const std::string& key, ports::Handle* out) override {
        log_.push_back("RegCreateKeyA " + hex(root) + "," + key);
        if (createStatus == 0) *out = 0x77;
        return createStatus;
    }
    long RegOpenKeyA(ports::Handle root, const std::string& key, ports::Handle* out) override {
        log_.push_back("RegOpenKeyA " + hex(root) + "," + key);
        if (openStatus == 0) *out = 0x77;
        return openStatus;
    }
    long RegSetValueExA(ports::Handle key, const std::string& name, unsigned long reserved, unsigned long type,
                        const std::string& data, unsigned long size) override {
        log_.push_back("RegSetValueExA " + hex(key) + "," + name + "," + std::to_string(reserved) + "," +
                       std::to_string(type) + "," + data + "," + std::to_string(size));
        values[name] = data;
        return 0;
    }
    long RegDeleteValueA(ports::Handle key, const std::string& name) override {
        log_.push_back("RegDeleteValueA " + hex(key) + "," + name);
        return values.erase(name) ? 0 : 2;
    }
    long RegCloseKey(ports::Handle key) override {
        log_.push_back("RegCloseKey " + hex(key));
        return 0;
    }
    long createStatus = 0, openStatus = 0;
    std::map<std::string, std::string> values;

private:
    Log& log_;
};

class Shell : public ports::Shell {
public:
    explicit Shell(Log& log) : log_(log) {}
    ports::Handle ShellExecuteA(ports::Handle owner, const std::string& verb, const std::string& file,
                                const char* parameters, const std::string& directory, int show) override {
        log_.push_back("ShellExecuteA " + hex(owner) + "," + verb + "," + file + "," +
                       (parameters ? parameters : "null") + ",'" + directory + "'," + std::to_string(show));
        return 42;
    }

private:
    Log& log_;
};

// An in-memory file system. Paths listed in `unwritable` refuse writes and deletes;
// paths in `unreadable` exist but cannot be opened; folders in `closedFolders` take no
// new file, so a replace cannot begin there and only a file already there is written.
class Files : public ports::Files {
public:
    explicit Files(Log& log) : log_(log) {}
    bool Exists(const std::string& path) override { return files.count(path) > 0; }
    std::string ReadAll(const std::string& path) override {
        log_.push_back("ReadAll " + path);
        if (!files.count(path) || unreadable.count(path)) throw forms::Failure("cannot open " + path);
        return files[path];
    }
    void ReplaceAll(const std::string& path, const std::string& content) override {
        log_.push_back("ReplaceAll " + path);
        if (closed(path)) throw ports::NothingBeside("nothing can be created beside " + path);
        if (unwritable.count(path)) throw forms::Failure("cannot write " + path);
        files[path] = content;
    }
    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) override {
        log_.push_back("WriteBytes " + path + " " + std::to_string(bytes.size()));
        if (unwritable.count(path)) throw forms::Failure("cannot write " + path);
        if (closed(path) && !files.count(path)) throw forms::Failure("cannot create " + path);
        files[path] = std::string(bytes.begin(), bytes.end());
    }
    void Kill(const std::string& path) override {
        log_.push_back("Kill " + path);
        if (unwritable.count(path) || !files.count(path)) throw forms::Failure("cannot delete " + path);
        files.erase(path);
    }
    std::map<std::string, std::string> files;
    std::set<std::string> unwritable, unreadable, closedFolders;

private:
    bool closed(const std::string& path) const { return closedFolders.count(path.substr(0, path.rfind('\\'))) > 0; }
    Log& log_;
};

// Monitors given as pixel rectangles (right and bottom exclusive); one 1024 x 768
// monitor unless the test says otherwise. Every question is logged.
class Screen : public ports::Screen {
public:
    struct Rect {
        int left, top, right, bottom;
    };
    explicit Screen(Log& log) : log_(log) {}
    bool Shows(int l, int t, int r, int b) override {
        log_.push_back("Shows " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                       std::to_string(b));
        for (const Rect& m : monitors)
            if (l < m.right && m.left < r && t < m.bottom && m.top < b) return true;
        return false;
    }
    std::vector<Rect> monitors{{0, 0, 1024, 768}};

private:
    Log& log_;
};

// The process: folder, environment, resources (pictures made in the test, or the
// generated art when the test asks for it), sleep and locale.
class Process : public ports::Process {
public:
    explicit Process(Log& log) : log_(log) {}
    std::string AppPath() override { return appPath; }
    std::string Environ(const std::string& name) override {
        auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    }
    std::vector<std::uint8_t> LoadResData(int id, const std::string& type) override {
        log_.push_back("LoadResData " + std::to_string(id) + "," + type);
        auto it = resources.find(id);
        if (it == resources.end()) throw forms::Failure("no resource " + std::to_string(id));
        return it->second;
    }
    std::vector<std::uint8_t> LoadBitmapResource(int id) override {
        auto it = bitmaps.find(id);
        if (it == bitmaps.end()) throw forms::Failure("no bitmap " + std::to_string(id));
        return forms::encodeBitmap(it->second);
    }
    void Sleep(unsigned long ms) override { log_.push_back("Sleep " + std::to_string(ms)); }
    char DecimalSeparator() override { return decimal; }

    std::string appPath = "C:\\Program Files\\Glimmerack";
    std::map<std::string, std::string> env{{"Windir", "C:\\windows"}};
    std::map<int, std::vector<std::uint8_t>> resources;
    std::map<int, forms::Surface> bitmaps;
    char decimal = '.';

private:
    Log& log_;
};

class Multimedia : public basSound::Multimedia {
public:
    explicit Multimedia(Log& log) : log_(log) {}
    int PlaySoundA(const char* name, std::uintptr_t, std::uint32_t flags) override {
        log_.push_back(std::string("PlaySoundA ") + (name ? name : "null") + "," + hex(flags));
        return playResult;
    }
    std::uint32_t mciSendStringA(const std::string& command) override {
        log_.push_back("mci " + command);
        return command.rfind("open", 0) == 0 ? openStatus : 0;
    }
    unsigned waveOutGetNumDevs() override { return waves; }
    unsigned midiOutGetNumDevs() override { return midis; }
    void Beep() override { log_.push_back("Beep"); }
    int playResult = 1;
    std::uint32_t openStatus = 0;
    unsigned waves = 1, midis = 0;

private:
    Log& log_;
};

// A plain tree picture: cut-away background with a filled triangle of tree colour.
forms::Surface treePicture(int w = 397, int h = 519);

// The whole program over doubles. Nothing is created until the test asks for a form.
struct World {
    World();
    Log log;
    Toolkit toolkit{log};
    Clock clock;
    Random random;
    Gdi gdi{log};
    Registry registry{log};
    Shell shell{log};
    Files files{log};
    Process process{log};
    Multimedia multimedia{log};
    Screen screen{log};
    Program program{Ports{toolkit, clock, random, gdi, registry, shell, files, process, multimedia, screen}};

    // Runs Main: AppFolder, then the tree window's whole load.
    void start();
    Form7& f7() { return program.form7(); }
    Form1& f1() { return program.form1(); }
    Form2& f2() { return program.form2(); }
    // The log entries that begin with `prefix`, in order.
    std::vector<std::string> calls(const std::string& prefix) const;
    std::string settingsPath() const { return program.AppFolder + "\\Glimmerack.ini"; }
};

}  // namespace doubles
