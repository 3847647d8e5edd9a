/*
 * Reads the fire tables of the body, wingmen and weapons, and the skills. All three fire tables
 * share one layout and go through readFireTable: a row is a list of fire levels, and each level is
 * a list of guns with an optional laser.
 */
#include "data/reading/Readers.h"

using namespace engine;

namespace orbilune {

namespace {

// Names are compared character by character, including the full stop in "Kill more enemy.".
constexpr std::pair<std::string_view, SkillKind> skillsByName[] = {
    {"Sharp", SkillKind::sharp},
    {"Super Bullet", SkillKind::superBullet},
    {"Kill more enemy.", SkillKind::killMoreEnemy},
    {"Protect", SkillKind::protect},
    {"Brave", SkillKind::brave},
};

Emitter readGun(const Record& row)
{
    // readEmitter leaves the position and bulletQuantity unset, so they are added here.
    Emitter gun = readEmitter(row);
    gun.x = row.number("x");
    gun.y = row.number("y");
    gun.bulletQuantity = row.number("bulletQuantity");
    return gun;
}

FireLevel readFireLevel(const Record& row)
{
    FireLevel level;
    level.emitters = readList(row, readGun);
    level.bulletQuantity = positiveNumber(row, "bulletQuantity");
    // A level without a laser keeps the default one. If the record is there, all its fields are
    // required.
    if (const auto laser = row.find("laser")) {
        level.laser = {.texture = laser->text("texture"),
                       .x = laser->number("x"),
                       .y = laser->number("y"),
                       .scaleX = positiveNumber(*laser, "scaleX"),
                       .attack = laser->number("attack"),
                       .quantity = laser->integer("quantity", 1)};
    }
    return level;
}

Table<FireLevels> readFireTable(ModuleFile& file, const std::string& name)
{
    auto table = file.readRows(name, [](const Record& row) {
        // Each row must have exactly as many fire levels as the FireLevels array holds.
        return exactly<std::tuple_size_v<FireLevels>>(row, readList(row, readFireLevel));
    });
    // Rows 1 to familySize must exist in each of the three tables.
    file.requireRows(name, table, 1, familySize);
    return table;
}

SkillKind readSkillKind(const Record& row)
{
    for (const auto& [name, kind] : skillsByName) {
        if (name == row.text("skillName"))
            return kind;
    }
    // Reached when no name matched. Nothing is returned after it, so fail must not come back.
    row.fail("skillName", "is not the name of a skill");
}

SkillRow readSkill(const Record& row)
{
    const SkillKind kind = readSkillKind(row);
    // These two kinds must state parameter2; for the others it may be missing.
    const bool hasTwoParameters = kind == SkillKind::sharp || kind == SkillKind::superBullet;
    return {.skillName = row.text("skillName"),
            .kind = kind,
            .skillLevel = row.integer("skillLevel", 1),
            .description = row.text("description"),
            .parameter1 = row.number("parameter1"),
            .parameter2 =
                hasTwoParameters ? row.number("parameter2") : row.optionalNumber("parameter2")};
}

} // namespace

DataPlayer readDataPlayer(ModuleFile file)
{
    return DataPlayer({.body = readFireTable(file, "body"),
                       .wingman = readFireTable(file, "wingman"),
                       .weapons = readFireTable(file, "weapons"),
                       .skill = file.readRows("skill", readSkill)});
}

} // namespace orbilune
