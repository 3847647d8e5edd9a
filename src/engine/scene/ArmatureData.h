#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/gfx/SpriteFrame.h"

#include <string>

namespace engine {

class FrameCache;

/// The values that one property of a bone takes during a movement. It has at least one key.
template <class Value>
struct Track {
    struct Key {
        Seconds time;
        Value value;
        Ease ease = Ease::linear;
    };

    std::vector<Key> keys;
};

struct BoneTracks {
    Track<Vec2> position;
    Track<double> rotation;
    Track<Vec2> scale;
    Track<double> opacity;
    Track<Color> color;
    Track<FramePtr> frame;
};

struct Movement {
    std::string name;
    Seconds duration{};
    bool loops = false;
    std::vector<BoneTracks> bones;
};

/// An armature file, as docs/resources.md describes it.
struct ArmatureData {
    struct Bone {
        std::string name;
        Vec2 anchor{0.5, 0.5};
        double z = 0;
        bool additive = false;
    };

    /// One showing of a bone. A mirrored bone, and each bone below it, has two.
    struct Limb {
        std::size_t bone = 0;
        std::optional<std::size_t> parent; ///< An earlier limb.
        bool mirrored = false;
    };

    std::string name;
    Size size;
    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    std::vector<std::size_t> drawOrder; ///< Of the limbs.
    Movement rest;                      ///< The bones as they are written.
    std::vector<Movement> movements;
};

/// Reads an armature file and adds the sheets that it names. Throws when it is malformed.
ArmatureData parseArmature(const std::string& text, FrameCache& frames);

/// The frame lists of the sheets that an armature file names, without adding them. Throws when it
/// is malformed.
std::vector<std::string> armatureSheets(const std::string& text);

} // namespace engine
