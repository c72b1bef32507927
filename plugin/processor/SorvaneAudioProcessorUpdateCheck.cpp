#include "SorvaneAudioProcessor.h"

void SorvaneAudioProcessor::startBackgroundThreads() {}

void SorvaneAudioProcessor::checkForUpdate() {}
