-- The design of the game: five groups of flat tables, one group for each generator. The files named
-- here fill them through the helpers of lib/. README.md tells how to change something.

require "enemy.weaponSets"
require "enemy.enemies"
require "enemy.bosses"
enemy = require("lib.enemy").group

require "level.campaign"
require "level.activities"
require "level.infos"
require "level.pickUps"
level = require("lib.level").group

require "player.bodies"
require "player.wingmen"
require "player.weapons"
player = require("lib.player").group
player.skill = require "player.skills"

prop = require "prop.economy"
prop.playerEquip = require "prop.equipment"
prop.prop = require "prop.props"

task = require "tasks"
