// ovptool: batch work on laser pictures from the command line. Messages go to stderr;
// exit code 0 on success, 1 when the work failed, 2 for a mistake in the command line.
#include <cstring>
#include <iostream>

#include "args.h"
#include "commands.h"

namespace {

// Printed to stdout for -h and --help, with exit code 0.
const char* const kUsage =
    R"(Usage: ovptool COMMAND [OPTIONS]

Batch work on laser pictures of 256 points (.ovp), on the core of the orved editor.

Commands:
  info FILE             describe a picture: point count, path length, longest jump
                        (point 256 back to point 1 included), frame rate at 12k and
                        30k points per second, and the projector's figures (see
                        simulate); for an ILDA file also its frames (name, format,
                        points, lit points, dark moves, corners)
  convert IN OUT        convert a picture; the kinds follow the extensions:
                        IN is .ovp, .ild or .svg (a drawing: its visible shapes
                        made into 256 points, corners kept), OUT is .ovp, .ild,
                        .svg or .png
  figure KIND -o OUT    make a start figure exactly as the editor's figure buttons
                        do; KIND is circle, polygon, hline, vline, star or centre
  text TEXT -o OUT      make a line of text into a picture, as the editor's text
                        button does
  equalize IN OUT       spread the points evenly along the picture's path, its
                        corners kept, as the editor's even-spacing button does
  simulate IN -o OUT.png
                        draw the picture as a laser projector will (scanners
                        that lag, round corners and overshoot; the beam brighter
                        where it is slow) and print the frame rate, path length,
                        longest jump, the points the mirrors miss and a flicker
                        warning; an ILDA frame is taken as it is, blanking and all
  dacs                  list the Ether Dream laser DACs heard on the network (their
                        broadcasts on UDP port 7654), one line each with its address
  play FILE --dac HOST[:PORT]
                        show a picture on an Ether Dream DAC (TCP port 7765 unless
                        given) until Ctrl+C, SIGTERM or --seconds, then stop cleanly:
                        the beam moves dark from the centre before it is lit and back
                        after; .ovp in green at full size; an ILDA file plays its
                        frames in order with their own blanking and colours; a picture
                        that would hold the beam still is refused

ILDA input (info, convert):
  --frame N             the frame to take, counted from 1 (default: the first
                        frame with lit points); it is made into 256 points,
                        corners kept; what that changes is said on stderr
  --keep-order          visit the frame's strokes in the file's order instead of
                        the order with the shortest lit joins between them
SVG input (convert), text (text):
  --margin N            free units left around the drawing, 0..100 (default 8);
                        what the picture changed is said on stderr
Text (text):
  --font FAMILY         an installed font family (default "DejaVu Sans")
  --bold, --italic      the bold or italic face
Output (convert, figure, text, equalize):
  --format 5|1          ILDA: format 5, true colour (default), or format 1,
                        palette index 24, for older players
  --color RRGGBB        ILDA format 5: colour of the points (default 00FF00)
  --scale N             SVG and PNG: pixels per coordinate step, 1..16 (default 1,
                        a 256 x 256 picture)
Laser (dacs, play):
  --seconds S           dacs: listen S seconds (default 2); play: stop after S
                        seconds (default: until Ctrl+C or SIGTERM)
  --listen ADDRESS      dacs: the local IPv4 address to listen on (default 0.0.0.0)
  --frame-ms MS         play: how long each ILDA frame shows (default 40)
Projector (info, simulate; --pps also play):
  --pps N               scan rate, 1000..100000 points per second (default 30000)
  --rating N            the scanners' rating: points per second at which they draw
                        the ILDA test frame at 8 degrees, 1000..100000 (default 30000)
  --zoom N              simulate: pixels per coordinate step, 1..4 (default 2)
  --picture             simulate an ILDA frame as the 256-point picture the editor
                        makes of it, instead of as it is
Figure (figure), text (text):
  -o, --output FILE     the file to write (.ovp, .ild, .svg or .png)
  --size-x N            size X, 20..250 (default 200)
  --size-y N            size Y, 20..250 (default 200)
  --option N            the option bar ("Позиция"), 1..254 (default: the button's preset)
  --mode N              the mode bar ("Опция"), 1..12 (default: the button's preset)
  --half                the 128 button down: points 128..256 trace the first half back
  --mirror-x            the second half mirrors X
  --mirror-y            the second half mirrors Y

  -h, --help            show this help and exit
  --version             show the version and exit

The .ovp files written hold 2048 bytes: the points at bytes 0..255 (X) and
1024..1279 (Y), every other byte 127, as the editor saves them.
Exit status: 0 success, 1 failure, 2 mistake in the command line.
)";

int usageError(const std::string& message)
{
    // Every command-line mistake ends here: the message, a pointer to --help, and exit code
    // kExitUsage.
    std::cerr << "ovptool: " << message << "\nTry 'ovptool --help' for more information.\n";
    return ovptool::kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace ovptool;
    // argv[0], the program name, is dropped, so args[0] is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version are honoured wherever they appear before "--", even after a command:
    // "ovptool info x.ovp --help" prints the help. After "--" they are left in place as arguments.
    for (const std::string& a : args) {
        if (a == "--")
            break;
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return kExitOk;
        }
        if (a == "--version") {
            // ORVED_VERSION must expand to a string literal, because it is joined to the adjacent
            // literals at compile time.
            std::cout << "ovptool " ORVED_VERSION "\n";
            return kExitOk;
        }
    }
    // No arguments at all is a usage error, with exit code 2.
    if (args.empty())
        return usageError("no command given");
    const std::string command = args.front();
    // The command name is removed, so each command sees only its own arguments.
    args.erase(args.begin());
    try {
        // Each command returns its own exit code; an unknown name falls through to a usage error.
        if (command == "info")
            return commandInfo(args);
        if (command == "convert")
            return commandConvert(args);
        if (command == "figure")
            return commandFigure(args);
        if (command == "text")
            return commandText(args);
        if (command == "equalize")
            return commandEqualize(args);
        if (command == "simulate")
            return commandSimulate(args);
        if (command == "dacs")
            return commandDacs(args);
        if (command == "play")
            return commandPlay(args);
        return usageError("unknown command '" + command + "'");
    } catch (const UsageError& e) {
        return usageError(e.what());
    } catch (const Failure& e) {
        std::cerr << "ovptool: " << e.what() << '\n';
        return kExitFailure;
    } catch (const std::exception& e) {
        std::cerr << "ovptool: " << e.what() << '\n';
        return kExitFailure;
    }
}
