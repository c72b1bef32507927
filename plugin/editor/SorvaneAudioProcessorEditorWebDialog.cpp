#include "SorvaneAudioProcessorEditor.h"

#include "NewsReader.h"
#include "SystemBrowser.h"

#include <juce_gui_extra/juce_gui_extra.h>

// The news page in a dialog window of its own, with an embedded browser and an OK button. The
// dialog belongs to the framework once launched and knows nothing of the editor, so it may outlive
// it. The page comes from the network: the browser keeps to that one page, and sends every other
// address to the user's own browser, through our shell-free launcher, and closes.

void SorvaneAudioProcessorEditor::showWebDialogWindow (const juce::String& pageURL, const juce::String& title, int width,
                                                       int height)
{
    class CustomWebBrowserComponent : public juce::WebBrowserComponent
    {
    public:
        explicit CustomWebBrowserComponent (const juce::String& pageAddress)
            : juce::WebBrowserComponent (juce::WebBrowserComponent::Options()), homeURL (pageAddress)
        {
        }

        ~CustomWebBrowserComponent() override { stop(); }

        // Addresses are compared as exact text: the same page in other letter case, with a slash or
        // a fragment added, leaves the dialog too. The launcher opens only http and https addresses
        // and refuses the rest; the dialog closes either way.
        bool pageAboutToLoad (const juce::String& newURL) override
        {
            if (newURL == homeURL || newURL == "about:blank")
                return true;

            SystemBrowser::open (newURL);

            if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
                dialog->exitModalState (0);

            return false;
        }

    private:
        juce::String homeURL;

        JUCE_DECLARE_NON_COPYABLE (CustomWebBrowserComponent)
    };

    class WebDialogComponent : public juce::Component
    {
    public:
        WebDialogComponent (const juce::String& pageAddress, int contentWidth, int contentHeight)
        {
            browser = std::make_unique<CustomWebBrowserComponent> (pageAddress);
            okButton = std::make_unique<juce::TextButton> ("OK");
            addAndMakeVisible (browser.get());
            addAndMakeVisible (okButton.get());

            okButton->onClick = [this]
            {
                if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
                    dialog->exitModalState (0);
            };

            browser->goToURL (pageAddress);
            setSize (contentWidth, contentHeight);
        }

        ~WebDialogComponent() override
        {
            okButton.reset();
            browser.reset();
        }

        // The button sits centred on the top 40 rows of a bottom strip of up to 50 rows, and the
        // browser takes the rest; in a strip lower than 40 rows the button reaches above it.
        void resized() override
        {
            const int w = getWidth();
            const int h = getHeight();
            const int strip = juce::jmin (h, 50);

            okButton->setBounds ((w - w / 4) / 2, (h - strip) + (juce::jmin (strip, 40) - 40) / 2, w / 4, 40);
            browser->setBounds (0, 0, w, h - strip);
        }

    private:
        std::unique_ptr<CustomWebBrowserComponent> browser;
        std::unique_ptr<juce::TextButton> okButton;

        JUCE_DECLARE_NON_COPYABLE (WebDialogComponent)
    };

    // The page address and size come from the network: no file:, javascript: or other page, and a
    // window that fits the screen whatever size was asked for.
    if (! SystemBrowser::isWebAddress (pageURL))
        return;

    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto bounds =
        NewsReader::usableDialogBounds (width, height, display != nullptr ? display->userArea : juce::Rectangle<int>());

    juce::DialogWindow::LaunchOptions options;
    options.content.setOwned (new WebDialogComponent (pageURL, bounds.getWidth(), bounds.getHeight()));
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colour (0xffffffff);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = true;
    options.useBottomRightCornerResizer = false;

    if (auto* window = options.launchAsync())
        window->centreWithSize (bounds.getWidth(), bounds.getHeight());
}
