#include "LoopbackHttpServer.h"
#include "Spread.h"

#include <juce_graphics/juce_graphics.h>

#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <unistd.h>

// The soaks' stand-in for the maker's server, in a process of its own (see ServerProcess.h). In
// "update" mode it answers the processors' update checks; in "news" mode the editor's news file and
// banner picture as well. Each path's requests are answered in turn in each of the ways in
// inTurn(). It says "listening" on its output once it accepts connections, serves until its input
// ends, and then writes what it served on its error output.

namespace
{
using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

// How many requests for the target came before this one.
int turnOf (const juce::String& target)
{
    static std::mutex lock;
    static std::map<juce::String, int> turns;
    const std::lock_guard<std::mutex> guard (lock);
    return turns[target]++;
}

// At once; late; a byte at a time, at 125 to 500 bytes a second, above the 100 B/s under which
// the plug-in's downloads give up; halfway through the body and then silent; never; or by closing
// the connection without a word.
Reply inTurn (Reply reply, int turn)
{
    const auto bodyBytes = reply.bytes.isEmpty() ? reply.body.getNumBytesAsUTF8() : reply.bytes.getSize();

    switch (turn % 6)
    {
        case 0:
            break;
        case 1:
            reply.delayMs = 20 + spread ((unsigned) turn, 480);
            break;
        case 2:
            reply.trickleMs = 2 + spread ((unsigned) turn, 6);
            break;
        case 3:
            reply.stallAfterBytes = spread ((unsigned) turn, (int) bodyBytes - 1);
            break;
        case 4:
            reply.neverAnswer = true;
            break;
        default:
            reply.closeWithoutAnswer = true;
            break;
    }

    return reply;
}

Reply answer (int status, const juce::String& body)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

juce::String onServer (const char* path) { return juce::String (SORVANE_SERVER) + path; }

// A banner published from 2000 to 2999, with its picture and page on this server.
juce::String newsFile()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<news>\n  <banner imageURL=\"" + onServer ("/banner.png") +
           "\" publishStart=\"2000-01-01T00:00:00Z\" publishEnd=\"2999-12-31T23:59:59Z\"/>\n  <dialog pageURL=\"" +
           onServer ("/news/page.html") + "\" title=\"Sorvane news\" width=\"800\" height=\"600\"/>\n</news>\n";
}

// A banner picture of 1200 by 30 pixels in stripes, as PNG.
juce::MemoryBlock bannerPicture()
{
    juce::Image picture (juce::Image::RGB, 1200, 30, true);
    juce::Graphics g (picture);

    for (int x = 0; x < picture.getWidth(); x += 40)
    {
        g.setColour (juce::Colour::fromHSV ((float) x / 1200.0f, 0.8f, 0.9f, 1.0f));
        g.fillRect (x, 0, 40, 30);
    }

    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (picture, out);
    return out.getMemoryBlock();
}

Reply updateAnswer (const Request& request) { return inTurn (answer (202, "a newer version exists"), turnOf (request.target)); }

Reply newsAnswer (const Request& request)
{
    static const auto news = newsFile();
    static const auto picture = bannerPicture();

    if (request.target.startsWith ("/info/"))
        return inTurn (answer (200, news), turnOf (request.target));

    if (request.target == "/banner.png")
    {
        Reply reply;
        reply.bytes = picture;
        return inTurn (reply, turnOf (request.target));
    }

    // The one update check of the editor soak's single instance.
    if (request.target.startsWith ("/sorvane_update.php"))
        return answer (202, {});

    return answer (404, "not here");
}

juce::String threadsNow()
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (line.rfind ("Threads:", 0) == 0)
            return juce::String (line.substr (8)).trim();

    return "?";
}

void describe (const LoopbackHttpServer& server)
{
    std::map<juce::String, int> byTarget;

    for (const auto& request : server.requests())
        ++byTarget[request.target.upToFirstOccurrenceOf ("?", false, false)];

    juce::String served;

    for (const auto& [target, count] : byTarget)
        served << (served.isEmpty() ? "" : ", ") << target << " " << count;

    std::cerr << "soak server: requests " << served << "; answers begun " << server.repliesSent() << "; threads now "
              << threadsNow() << std::endl;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::String mode (argc > 1 ? argv[1] : "");

    if (mode != "update" && mode != "news")
    {
        std::cerr << "usage: " << argv[0] << " update|news\n";
        return 2;
    }

    LoopbackHttpServer server (juce::URL (SORVANE_SERVER).getPort(), [mode] (const Request& request, int)
                               { return mode == "news" ? newsAnswer (request) : updateAnswer (request); });

    if (! server.isListening())
    {
        std::cerr << "soak server: cannot listen at " << SORVANE_SERVER << std::endl;
        return 1;
    }

    std::cout << "listening" << std::endl;

    for (char c = 0; read (STDIN_FILENO, &c, 1) > 0;)
    {
    }

    describe (server);
    return 0;
}
