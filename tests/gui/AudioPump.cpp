/*
 * Runs playBlock on its own thread until stopped, counting the held-note blocks and those heard.
 */
#include "AudioPump.h"

#include <chrono>
#include <utility>

// thread is declared last, so every member that run reads exists before the thread starts.
AudioPump::AudioPump (PlayBlock play) : playBlock (std::move (play)), thread ([this] { run(); }) {}

AudioPump::~AudioPump() { stop(); }

void AudioPump::stop()
{
    running = false;

    if (thread.joinable())
        thread.join();
}

void AudioPump::run()
{
    for (int block = 0; running; ++block)
    {
        const bool noteHeld = block % 2 == 0;
        const bool heard = playBlock (noteHeld);

        if (noteHeld)
        {
            ++noteBlocks;
            noteBlocksHeard += heard ? 1 : 0;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
}
