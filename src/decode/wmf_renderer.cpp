// WMF drawing: libwmf's player (lite interface) scans the metafile for its extent, then
// plays it through our QPainter drawing calls, scaled so that the extent fills the image.
#include <QPainter>
#include <cstddef>
#include <cstdlib>

#include "decode/metafile_check.h"
#include "decode/metafile_renderer.h"
#include "decode/wmf_painter.h"

// After every Qt header: libwmf defines short type macros.
#include <libwmf/api.h>

namespace orved {

namespace {

// All memory the player may take for one metafile; beyond it the player fails cleanly.
constexpr size_t kWmfMemoryBudget = 256u * 1024 * 1024;

struct MemoryBudget {
    size_t used = 0;
};

// Prefix that records each block's requested size so realloc and free can correct the total; the
// alignment keeps the pointer just past it as aligned as malloc's own.
struct alignas(std::max_align_t) BlockHeader {
    size_t size;
};

// Steps back over the header; valid only for pointers handed out by budgetMalloc or budgetRealloc.
BlockHeader* headerOf(void* mem)
{
    return reinterpret_cast<BlockHeader*>(static_cast<char*>(mem) - sizeof(BlockHeader));
}

void* budgetMalloc(void* context, size_t size)
{
    auto* budget = static_cast<MemoryBudget*>(context);
    // Compared against what is left rather than used + size, so a huge size cannot overflow; with
    // 250 MiB used, a 10 MiB request meets 6 MiB left and is refused.
    if (size > kWmfMemoryBudget - budget->used)
        return nullptr;
    auto* block = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!block)
        return nullptr;
    block->size = size;
    budget->used += size;
    return block + 1;
}

void* budgetRealloc(void* context, void* mem, size_t size)
{
    if (!mem)
        return budgetMalloc(context, size);
    auto* budget = static_cast<MemoryBudget*>(context);
    BlockHeader* old = headerOf(mem);
    const size_t oldSize = old->size;
    // Only growth is checked against the budget; shrinking is always allowed. A failed realloc
    // leaves the old block and the total as they were.
    if (size > oldSize && size - oldSize > kWmfMemoryBudget - budget->used)
        return nullptr;
    auto* block = static_cast<BlockHeader*>(std::realloc(old, sizeof(BlockHeader) + size));
    if (!block)
        return nullptr;
    block->size = size;
    // Subtracting oldSize first cannot underflow, since used already includes it.
    budget->used = budget->used - oldSize + size;
    return block + 1;
}

void budgetFree(void* context, void* mem)
{
    if (!mem)
        return;
    auto* budget = static_cast<MemoryBudget*>(context);
    BlockHeader* block = headerOf(mem);
    budget->used -= block->size;
    std::free(block);
}

// The differences are taken in double; a NaN, infinite, empty or inverted extent is rejected
// before it becomes a zero or infinite scale below.
bool isUsableExtent(const wmfD_Rect& r)
{
    const double w = static_cast<double>(r.BR.x) - r.TL.x;
    const double h = static_cast<double>(r.BR.y) - r.TL.y;
    return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
}

}  // namespace

TracingPicture renderWmf(const QByteArray& data, QSize size)
{
    // Shared by the up-front check and by any failure of the player.
    const TracingPicture damaged = TracingPicture::failure(QStringLiteral("Файл не является метафайлом (WMF)"));
    if (!isSoundWmf(data))
        return damaged;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return TracingPicture::failure(QStringLiteral("Для картинки не хватило памяти"));
    image.fill(Qt::transparent);

    MemoryBudget budget;
    wmfAPI_Options options{};
    options.context = &budget;
    options.malloc = budgetMalloc;
    options.realloc = budgetRealloc;
    options.free = budgetFree;
    // The flags make the player use this install function and the budget allocators, and keep it
    // from printing errors or debug output or stopping on non-fatal errors.
    options.function = installWmfPainter;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_ALLOC | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG | WMF_OPT_IGNORE_NONFATAL;
    wmfAPI* api = nullptr;
    if (wmf_lite_create(&api, flags, &options) != wmf_E_None || !api)
        return TracingPicture::failure(QStringLiteral("Не удалось запустить чтение метафайла (WMF)"));

    WmfCanvas canvas;  // outlives the player, which hands it the bitmaps it reads
    api->device_data = &canvas;
    QByteArray input = data;  // the player takes a writable buffer
    wmfD_Rect extent{};
    float width = 0;
    float height = 0;
    // Open, scan, size and play run in turn, each only if the one before succeeded, so err ends up
    // holding the first failure.
    wmf_error_t err =
        wmf_mem_open(api, reinterpret_cast<unsigned char*>(input.data()), static_cast<long>(input.size()));
    if (err == wmf_E_None)
        err = wmf_scan(api, 0, &extent);
    if (err == wmf_E_None)
        err = wmf_size(api, &width, &height);
    if (err == wmf_E_None && isUsableExtent(extent)) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the extent onto the whole image: an extent of 0..1000 by 0..500 on 512 x 512 gives
        // sx = 0.512, sy = 1.024, and the translation puts the top-left corner at pixel (0, 0).
        const double sx = size.width() / (static_cast<double>(extent.BR.x) - extent.TL.x);
        const double sy = size.height() / (static_cast<double>(extent.BR.y) - extent.TL.y);
        canvas.toImage = QTransform(sx, 0, 0, sy, -extent.TL.x * sx, -extent.TL.y * sy);
        canvas.painter = &painter;
        err = wmf_play(api, 0, &extent);
        // The painter dies at the end of this block, so the canvas must not keep its address.
        canvas.painter = nullptr;
    }
    wmf_lite_destroy(api);
    // An unusable extent leaves err at none, so it yields the blank transparent image rather than
    // a failure.
    if (err != wmf_E_None)
        return damaged;
    // The size the metafile reports for itself, rounded, independent of the size it was drawn at;
    // non-finite values become 0.
    const QSize pixelSize(std::isfinite(width) ? qRound(width) : 0, std::isfinite(height) ? qRound(height) : 0);
    return {image, pixelSize, QString()};
}

}  // namespace orved
