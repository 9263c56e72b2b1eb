// The melody menu, the Stop command and the start-up melody.
#include <gtest/gtest.h>

#include "doubles.h"
#include "sound/basSound.h"

namespace {

using Log = std::vector<std::string>;
const std::string kMelodyFile = "C:\\windows\\mm.mid";

// A peer that also logs each change of the mouse pointer and visibility of the music
// picture and the tree picture.
class WatchingPeer : public doubles::Peer {
public:
    // The log must outlive the peer, which keeps a reference to it. One frame size serves for both
    // width and height.
    WatchingPeer(forms::Form& f, Log& log, std::uintptr_t hwnd, int frame)
        : Peer(f, log, hwnd, frame, frame), log_(log) {
        // The starting state is taken here, so only changes made after the peer exists are logged,
        // and a control added to the form later is not watched.
        watchIn(f);
    }
    // Compares the control with what was last seen of it, so a call that changes neither property
    // logs nothing. If both changed at once, the pointer is logged first. Storing the new state at
    // the end is what keeps the next call from logging the same change again.
    void controlChanged(forms::Control& c) override {
        auto it = seen_.find(&c);
        if (it == seen_.end()) return;
        if (it->second.first != c.MousePointer()) log_.push_back(c.Name + ".MousePointer " + std::to_string(c.MousePointer()));
        if (it->second.second != c.Visible()) log_.push_back(c.Name + (c.Visible() ? ".Visible" : ".Hidden"));
        it->second = {c.MousePointer(), c.Visible()};
    }

private:
    // Goes down into nested containers, because a watched picture may sit inside another control
    // rather than directly on the form.
    void watchIn(forms::Container& container) {
        for (forms::Control* c : container.children) {
            if (c->Name == "ImageMusic" || c->Name == "PictureTree") seen_[c] = {c->MousePointer(), c->Visible()};
            if (auto* inner = dynamic_cast<forms::Container*>(c)) watchIn(*inner);
        }
    }
    Log& log_;
    std::map<forms::Control*, std::pair<int, bool>> seen_;
};

// Replaces the plain peer by a watching one and logs the creation itself, so tests can see when a
// form first comes into being.
class WatchingToolkit : public doubles::Toolkit {
public:
    explicit WatchingToolkit(Log& log) : Toolkit(log), log_(log) {}
    std::unique_ptr<forms::FormPeer> createPeer(forms::Form& form) override {
        log_.push_back("create " + form.Name);
        const int frame = form.BorderStyle != 0 ? frameW : 0;
        // Each peer gets a window handle of its own, counting up from 0x1000.
        return std::make_unique<WatchingPeer>(form, log_, 0x1000 + peerCount++, frame);
    }
    int peerCount = 0;

private:
    Log& log_;
};

// One byte per character without the literal's closing zero, so "MThd" gives 4 bytes. The byte
// counts in the expected WriteBytes entries rely on this.
std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The world of doubles, with a program of its own whose tree window logs the music
// picture's and the tree picture's pointers and visibility.
class Melody : public ::testing::Test {
protected:
    // The order of these three members matters: the toolkit refers to the world's log, and the
    // program is built on the toolkit and the world's doubles. Being destroyed in reverse order,
    // the program goes while everything it uses is still there.
    doubles::World w;
    WatchingToolkit toolkit{w.log};
    Program program{Ports{toolkit, w.clock, w.random, w.gdi, w.registry, w.shell, w.files, w.process, w.multimedia, w.screen}};

    // The tree window after its load, with the log and the files of the load (its
    // start-up melody among them) cleared.
    Form7& f7() {
        // The first call alone clears the log and the files; later calls leave both as the test
        // has made them. Resources are not cleared, so they may be set up before it.
        if (!loaded_) {
            program.form7();
            w.log.clear();
            w.files.files.clear();
            loaded_ = true;
        }
        return program.form7();
    }
    bool loaded_ = false;
    // What the sound module sends to stop every sound.
    static Log stopCalls() {
        Log calls;
        doubles::Multimedia mm(calls);
        basSound::StopSound(mm);
        return calls;
    }
    // The log from the entry that begins with `prefix` on.
    Log from(const std::string& prefix) const {
        // rfind with position 0 can match only at the start, which makes it a test for the prefix.
        // The first matching entry counts, and an empty log comes back if there is none.
        for (size_t i = 0; i < w.log.size(); ++i)
            if (w.log[i].rfind(prefix, 0) == 0) return Log(w.log.begin() + static_cast<long>(i), w.log.end());
        return {};
    }
    static Log cat(std::initializer_list<Log> parts) {
        Log out;
        for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    void expectRestored(Form7& f) {
        // These are the 99 and 0 that end the logged steps of the command.
        EXPECT_EQ(f.ImageMusic.MousePointer(), forms::vbCustom);
        EXPECT_EQ(f.PictureTree.MousePointer(), forms::vbDefault);
        EXPECT_FALSE(f.ImageMusic.Visible());
    }
};

TEST_F(Melody, CommandRunsItsStepsInOrderAndReplacesTheOldFile) {
    Form7& f = f7();
    // The toolbar has to be visible for its hiding to appear in the log.
    program.form2().Show();
    w.process.resources[105] = bytes("MThd-holy-night");
    // At 31 characters it is longer than the 15 bytes that replace it, so writing over it without
    // deleting it first could leave a tail behind.
    w.files.files[kMelodyFile] = "an older and longer melody file";
    w.log.clear();

    f.mMelody_Click(105);

    // Pointer 11 is the hourglass. The busy signs come before DoEvents, which gives the window a
    // chance to paint them before the slower work. The sound is stopped before the file is
    // deleted, and the file is written before it is opened for playing.
    const Log expected = cat({{"ImageMusic.MousePointer 11", "PictureTree.MousePointer 11", "ImageMusic.Visible",
                               "Form2.Hide", "DoEvents"},
                              stopCalls(),
                              {"Kill " + kMelodyFile, "LoadResData 105,CUSTOM", "WriteBytes " + kMelodyFile + " 15",
                               "mci open \"" + kMelodyFile + "\" type sequencer alias filename", "mci play filename",
                               "ImageMusic.MousePointer 99", "PictureTree.MousePointer 0", "ImageMusic.Hidden"}});
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(w.files.files[kMelodyFile], "MThd-holy-night");  // nothing of the old file is left
    EXPECT_EQ(f.MelodyFile, kMelodyFile);
    expectRestored(f);
}

TEST_F(Melody, NoOldFileIsNotDeleted) {
    Form7& f = f7();
    // f7() has just emptied the files, so there is nothing to delete.
    w.process.resources[101] = bytes("MThd");
    f.mMelody_Click(101);
    EXPECT_TRUE(w.calls("Kill").empty());
    EXPECT_EQ(w.files.files[kMelodyFile], "MThd");
}

// With no start-up melody nothing refers to the toolbar during the load; either
// command's hiding creates it, hidden.
TEST(MelodyToolbar, EitherCommandCreatesTheToolbarHidden) {
    // StartupSound reaches the toolbar through the melody command it runs, mStop_Click by its own
    // hide.
    for (auto command : {&Form7::mStop_Click, &Form7::StartupSound}) {
        doubles::World w;
        w.files.files["C:\\Program Files\\Glimmerack\\Glimmerack.ini"] = " 0 \r\n 0 \r\n 1 \r\n 1 \r\n 500 \r\n 0 \r\n 0 \r\n";
        w.start();
        ASSERT_FALSE(w.program.form2Exists());
        // Switched on only after the start, so the load passed without a melody and the toolbar
        // does not exist yet.
        w.f1().Check5.setValue(1);
        (w.f7().*command)();  // the start-up steps run the melody command
        ASSERT_TRUE(w.program.form2Exists());
        EXPECT_FALSE(w.f2().Visible());
        EXPECT_EQ(w.calls("create Form2").size(), 1u);
    }
}

TEST(MelodyPath, IsWindirAndMmMidJoinedAsTheyStand) {
    // A backslash is added whatever the folder ends with, so a root folder gets two, and an unset
    // variable counts as empty text.
    for (auto [windir, path] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {"C:\\WINNT", "C:\\WINNT\\mm.mid"},
             {"C:\\", "C:\\\\mm.mid"},
             {std::nullopt, "\\mm.mid"}}) {
        // A new world for each case, so neither the path nor the bytes of the last melody carry
        // over.
        doubles::World v;
        if (windir) v.process.env["Windir"] = *windir;
        else v.process.env.erase("Windir");
        v.process.resources[103] = bytes("MThd");
        v.f7().mMelody_Click(103);
        EXPECT_EQ(v.f7().MelodyFile, path);
        EXPECT_EQ(v.files.files[path], "MThd");
        // The last open is the command's own; the load may have sent an earlier one for the
        // start-up melody.
        EXPECT_EQ(v.calls("mci open").back(), "mci open \"" + path + "\" type sequencer alias filename");
    }
}

// Whatever fails before them, the pointers come back and the music picture goes.
TEST_F(Melody, RestoresThePointersAfterAFailure) {
    struct Case {
        const char* what;
        std::function<void(doubles::World&)> arrange;
    };
    const std::vector<Case> cases{
        {"an unwritable Windows folder holding an old file",
         [](doubles::World& v) {
             v.files.files[kMelodyFile] = "old";
             v.files.unwritable.insert(kMelodyFile);
         }},
        {"an unwritable Windows folder without a file", [](doubles::World& v) { v.files.unwritable.insert(kMelodyFile); }},
        {"a play request that fails (a path too long to play)",
         [](doubles::World& v) { v.process.env["Windir"] = "C:\\" + std::string(40000, 'w'); }},
        {"a missing resource", [](doubles::World& v) { v.process.resources.erase(107); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world, so each begins by undoing what the one before it arranged.
        w.log.clear();
        w.files.files.clear();
        w.files.unwritable.clear();
        w.process.env["Windir"] = "C:\\windows";
        w.process.resources[107] = bytes("MThd-santa");
        c.arrange(w);
        Form7& f = f7();
        f.mMelody_Click(107);
        const Log tail{"ImageMusic.MousePointer 99", "PictureTree.MousePointer 0", "ImageMusic.Hidden"};
        // Without three entries the iterator arithmetic below would leave the log, so the test
        // stops here instead.
        ASSERT_GE(w.log.size(), tail.size());
        EXPECT_EQ(Log(w.log.end() - 3, w.log.end()), tail);
        expectRestored(f);
    }
}

TEST_F(Melody, UnwritableWindowsFolderStillPlaysTheOldFile) {
    Form7& f = f7();
    w.files.files[kMelodyFile] = "old";
    w.files.unwritable.insert(kMelodyFile);
    w.process.resources[104] = bytes("MThd-gloria");
    w.log.clear();
    f.mMelody_Click(104);
    // The log holds attempts, not successes: the delete and the 11-byte write are both tried and
    // both fail, yet the command goes on to open and play what is there.
    EXPECT_EQ(from("Kill"), (Log{"Kill " + kMelodyFile, "LoadResData 104,CUSTOM", "WriteBytes " + kMelodyFile + " 11",
                                 "mci open \"" + kMelodyFile + "\" type sequencer alias filename", "mci play filename",
                                 "ImageMusic.MousePointer 99", "PictureTree.MousePointer 0", "ImageMusic.Hidden"}));
    EXPECT_EQ(w.files.files[kMelodyFile], "old");
}

TEST_F(Melody, FailedLoadReplaysThePreviousBytes) {
    Form7& f = f7();
    // Before any melody was loaded: an empty file, still handed to the player.
    f.mMelody_Click(110);
    // at() throws if the file is missing, so this also proves that the empty file was written.
    EXPECT_EQ(w.files.files.at(kMelodyFile), "");
    EXPECT_EQ(w.calls("mci open").size(), 1u);

    w.process.resources[111] = bytes("MThd-let-it-snow");
    f.mMelody_Click(111);
    w.log.clear();
    // The failed load leaves MelodyData as it was, so the 16 bytes of melody 111 are written and
    // played once more.
    f.mMelody_Click(112);  // missing
    EXPECT_EQ(f.MelodyData, bytes("MThd-let-it-snow"));
    EXPECT_EQ(w.files.files.at(kMelodyFile), "MThd-let-it-snow");
    EXPECT_EQ(w.calls("WriteBytes"), Log{"WriteBytes " + kMelodyFile + " 16"});
    EXPECT_EQ(w.calls("mci play"), Log{"mci play filename"});
}

TEST_F(Melody, StopStopsSoundAndHidesTheToolbar) {
    Form7& f = f7();
    // Nothing playing, the toolbar shown.
    program.form2().Show();
    w.log.clear();
    f.mStop_Click();
    // The sound stops first, then the toolbar goes.
    EXPECT_EQ(w.log, cat({stopCalls(), {"Form2.Hide"}}));
    EXPECT_FALSE(program.form2().Visible());

    // After a melody: the device it left open is closed.
    w.process.resources[102] = bytes("MThd");
    f.mMelody_Click(102);
    w.log.clear();
    f.mStop_Click();
    // The toolbar is already hidden, so no second Form2.Hide is logged.
    EXPECT_EQ(w.log, stopCalls());
}

TEST_F(Melody, StartupStepsPlayResourceOneOnlyForExactlyOne) {
    w.process.resources[1] = bytes("MThd-startup");
    Form7& f = f7();
    // Here the grayed state, 2, does not count as on, unlike the check box of the lights.
    for (auto [value, plays] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
        SCOPED_TRACE(value);
        program.form1().Check5.setValue(value);
        w.log.clear();
        f.StartupSound();
        const Log stop = stopCalls();
        ASSERT_GE(w.log.size(), stop.size());
        // The stop comes first for every value, even when no melody follows.
        EXPECT_EQ(Log(w.log.begin(), w.log.begin() + static_cast<long>(stop.size())), stop);
        EXPECT_EQ(w.calls("LoadResData"), plays ? Log{"LoadResData 1,CUSTOM"} : Log{});
        EXPECT_EQ(w.calls("mci play"), plays ? Log{"mci play filename"} : Log{});
        if (!plays) {
            // Nothing but the stop: the pointers, the toolbar and the melody file are left alone.
            EXPECT_EQ(w.log, stop);
        }
    }
}

TEST_F(Melody, LoadEndsWithTheStartupMelodyWithoutASettingsFile) {
    w.process.resources[1] = bytes("MThd-startup");
    // Main is run directly rather than through f7(), which would clear the very log that is
    // examined here.
    Module1::Main(program);
    const Log tail = from("Sleep 300");
    ASSERT_FALSE(tail.empty());
    const Log stop = stopCalls();
    // The pause, the stop, then the whole melody command for resource 1.
    EXPECT_EQ(Log(tail.begin() + 1, tail.begin() + 1 + static_cast<long>(stop.size())), stop);
    // A single entry shows that the start-up melody was loaded once, not once by the load and
    // again by the show.
    EXPECT_EQ(w.calls("LoadResData"), Log{"LoadResData 1,CUSTOM"});
    EXPECT_EQ(w.files.files.at(kMelodyFile), "MThd-startup");
    EXPECT_EQ(tail.end()[-2], "ImageMusic.Hidden");  // then Main's show completes
    EXPECT_EQ(tail.back(), "Form7.Show");
    // The toolbar is first referred to by the command's hide.
    const auto command = tail.begin() + 1 + static_cast<long>(stop.size());
    EXPECT_EQ(Log(command, command + 4),
              (Log{"ImageMusic.MousePointer 11", "PictureTree.MousePointer 11", "ImageMusic.Visible", "create Form2"}));
    // Creating the toolbar must not show it.
    EXPECT_TRUE(program.form2Exists());
    EXPECT_FALSE(program.form2().Visible());
}

}  // namespace
