#pragma once

// A note event as a host hands it to a plug-in: where in the block it falls and what it says. Each
// format turns it into its own event type.
struct MidiNote
{
    int position = 0; // sample offset within the block
    bool on = true;   // note-on, or note-off
    int velocity = 100;
    int channel = 0; // 0 to 15
    int pitch = 60;
};
