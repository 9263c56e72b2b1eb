// The sound service: plays wave files, media files and system sound aliases, stops
// them, and tells which audio output devices the machine has. It keeps no state; the
// only thing that outlives a call is the media device a background request leaves
// open under the alias "filename".
#pragma once
#include <optional>
#include <string>

#include "forms/variant.h"
#include "sound/multimedia.h"

namespace basSound {

// Bit value 1: there is a wave output device; bit value 2: there is a MIDI output
// device. 0 to 3.
int SoundDevices(Multimedia& mm);

// Plays `name`: a name ending in its first ".WAV" (any letter case) as a wave file, a
// name whose first dot starts a three-character extension through the sequencer under
// the alias "filename", and any other name (empty or null included) as a system sound
// alias. `background`: omitted means on; Null off; otherwise its true/false value.
// `loop`: omitted or Null means off; otherwise on when `background` is on and the
// value as a whole number is non-zero. With no audio output device at all a wave or
// media request only beeps. Returns whether the sound started (for media: whether the
// device opened). Throws forms::Failure when an option does not convert or the name is
// longer than 32,767 characters, before anything is sent.
bool PlaySoundFile(Multimedia& mm, const std::optional<std::string>& name,
                   const forms::Variant& background = forms::Variant(),
                   const forms::Variant& loop = forms::Variant());

// Stops sound. `mode` omitted: closes the media device, then stops wave sound. Given,
// as a whole number: bit value 2 closes the media device, then bit value 1 stops wave
// sound; Null stops nothing. Never throws: a failing step is skipped, and a mode that
// does not convert runs every step.
void StopSound(Multimedia& mm, const forms::Variant& mode = forms::Variant());

}  // namespace basSound
