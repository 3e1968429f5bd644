#pragma once

#include <initializer_list>

#include "tools/sounds/scale.h"
#include "tools/sounds/synth.h"

namespace sounds {

/// Plays one note that lasts `seconds`.
using Instrument = Signal (*)(Note note, double seconds);

Signal Marimba(Note note, double seconds);
Signal Bell(Note note, double seconds);
Signal Glass(Note note, double seconds);
Signal Harp(Note note, double seconds);
Signal Horn(Note note, double seconds);
Signal WoodBlock(Note note, double seconds);

/// Slides up into its note, like a drop falling into water.
Signal Bubble(Note note, double seconds);

/// Slides down into its note, like a soft drum.
Signal Thump(Note note, double seconds);

/// A rush of air that sweeps from one frequency to another.
Signal Whoosh(double fromHertz, double toHertz, double seconds);

/// Water running into a bottle: bubbles that rise in pitch as it fills.
Signal Pour(Note from, Note to, double seconds);

/// Notes that start `gap` seconds apart and last `seconds` each. A gap of 0 makes a chord.
Signal Phrase(Instrument instrument, std::initializer_list<Note> notes, double gap, double seconds);

/// `count` notes that climb the scale evenly from `from` to `to`; `count` is at least 2.
Signal Climb(Instrument instrument, Note from, Note to, int count, double gap, double seconds);

}  // namespace sounds
