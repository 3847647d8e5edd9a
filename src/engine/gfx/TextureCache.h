#pragma once

#include "engine/gfx/ResourceReader.h"
#include "engine/gfx/Texture.h"

#include <functional>
#include <future>

namespace engine {

/// When the texture of a background load is handed over.
enum class AsyncDelivery {
    whenDecoded, ///< On the first tick after it is ready, so that the game never waits.
    nextTick,    ///< On the next tick, waiting if need be, so that every run is the same.
};

/// What a load makes of an image file.
using ImageReading = Image (*)(std::string_view file);

/// Decodes an image file of `reader` on a thread of its own. The reader must outlive the answer.
std::future<Image> decodeInBackground(const ResourceReader& reader, std::string path,
                                      ImageReading reading = decodeImage);

class TextureCache {
public:
    TextureCache(const ResourceReader& reader, AsyncDelivery delivery)
        : reader_(reader), delivery_(delivery)
    {}

    /// The texture of an image file, or nothing when it cannot be loaded.
    TexturePtr load(std::string_view path);

    /// Lets the loads from now on read only the sizes of pictures, as `measureImage` does, for a
    /// game that is never drawn.
    void readSizesOnly() { reading_ = measureImage; }

    /// Decodes on a background thread. `done` is called from `deliver`, also after a failure.
    void loadAsync(std::string_view path, std::function<void()> done);

    /// Lets the first `load` of `path` take its picture from `image`, which another thread may
    /// still be decoding: a picture that is needed at once can be decoded while the window opens.
    /// A purge forgets the pictures that no load has taken.
    void expect(std::string_view path, std::future<Image> image);

    /// Completes the background loads that are due, in the order asked. Call it once a tick.
    void deliver();

    bool has(std::string_view path) const { return textures_.contains(path); }
    void remove(std::string_view path);

    /// Forgets the textures that nothing else holds, and calls the hook of `onPurged`.
    void purge();

    /// The same for only the textures that are handed in, which it lets go of. Those that are
    /// still shown elsewhere are looked at again at the next such purge.
    void purge(std::vector<TexturePtr> textures);

    /// Lets whatever has copied the textures, such as a renderer, drop its copies of those that a
    /// purge forgets at once, and not only when it next needs them. What it calls must outlive
    /// the cache, or the hook be cleared first.
    void onPurged(std::function<void()> hook) { onPurged_ = std::move(hook); }

    /// Hands each texture to `hook` as soon as it is made, so that a renderer can copy its pixels
    /// to the driver and free them, and no decoded picture waits for its first draw. The same rule
    /// of lifetimes holds as for `onPurged`.
    void onMade(std::function<void(const Texture&)> hook) { onMade_ = std::move(hook); }

    /// Hands each deflated picture that `load` reads, and that needs all four channels, to `hook` a
    /// band of rows at a time as it is inflated, in place of whole to the hook of `onMade`, so that
    /// the picture is never whole in memory beside the driver's copy of it. The texture has no
    /// pixels, and the first band starts at its top row. The same rule of lifetimes holds.
    void onRows(std::function<void(const Texture&, const Rows&)> hook)
    {
        onRows_ = std::move(hook);
    }

private:
    struct Request {
        std::string path;
        std::future<Image> image; ///< Not valid when the texture was at hand already.
        std::function<void()> done;
    };

    bool isDue(const Request& request) const;
    TexturePtr made(Image image) const;
    TexturePtr read(std::string_view path) const;

    const ResourceReader& reader_;
    AsyncDelivery delivery_;
    ImageReading reading_ = decodeImage;
    ByName<TexturePtr> textures_;
    ByName<std::future<Image>> expected_;
    std::vector<Request> requests_;
    std::vector<TexturePtr> stillShown_;
    std::function<void()> onPurged_;
    std::function<void(const Texture&)> onMade_;
    std::function<void(const Texture&, const Rows&)> onRows_;
};

} // namespace engine
