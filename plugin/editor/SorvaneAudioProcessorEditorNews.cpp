#include "SorvaneAudioProcessorEditor.h"

#include "DisplayLanguage.h"
#include "NewsReader.h"
#include "ThreadPoolOptions.h"

// The news banner: once per editor the maker's news file is fetched on newsPool; a banner that is
// published now gets its picture fetched too, and once both are in, the timer shows the banner.
// A click on it opens the announced page in a dialog window. Failures show nothing.

void SorvaneAudioProcessorEditor::runNewsFetchTrigger()
{
    // The due time is compared as a plain unsigned number, as the counter gives it.
    if (processorRef.newsOpened || newsFetchStarted || juce::Time::getMillisecondCounter() < newsFetchDueMs)
        return;

    newsFetchStarted = true;

    const auto file = DisplayLanguage::current() == DisplayLanguage::japanese ? "/info/jp.xml" : "/info/en.xml";
    const auto address = juce::String (SORVANE_SERVER) + file;

    if (newsFetchRunning.exchange (true))
        return;

    if (newsPool == nullptr)
        newsPool = ThreadPoolOptions().createPool();

    newsPool->addJob ([this, address] { fetchNewsJob (address); });
}

void SorvaneAudioProcessorEditor::fetchNewsJob (const juce::String& address)
{
    if (const auto file = newsDownloads.fetch (address, NewsReader::maxNewsFileBytes))
    {
        if (auto record = NewsReader::readNewsFile (file->getData(), file->getSize(), juce::Time::currentTimeMillis()))
        {
            // The picture job is queued before the hand-over and may finish first; a closing editor
            // queues nothing more on the pool it is stopping.
            auto& published = *record;
            newsDownloads.whileOpen ([this, &published]
                                     { newsPool->addJob ([this, &published] { downloadBannerJob (published); }); });

            const juce::ScopedLock sl (newsLock);
            newsInfo = std::move (record);
            triggerAsyncUpdate();
        }
    }

    newsFetchRunning.store (false);
}

void SorvaneAudioProcessorEditor::downloadBannerJob (NewsInfo& record)
{
    juce::Image picture;

    // imageURL was written before this job was queued and is only read from then on.
    if (const auto bytes = newsDownloads.fetch (record.imageURL, NewsReader::maxPictureBytes))
        picture = NewsReader::readPicture (bytes->getData(), bytes->getSize());

    {
        const juce::ScopedLock sl (newsLock);
        record.image = picture;
    }

    if (picture.isValid())
        triggerAsyncUpdate();
}

// Called after either job's part; the banner is asked for once the record and its picture are both in.
void SorvaneAudioProcessorEditor::handleAsyncUpdate()
{
    const juce::ScopedLock sl (newsLock);

    if (newsInfo != nullptr && newsInfo->image.isValid())
    {
        bannerWanted = true;
        bannerOffset = 0; // the timer grows the window
        bannerImage = newsInfo->image;
    }
}

void SorvaneAudioProcessorEditor::openNewsPage()
{
    juce::String pageURL, title;
    int width = 0, height = 0;

    {
        const juce::ScopedLock sl (newsLock);

        if (newsInfo == nullptr)
            return;

        pageURL = newsInfo->pageURL;
        title = newsInfo->title;
        width = newsInfo->width;
        height = newsInfo->height;
    }

    // A banner once opened stays away from this processor's editors, and this one hides it at the next tick.
    processorRef.newsOpened = true;
    bannerWanted = false;
    showWebDialogWindow (pageURL, title, width, height);
}
