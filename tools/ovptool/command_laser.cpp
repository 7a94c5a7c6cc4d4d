// ovptool dacs and play: the Ether Dream DACs heard on the network, and a picture or an ILDA
// file shown on one, through the same laser core as the editor's laser panel.
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <iostream>

#include "commands.h"
#include "files/picture_encoders.h"
#include "laser/link/dac_discovery.h"
#include "laser/link/ether_dream_link.h"
#include "picture_io.h"

namespace ovptool {

namespace {

// Self-pipe for signals: the handler writes to [1], and a QSocketNotifier on [0] turns that write
// into a call on the Qt event loop. Both ends stay -1 until socketpair fills them in commandPlay.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // Only write is used here because it may be called from a signal handler. The byte is never
    // read back, so the notifier may fire more than once; stop ignores every call after the first.
    const char c = 1;
    (void)!write(g_signalPipe[1], &c, 1);
}

// HOST or HOST:PORT; the port defaults to the DAC's own.
void splitAddress(const std::string& text, std::string& host, uint16_t& port)
{
    const size_t colon = text.rfind(':');
    host = text.substr(0, colon);
    port = orved::etherdream::kControlPort;
    if (colon != std::string::npos) {
        const std::string p = text.substr(colon + 1);
        // The empty, length and digit checks come first, so std::stoi only ever sees one to five
        // digits and cannot throw. "0" and "70000" then fail the range test.
        if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos || std::stoi(p) < 1 ||
            std::stoi(p) > 65535)
            throw UsageError("--dac: the port must be a number 1..65535");
        port = static_cast<uint16_t>(std::stoi(p));
    }
    // ":7765" leaves an empty host and is refused here.
    if (host.empty())
        throw UsageError("--dac needs HOST or HOST:PORT");
}

// The frames to play: an ILDA file's, each as it is, or the picture's one frame. A picture
// that would hold the beam still is refused before anything is sent.
std::vector<orved::LaserFrame> framesToPlay(const std::string& path, const Args& args)
{
    std::vector<orved::LaserFrame> frames;
    // ILDA frames are numbered from 1. A frame that cannot be read or has no points is left out
    // instead of failing the play.
    if (orved::readingOf(path) == orved::PictureReading::IldaShow) {
        const orved::IldaFile in = openIldaInput(path);
        std::vector<orved::IldaPoint> points;
        for (int f = 1; f <= in.frameCount(); ++f)
            if (in.readPoints(f, points) && !points.empty())
                frames.push_back(orved::ildaFrame(points));
        // The play fails only when every frame was dropped.
        if (frames.empty())
            throw Failure(path + ": no frame with points to play");
        return frames;
    }
    const Picture p = readPicture(path, args);
    // The still-beam check applies only to pictures; ILDA frames are played without it.
    if (orved::holdsBeamStill(p))
        throw Failure(path + ": refused: every point lies within " + std::to_string(orved::kStillSpan) +
                      " steps of one place, which would hold the beam still");
    // A default LaserSettings is used, so no command-line option changes the laser settings of a
    // picture.
    frames.push_back(orved::pictureFrame(p, orved::LaserSettings{}));
    return frames;
}

// Gives the text for a LaserFault in the failure message. None gives an empty string, but
// commandPlay calls this only when a fault is set.
const char* faultText(orved::LaserFault f)
{
    switch (f) {
        case orved::LaserFault::DacEmergencyStop:
            return "the DAC stopped the beam (its emergency stop or interlock)";
        case orved::LaserFault::NoAnswer:
            return "the DAC stopped answering";
        case orved::LaserFault::ConnectionLost:
            return "the connection to the DAC was lost";
        case orved::LaserFault::None:
            break;
    }
    return "";
}

}  // namespace

int commandDacs(const std::vector<std::string>& argv)
{
    const Args args(argv, {"--seconds", "--listen"}, {});
    if (!args.positional().empty())
        throw UsageError("dacs takes no file");
    // The listening time defaults to 2 s and is accepted from 1 to 600.
    const int seconds = args.number("--seconds", 1, 600, 2);
    const QHostAddress listen(QString::fromStdString(args.value("--listen", "0.0.0.0")));
    // isNull means the text did not parse as an address.
    if (listen.isNull())
        throw UsageError("--listen needs an IPv4 address");
    // QCoreApplication keeps argc and argv by reference, so these locals must outlive app. They
    // do, being declared before it in the same scope.
    int argc = 1;
    char name[] = "ovptool";
    char* argvQt[] = {name, nullptr};
    QCoreApplication app(argc, argvQt);
    orved::DacDiscovery discovery;
    if (!discovery.listen(listen))
        throw Failure("cannot listen on UDP port 7654: " + discovery.error().toStdString());
    // The loop runs only to receive broadcasts. After the given seconds it quits, and the DACs
    // gathered meanwhile are printed.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    for (const orved::FoundDac& d : discovery.dacs()) {
        const auto& b = d.broadcast;
        std::cout << d.address.toString().toStdString() << "  mac " << d.mac().toStdString() << "  buffer "
                  << b.bufferCapacity << " points  max " << b.maxPointRate << " points/s  "
                  << (b.status.lightEngine == orved::etherdream::LightEngine::EmergencyStop ? "emergency stop"
                                                                                            : "ready")
                  << '\n';
    }
    // Hearing no DAC gives a note on stderr, not a failure; the exit code stays 0.
    if (discovery.dacs().empty())
        std::cerr << "ovptool: no DAC heard in " << seconds << " s\n";
    return kExitOk;
}

int commandPlay(const std::vector<std::string>& argv)
{
    std::set<std::string> options = kInputOptions;
    options.insert({"--dac", "--pps", "--seconds", "--frame-ms"});
    const Args args(argv, options, kInputFlags);
    if (args.positional().size() != 1)
        throw UsageError("play takes one picture file");
    if (!args.has("--dac"))
        throw UsageError("play needs --dac HOST[:PORT]");
    std::string host;
    uint16_t port = 0;
    splitAddress(args.value("--dac"), host, port);
    // Defaults are 30000 points/s and 40 ms per ILDA frame. The seconds default of 0 sets no stop
    // timer below, so the play runs until a signal.
    const int pps = args.number("--pps", 1000, 100000, 30000);
    const int seconds = args.number("--seconds", 1, 86400, 0);
    const int frameMs = args.number("--frame-ms", 1, 60000, 40);
    const std::string& path = args.positional().front();
    checkInputOptions(path, args);
    // Frames are built and checked before any Qt object or connection exists, so a refused picture
    // fails without contacting the DAC.
    const std::vector<orved::LaserFrame> frames = framesToPlay(path, args);

    int argc = 1;
    char name[] = "ovptool";
    char* argvQt[] = {name, nullptr};
    QCoreApplication app(argc, argvQt);
    orved::EtherDreamLink link;
    // A script wants steadiness, not a quick answer to edits: a tenth of a second in the DAC.
    link.setBufferTime(100);
    int result = kExitOk;
    std::string failure;
    bool stopping = false;
    // finish records the outcome for after app.exec returns. The failure is thrown only then,
    // outside the event loop.
    auto finish = [&](int code, const std::string& why) {
        result = code;
        failure = why;
        app.quit();
    };
    // frames.front() is sent when the link is armed, so the timer starts at the second frame and
    // cycles. With three frames it sends indices 1, 2, 0, 1 and so on.
    size_t next = 1;
    QTimer frameTimer;
    QObject::connect(&frameTimer, &QTimer::timeout, &app, [&] {
        link.setFrame(frames[next]);
        next = (next + 1) % frames.size();
    });
    // The link's state drives the run. A LaserFault ends it with a failure. Disarmed before any
    // stop arms the beam with the rate and first frame. Disarmed after stop means the clean stop
    // is done.
    QObject::connect(&link, &orved::EtherDreamLink::stateChanged, &app, [&] {
        const orved::LaserStatus s = link.status();
        if (s.fault != orved::LaserFault::None) {
            finish(kExitFailure, faultText(s.fault));
        } else if (s.state == orved::LaserState::Disarmed && !stopping) {
            link.setPointRate(uint32_t(pps));
            link.setFrame(frames.front());
            link.arm();
            // A single frame stays on the DAC, so it needs no timer.
            if (frames.size() > 1)
                frameTimer.start(frameMs);
        } else if (s.state == orved::LaserState::Disarmed && stopping) {
            finish(kExitOk, {});
        }
    });
    // stop is reached from a signal or from --seconds and runs at most once; the stopping flag
    // drops every later call.
    auto stop = [&] {
        if (stopping)
            return;
        stopping = true;
        frameTimer.stop();
        link.stop();
        // A DAC that does not finish the clean stop gets the emergency stop.
        QTimer::singleShot(3000, &app, [&] {
            link.emergencyStop();
            finish(kExitFailure, "the DAC did not stop cleanly; emergency stop sent");
        });
    };
    // The pair is made before the handlers are installed, so the handler never writes to -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        throw Failure("cannot set up signal handling");
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, stop);
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, stop);
    // Connecting comes last, so every slot above is wired before the first stateChanged can
    // arrive.
    link.connectTo(QString::fromStdString(host), port);
    app.exec();
    // The status is read after the loop for the closing figures; both kinds of nak are summed as
    // refusals.
    const orved::LaserStatus s = link.status();
    if (result != kExitOk)
        throw Failure(failure + " (" + host + ":" + std::to_string(port) + ")");
    std::cout << "played " << s.pointsPlayed << " points at " << s.pointRate << " points/s, " << s.underflows
              << " underflows, " << s.naksFull + s.naksInvalid << " refusals\n";
    return kExitOk;
}

}  // namespace ovptool
