-- Unlike its neighbours, this module is written by hand.

-- The small, medium and large stars that a boss leaves, by the id that it has at its final death.
local rewardData = {
	[100001] = {20, 15, 6},
	[100002] = {20, 15, 6},
	[100901] = {30, 10, 5},
	[100902] = {30, 10, 5},
	[110002] = {20, 16, 15},
	[110102] = {20, 20, 10},
	[110902] = {30, 10, 10},
	[200001] = {20, 15, 6},
	[200002] = {20, 15, 6},
	[210002] = {20, 21, 17},
	[210102] = {20, 20, 15},
	[300001] = {20, 15, 8},
	[300002] = {20, 20, 8},
	[300901] = {30, 10, 5},
	[300902] = {30, 10, 5},
	[310002] = {20, 20, 20},
	[310102] = {20, 20, 20},
	[310902] = {30, 10, 10},
	[400001] = {20, 20, 8},
	[400002] = {20, 20, 10},
	[410002] = {20, 20, 25},
	[410102] = {20, 20, 25},
	[500001] = {20, 20, 10},
	[500002] = {30, 20, 15},
	[500901] = {30, 10, 5},
	[500902] = {30, 10, 5},
	[510002] = {20, 20, 29},
	[510102] = {20, 20, 30},
	[510902] = {30, 10, 10},
}

-- One weapon part. Its three ids, one for each boss that uses this phase of the model, end in `number`.
local function part(model, phase, name, number, hits, changes, isLock)
	local boss, partId = 100000 * model + phase, 10000 * phase + 1000 * model + number
	return {
		name = name,
		isLock = isLock or 0,
		id = {[boss] = 800000 + partId, [boss + 10000] = 100000 + partId, [boss + 10100] = 100100 + partId},
		hits = hits,
		changes = changes or {},
	}
end

-- Parts that are numbered on through both phases of a model.
local function numberedParts(model, firstPhaseCount, secondPhaseCount)
	local phases = {{}, {}}
	for number = 1, firstPhaseCount + secondPhaseCount do
		local phase, name = number <= firstPhaseCount and 1 or 2, "w" .. number
		phases[phase][#phases[phase] + 1] = part(model, phase, name, number, {name})
	end
	return phases
end

-- The weapon parts of each model's first and second phase.
local wData = {
	{
		{
			part(1, 1, "w1", 1, {"w1"}),
			part(1, 1, "w2", 2, {"w2"}),
		},
		{
			part(1, 2, "w1", 1, {"w1", "sw1_1", "sw1_2"}),
			part(1, 2, "w2", 1, {"w2", "sw2_1", "sw2_2"}),
			part(1, 2, "w3", 2, {}, {"sw3"}, 1),
			part(1, 2, "w4", 2, {}, {"sw4"}, 1),
		},
	},
	numberedParts(2, 3, 5),
	numberedParts(3, 4, 6),
	numberedParts(4, 6, 8),
	numberedParts(5, 4, 7),
}
wData[1][1][2].id[110101] = 111101 -- This boss has one part on both sides.

local dataBoss = {}

function dataBoss.dataRewardData(id, kind)
	return rewardData[id] and rewardData[id][kind] or 0
end

function dataBoss.getWData(model)
	return clone(wData[model])
end

return dataBoss
