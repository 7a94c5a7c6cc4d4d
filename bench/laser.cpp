// Laser output against the emulated DAC on 127.0.0.1, in a thread of its own: the time from an
// edit to the first point of the frame that carries it, in frame periods (target at most 4),
// and the editor's processor time while it streams against the same editor idle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "bench_ratio.h"
#include "busy_picture.h"
#include "dac_emulator.h"
#include "laser/link/ether_dream_link.h"
#include "shell/base_form.h"
#include "shell/laser_panel.h"
#include "shell/widgets/speed_button.h"

using namespace orved;

namespace {

constexpr uint32_t kRate = 30000;  // the projector's usual rate
constexpr double kFramePeriodUs = 1e6 * kPointCount / kRate;
constexpr int kSliceMs = 200;  // one iteration of the processor benchmarks

// The DAC lives in its thread's event loop, so that its own work is not the editor's, and
// hands over what it played once the thread has ended.
class DacThread : public QThread {
public:
    DacThread()
    {
        start();
        m_ready.acquire();
    }
    ~DacThread() override { finish(); }
    quint16 port() const { return m_port; }
    const QElapsedTimer& clock() const { return m_clock; }
    // Ends the DAC; played() is complete afterwards.
    void finish()
    {
        quit();
        wait();
    }
    const std::vector<test::PlayedPoint>& played() const { return m_played; }

protected:
    void run() override
    {
        test::DacEmulator dac;
        dac.listen();
        m_port = dac.port();
        m_clock = dac.clock();
        m_ready.release();
        exec();
        m_played = dac.played();
    }

private:
    QSemaphore m_ready;
    quint16 m_port = 0;
    QElapsedTimer m_clock;
    std::vector<test::PlayedPoint> m_played;
};

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class Done>
bool runEventsUntil(Done done, int timeoutMs)
{
    for (int k = 0; k < timeoutMs / 5 && !done(); ++k)
        runEvents(5);
    return done();
}

// The editor's main window with the busy picture, its autosave stopped.
struct Editor {
    Editor()
    {
        form.TimerAvtoSave->stop();
        const EditorState s = bench::busyPicture();
        form.editor().PointX = s.PointX;
        form.editor().PointY = s.PointY;
        form.show();
        runEvents(200);
    }
    TBaseForm form;
};

// Opens the laser panel on the DAC, arms it and waits for the beam; false if it never lit.
bool startStreaming(TBaseForm& form, quint16 port)
{
    form.SpeedButtonLaser->click();
    LaserPanel* panel = form.laserPanel();
    panel->setScanRate(int(kRate));
    panel->addressEdit->setText(QStringLiteral("127.0.0.1:%1").arg(port));
    panel->connectButton->click();
    if (!runEventsUntil([&] { return panel->link().status().state == LaserState::Disarmed; }, 3000))
        return false;
    panel->armButton->click();
    return runEventsUntil([&] { return panel->link().status().state == LaserState::Playing; }, 3000);
}

void BM_IdleEditor(benchmark::State& state)
{
    Editor ed;
    for (auto _ : state)
        runEvents(kSliceMs);
}
BENCHMARK(BM_IdleEditor)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StreamingEditor(benchmark::State& state)
{
    Editor ed;
    DacThread dac;
    if (!startStreaming(ed.form, dac.port())) {
        state.SkipWithError("the beam never lit");
        return;
    }
    for (auto _ : state)
        runEvents(kSliceMs);
    if (ed.form.laserPanel()->link().status().state != LaserState::Playing)
        state.SkipWithError("the stream broke off");
}
BENCHMARK(BM_StreamingEditor)->Iterations(10)->Unit(benchmark::kMillisecond);

// Edits at uneven times, each a picture of its own; afterwards each edit is found in what the
// DAC played: the first frame that carries it, and the time from the edit to its first point.
void BM_EditToLight(benchmark::State& state)
{
    constexpr int kEdits = 120;
    Editor ed;
    DacThread dac;
    if (!startStreaming(ed.form, dac.port())) {
        state.SkipWithError("the beam never lit");
        return;
    }
    std::vector<LaserFrame> frames;
    std::vector<int64_t> editedUs;
    EditorState& s = ed.form.editor();
    for (auto _ : state) {
        for (int k = 0; k < kEdits; ++k) {
            // Further apart than the longest the DAC's buffer lasts (1800 points, 7 frames), so
            // that no edit is overtaken by the next; at every phase of the frame.
            runEvents(int(kFramePeriodUs * (10 + (k * 7) % 3) / 1000) + (k * 3) % 9);
            s.PointX[size_t(k) % kPointCount] = uint8_t(s.PointX[size_t(k) % kPointCount] ^ 0x40);
            editedUs.push_back(dac.clock().nsecsElapsed() / 1000);
            frames.push_back(pictureFrame(Picture{s.PointX, s.PointY}, LaserSettings{}));
        }
        runEvents(200);
    }
    dac.finish();
    // Searched point by point: a restart after the DAC ran dry moves the frame boundaries.
    const auto& played = dac.played();
    std::vector<double> delays;
    size_t at = 0;
    for (size_t k = 0; k < frames.size(); ++k) {
        const auto carries = [&](size_t from) {
            for (size_t n = 0; n < kPointCount; ++n)
                if (played[from + n].point.point != frames[k][n])
                    return false;
            return true;
        };
        while (at + kPointCount <= played.size() && (played[at].atUs < editedUs[k] || !carries(at)))
            ++at;
        if (at + kPointCount > played.size()) {
            state.SkipWithError("an edit never reached the DAC whole");
            return;
        }
        delays.push_back(double(played[at].atUs - editedUs[k]) / kFramePeriodUs);
    }
    // How late this machine let the editor run decides how much the stream keeps buffered.
    state.counters["longest_wait_ms"] = double(ed.form.laserPanel()->link().status().longestWaitUs) / 1000;
    std::sort(delays.begin(), delays.end());
    state.counters["median_periods"] = delays[delays.size() / 2];
    state.counters["p99_periods"] = delays[std::min(delays.size() - 1, delays.size() * 99 / 100)];
}
BENCHMARK(BM_EditToLight)->Iterations(1)->Unit(benchmark::kMillisecond);

// The times, and the latency counters of BM_EditToLight.
class LaserReporter : public bench::TimesReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            for (const auto& [name, counter] : r.counters)
                counters[name] = counter.value;
        TimesReporter::ReportRuns(runs);
    }
    std::map<std::string, double> counters;
};

}  // namespace

int main(int argc, char** argv)
{
    // The panel hears no broadcasts: the benchmark gives it the DAC's address.
    qputenv("ORVED_DAC_LISTEN", "127.0.0.1:0");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    LaserReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& t = reporter.times;
    const auto& c = reporter.counters;
    if (c.count("median_periods") && c.count("p99_periods"))
        std::printf(
            "edit to light, in frame periods at %u points/s: median %.2f, 99th percentile %.2f (target at most 4)\n",
            kRate, c.at("median_periods"), c.at("p99_periods"));
    // Times in milliseconds, the benchmarks' unit; names with their fixed iteration counts.
    const std::string idle = "BM_IdleEditor/iterations:10";
    const std::string streaming = "BM_StreamingEditor/iterations:10";
    for (const std::string& name : {idle, streaming})
        if (t.count(name))
            std::printf("%s: %.2f %% of one processor\n", name.c_str(), 100 * t.at(name) / kSliceMs);
    bench::printRatio(t, streaming, idle, "streaming editor / idle editor, processor time", "measured, no target");
    return 0;
}
