#include "Benchmarks.h"
#include "EditorTestAccess.h"

#include <benchmark/benchmark.h>

// The window's cost: one full repaint in the software renderer, as the 33 ms timer asks for while
// the window shows, with and without the news banner; one banner frame; and a tick while the
// window is hidden, which only mirrors the parameters.

namespace
{
juce::Image stripedBanner()
{
    juce::Image banner (juce::Image::RGB, 1000, 60, false);
    juce::Graphics g (banner);
    for (int x = 0; x < 1000; x += 20)
    {
        g.setColour (juce::Colour::fromHSV ((float) x / 1000.0f, 0.8f, 0.9f, 1.0f));
        g.fillRect (x, 0, 20, 60);
    }
    return banner;
}

void repaint (benchmark::State& state, bool withBanner)
{
    SorvaneAudioProcessor processor;
    *processor.attackParam = 0.3f;
    *processor.levelParam = 0.6f;
    *processor.flipParam = true;
    SorvaneAudioProcessorEditor editor (processor);
    SorvaneAudioProcessorEditorTestAccess inside (editor);
    editor.timerCallback();

    if (withBanner)
    {
        inside.bannerImage() = stripedBanner();
        inside.bannerOffset() = 30;
        editor.setSize (570, 330);
        inside.drawBannerFrame();
    }

    juce::Image window (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (window);
        editor.paintEntireComponent (g, true);
    }
}

void bannerFrame (benchmark::State& state)
{
    SorvaneAudioProcessor processor;
    SorvaneAudioProcessorEditor editor (processor);
    SorvaneAudioProcessorEditorTestAccess inside (editor);
    inside.bannerImage() = stripedBanner();

    for (auto _ : state)
        inside.drawBannerFrame();
}

void hiddenTick (benchmark::State& state)
{
    SorvaneAudioProcessor processor;
    SorvaneAudioProcessorEditor editor (processor);

    for (auto _ : state)
        editor.timerCallback();
}
} // namespace

void registerEditorBenchmarks()
{
    benchmark::RegisterBenchmark ("Editor/repaint/570x300", repaint, false)->Unit (benchmark::kMicrosecond);
    benchmark::RegisterBenchmark ("Editor/repaint/570x330-banner", repaint, true)->Unit (benchmark::kMicrosecond);
    benchmark::RegisterBenchmark ("Editor/banner-frame", bannerFrame)->Unit (benchmark::kMicrosecond);
    benchmark::RegisterBenchmark ("Editor/tick/hidden", hiddenTick)->Unit (benchmark::kMicrosecond);
}
