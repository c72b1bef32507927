#include "HostedEditorWindow.h"

#include <stdexcept>

HostedEditorWindow::HostedEditorWindow (juce::AudioProcessor& plugin, juce::Point<int> topLeft)
    : DocumentWindow (plugin.getName(), juce::Colours::black, 0, false)
{
    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        throw std::runtime_error ("the plug-in made no editor");

    // A native title bar, as hosts use: with no window manager there is none, and the content
    // starts at the window's own corner.
    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);
    setTopLeftPosition (topLeft);
    addToDesktop();
    setVisible (true);
}

HostedEditorWindow::~HostedEditorWindow() { clearContentComponent(); }

juce::Rectangle<int> HostedEditorWindow::getEditorArea() const { return getContentComponent()->getScreenBounds(); }
