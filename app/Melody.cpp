// The melody menu and the start-up melody. A melody is a MIDI resource written out to
// "mm.mid" in the Windows folder and handed to the sound module, which plays it in
// the background. Every step skips its failures.
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form7.h"
#include "app/program.h"
#include "forms/failure.h"
#include "sound/basSound.h"

using forms::holds;
using forms::skip;

void Form7::mMelody_Click(int Index) {
    ports::Process& process = program.ports.process;
    ports::Files& files = program.ports.files;
    basSound::Multimedia& mm = program.ports.multimedia;

    skip([&] { ImageMusic.setMousePointer(forms::vbHourglass); });
    skip([&] { PictureTree.setMousePointer(forms::vbHourglass); });
    skip([&] { ImageMusic.setVisible(true); });
    skip([&] { program.form2().Hide(); });
    skip([&] { rt.toolkit.DoEvents(); });

    skip([&] { basSound::StopSound(mm); });
    skip([&] { MelodyFile = process.Environ("Windir") + "\\mm.mid"; });
    if (holds([&] { return files.Exists(MelodyFile); })) skip([&] { files.Kill(MelodyFile); });
    // A resource that fails to load leaves the previous melody's bytes in place.
    skip([&] { MelodyData = process.LoadResData(Index, "CUSTOM"); });
    // An old file that could not be deleted is overwritten and cut to the new length.
    skip([&] { files.WriteBytes(MelodyFile, MelodyData); });
    skip([&] { basSound::PlaySoundFile(mm, MelodyFile); });

    skip([&] { ImageMusic.setMousePointer(forms::vbCustom); });
    skip([&] { PictureTree.setMousePointer(forms::vbDefault); });
    skip([&] { ImageMusic.setVisible(false); });
}

void Form7::mStop_Click() {
    skip([&] { basSound::StopSound(program.ports.multimedia); });
    skip([&] { program.form2().Hide(); });
}

void Form7::StartupSound() {
    skip([&] { basSound::StopSound(program.ports.multimedia); });
    if (holds([&] { return program.form1().Check5.Value() == 1; })) skip([&] { mMelody_Click(1); });
}
