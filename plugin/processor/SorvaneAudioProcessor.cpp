/*
 * Constructs the processor with a stereo input and output bus, two switches and three parameters
 * from 0 to 1, then starts the update check, which the destructor joins. prepareToPlay only sizes
 * the double-precision scratch buffer that the single-precision processBlock widens each block
 * into. The remaining overrides give fixed answers: one unnamed program, no tail, MIDI in but not
 * out, and mono or stereo layouts whose input matches the output.
 */
#include "SorvaneAudioProcessor.h"
#include "SorvaneAudioProcessorEditor.h"

namespace
{
juce::AudioParameterFloat* makeUnitParameter (const char* id, const char* name)
{
    // The three-number constructor gives the range a 0.01 interval, and with it the two decimals
    // that hosts show; the finer grid replaces it afterwards so the texts keep two decimals.
    auto* parameter = new juce::AudioParameterFloat (juce::ParameterID { id, 0 }, name, 0.0f, 1.0f, 0.0f);
    // Interval 0.001 with skew 1 keeps the mapping linear and snaps to thousandths: 0.2346 becomes
    // round (234.6) = 235 steps, that is 0.235.
    parameter->range = juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f, 1.0f);
    return parameter;
}
} // namespace

SorvaneAudioProcessor::SorvaneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // The ids are also the attribute names getStateInformation writes, and the order of the
    // addParameter calls gives the parameters their indices in the host.
    enableParam = new juce::AudioParameterBool (juce::ParameterID { "dbEnable", 0 }, "Enable", true);
    addParameter (enableParam);

    flipParam = new juce::AudioParameterBool (juce::ParameterID { "dbFlip", 0 }, "Flip", false);
    addParameter (flipParam);

    attackParam = makeUnitParameter ("dbAttack", "Attack");
    addParameter (attackParam);

    levelParam = makeUnitParameter ("dbLevel", "Level");
    addParameter (levelParam);

    releaseParam = makeUnitParameter ("dbRelease", "Release");
    addParameter (releaseParam);

    // Runs last, once every parameter exists; the thread it starts uses this object until the
    // destructor joins it.
    startBackgroundThreads();
}

SorvaneAudioProcessor::~SorvaneAudioProcessor()
{
    // Blocks until the update request has returned, so the thread never writes updateAvailable
    // after the object is gone.
    if (updateThread.joinable())
        updateThread.join();
}

const juce::String SorvaneAudioProcessor::getName() const { return "Sorvane"; }

void SorvaneAudioProcessor::prepareToPlay (double, int maximumExpectedSamplesPerBlock)
{
    // The gate's own state survives this call on purpose; only the scratch buffer is made ready.
    const auto channels = juce::jmax (2, getTotalNumInputChannels(), getTotalNumOutputChannels());
    // At least two channels and one sample, so a mono layout or a zero block size still yields a
    // usable buffer; avoidReallocating keeps memory that is already large enough, and old content
    // is not kept.
    doubleScratch.setSize (channels, juce::jmax (1, maximumExpectedSamplesPerBlock), false, false, true);
}

void SorvaneAudioProcessor::releaseResources() {}

bool SorvaneAudioProcessor::supportsDoublePrecisionProcessing() const { return true; }
double SorvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool SorvaneAudioProcessor::acceptsMidi() const { return true; }
bool SorvaneAudioProcessor::producesMidi() const { return false; }
bool SorvaneAudioProcessor::isMidiEffect() const { return false; }

// The editor is given this processor by reference and must not outlive it.
juce::AudioProcessorEditor* SorvaneAudioProcessor::createEditor() { return new SorvaneAudioProcessorEditor (*this); }
bool SorvaneAudioProcessor::hasEditor() const { return true; }

// A single program at index 0 with an empty name; selecting or renaming does nothing.
int SorvaneAudioProcessor::getNumPrograms() { return 1; }
int SorvaneAudioProcessor::getCurrentProgram() { return 0; }
void SorvaneAudioProcessor::setCurrentProgram (int) {}
const juce::String SorvaneAudioProcessor::getProgramName (int) { return {}; }
void SorvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

bool SorvaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    // Only mono and stereo outputs are accepted, and the input must have the same set, so mono in
    // with stereo out is refused.
    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

// Each call makes a new processor, owned by the caller.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new SorvaneAudioProcessor(); }
