// dac_emulator: the emulated Ether Dream as a program for scripts. It listens on 127.0.0.1,
// prints "port N", appends every point it receives to --received FILE as "ms x y r g b i" and
// every command to --commands FILE as "ms code" (ms: wall clock, since the epoch, as `date
// +%s%3N` has it), and after --seconds (at most 600) or SIGTERM prints what it played and exits.
#include <sys/socket.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>

#include "dac_emulator.h"

namespace {

// Holds the two ends of a socket pair. The signal handler writes to [1], and a QSocketNotifier on
// [0] turns that byte into a quit inside the event loop rather than inside the handler. Both ends
// stay -1 until socketpair fills them in main.
int g_signalPipe[2] = {-1, -1};

// Only one write() happens here, which a signal handler may call. The byte's value is never read,
// only its arrival. The (void)! discards the result, so a failed write is ignored.
void onSignal(int)
{
    const char c = 1;
    (void)!write(g_signalPipe[1], &c, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"port", "TCP port on 127.0.0.1 (0: any free one)", "N", "0"});
    parser.addOption({"seconds", "run at most this long (1..600)", "S", "60"});
    parser.addOption({"received", "append the points received to FILE", "FILE"});
    parser.addOption({"commands", "append the commands received to FILE", "FILE"});
    parser.addOption({"broadcast", "broadcast the status to 127.0.0.1:PORT each second", "PORT"});
    parser.addOption({"capacity", "buffer size in points", "N", "1800"});
    parser.addOption({"interlock-after", "open the interlock after MS milliseconds", "MS"});
    parser.addOption({"drop-after", "close the connection after MS milliseconds", "MS"});
    parser.process(app);

    orved::test::DacEmulator dac;
    // The capacity is clamped to 256..65535. A non-numeric value (toInt gives 0) becomes 256, and
    // a missing option falls back to the 1800 default.
    dac.setCapacity(std::clamp(parser.value("capacity").toInt(), 256, 65535));
    // Port 0, or a value toUInt cannot parse, asks for any free port. The port actually taken is
    // printed next.
    if (!dac.listen(quint16(parser.value("port").toUInt()))) {
        std::fprintf(stderr, "dac_emulator: cannot listen on 127.0.0.1\n");
        return 1;
    }
    if (parser.isSet("broadcast"))
        dac.broadcastTo(quint16(parser.value("broadcast").toUInt()));
    // Flushed at once, because stdout to a pipe is buffered and the port must be readable before
    // the process sits in app.exec().
    std::printf("port %u\n", unsigned(dac.port()));
    std::fflush(stdout);

    QFile received(parser.value("received"));
    QFile commands(parser.value("commands"));
    // A file is opened only when its option was given, since an empty name means the option was
    // absent. Append mode keeps the lines of earlier runs. An open failure exits with 1 before
    // anything runs.
    for (QFile* f : {&received, &commands})
        if (!f->fileName().isEmpty() && !f->open(QIODevice::WriteOnly | QIODevice::Append)) {
            std::fprintf(stderr, "dac_emulator: cannot write %s\n", qPrintable(f->fileName()));
            return 1;
        }
    // The index in dac.received() of the first point not yet written. Each handled command writes
    // everything from here to the end, so each point goes to the file exactly once.
    size_t written = 0;
    // The command line and the points share one timestamp, taken when the command was handled.
    // Points that arrived with a data command therefore carry that command's time.
    QObject::connect(&dac, &orved::test::DacEmulator::commandHandled, &app, [&](uint8_t code) {
        const QByteArray ms = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
        if (commands.isOpen()) {
            commands.write(ms + ' ' + QByteArray::number(code, 16) + '\n');
            commands.flush();
        }
        if (!received.isOpen())
            return;
        const auto& points = dac.received();
        for (; written < points.size(); ++written) {
            const orved::LaserPoint& p = points[written].point;
            received.write(ms + QStringLiteral(" %1 %2 %3 %4 %5 %6\n")
                                    .arg(p.x)
                                    .arg(p.y)
                                    .arg(p.r)
                                    .arg(p.g)
                                    .arg(p.b)
                                    .arg(p.i)
                                    .toLatin1());
        }
        received.flush();
    });
    if (parser.isSet("interlock-after"))
        QTimer::singleShot(parser.value("interlock-after").toInt(), &app, [&] { dac.setInterlockOpen(true); });
    if (parser.isSet("drop-after"))
        QTimer::singleShot(parser.value("drop-after").toInt(), &app, [&] { dac.dropClient(); });

    // If the socket pair cannot be made, the program exits with 1 and prints no summary.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return 1;
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // The run length is clamped to 1..600 seconds, so a non-numeric value (0) gives one second.
    QTimer::singleShot(std::clamp(parser.value("seconds").toInt(), 1, 600) * 1000, &app, &QCoreApplication::quit);
    app.exec();

    // The summary the scripts read: what was played, at which rates, and what went wrong.
    uint32_t firstRate = 0;
    uint32_t lastRate = 0;
    if (!dac.played().empty()) {
        firstRate = dac.played().front().rate;
        lastRate = dac.played().back().rate;
    }
    // The rate line holds the first and last played point's rate, and both are 0 when nothing was
    // played.
    std::printf("played %zu\nreceived %zu\nrate %u %u\nunderflows %d\nnaks_full %d\nnaks_invalid %d\nestops %d\n",
                dac.played().size(), dac.received().size(), firstRate, lastRate, dac.underflows(), dac.naksFull(),
                dac.naksInvalid(), dac.estops());
    // Prints 0xee when no command was ever received. Otherwise it prints the code of the last one
    // as two hex digits.
    std::printf("last_command %02x\n", dac.commands().empty() ? 0xEEu : unsigned(dac.commands().back()));
    return 0;
}
