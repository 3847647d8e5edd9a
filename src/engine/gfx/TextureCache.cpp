#include "engine/gfx/TextureCache.h"

#include "engine/core/Time.h"

#include <SDL_thread.h>

#include <algorithm>

namespace engine {
namespace {

/// SDL keeps an error text for each thread, and frees it only for the threads that it started.
struct SdlThreadScope {
    ~SdlThreadScope() { SDL_TLSCleanup(); }
};

/// Enough of a picture's file for its size: the header, or in a JPEG the markers before its frame.
constexpr std::size_t measuredStart = 4096;

/// What `reading` makes of the file at `path`. Measuring reads the start of the file, and the rest
/// only when the start is not enough, so that a game that is never drawn does not read every
/// picture whole.
Image readImage(const ResourceReader& reader, std::string_view path, ImageReading reading)
{
    if (reading == measureImage) {
        const std::string start = reader.readStart(path, measuredStart);
        if (start.size() < measuredStart)
            return measureImage(start);
        try {
            return measureImage(start);
        } catch (const std::runtime_error&) {
            // The rest of the file decides, as below.
        }
    }
    return reading(reader.read(path));
}

} // namespace

std::future<Image> decodeInBackground(const ResourceReader& reader, std::string path,
                                      ImageReading reading)
{
    return std::async(std::launch::async, [&reader, path = std::move(path), reading] {
        const SdlThreadScope scope;
        return readImage(reader, path, reading);
    });
}

TexturePtr TextureCache::load(std::string_view path)
{
    return cached(textures_, path, [&] {
        if (const auto expected = expected_.find(path); expected != expected_.end()) {
            std::future<Image> image = std::move(expected->second);
            expected_.erase(expected);
            return reader_.guard(path, [&] { return made(image.get()); });
        }
        return reader_.guard(path, [&] { return read(path); });
    });
}

TexturePtr TextureCache::read(std::string_view path) const
{
    if (!onRows_ || reading_ != decodeImage) {
        // The file goes before the picture is handed on, and is not in memory beside its copy.
        Image image = readImage(reader_, path, reading_);
        return made(std::move(image));
    }

    struct ToHook final : RowSink {
        explicit ToHook(const std::function<void(const Texture&, const Rows&)>& hook) : hook(hook)
        {}

        void start(const Image& size) override { texture = std::make_shared<const Texture>(size); }
        void take(const Rows& rows) override { hook(*texture, rows); }

        const std::function<void(const Texture&, const Rows&)>& hook;
        TexturePtr texture;
    } sink(onRows_);
    Image image = decodeImageInBands(reader_.read(path), sink);
    return sink.texture ? sink.texture : made(std::move(image));
}

void TextureCache::loadAsync(std::string_view path, std::function<void()> done)
{
    Request request{std::string(path), {}, std::move(done)};
    if (!has(path))
        request.image = decodeInBackground(reader_, request.path, reading_);
    requests_.push_back(std::move(request));
}

void TextureCache::expect(std::string_view path, std::future<Image> image)
{
    if (!has(path))
        expected_.insert_or_assign(std::string(path), std::move(image));
}

bool TextureCache::isDue(const Request& request) const
{
    return delivery_ == AsyncDelivery::nextTick || !request.image.valid() ||
           request.image.wait_for(0s) == std::future_status::ready;
}

void TextureCache::deliver()
{
    for (std::size_t left = requests_.size(); left > 0 && isDue(requests_.front()); --left) {
        Request request = std::move(requests_.front());
        requests_.erase(requests_.begin());
        if (request.image.valid()) {
            textures_.emplace(request.path, reader_.guard(request.path, [&] {
                return made(request.image.get());
            }));
        }
        request.done();
    }
}

TexturePtr TextureCache::made(Image image) const
{
    auto texture = std::make_shared<const Texture>(std::move(image));
    if (onMade_)
        onMade_(*texture);
    return texture;
}

void TextureCache::remove(std::string_view path)
{
    textures_.erase(std::string(path));
}

void TextureCache::purge(std::vector<TexturePtr> textures)
{
    textures.insert(textures.end(), std::make_move_iterator(stillShown_.begin()),
                    std::make_move_iterator(stillShown_.end()));
    stillShown_.clear();
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    // Each of them is held here once, and once more by the cache while it is cached.
    std::erase_if(textures_, [&](const auto& entry) {
        if (!std::ranges::binary_search(textures, entry.second))
            return false;
        if (entry.second.use_count() == 2)
            return true;
        stillShown_.push_back(entry.second);
        return false;
    });
    textures.clear();
    if (onPurged_)
        onPurged_();
}

void TextureCache::purge()
{
    expected_.clear();
    stillShown_.clear();
    eraseUnused(textures_);
    if (onPurged_)
        onPurged_();
}

} // namespace engine
