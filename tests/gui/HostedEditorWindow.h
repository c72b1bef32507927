#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A top-level window showing a hosted plug-in's editor, as a DAW shows it: the editor that the
// instance makes, in a window of the host's own at a fixed place on the desktop, until this object
// goes. The window owns the editor and deletes it before the window itself goes.
class HostedEditorWindow : public juce::DocumentWindow
{
public:
    // Throws std::runtime_error when the instance makes no editor.
    HostedEditorWindow (juce::AudioProcessor& plugin, juce::Point<int> topLeft);
    ~HostedEditorWindow() override;

    // Where the editor lies on the screen.
    juce::Rectangle<int> getEditorArea() const;

private:
    JUCE_DECLARE_NON_COPYABLE (HostedEditorWindow)
};
