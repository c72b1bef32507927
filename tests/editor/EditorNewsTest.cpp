/*
 * Tests of the news banner built on the NewsTest fixture, which serves chosen replies by path and
 * fetches the news for an editor. Most tests loop over cases. Each round drops the access object
 * and then the editor, so that the next fetch or showEditor works on a new editor, and it compares
 * request counts taken before and after. Other tests call the editor's callbacks directly:
 * timerCallback for the fetch schedule and the window height, handleAsyncUpdate for the arrival of
 * record and picture, and buttonClicked for the banner.
 */
#include "NewsFixture.h"
#include "NewsReader.h"

#include <algorithm>
#include <chrono>

// The news banner end to end, against the loopback server that stands for the maker's: which file
// is fetched and when, which pictures become a banner, the click that opens the page, and closing
// the window while a download stalls.

namespace
{
// Returns a copy of the reply with stallAfterBytes set; the window-closing test uses it to leave a
// download half done.
LoopbackHttpServer::Reply stalling (LoopbackHttpServer::Reply reply, int afterBytes)
{
    reply.stallAfterBytes = afterBytes;
    return reply;
}

// Whether the server was asked for the target, among its requests from the given one on.
bool requested (const LoopbackHttpServer& server, const juce::String& target, size_t from = 0)
{
    // This is a copy of the server's request log. The start is clamped to its size, so a start
    // past the end yields false and never an out-of-range iterator.
    const auto requests = server.requests();
    return std::any_of (requests.begin() + (std::ptrdiff_t) juce::jmin (from, requests.size()), requests.end(),
                        [&] (const auto& request) { return request.target == target; });
}
} // namespace

TEST_F (NewsTest, FetchesTheNewsFileOfTheDisplayLanguageOnceItIsDue)
{
    // Only Japanese has its own file; every other tag, Chinese included, gets the English file.
    const std::pair<const char*, const char*> cases[] = {
        { "ja-JP", "/info/jp.xml" },
        { "zh-CN", "/info/en.xml" },
        { "en-US", "/info/en.xml" },
        { "de-DE", "/info/en.xml" },
    };

    showEditor();
    // A tick right after the editor is shown must not start the fetch yet.
    editor->timerCallback();
    EXPECT_FALSE (inside().newsFetchStarted()) << "due only 2 s after construction";

    for (const auto& [language, file] : cases)
    {
        SCOPED_TRACE (language);
        // The lambda keeps its own copy of the tag pointer, which points at a string literal, so
        // it stays valid after this iteration.
        DisplayLanguage::setSourceForTesting ([tag = language] { return tag; });
        // The access goes before the editor it refers into, and the editor is replaced so the next
        // fetch reads the new language.
        access.reset();
        editor.reset();
        const auto before = server.requests().size();

        fetchNews();

        const auto requests = server.requests();
        // Exactly one request is added for each new editor: the news file alone.
        ASSERT_EQ (requests.size(), before + 1);
        EXPECT_EQ (requests.back().method, "GET");
        EXPECT_EQ (requests.back().target, file);
    }
}

TEST_F (NewsTest, ShowsThePublishedBannerAndOpensItsPageOnAClick)
{
    serve ({ { "/info/en.xml", answerWith (200, newsFile (publishedBanner(), newsDialog())) },
             { "/banner.png", answerWith (pngOf (codedPicture (1000, 60))) } });
    fetchNews();
    auto& in = inside();

    // The window's own timer may have ticked meanwhile and grown it already.
    EXPECT_TRUE (in.bannerWanted());
    // The picture keeps its own 1000 x 60 size, and matching its far corner pixel shows that it
    // was decoded whole.
    EXPECT_EQ (in.bannerImage().getBounds(), juce::Rectangle<int> (1000, 60));
    EXPECT_EQ (in.bannerImage().getPixelAt (999, 59), codedPicture (1000, 60).getPixelAt (999, 59));

    // This tick adds the 30-pixel strip, taking the window from 300 to 330, with the button across
    // the full 570 width.
    editor->timerCallback();
    EXPECT_EQ (editor->getHeight(), 330);
    ASSERT_EQ (in.bannerButton().getBounds(), juce::Rectangle<int> (0, 0, 570, 30));

    click (in.bannerButton());
    const auto dialogs = dialogsOnScreen();
    ASSERT_EQ (dialogs.size(), 1);
    EXPECT_EQ (dialogs.getFirst()->getName(), "Sorvane news");
    EXPECT_EQ (dialogs.getFirst()->getContentComponent()->getBounds(), juce::Rectangle<int> (800, 600));
    // The processor records that the news was opened, and that is what stops a later editor from
    // fetching below.
    EXPECT_TRUE (processor.newsOpened);
    EXPECT_FALSE (in.bannerWanted());
    EXPECT_NE (in.newsInfo(), nullptr);

    // After the click the next tick shrinks the window back to 300 and collapses the button to an
    // empty rectangle.
    editor->timerCallback();
    EXPECT_EQ (editor->getHeight(), 300);
    EXPECT_EQ (in.bannerButton().getBounds(), juce::Rectangle<int>());

    // A banner once opened is not fetched again for this processor.
    access.reset();
    editor.reset();
    showEditor();
    // The due time is forced to now, so this tick would start a fetch if one were still wanted.
    inside().newsFetchDueMs() = juce::Time::getMillisecondCounter();
    editor->timerCallback();
    EXPECT_FALSE (inside().newsFetchStarted());
    // The jobs count as ended even though none ran, so closing this editor has nothing to wait
    // for.
    EXPECT_TRUE (inside().newsJobsEnded());
}

TEST_F (NewsTest, ShowsABannerOnlyForAWebPictureThatIsSafeToDecode)
{
    // One byte of padding past maxPictureBytes keeps the PNG decodable but puts it over the size
    // limit.
    auto padded = pngOf (codedPicture (300, 20));
    padded.setSize (NewsReader::maxPictureBytes + 1, true);
    auto claimingTooMuch = pngOf (codedPicture (300, 20));
    claimingTooMuch[17] = claimingTooMuch[21] = 0x10; // 1 048 876 x 1 048 596 pixels

    // A real PNG on disk, so the file: case is refused for its address, not for a missing file.
    const juce::TemporaryFile localPicture (".png");
    ASSERT_TRUE (localPicture.getFile().replaceWithData (pngOf (codedPicture (300, 20)).getData(),
                                                         pngOf (codedPicture (300, 20)).getSize()));

    const struct
    {
        const char* what;
        juce::String banner;
        juce::MemoryBlock picture;
        bool shown;
    } cases[] = {
        { "PNG", publishedBanner(), pngOf (codedPicture (300, 20)), true },
        { "JPEG", publishedBanner(), jpegOf (codedPicture (300, 20)), true },
        { "GIF", publishedBanner(), gifOnePixel(), true },
        { "another format", publishedBanner(), juce::MemoryBlock ("RIFF\0\0\0\0WEBPVP8 ", 16), false },
        { "a PNG whose header claims too many pixels", publishedBanner(), claimingTooMuch, false },
        { "a PNG larger than 8 MiB", publishedBanner(), padded, false },
        { "a file: address", publishedBanner (juce::URL (localPicture.getFile()).toString (false)), {}, false },
        { "a javascript: address", publishedBanner ("javascript:fetch('" + onServer ("/banner.png") + "')"), {}, false },
        { "no address", "<banner publishEnd=\"2999-01-01\"/>", {}, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        serve ({ { "/info/en.xml", answerWith (200, newsFile (c.banner, newsDialog())) },
                 { "/banner.png", answerWith (c.picture) } });
        access.reset();
        editor.reset();
        const auto before = server.requests().size();

        fetchNews();

        auto& in = inside();
        EXPECT_NE (in.newsInfo(), nullptr) << "the record is kept, with or without its picture";
        EXPECT_EQ (in.bannerWanted(), c.shown);
        EXPECT_EQ (in.bannerImage().isValid(), c.shown);
        // Cases with an empty picture are the ones whose address must not be followed, including
        // the javascript: one that names the server's picture inside its text.
        EXPECT_EQ (requested (server, "/banner.png", before), c.picture.getSize() > 0);
    }
}

TEST_F (NewsTest, ReadsTheBodyOfAnyStatusButNoNewsFileOverOneMebibyte)
{
    auto oversized = newsFile (publishedBanner(), newsDialog());
    // The comment alone is maxNewsFileBytes long, so the whole file is over the limit by the
    // length of the news markup around it.
    oversized << "<!--" << juce::String::repeatedString ("x", (int) NewsReader::maxNewsFileBytes) << "-->";

    const struct
    {
        const char* what;
        LoopbackHttpServer::Reply reply;
        bool published;
    } cases[] = {
        { "an error page", answerWith (404, "<html><body><h1>Not Found</h1></body></html>"), false },
        { "a news file sent with an error status", answerWith (503, newsFile (publishedBanner(), newsDialog())), true },
        { "a news file larger than 1 MiB", answerWith (200, oversized), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        serve ({ { "/info/en.xml", c.reply } });
        access.reset();
        editor.reset();

        fetchNews();
        EXPECT_EQ (inside().newsInfo() != nullptr, c.published);
    }
}

TEST_F (NewsTest, AsksForTheBannerOnceTheRecordAndItsPictureAreBothIn)
{
    for (const bool pictureFirst : { true, false })
    {
        SCOPED_TRACE (pictureFirst ? "picture first" : "record first");
        access.reset();
        editor.reset();
        showEditor();
        auto& in = inside();

        // published still refers to the record after it moves into the editor, so the picture can
        // be added before or after the hand-over.
        auto record = std::make_unique<NewsInfo>();
        auto& published = *record;

        if (pictureFirst)
            published.image = codedPicture (300, 20);
        else
            in.newsInfo() = std::move (record);

        // With only one of the two in place, the update must leave the banner unwanted.
        editor->handleAsyncUpdate();
        EXPECT_FALSE (in.bannerWanted());

        if (pictureFirst)
            in.newsInfo() = std::move (record);
        else
            published.image = codedPicture (300, 20);

        // A stale offset of 30 shows that the update resets the offset to 0 once the banner
        // becomes wanted.
        in.bannerOffset() = 30;
        editor->handleAsyncUpdate();
        EXPECT_TRUE (in.bannerWanted());
        EXPECT_EQ (in.bannerOffset(), 0);
        EXPECT_EQ (in.bannerImage().getWidth(), 300);
    }
}

TEST_F (NewsTest, AClickWithoutANewsRecordChangesNothing)
{
    showEditor();
    // The banner is forced to wanted with no record, so the click has a banner to act on but
    // nothing to open.
    inside().bannerWanted() = true;

    editor->buttonClicked (&inside().bannerButton());

    EXPECT_TRUE (dialogsOnScreen().isEmpty());
    EXPECT_FALSE (processor.newsOpened);
    EXPECT_TRUE (inside().bannerWanted());
}

TEST_F (NewsTest, OpensNoDialogForAPageThatIsNotOnTheWeb)
{
    showEditor();

    // Each round gets a fresh record, so nothing carries over from the previous page.
    for (const auto* page : { "javascript:alert(document.cookie)", "file:///etc/passwd", "" })
    {
        inside().newsInfo() = std::make_unique<NewsInfo>();
        inside().newsInfo()->pageURL = page;

        editor->buttonClicked (&inside().bannerButton());
        EXPECT_TRUE (dialogsOnScreen().isEmpty()) << page;
    }
}

TEST_F (NewsTest, ClosingTheWindowWhileADownloadStallsCancelsItAtOnce)
{
    const auto news = answerWith (200, newsFile (publishedBanner(), newsDialog()));
    // The request stays open with not a byte sent back.
    LoopbackHttpServer::Reply silence;
    silence.neverAnswer = true;

    const struct
    {
        const char* what;
        std::map<juce::String, LoopbackHttpServer::Reply> replies;
        const char* stalled;
    } cases[] = {
        { "the news file, unanswered", { { "/info/en.xml", silence } }, "/info/en.xml" },
        { "the news file, mid-answer", { { "/info/en.xml", stalling (news, 60) } }, "/info/en.xml" },
        { "the picture, mid-answer",
          { { "/info/en.xml", news }, { "/banner.png", stalling (answerWith (pngOf (codedPicture (1000, 60))), 200) } },
          "/banner.png" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        serve (c.replies);
        access.reset();
        editor.reset();
        showEditor();
        inside().newsFetchDueMs() = juce::Time::getMillisecondCounter();
        editor->timerCallback();
        // Waits until the stalled request has reached the server, so the download is surely under
        // way when the window closes.
        ASSERT_TRUE (eventually ([&] { return requested (server, c.stalled); }));
        // Gives the jobs time to reach the stall; they must still be running, or closing the
        // window would prove nothing.
        pumpMessages (100);
        ASSERT_FALSE (inside().newsJobsEnded());

        // Without the cancellation this would wait out the pool's 5 s, or the download's 30 s.
        access.reset();
        // Only the editor's destruction is timed; the 3 s bound is well below both waits that the
        // cancellation avoids.
        const auto start = std::chrono::steady_clock::now();
        editor.reset();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT (took, std::chrono::seconds (3));
    }
}
