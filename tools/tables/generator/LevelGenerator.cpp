/*
 * Describes the dataLevel module and builds its tables from the design group "level". Level and
 * special-wave rows refer to design waves, which spawnList expands into one timed entry per enemy
 * copy. The random bursts of rWave are resolved through a second design table, and the other
 * builders copy fields and gather numbered columns into lists.
 */
#include "tables/generator/Generator.h"

namespace orbilune::tables {

namespace {

constexpr double framesBeforeFirstSpawn = 60;
constexpr double usualSpacing = 12;

/// The spawn entries of the design wave that `field` of `from` refers to. Copies of one enemy
/// follow each other `spacing` frames apart.
ScriptTable spawnList(const Record& group, const Record& from, const std::string& field,
                      double spacing)
{
    // A reference that finds no wave ends the whole run, so a level is never written with a gap in
    // its list.
    const auto wave = findRow(group, "wave", from, field);
    if (!wave)
        throw PlainStop("Oh shit! Cann't find " + referenceText(from, field) + "'wave!");

    ScriptTable out;
    for (const ListItem line : listItems(*wave, "enemy#ID")) {
        // One entry serves all copies of the line: the loop changes its time and appends it again.
        // A quantity of zero or less adds nothing.
        ScriptTable entry = copyFields(
            *wave, {{"enemyID", line("enemy#ID")}, {"positionID", line("enemy#PositionID")}});
        const int copies = wave->integer(line("enemy#Quantity"));
        for (int copy = 0; copy < copies; ++copy) {
            const double start = wave->number(line("enemy#Time")) * framesPerSecond;
            // With a start at frame 120, a spacing of 12 and three copies, the times are 180, 192
            // and 204.
            entry.set("time", start + copy * spacing + framesBeforeFirstSpawn);
            out.append(entry);
        }
    }
    return out;
}

ScriptTable levelTable(const Record& group)
{
    return mapRows(group.record("level"), [&](int, const Record& level) {
        ScriptTable out = copyFields(level, {"sceneID"});
        for (const ListItem item : listItems(level, "wave#ID")) {
            ScriptTable wave = spawnList(group, level, item("wave#ID"), usualSpacing);
            // The factors belong to the level's use of the wave, not to the wave itself, so they
            // are merged in as named fields beside the numbered spawn entries. Two levels can thus
            // use one wave with different factors.
            wave.merge(
                copyFields(level, {{"hpFactor", item("wave#HpFactor")},
                                   {"bulletAttackFactor", item("wave#BulletAttackFactor")}}));
            out.append(std::move(wave));
        }
        return out;
    });
}

ScriptTable levelInfoTable(const Record& group)
{
    return mapRows(group.record("levelInfo"), [](int, const Record& info) {
        ScriptTable out =
            copyFields(info, {"name", "engine", "enemyPower", "timeLimit", "condition",
                              "information", "bossTexture", "reward", "leaveLimit", "bossInfo"});
        // The numbered prop columns of the row become one list, whose entries carry the plain
        // names propID and propProbability.
        out.set("prop",
                listRows(info, {{"propID", "prop#ID"}, {"propProbability", "prop#Probability"}}));
        return out;
    });
}

ScriptTable specialWaveTable(const Record& group)
{
    return mapRows(group.record("specialWave"), [&](int, const Record& block) {
        ScriptTable out = copyFields(block, {"probability", "probability1", "probability2"});
        // A block without `time` spaces its copies by the usual 12 frames and gets no `time` field
        // in the output. With one, the same frame count is both written and used for the spacing.
        double spacing = usualSpacing;
        if (block.has("time")) {
            spacing = frames(block, "time");
            out.set("time", spacing);
        }

        ScriptTable waves;
        for (const ListItem item : listItems(block, "wave#ID"))
            waves.append(spawnList(group, block, item("wave#ID"), spacing));
        // The lists sit under `wave` here, whereas levelTable appends them to the row itself.
        out.set("wave", std::move(waves));
        return out;
    });
}

ScriptTable burstOf(const Record& burst)
{
    ScriptTable out = copyFields(burst, {"rate"});
    // These are two separate field names, so the numbered names are kept as keys in the output.
    // The strings behind c_str() last until the end of this statement, which is long enough for
    // the copy.
    for (const ListItem choice : listItems(burst, "enemy#"))
        out.append(copyFields(burst, {choice("enemy#").c_str(), choice("num#").c_str()}));
    return out;
}

ScriptTable rWaveTable(const Record& group)
{
    return mapRows(group.record("rWave1"), [&](int, const Record& bursts) {
        ScriptTable out;
        // The row's keys are themselves the wave names, so the loop walks the entries instead of
        // asking for known fields. The value under each name refers to a row of rWave2, which
        // burstOf turns into the output.
        for (const engine::ScriptEntry& entry : bursts.table().entries()) {
            const auto* wave = std::get_if<std::string>(&entry.key);
            if (!wave)
                bursts.fail(entry.key, "has a number in place of a name such as wave2");
            out.set(*wave, burstOf(referredRow(group, "rWave2", bursts, *wave)));
        }
        return out;
    });
}

ScriptTable activityLevelTable(const Record& group)
{
    return mapRows(group.record("activityLevel"), [](int, const Record& activity) {
        ScriptTable out = copyFields(
            activity, {"levelID", "engine", "enemyPower", "playerPower", "showProbability"});
        out.set("reward",
                listRows(activity, {{"rewardID", "rewardID#"}, {"probability", "probability#"}}));
        return out;
    });
}

} // namespace

Generator levelGenerator()
{
    // Tables without a builder are copied from the design table of the same name. "rWave" needs
    // its builder, as it is put together from the design's rWave1 and rWave2. The list's order is
    // the order in the module.
    return {.module = "dataLevel",
            .designGroup = "level",
            .tables = {{"level", levelTable},
                       {"levelInfo", levelInfoTable},
                       {"levelLeave"},
                       {"leaveChild"},
                       {"specialWave", specialWaveTable},
                       {"rWave", rWaveTable},
                       {"activityLevel", activityLevelTable}}};
}

} // namespace orbilune::tables
