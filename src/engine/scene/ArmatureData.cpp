/*
 * Turns the JSON text of an armature into the bones, limbs and movements that are played. The
 * order of reading matters: sheets come first so that frames can be found by name, then bones,
 * then the movements that refer to them. A bone or movement can name only those read before it.
 * Whatever a track leaves out is filled in from an earlier pose, so that in the result each track
 * has a key. Anything refused ends the whole reading with an exception.
 */
#include "engine/scene/ArmatureData.h"

#include "engine/gfx/FrameCache.h"
#include "engine/scene/JsonReader.h"

namespace engine {
namespace {

/// Mirrors within mirrors double the limbs each time.
constexpr std::size_t mostLimbs = 2048;

// Pairs the tracks of two bones property by property. The tracks differ in type, so `function` has
// to be generic. A property added to `BoneTracks` must be added here and in `readKey`, or its
// track could stay without a key.
template <class Function>
void forEachTrack(BoneTracks& first, const BoneTracks& second, Function function)
{
    function(first.position, second.position);
    function(first.rotation, second.rotation);
    function(first.scale, second.scale);
    function(first.opacity, second.opacity);
    function(first.color, second.color);
    function(first.frame, second.frame);
}

/// Gives each track that has no key the value with which its twin in `before` ends.
void holdUnset(BoneTracks& tracks, const BoneTracks& before)
{
    // `before` must have a key in each track. A single key at 0 s holds for the whole movement: if
    // the earlier one ends at a rotation of 30, this one stays at 30 throughout. A track that has
    // keys of its own is left alone, even when its first comes later than 0 s.
    forEachTrack(tracks, before, [](auto& track, const auto& earlier) {
        if (track.keys.empty())
            track.keys.push_back({0s, earlier.keys.back().value});
    });
}

// Searches what has been read so far, so a name that comes later in the file is refused. Of equal
// names the first is found.
template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name, const char* kind)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        throw std::runtime_error(std::string("no earlier ") + kind + " is named \"" + name + "\"");
    return found - list.begin();
}

// Good for one `read`, which moves the result out of `armature_`.
class Parser {
public:
    explicit Parser(FrameCache& frames) : frames_(frames) {}

    ArmatureData read(JsonReader file)
    {
        armature_.name = file.requiredText("name");
        const Vec2 size = file.pair("size").value_or(Vec2{0, 0});
        armature_.size = {size.x, size.y};
        for (const auto& sheet : file.list("sheets"))
            frames_.addSheet(sheet.get<std::string>());
        for (const auto& bone : file.list("bones"))
            readBone(JsonReader(bone));
        for (const auto& movement : file.list("movements"))
            readMovement(JsonReader(movement));
        file.finish();

        // Only the indices are sorted. The limbs must stay where they are, because `parent` is an
        // index and a parent has to be posed before its children. Limbs of equal z keep the order
        // in which they were made: z values of 0, 1 and 0 give the order 0, 2, 1.
        std::ranges::stable_sort(armature_.drawOrder, {}, [this](std::size_t limb) {
            return armature_.bones[armature_.limbs[limb].bone].z;
        });
        return std::move(armature_);
    }

private:
    void readKey(JsonReader& fields, Seconds time, Ease ease, BoneTracks& tracks) const
    {
        // A field that is not given adds no key, so that track runs on past this time towards its
        // own next key.
        const auto add = [&](auto& track, const auto& value) {
            if (value)
                track.keys.push_back({time, *value, ease});
        };
        add(tracks.position, fields.pair("pos"));
        add(tracks.rotation, fields.number("rotation"));
        add(tracks.scale, fields.pair("scale"));
        add(tracks.opacity, fields.number("opacity"));
        add(tracks.color, fields.color("color"));
        if (const auto name = fields.text("frame")) {
            const FramePtr frame = frames_.find(*name);
            if (!frame)
                fields.refuse("frame", "names " + *name + ", which is in none of the sheets");
            tracks.frame.keys.push_back({time, frame});
        }
    }

    void readBone(JsonReader fields)
    {
        BoneTracks& rest = armature_.rest.bones.emplace_back();
        // The bone's own fields serve as its single key at 0 s, and the defaults below fill in the
        // rest.
        readKey(fields, 0s, Ease::linear, rest);
        holdUnset(rest, {.position = {{{0s, {0, 0}}}},
                         .rotation = {{{0s, 0.0}}},
                         .scale = {{{0s, {1, 1}}}},
                         .opacity = {{{0s, opaque}}},
                         .color = {{{0s, Color{}}}},
                         .frame = {{{0s, nullptr}}}});

        // Must come before the bone is added. `addLimbs` takes the present number of bones as the
        // new one's index, and the bone cannot yet be found as its own parent.
        addLimbs(fields.text("parent"), fields.flag("mirror"));
        armature_.bones.push_back({fields.requiredText("name"),
                                   fields.pair("anchor").value_or(Vec2{0.5, 0.5}),
                                   fields.number("z").value_or(0), fields.flag("additive")});
        fields.finish();
    }

    /// Hangs the next bone from every limb of its parent.
    void addLimbs(const std::optional<std::string>& parentName, bool mirror)
    {
        const auto hangFrom = [&](std::optional<std::size_t> parent) {
            for (int side = 0; side < (mirror ? 2 : 1); ++side) {
                armature_.drawOrder.push_back(armature_.limbs.size());
                armature_.limbs.push_back({armature_.bones.size(), parent, side == 1});
            }
        };
        if (!parentName)
            return hangFrom(std::nullopt);

        const std::size_t parent = indexOf(armature_.bones, *parentName, "bone");
        // `count` is fixed beforehand because `hangFrom` adds to the list that is being gone
        // through. A parent with two limbs gives a mirrored child four.
        for (std::size_t limb = 0, count = armature_.limbs.size(); limb < count; ++limb) {
            if (armature_.limbs[limb].bone == parent)
                hangFrom(limb);
        }
        // In a chain of mirrored bones the limbs number 2 + 4 + 8 and so on: ten bones make 2046,
        // and an eleventh would make 4094.
        if (armature_.limbs.size() > mostLimbs)
            throw std::runtime_error("too many bones");
    }

    void readTrack(const nlohmann::json& keys, BoneTracks& tracks) const
    {
        Seconds previous{};
        for (const auto& key : keys) {
            JsonReader fields(key);
            const Seconds time{fields.number("t").value_or(0)};
            // `valueAt` searches by halves and needs the keys in order. Equal times are allowed
            // and make a sudden jump. As `previous` begins at zero, a negative first time is
            // refused too.
            if (time < previous)
                fields.refuse("t", "must not go back");
            previous = time;

            const auto ease = fields.choice<Ease>("ease", {{"linear", Ease::linear},
                                                           {"in", Ease::in},
                                                           {"out", Ease::out},
                                                           {"inOut", Ease::inOut},
                                                           {"back", Ease::back},
                                                           {"step", Ease::step}});
            readKey(fields, time, ease.value_or(Ease::linear), tracks);
            fields.finish();
        }
    }

    void readMovement(JsonReader fields)
    {
        // One set of tracks for each bone, in the order of the bones, since drawing looks them up
        // by the bone's index.
        Movement movement{fields.requiredText("name"),
                          Seconds{fields.number("duration").value_or(0)}, fields.flag("loop"),
                          std::vector<BoneTracks>(armature_.bones.size())};
        // `Armature::onTick` takes the duration off only once a tick when a movement loops.
        if (movement.duration < tickLength)
            fields.refuse("duration", "must be at least one tick");
        for (const auto& [bone, keys] : fields.object("tracks").items())
            readTrack(keys, movement.bones[indexOf(armature_.bones, bone, "bone")]);

        const auto from = fields.text("from");
        // Refers into the list of movements, so it must not be used after the `push_back` below,
        // which may move them. The earlier movement has had its own gaps filled already, so a
        // chain of them works.
        const Movement& before =
            from ? armature_.movements[indexOf(armature_.movements, *from, "movement")]
                 : armature_.rest;
        for (std::size_t bone = 0; bone < movement.bones.size(); ++bone)
            holdUnset(movement.bones[bone], before.bones[bone]);
        fields.finish();
        armature_.movements.push_back(std::move(movement));
    }

    FrameCache& frames_;
    ArmatureData armature_;
};

} // namespace

// The sheets go into `frames` as they are read, and are not taken out again here when a later part
// is refused.
ArmatureData parseArmature(const std::string& text, FrameCache& frames)
{
    const nlohmann::json file = parseJson(text);
    return Parser(frames).read(JsonReader(file));
}

// Looks at the list of sheets alone and leaves the bones and movements to `parseArmature`.
std::vector<std::string> armatureSheets(const std::string& text)
{
    const nlohmann::json file = parseJson(text);
    std::vector<std::string> sheets;
    for (const auto& sheet : JsonReader(file).list("sheets"))
        sheets.push_back(sheet.get<std::string>());
    return sheets;
}

} // namespace engine
