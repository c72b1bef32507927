#pragma once

#include <atomic>
#include <functional>
#include <thread>

// Plays audio through an instance on a thread of its own, as a DAW's audio thread does while its
// user opens and closes the plug-in's window: blocks of a steady signal paced at about their real
// duration, with a note held in every other block. How a block reaches the instance is its format's
// host code's business: playBlock plays one, with a note held or not, and says whether it was heard.
class AudioPump
{
public:
    using PlayBlock = std::function<bool (bool noteHeld)>;

    explicit AudioPump (PlayBlock playBlock);
    ~AudioPump();

    void stop();

    int getNoteBlocks() const { return noteBlocks; }
    int getNoteBlocksHeard() const { return noteBlocksHeard; }

private:
    void run();

    const PlayBlock playBlock;
    std::atomic<bool> running { true };
    std::atomic<int> noteBlocks { 0 }, noteBlocksHeard { 0 };
    std::thread thread;

    AudioPump (const AudioPump&) = delete;
    AudioPump& operator= (const AudioPump&) = delete;
};
