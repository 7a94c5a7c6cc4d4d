// Layout: magic "ORVDRW2\n", i32 problem, i64 detail, i32 corners simplified, i32 clips
// ignored, u32 strokes; each stroke: u8 closed,
// u32 points, then that many pairs of doubles (x, y). Numbers little-endian; the doubles
// travel bit for bit, so the picture made from them is the one the drawing makes here.
#include "vector/drawing_reply.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace orved {

namespace {

// The whole 8-byte magic, its last byte included, must match before any field is read.
constexpr char kMagic[8] = {'O', 'R', 'V', 'D', 'R', 'W', '2', '\n'};
// 8 + 4 + 8 + 4 + 4 + 4 = 32 bytes: the magic, problem, detail, simplified corners, ignored clips
// and stroke count.
constexpr qsizetype kHeader = sizeof(kMagic) + 4 + 8 + 4 + 4 + 4;
constexpr qsizetype kStrokeHeader = 1 + 4;
constexpr qsizetype kPointBytes = 16;

template <typename T>
void put(QByteArray& out, T v)
{
    const T le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// The double's bits go through a uint64_t, so byte order is fixed without changing the value.
void putDouble(QByteArray& out, double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    put(out, bits);
}

// The Reader keeps a reference to the reply, so the reply must outlive it. Its cursor starts past
// the magic, which parseDrawingReply checks by itself.
class Reader {
public:
    explicit Reader(const QByteArray& in) : m_in(in) {}
    template <typename T>
    bool get(T& v)
    {
        if (m_in.size() - m_at < qsizetype(sizeof(T)))
            return false;
        v = qFromLittleEndian<T>(m_in.constData() + m_at);
        m_at += sizeof(T);
        return true;
    }
    bool getDouble(double& v)
    {
        uint64_t bits = 0;
        if (!get(bits))
            return false;
        std::memcpy(&v, &bits, sizeof v);
        // A NaN or infinite coordinate fails the read, and the whole reply is refused.
        return std::isfinite(v);
    }
    bool atEnd() const { return m_at == m_in.size(); }

private:
    const QByteArray& m_in;
    qsizetype m_at = sizeof(kMagic);
};

// A refused reply carries only the failure text, with problem None and no strokes.
DrawingStrokes badReply()
{
    DrawingStrokes d;
    d.failure = "Не удалось прочитать рисунок: программа разбора дала неверный ответ.";
    return d;
}

}  // namespace

QByteArray encodeDrawingReply(const DrawingStrokes& d)
{
    QByteArray out(kMagic, sizeof(kMagic));
    put(out, static_cast<int32_t>(d.problem));
    put(out, static_cast<int64_t>(d.detail));
    put(out, static_cast<int32_t>(d.cornersSimplified));
    put(out, static_cast<int32_t>(d.clipsIgnored));
    put(out, static_cast<uint32_t>(d.strokes.size()));
    for (const Stroke& s : d.strokes) {
        put(out, static_cast<uint8_t>(s.closed));
        put(out, static_cast<uint32_t>(s.points.size()));
        for (const StrokePoint& p : s.points) {
            putDouble(out, p.x);
            putDouble(out, p.y);
        }
    }
    return out;
}

// The bound counts one stroke header per point plus one stroke. That is 32 + 2,000,001 × 21 =
// 42,000,053 bytes.
qsizetype drawingReplyLimit()
{
    return kHeader + qsizetype(kMaxStrokeVertices + 1) * (kStrokeHeader + kPointBytes);
}

DrawingStrokes parseDrawingReply(const QByteArray& reply)
{
    // The size check first guarantees that the five header reads below cannot run short, which is
    // why their results go unchecked.
    if (reply.size() < kHeader || reply.size() > drawingReplyLimit() ||
        std::memcmp(reply.constData(), kMagic, sizeof(kMagic)) != 0)
        return badReply();
    Reader in(reply);
    int32_t problem = 0;
    int64_t detail = 0;
    int32_t simplified = 0, ignored = 0;
    uint32_t count = 0;
    in.get(problem);
    in.get(detail);
    in.get(simplified);
    in.get(ignored);
    in.get(count);
    // PathCut is the last enumerator, so any other number fails this range check.
    if (problem < 0 || problem > static_cast<int32_t>(DrawingProblem::PathCut) || count > kMaxStrokeVertices + 1 ||
        simplified < 0 || ignored < 0 || static_cast<uint64_t>(simplified) > kMaxStrokeVertices ||
        static_cast<uint64_t>(ignored) > kMaxSvgElements)
        return badReply();
    DrawingStrokes d;
    d.problem = static_cast<DrawingProblem>(problem);
    d.detail = detail;
    d.cornersSimplified = simplified;
    d.clipsIgnored = ignored;
    size_t vertices = 0;
    for (uint32_t k = 0; k < count; ++k) {
        uint8_t closed = 0;
        uint32_t points = 0;
        // Writing the check as a subtraction keeps the sum of points from overflowing. With
        // 1,999,990 points so far, a stroke of 11 points is refused, because the limit leaves room
        // for only 10 more.
        if (!in.get(closed) || !in.get(points) || closed > 1 || points > kMaxStrokeVertices - vertices)
            return badReply();
        vertices += points;
        Stroke s{{}, closed == 1};
        s.points.resize(points);
        for (StrokePoint& p : s.points)
            if (!in.getDouble(p.x) || !in.getDouble(p.y))
                return badReply();
        d.strokes.push_back(std::move(s));
    }
    // Bytes left after the last stroke make the whole reply bad.
    if (!in.atEnd())
        return badReply();
    return d;
}

// The counts are added, so what the report already held is kept.
void addDrawingChanges(const DrawingStrokes& drawing, ChangeReport& report)
{
    report.cornersSimplified += drawing.cornersSimplified;
    report.clipsIgnored += drawing.clipsIgnored;
}

// A stroke counts only when some point differs from its first point. Single-point strokes and an
// empty list give false.
bool hasVisibleStroke(const Strokes& strokes)
{
    return std::any_of(strokes.begin(), strokes.end(), [](const Stroke& s) {
        return std::any_of(s.points.begin(), s.points.end(), [&](const StrokePoint& p) { return !(p == s.points[0]); });
    });
}

}  // namespace orved
