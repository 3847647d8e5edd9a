local playerEquip = {
	[1] = {buyLevel = 1, describe = "Standard issue for all pilots.", experience = 500, growthAttack = 10, initAttack = 160, maxLevel = 20, minLevel = 1, name = "DawnStar", onekeyConsolidateDiamond = 10000, onekeyUpdradeDiamond = 20000, pay = 20000, quality = 1, sell = 500, shootFrequence = 10, skillId = 0, type = 1, }, 
	[2] = {buyLevel = 20, describe = "Get with upgrade treasure  and level.", experience = 2000, growthAttack = 11.79, initAttack = 180, maxLevel = 40, minLevel = 1, name = "AuroraStar", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 50000, quality = 2, sell = 5000, shootFrequence = 10, skillId = 0, type = 1, }, 
	[3] = {buyLevel = 40, describe = "Get with upgrade treasure  and level.", experience = 10000, growthAttack = 13.22, initAttack = 200, maxLevel = 60, minLevel = 1, name = "HopeStar", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 50000, pay = 100000, quality = 3, sell = 10000, shootFrequence = 10, skillId = 0, type = 1, }, 
	[4] = {buyLevel = 20, describe = "Get with upgrade treasure shop level.", experience = 2000, growthAttack = 11.79, initAttack = 180, maxLevel = 40, minLevel = 1, name = "Glory", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 40000, quality = 2, sell = 1000, shootFrequence = 10, skillId = 1, type = 2, }, 
	[5] = {buyLevel = 40, describe = "Get with upgrade treasure  and level.", experience = 10000, growthAttack = 13.9, initAttack = 200, maxLevel = 60, minLevel = 1, name = "Doomsday", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 100000, quality = 3, sell = 10000, shootFrequence = 10, skillId = 2, type = 2, }, 
	[6] = {buyLevel = 60, describe = "Get with upgrade treasure  and level.", experience = 20000, growthAttack = 15.95, initAttack = 240, maxLevel = 80, minLevel = 1, name = "FutureGlory", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 100000, pay = 200000, quality = 4, sell = 20000, shootFrequence = 10, skillId = 3, type = 2, }, 
	[7] = {buyLevel = 40, describe = "Sold in the shop; also won in activities and as treasure.", experience = 10000, growthAttack = 14.4, initAttack = 210, maxLevel = 60, minLevel = 1, name = "Nightwing", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 100000, quality = 3, sell = 10000, shootFrequence = 10, skillId = 4, type = 3, }, 
	[8] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 16.5, initAttack = 250, maxLevel = 80, minLevel = 1, name = "Eclipse", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 200000, pay = 200000, quality = 4, sell = 20000, shootFrequence = 10, skillId = 5, type = 3, }, 
	[9] = {buyLevel = 80, describe = "Advance its earlier model, or find it in a treasure search.", experience = 50000, growthAttack = 18.78, initAttack = 300, maxLevel = 100, minLevel = 1, name = "Sovereign", onekeyConsolidateDiamond = 100000, onekeyUpdradeDiamond = 200000, pay = 500000, quality = 5, sell = 50000, shootFrequence = 10, skillId = 6, type = 3, }, 
	[10] = {buyLevel = 1, describe = "Standard issue for all pilots.", experience = 500, growthAttack = 5, initAttack = 80, maxLevel = 20, minLevel = 1, name = "Firefly", onekeyConsolidateDiamond = 10000, onekeyUpdradeDiamond = 20000, pay = 10000, quality = 1, sell = 250, shootFrequence = 10, skillId = 0, type = 1, }, 
	[11] = {buyLevel = 20, describe = "Advance its earlier model, or find it in a treasure search.", experience = 2000, growthAttack = 5.895, initAttack = 90, maxLevel = 40, minLevel = 1, name = "Hornet", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 25000, quality = 2, sell = 2500, shootFrequence = 10, skillId = 0, type = 1, }, 
	[12] = {buyLevel = 40, describe = "Advance its earlier model, or find it in a treasure search.", experience = 10000, growthAttack = 6.61, initAttack = 100, maxLevel = 60, minLevel = 1, name = "Thunderhead", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 50000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 0, type = 1, }, 
	[13] = {buyLevel = 20, describe = "Sold in the shop; also won in activities and as treasure.", experience = 2000, growthAttack = 5.895, initAttack = 90, maxLevel = 40, minLevel = 1, name = "Sickle", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 20000, quality = 2, sell = 500, shootFrequence = 10, skillId = 7, type = 2, }, 
	[14] = {buyLevel = 40, describe = "Advance its earlier model, or find it in a treasure search.", experience = 10000, growthAttack = 6.95, initAttack = 100, maxLevel = 60, minLevel = 1, name = "Whirlwind", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 8, type = 2, }, 
	[15] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 7.975, initAttack = 120, maxLevel = 80, minLevel = 1, name = "Maelstrom", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 100000, pay = 100000, quality = 4, sell = 10000, shootFrequence = 10, skillId = 9, type = 2, }, 
	[16] = {buyLevel = 40, describe = "Sold in the shop; also won in activities and as treasure.", experience = 10000, growthAttack = 7.2, initAttack = 105, maxLevel = 60, minLevel = 1, name = "Wisp", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 10, type = 3, }, 
	[17] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 8.25, initAttack = 125, maxLevel = 80, minLevel = 1, name = "Pulsar", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 200000, pay = 100000, quality = 4, sell = 10000, shootFrequence = 10, skillId = 11, type = 3, }, 
	[18] = {buyLevel = 80, describe = "Advance its earlier model, or find it in a treasure search.", experience = 50000, growthAttack = 9.39, initAttack = 150, maxLevel = 100, minLevel = 1, name = "Supernova", onekeyConsolidateDiamond = 100000, onekeyUpdradeDiamond = 200000, pay = 250000, quality = 5, sell = 25000, shootFrequence = 10, skillId = 12, type = 3, }, 
	[19] = {buyLevel = 1, describe = "Standard issue for all pilots.", experience = 500, growthAttack = 5, initAttack = 80, maxLevel = 20, minLevel = 1, name = "Sparrow", onekeyConsolidateDiamond = 10000, onekeyUpdradeDiamond = 20000, pay = 10000, quality = 1, sell = 250, shootFrequence = 10, skillId = 0, type = 1, }, 
	[20] = {buyLevel = 20, describe = "Advance its earlier model, or find it in a treasure search.", experience = 2000, growthAttack = 5.895, initAttack = 90, maxLevel = 40, minLevel = 1, name = "Swift", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 25000, quality = 2, sell = 2500, shootFrequence = 10, skillId = 0, type = 1, }, 
	[21] = {buyLevel = 40, describe = "Advance its earlier model, or find it in a treasure search.", experience = 10000, growthAttack = 6.61, initAttack = 100, maxLevel = 60, minLevel = 1, name = "Kestrel", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 50000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 0, type = 1, }, 
	[22] = {buyLevel = 20, describe = "Sold in the shop; also won in activities and as treasure.", experience = 2000, growthAttack = 5.895, initAttack = 90, maxLevel = 40, minLevel = 1, name = "Glimmer", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 20000, quality = 2, sell = 500, shootFrequence = 10, skillId = 13, type = 2, }, 
	[23] = {buyLevel = 40, describe = "Advance its earlier model, or find it in a treasure search.", experience = 10000, growthAttack = 6.95, initAttack = 100, maxLevel = 60, minLevel = 1, name = "Sunlance", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 14, type = 2, }, 
	[24] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 7.975, initAttack = 120, maxLevel = 80, minLevel = 1, name = "Daybreaker", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 100000, pay = 100000, quality = 4, sell = 10000, shootFrequence = 10, skillId = 15, type = 2, }, 
	[25] = {buyLevel = 40, describe = "Sold in the shop; also won in activities and as treasure.", experience = 10000, growthAttack = 7.2, initAttack = 105, maxLevel = 60, minLevel = 1, name = "Ember", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 16, type = 3, }, 
	[26] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 8.25, initAttack = 125, maxLevel = 80, minLevel = 1, name = "Wildfire", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 200000, pay = 100000, quality = 4, sell = 10000, shootFrequence = 10, skillId = 17, type = 3, }, 
	[27] = {buyLevel = 80, describe = "Get with upgrade treasure  and level.", experience = 50000, growthAttack = 9.39, initAttack = 150, maxLevel = 100, minLevel = 1, name = "Colourfulfire", onekeyConsolidateDiamond = 100000, onekeyUpdradeDiamond = 200000, pay = 250000, quality = 5, sell = 25000, shootFrequence = 10, skillId = 18, type = 3, }, 
	[28] = {buyLevel = 1, describe = "Standard issue for all pilots.", experience = 500, growthAttack = 100, initAttack = 1600, maxLevel = 20, minLevel = 1, name = "Buckler", onekeyConsolidateDiamond = 10000, onekeyUpdradeDiamond = 20000, pay = 10000, quality = 1, sell = 250, shootFrequence = 10, skillId = 0, type = 1, }, 
	[29] = {buyLevel = 20, describe = "Advance its earlier model, or find it in a treasure search.", experience = 2000, growthAttack = 117.9, initAttack = 1800, maxLevel = 40, minLevel = 1, name = "Ironhide", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 25000, quality = 2, sell = 2500, shootFrequence = 10, skillId = 0, type = 1, }, 
	[30] = {buyLevel = 40, describe = "Advance its earlier model, or find it in a treasure search.", experience = 10000, growthAttack = 132.2, initAttack = 2000, maxLevel = 60, minLevel = 1, name = "Bulwark", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 50000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 0, type = 1, }, 
	[31] = {buyLevel = 20, describe = "Sold in the shop; also won in activities and as treasure.", experience = 2000, growthAttack = 117.9, initAttack = 1800, maxLevel = 40, minLevel = 1, name = "Rampart", onekeyConsolidateDiamond = 20000, onekeyUpdradeDiamond = 50000, pay = 20000, quality = 2, sell = 500, shootFrequence = 10, skillId = 19, type = 2, }, 
	[32] = {buyLevel = 40, describe = "Advance its earlier model, or find it in a treasure search.", experience = 10000, growthAttack = 139, initAttack = 2000, maxLevel = 60, minLevel = 1, name = "Bastion", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 20, type = 2, }, 
	[33] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 159.5, initAttack = 2400, maxLevel = 80, minLevel = 1, name = "Aegis", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 100000, pay = 100000, quality = 4, sell = 10000, shootFrequence = 10, skillId = 21, type = 2, }, 
	[34] = {buyLevel = 40, describe = "Sold in the shop; also won in activities and as treasure.", experience = 10000, growthAttack = 144, initAttack = 2100, maxLevel = 60, minLevel = 1, name = "Valiant", onekeyConsolidateDiamond = 40000, onekeyUpdradeDiamond = 100000, pay = 50000, quality = 3, sell = 5000, shootFrequence = 10, skillId = 22, type = 3, }, 
	[35] = {buyLevel = 60, describe = "Advance its earlier model, or find it in a treasure search.", experience = 20000, growthAttack = 165, initAttack = 2500, maxLevel = 80, minLevel = 1, name = "Lionheart", onekeyConsolidateDiamond = 60000, onekeyUpdradeDiamond = 200000, pay = 100000, quality = 4, sell = 10000, shootFrequence = 10, skillId = 23, type = 3, }, 
	[36] = {buyLevel = 80, describe = "Advance its earlier model, or find it in a treasure search.", experience = 50000, growthAttack = 187.8, initAttack = 3000, maxLevel = 100, minLevel = 1, name = "Paladin", onekeyConsolidateDiamond = 100000, onekeyUpdradeDiamond = 200000, pay = 250000, quality = 5, sell = 25000, shootFrequence = 10, skillId = 24, type = 3, }, 
}

local prop = {
	[1] = {describe = " Stuff for upgrade", experience = 50, name = "Mashine stuff", pay = 1000, quality = 1, sell = 100, type = 1, }, 
	[2] = {describe = " Stuff for upgrade", experience = 50, name = "UFOchip", pay = 1000, quality = 1, sell = 100, type = 2, }, 
	[3] = {describe = " Stuff for upgrade", experience = 50, name = "Skill map", pay = 1000, quality = 1, sell = 100, type = 3, }, 
	[4] = {describe = " Stuff for upgrade\n Get this in level 1,and 8.", experience = 50, name = "Mashine stuff", pay = 2000, quality = 2, sell = 200, type = 1, }, 
	[5] = {describe = " Stuff for upgrade\n Get this in level 2,and 8.", experience = 50, name = "UFOchip", pay = 2000, quality = 2, sell = 200, type = 2, }, 
	[6] = {describe = " Stuff for upgrade\n Get this in level 3,and 8.", experience = 50, name = "Skill map", pay = 2000, quality = 2, sell = 200, type = 3, }, 
	[7] = {describe = " Stuff for upgrade\n Get this in level 15,and 18.", experience = 50, name = "Mashine stuff", pay = 3000, quality = 3, sell = 300, type = 1, }, 
	[8] = {describe = " Stuff for upgrade\n Get this in level 15,and 18.", experience = 50, name = "UFOchip", pay = 3000, quality = 3, sell = 300, type = 2, }, 
	[9] = {describe = " Stuff for upgrade\n Get this in level 15,and 19.", experience = 50, name = "Skill map", pay = 3000, quality = 3, sell = 300, type = 3, }, 
	[10] = {describe = " Stuff for upgrade\n Get this in level 25,28,and 35.", experience = 50, name = "Mashine stuff", pay = 4000, quality = 4, sell = 400, type = 1, }, 
	[11] = {describe = " Stuff for upgrade\n Get this in level 25,28,and 36.", experience = 50, name = "UFOchip", pay = 4000, quality = 4, sell = 400, type = 2, }, 
	[12] = {describe = " Stuff for upgrade\n Get this in level 25,28,and 37.", experience = 50, name = "Skill map", pay = 4000, quality = 4, sell = 400, type = 3, }, 
	[13] = {describe = " Stuff for upgrade\n Get this in level 38,45,and 57.", experience = 50, name = "Mashine stuff", pay = 5000, quality = 5, sell = 500, type = 1, }, 
	[14] = {describe = " Stuff for upgrade\n Get this in level 38,45,and 58.", experience = 50, name = "UFOchip", pay = 5000, quality = 5, sell = 500, type = 2, }, 
	[15] = {describe = " Stuff for upgrade\n Get this in level 38,45,and 59.", experience = 50, name = "Skill map", pay = 5000, quality = 5, sell = 500, type = 3, }, 
	[16] = {describe = "Use can get 250 experence", experience = 250, name = "Greengem", pay = 10000, quality = 1, sell = 200, type = 1, }, 
	[17] = {describe = "Use can get 500 experence", experience = 500, name = "Bluegem", pay = 20000, quality = 2, sell = 400, type = 1, }, 
	[18] = {describe = "Use can get 800 experence", experience = 800, name = "Purplegem", pay = 30000, quality = 3, sell = 600, type = 1, }, 
	[19] = {describe = "Use can get 1000 experence", experience = 1000, name = "Orangegem", pay = 40000, quality = 4, sell = 800, type = 1, }, 
	[20] = {describe = "Use can get 2000 experence", experience = 2000, name = "Goldgem", pay = 50000, quality = 5, sell = 1000, type = 1, }, 
	[21] = {describe = "Use can get 1000 experence", experience = 1000, name = "Bossgreengem", pay = 10000, quality = 1, sell = 200, type = 2, }, 
	[22] = {describe = "Use can get 2000 experence", experience = 2000, name = "Bossbluegem", pay = 20000, quality = 2, sell = 400, type = 2, }, 
	[23] = {describe = "Use can get 3000 experence", experience = 3000, name = "Bosspurpleem", pay = 30000, quality = 3, sell = 600, type = 2, }, 
	[24] = {describe = "Use can get 5000 experence", experience = 5000, name = "Bossgorangegem", pay = 40000, quality = 4, sell = 800, type = 2, }, 
	[25] = {describe = "Use can get 10000 experence", experience = 10000, name = "Bossgoldgem", pay = 50000, quality = 5, sell = 1000, type = 2, }, 
	[26] = {describe = "Use can get 10000 experence", experience = 10000, name = "Greengem", pay = 10000, quality = 1, sell = 200, type = 3, }, 
	[27] = {describe = "Use can get 20000 experence", experience = 20000, name = "Bluegem", pay = 20000, quality = 2, sell = 400, type = 3, }, 
	[28] = {describe = "Use can get 30000 experence", experience = 30000, name = "Purplegem", pay = 30000, quality = 3, sell = 600, type = 3, }, 
	[29] = {describe = "Use can get 50000 experence", experience = 50000, name = "Orangegem", pay = 40000, quality = 4, sell = 800, type = 3, }, 
	[30] = {describe = "Use can get 100000 experence", experience = 100000, name = "Goldgem", pay = 50000, quality = 5, sell = 1000, type = 3, }, 
	[100] = {describe = "Destroy more enemy", name = "Super Bumb", quality = 5, }, 
	[101] = {describe = "Protect fighter", name = "Super Shield", quality = 5, }, 
}

local upgrade = {
	[1] = {experience1 = 72, experience2 = 72, experience3 = 72, experience4 = 72, experience5 = 72, price1 = 9, price2 = 9, price3 = 9, price4 = 9, price5 = 9, }, 
	[2] = {experience1 = 88, experience2 = 88, experience3 = 88, experience4 = 88, experience5 = 88, price1 = 11, price2 = 11, price3 = 11, price4 = 11, price5 = 11, }, 
	[3] = {experience1 = 108, experience2 = 108, experience3 = 108, experience4 = 108, experience5 = 108, price1 = 14, price2 = 14, price3 = 14, price4 = 14, price5 = 14, }, 
	[4] = {experience1 = 132, experience2 = 132, experience3 = 132, experience4 = 132, experience5 = 132, price1 = 17, price2 = 17, price3 = 17, price4 = 17, price5 = 17, }, 
	[5] = {experience1 = 160, experience2 = 160, experience3 = 160, experience4 = 160, experience5 = 160, price1 = 20, price2 = 20, price3 = 20, price4 = 20, price5 = 20, }, 
	[6] = {experience1 = 192, experience2 = 192, experience3 = 192, experience4 = 192, experience5 = 192, price1 = 24, price2 = 24, price3 = 24, price4 = 24, price5 = 24, }, 
	[7] = {experience1 = 228, experience2 = 228, experience3 = 228, experience4 = 228, experience5 = 228, price1 = 29, price2 = 29, price3 = 29, price4 = 29, price5 = 29, }, 
	[8] = {experience1 = 268, experience2 = 268, experience3 = 268, experience4 = 268, experience5 = 268, price1 = 34, price2 = 34, price3 = 34, price4 = 34, price5 = 34, }, 
	[9] = {experience1 = 312, experience2 = 312, experience3 = 312, experience4 = 312, experience5 = 312, price1 = 39, price2 = 39, price3 = 39, price4 = 39, price5 = 39, }, 
	[10] = {experience1 = 360, experience2 = 360, experience3 = 360, experience4 = 360, experience5 = 360, price1 = 45, price2 = 45, price3 = 45, price4 = 45, price5 = 45, }, 
	[11] = {experience1 = 412, experience2 = 412, experience3 = 412, experience4 = 412, experience5 = 412, price1 = 52, price2 = 52, price3 = 52, price4 = 52, price5 = 52, }, 
	[12] = {experience1 = 468, experience2 = 468, experience3 = 468, experience4 = 468, experience5 = 468, price1 = 59, price2 = 59, price3 = 59, price4 = 59, price5 = 59, }, 
	[13] = {experience1 = 528, experience2 = 528, experience3 = 528, experience4 = 528, experience5 = 528, price1 = 66, price2 = 66, price3 = 66, price4 = 66, price5 = 66, }, 
	[14] = {experience1 = 592, experience2 = 592, experience3 = 592, experience4 = 592, experience5 = 592, price1 = 74, price2 = 74, price3 = 74, price4 = 74, price5 = 74, }, 
	[15] = {experience1 = 660, experience2 = 660, experience3 = 660, experience4 = 660, experience5 = 660, price1 = 83, price2 = 83, price3 = 83, price4 = 83, price5 = 83, }, 
	[16] = {experience1 = 732, experience2 = 732, experience3 = 732, experience4 = 732, experience5 = 732, price1 = 92, price2 = 92, price3 = 92, price4 = 92, price5 = 92, }, 
	[17] = {experience1 = 808, experience2 = 808, experience3 = 808, experience4 = 808, experience5 = 808, price1 = 101, price2 = 101, price3 = 101, price4 = 101, price5 = 101, }, 
	[18] = {experience1 = 888, experience2 = 888, experience3 = 888, experience4 = 888, experience5 = 888, price1 = 111, price2 = 111, price3 = 111, price4 = 111, price5 = 111, }, 
	[19] = {experience1 = 972, experience2 = 972, experience3 = 972, experience4 = 972, experience5 = 972, price1 = 122, price2 = 122, price3 = 122, price4 = 122, price5 = 122, }, 
	[20] = {experience1 = 1060, experience2 = 1060, experience3 = 1060, experience4 = 1060, experience5 = 1060, price1 = 133, price2 = 133, price3 = 133, price4 = 133, price5 = 133, }, 
	[21] = {experience1 = 1152, experience2 = 1152, experience3 = 1152, experience4 = 1152, experience5 = 1152, price1 = 144, price2 = 144, price3 = 144, price4 = 144, price5 = 144, }, 
	[22] = {experience1 = 1248, experience2 = 1248, experience3 = 1248, experience4 = 1248, experience5 = 1248, price1 = 156, price2 = 156, price3 = 156, price4 = 156, price5 = 156, }, 
	[23] = {experience1 = 1348, experience2 = 1348, experience3 = 1348, experience4 = 1348, experience5 = 1348, price1 = 169, price2 = 169, price3 = 169, price4 = 169, price5 = 169, }, 
	[24] = {experience1 = 1452, experience2 = 1452, experience3 = 1452, experience4 = 1452, experience5 = 1452, price1 = 182, price2 = 182, price3 = 182, price4 = 182, price5 = 182, }, 
	[25] = {experience1 = 1560, experience2 = 1560, experience3 = 1560, experience4 = 1560, experience5 = 1560, price1 = 195, price2 = 195, price3 = 195, price4 = 195, price5 = 195, }, 
	[26] = {experience1 = 1672, experience2 = 1672, experience3 = 1672, experience4 = 1672, experience5 = 1672, price1 = 209, price2 = 209, price3 = 209, price4 = 209, price5 = 209, }, 
	[27] = {experience1 = 1788, experience2 = 1788, experience3 = 1788, experience4 = 1788, experience5 = 1788, price1 = 224, price2 = 224, price3 = 224, price4 = 224, price5 = 224, }, 
	[28] = {experience1 = 1908, experience2 = 1908, experience3 = 1908, experience4 = 1908, experience5 = 1908, price1 = 239, price2 = 239, price3 = 239, price4 = 239, price5 = 239, }, 
	[29] = {experience1 = 2032, experience2 = 2032, experience3 = 2032, experience4 = 2032, experience5 = 2032, price1 = 254, price2 = 254, price3 = 254, price4 = 254, price5 = 254, }, 
	[30] = {experience1 = 2160, experience2 = 2160, experience3 = 2160, experience4 = 2160, experience5 = 2160, price1 = 270, price2 = 270, price3 = 270, price4 = 270, price5 = 270, }, 
	[31] = {experience1 = 2292, experience2 = 2292, experience3 = 2292, experience4 = 2292, experience5 = 2292, price1 = 287, price2 = 287, price3 = 287, price4 = 287, price5 = 287, }, 
	[32] = {experience1 = 2428, experience2 = 2428, experience3 = 2428, experience4 = 2428, experience5 = 2428, price1 = 304, price2 = 304, price3 = 304, price4 = 304, price5 = 304, }, 
	[33] = {experience1 = 2568, experience2 = 2568, experience3 = 2568, experience4 = 2568, experience5 = 2568, price1 = 321, price2 = 321, price3 = 321, price4 = 321, price5 = 321, }, 
	[34] = {experience1 = 2712, experience2 = 2712, experience3 = 2712, experience4 = 2712, experience5 = 2712, price1 = 339, price2 = 339, price3 = 339, price4 = 339, price5 = 339, }, 
	[35] = {experience1 = 2860, experience2 = 2860, experience3 = 2860, experience4 = 2860, experience5 = 2860, price1 = 358, price2 = 358, price3 = 358, price4 = 358, price5 = 358, }, 
	[36] = {experience1 = 3012, experience2 = 3012, experience3 = 3012, experience4 = 3012, experience5 = 3012, price1 = 377, price2 = 377, price3 = 377, price4 = 377, price5 = 377, }, 
	[37] = {experience1 = 3168, experience2 = 3168, experience3 = 3168, experience4 = 3168, experience5 = 3168, price1 = 396, price2 = 396, price3 = 396, price4 = 396, price5 = 396, }, 
	[38] = {experience1 = 3328, experience2 = 3328, experience3 = 3328, experience4 = 3328, experience5 = 3328, price1 = 416, price2 = 416, price3 = 416, price4 = 416, price5 = 416, }, 
	[39] = {experience1 = 3492, experience2 = 3492, experience3 = 3492, experience4 = 3492, experience5 = 3492, price1 = 437, price2 = 437, price3 = 437, price4 = 437, price5 = 437, }, 
	[40] = {experience1 = 3660, experience2 = 3660, experience3 = 3660, experience4 = 3660, experience5 = 3660, price1 = 458, price2 = 458, price3 = 458, price4 = 458, price5 = 458, }, 
	[41] = {experience1 = 3832, experience2 = 3832, experience3 = 3832, experience4 = 3832, experience5 = 3832, price1 = 479, price2 = 479, price3 = 479, price4 = 479, price5 = 479, }, 
	[42] = {experience1 = 4008, experience2 = 4008, experience3 = 4008, experience4 = 4008, experience5 = 4008, price1 = 501, price2 = 501, price3 = 501, price4 = 501, price5 = 501, }, 
	[43] = {experience1 = 4188, experience2 = 4188, experience3 = 4188, experience4 = 4188, experience5 = 4188, price1 = 524, price2 = 524, price3 = 524, price4 = 524, price5 = 524, }, 
	[44] = {experience1 = 4372, experience2 = 4372, experience3 = 4372, experience4 = 4372, experience5 = 4372, price1 = 547, price2 = 547, price3 = 547, price4 = 547, price5 = 547, }, 
	[45] = {experience1 = 4560, experience2 = 4560, experience3 = 4560, experience4 = 4560, experience5 = 4560, price1 = 570, price2 = 570, price3 = 570, price4 = 570, price5 = 570, }, 
	[46] = {experience1 = 4752, experience2 = 4752, experience3 = 4752, experience4 = 4752, experience5 = 4752, price1 = 594, price2 = 594, price3 = 594, price4 = 594, price5 = 594, }, 
	[47] = {experience1 = 4948, experience2 = 4948, experience3 = 4948, experience4 = 4948, experience5 = 4948, price1 = 619, price2 = 619, price3 = 619, price4 = 619, price5 = 619, }, 
	[48] = {experience1 = 5148, experience2 = 5148, experience3 = 5148, experience4 = 5148, experience5 = 5148, price1 = 644, price2 = 644, price3 = 644, price4 = 644, price5 = 644, }, 
	[49] = {experience1 = 5352, experience2 = 5352, experience3 = 5352, experience4 = 5352, experience5 = 5352, price1 = 669, price2 = 669, price3 = 669, price4 = 669, price5 = 669, }, 
	[50] = {experience1 = 5560, experience2 = 5560, experience3 = 5560, experience4 = 5560, experience5 = 5560, price1 = 695, price2 = 695, price3 = 695, price4 = 695, price5 = 695, }, 
	[51] = {experience1 = 5772, experience2 = 5772, experience3 = 5772, experience4 = 5772, experience5 = 5772, price1 = 722, price2 = 722, price3 = 722, price4 = 722, price5 = 722, }, 
	[52] = {experience1 = 5988, experience2 = 5988, experience3 = 5988, experience4 = 5988, experience5 = 5988, price1 = 749, price2 = 749, price3 = 749, price4 = 749, price5 = 749, }, 
	[53] = {experience1 = 6208, experience2 = 6208, experience3 = 6208, experience4 = 6208, experience5 = 6208, price1 = 776, price2 = 776, price3 = 776, price4 = 776, price5 = 776, }, 
	[54] = {experience1 = 6432, experience2 = 6432, experience3 = 6432, experience4 = 6432, experience5 = 6432, price1 = 804, price2 = 804, price3 = 804, price4 = 804, price5 = 804, }, 
	[55] = {experience1 = 6660, experience2 = 6660, experience3 = 6660, experience4 = 6660, experience5 = 6660, price1 = 833, price2 = 833, price3 = 833, price4 = 833, price5 = 833, }, 
	[56] = {experience1 = 6892, experience2 = 6892, experience3 = 6892, experience4 = 6892, experience5 = 6892, price1 = 862, price2 = 862, price3 = 862, price4 = 862, price5 = 862, }, 
	[57] = {experience1 = 7128, experience2 = 7128, experience3 = 7128, experience4 = 7128, experience5 = 7128, price1 = 891, price2 = 891, price3 = 891, price4 = 891, price5 = 891, }, 
	[58] = {experience1 = 7368, experience2 = 7368, experience3 = 7368, experience4 = 7368, experience5 = 7368, price1 = 921, price2 = 921, price3 = 921, price4 = 921, price5 = 921, }, 
	[59] = {experience1 = 7612, experience2 = 7612, experience3 = 7612, experience4 = 7612, experience5 = 7612, price1 = 952, price2 = 952, price3 = 952, price4 = 952, price5 = 952, }, 
	[60] = {experience1 = 7860, experience2 = 7860, experience3 = 7860, experience4 = 7860, experience5 = 7860, price1 = 983, price2 = 983, price3 = 983, price4 = 983, price5 = 983, }, 
	[61] = {experience1 = 8112, experience2 = 8112, experience3 = 8112, experience4 = 8112, experience5 = 8112, price1 = 1014, price2 = 1014, price3 = 1014, price4 = 1014, price5 = 1014, }, 
	[62] = {experience1 = 8368, experience2 = 8368, experience3 = 8368, experience4 = 8368, experience5 = 8368, price1 = 1046, price2 = 1046, price3 = 1046, price4 = 1046, price5 = 1046, }, 
	[63] = {experience1 = 8628, experience2 = 8628, experience3 = 8628, experience4 = 8628, experience5 = 8628, price1 = 1079, price2 = 1079, price3 = 1079, price4 = 1079, price5 = 1079, }, 
	[64] = {experience1 = 8892, experience2 = 8892, experience3 = 8892, experience4 = 8892, experience5 = 8892, price1 = 1112, price2 = 1112, price3 = 1112, price4 = 1112, price5 = 1112, }, 
	[65] = {experience1 = 9160, experience2 = 9160, experience3 = 9160, experience4 = 9160, experience5 = 9160, price1 = 1145, price2 = 1145, price3 = 1145, price4 = 1145, price5 = 1145, }, 
	[66] = {experience1 = 9432, experience2 = 9432, experience3 = 9432, experience4 = 9432, experience5 = 9432, price1 = 1179, price2 = 1179, price3 = 1179, price4 = 1179, price5 = 1179, }, 
	[67] = {experience1 = 9708, experience2 = 9708, experience3 = 9708, experience4 = 9708, experience5 = 9708, price1 = 1214, price2 = 1214, price3 = 1214, price4 = 1214, price5 = 1214, }, 
	[68] = {experience1 = 9988, experience2 = 9988, experience3 = 9988, experience4 = 9988, experience5 = 9988, price1 = 1249, price2 = 1249, price3 = 1249, price4 = 1249, price5 = 1249, }, 
	[69] = {experience1 = 10272, experience2 = 10272, experience3 = 10272, experience4 = 10272, experience5 = 10272, price1 = 1284, price2 = 1284, price3 = 1284, price4 = 1284, price5 = 1284, }, 
	[70] = {experience1 = 10560, experience2 = 10560, experience3 = 10560, experience4 = 10560, experience5 = 10560, price1 = 1320, price2 = 1320, price3 = 1320, price4 = 1320, price5 = 1320, }, 
	[71] = {experience1 = 10852, experience2 = 10852, experience3 = 10852, experience4 = 10852, experience5 = 10852, price1 = 1357, price2 = 1357, price3 = 1357, price4 = 1357, price5 = 1357, }, 
	[72] = {experience1 = 11148, experience2 = 11148, experience3 = 11148, experience4 = 11148, experience5 = 11148, price1 = 1394, price2 = 1394, price3 = 1394, price4 = 1394, price5 = 1394, }, 
	[73] = {experience1 = 11448, experience2 = 11448, experience3 = 11448, experience4 = 11448, experience5 = 11448, price1 = 1431, price2 = 1431, price3 = 1431, price4 = 1431, price5 = 1431, }, 
	[74] = {experience1 = 11752, experience2 = 11752, experience3 = 11752, experience4 = 11752, experience5 = 11752, price1 = 1469, price2 = 1469, price3 = 1469, price4 = 1469, price5 = 1469, }, 
	[75] = {experience1 = 12060, experience2 = 12060, experience3 = 12060, experience4 = 12060, experience5 = 12060, price1 = 1508, price2 = 1508, price3 = 1508, price4 = 1508, price5 = 1508, }, 
	[76] = {experience1 = 12372, experience2 = 12372, experience3 = 12372, experience4 = 12372, experience5 = 12372, price1 = 1547, price2 = 1547, price3 = 1547, price4 = 1547, price5 = 1547, }, 
	[77] = {experience1 = 12688, experience2 = 12688, experience3 = 12688, experience4 = 12688, experience5 = 12688, price1 = 1586, price2 = 1586, price3 = 1586, price4 = 1586, price5 = 1586, }, 
	[78] = {experience1 = 13008, experience2 = 13008, experience3 = 13008, experience4 = 13008, experience5 = 13008, price1 = 1626, price2 = 1626, price3 = 1626, price4 = 1626, price5 = 1626, }, 
	[79] = {experience1 = 13332, experience2 = 13332, experience3 = 13332, experience4 = 13332, experience5 = 13332, price1 = 1667, price2 = 1667, price3 = 1667, price4 = 1667, price5 = 1667, }, 
	[80] = {experience1 = 13660, experience2 = 13660, experience3 = 13660, experience4 = 13660, experience5 = 13660, price1 = 1708, price2 = 1708, price3 = 1708, price4 = 1708, price5 = 1708, }, 
	[81] = {experience1 = 13992, experience2 = 13992, experience3 = 13992, experience4 = 13992, experience5 = 13992, price1 = 1749, price2 = 1749, price3 = 1749, price4 = 1749, price5 = 1749, }, 
	[82] = {experience1 = 14328, experience2 = 14328, experience3 = 14328, experience4 = 14328, experience5 = 14328, price1 = 1791, price2 = 1791, price3 = 1791, price4 = 1791, price5 = 1791, }, 
	[83] = {experience1 = 14668, experience2 = 14668, experience3 = 14668, experience4 = 14668, experience5 = 14668, price1 = 1834, price2 = 1834, price3 = 1834, price4 = 1834, price5 = 1834, }, 
	[84] = {experience1 = 15012, experience2 = 15012, experience3 = 15012, experience4 = 15012, experience5 = 15012, price1 = 1877, price2 = 1877, price3 = 1877, price4 = 1877, price5 = 1877, }, 
	[85] = {experience1 = 15360, experience2 = 15360, experience3 = 15360, experience4 = 15360, experience5 = 15360, price1 = 1920, price2 = 1920, price3 = 1920, price4 = 1920, price5 = 1920, }, 
	[86] = {experience1 = 15712, experience2 = 15712, experience3 = 15712, experience4 = 15712, experience5 = 15712, price1 = 1964, price2 = 1964, price3 = 1964, price4 = 1964, price5 = 1964, }, 
	[87] = {experience1 = 16068, experience2 = 16068, experience3 = 16068, experience4 = 16068, experience5 = 16068, price1 = 2009, price2 = 2009, price3 = 2009, price4 = 2009, price5 = 2009, }, 
	[88] = {experience1 = 16428, experience2 = 16428, experience3 = 16428, experience4 = 16428, experience5 = 16428, price1 = 2054, price2 = 2054, price3 = 2054, price4 = 2054, price5 = 2054, }, 
	[89] = {experience1 = 16792, experience2 = 16792, experience3 = 16792, experience4 = 16792, experience5 = 16792, price1 = 2099, price2 = 2099, price3 = 2099, price4 = 2099, price5 = 2099, }, 
	[90] = {experience1 = 17160, experience2 = 17160, experience3 = 17160, experience4 = 17160, experience5 = 17160, price1 = 2145, price2 = 2145, price3 = 2145, price4 = 2145, price5 = 2145, }, 
	[91] = {experience1 = 17532, experience2 = 17532, experience3 = 17532, experience4 = 17532, experience5 = 17532, price1 = 2192, price2 = 2192, price3 = 2192, price4 = 2192, price5 = 2192, }, 
	[92] = {experience1 = 17908, experience2 = 17908, experience3 = 17908, experience4 = 17908, experience5 = 17908, price1 = 2239, price2 = 2239, price3 = 2239, price4 = 2239, price5 = 2239, }, 
	[93] = {experience1 = 18288, experience2 = 18288, experience3 = 18288, experience4 = 18288, experience5 = 18288, price1 = 2286, price2 = 2286, price3 = 2286, price4 = 2286, price5 = 2286, }, 
	[94] = {experience1 = 18672, experience2 = 18672, experience3 = 18672, experience4 = 18672, experience5 = 18672, price1 = 2334, price2 = 2334, price3 = 2334, price4 = 2334, price5 = 2334, }, 
	[95] = {experience1 = 19060, experience2 = 19060, experience3 = 19060, experience4 = 19060, experience5 = 19060, price1 = 2383, price2 = 2383, price3 = 2383, price4 = 2383, price5 = 2383, }, 
	[96] = {experience1 = 19452, experience2 = 19452, experience3 = 19452, experience4 = 19452, experience5 = 19452, price1 = 2432, price2 = 2432, price3 = 2432, price4 = 2432, price5 = 2432, }, 
	[97] = {experience1 = 19848, experience2 = 19848, experience3 = 19848, experience4 = 19848, experience5 = 19848, price1 = 2481, price2 = 2481, price3 = 2481, price4 = 2481, price5 = 2481, }, 
	[98] = {experience1 = 20248, experience2 = 20248, experience3 = 20248, experience4 = 20248, experience5 = 20248, price1 = 2531, price2 = 2531, price3 = 2531, price4 = 2531, price5 = 2531, }, 
	[99] = {experience1 = 20652, experience2 = 20652, experience3 = 20652, experience4 = 20652, experience5 = 20652, price1 = 2582, price2 = 2582, price3 = 2582, price4 = 2582, price5 = 2582, }, 
	[100] = {experience1 = 21060, experience2 = 21060, experience3 = 21060, experience4 = 21060, experience5 = 21060, price1 = 2633, price2 = 2633, price3 = 2633, price4 = 2633, price5 = 2633, }, 
}

local equimentUp = {
	[1] = {afterID = 2, diamond = 5000, level = 20, material1 = 1, material2 = 4, material3 = 5, material4 = 6, }, 
	[2] = {afterID = 3, diamond = 12000, level = 40, material1 = 2, material2 = 7, material3 = 8, material4 = 9, }, 
	[3] = {afterID = 3, diamond = 12000, level = 60, material1 = 3, material2 = 7, material3 = 8, material4 = 9, }, 
	[4] = {afterID = 5, diamond = 12000, level = 40, material1 = 4, material2 = 7, material3 = 8, material4 = 9, }, 
	[5] = {afterID = 6, diamond = 25000, level = 60, material1 = 5, material2 = 10, material3 = 11, material4 = 12, }, 
	[6] = {afterID = 6, diamond = 25000, level = 80, material1 = 6, material2 = 10, material3 = 11, material4 = 12, }, 
	[7] = {afterID = 8, diamond = 25000, level = 60, material1 = 7, material2 = 10, material3 = 11, material4 = 12, }, 
	[8] = {afterID = 9, diamond = 50000, level = 80, material1 = 8, material2 = 13, material3 = 14, material4 = 15, }, 
	[9] = {afterID = 9, diamond = 50000, level = 100, material1 = 9, material2 = 13, material3 = 14, material4 = 15, }, 
	[10] = {afterID = 11, diamond = 5000, level = 20, material1 = 10, material2 = 4, material3 = 5, material4 = 6, }, 
	[11] = {afterID = 12, diamond = 12000, level = 40, material1 = 11, material2 = 7, material3 = 8, material4 = 9, }, 
	[12] = {afterID = 12, diamond = 12000, level = 60, material1 = 12, material2 = 7, material3 = 8, material4 = 9, }, 
	[13] = {afterID = 14, diamond = 12000, level = 40, material1 = 13, material2 = 7, material3 = 8, material4 = 9, }, 
	[14] = {afterID = 15, diamond = 25000, level = 60, material1 = 14, material2 = 10, material3 = 11, material4 = 12, }, 
	[15] = {afterID = 15, diamond = 25000, level = 80, material1 = 15, material2 = 10, material3 = 11, material4 = 12, }, 
	[16] = {afterID = 17, diamond = 25000, level = 60, material1 = 16, material2 = 10, material3 = 11, material4 = 12, }, 
	[17] = {afterID = 18, diamond = 50000, level = 80, material1 = 17, material2 = 13, material3 = 14, material4 = 15, }, 
	[18] = {afterID = 18, diamond = 50000, level = 100, material1 = 18, material2 = 13, material3 = 14, material4 = 15, }, 
	[19] = {afterID = 20, diamond = 5000, level = 20, material1 = 19, material2 = 4, material3 = 5, material4 = 6, }, 
	[20] = {afterID = 21, diamond = 12000, level = 40, material1 = 20, material2 = 7, material3 = 8, material4 = 9, }, 
	[21] = {afterID = 21, diamond = 12000, level = 60, material1 = 21, material2 = 7, material3 = 8, material4 = 9, }, 
	[22] = {afterID = 23, diamond = 12000, level = 40, material1 = 22, material2 = 7, material3 = 8, material4 = 9, }, 
	[23] = {afterID = 24, diamond = 25000, level = 60, material1 = 23, material2 = 10, material3 = 11, material4 = 12, }, 
	[24] = {afterID = 24, diamond = 25000, level = 80, material1 = 24, material2 = 10, material3 = 11, material4 = 12, }, 
	[25] = {afterID = 26, diamond = 25000, level = 60, material1 = 25, material2 = 10, material3 = 11, material4 = 12, }, 
	[26] = {afterID = 27, diamond = 50000, level = 80, material1 = 26, material2 = 13, material3 = 14, material4 = 15, }, 
	[27] = {afterID = 27, diamond = 50000, level = 100, material1 = 27, material2 = 13, material3 = 14, material4 = 15, }, 
	[28] = {afterID = 29, diamond = 5000, level = 20, material1 = 28, material2 = 4, material3 = 5, material4 = 6, }, 
	[29] = {afterID = 30, diamond = 12000, level = 40, material1 = 29, material2 = 7, material3 = 8, material4 = 9, }, 
	[30] = {afterID = 30, diamond = 12000, level = 60, material1 = 30, material2 = 7, material3 = 8, material4 = 9, }, 
	[31] = {afterID = 32, diamond = 12000, level = 40, material1 = 31, material2 = 7, material3 = 8, material4 = 9, }, 
	[32] = {afterID = 33, diamond = 25000, level = 60, material1 = 32, material2 = 10, material3 = 11, material4 = 12, }, 
	[33] = {afterID = 33, diamond = 25000, level = 80, material1 = 33, material2 = 10, material3 = 11, material4 = 12, }, 
	[34] = {afterID = 35, diamond = 25000, level = 60, material1 = 34, material2 = 10, material3 = 11, material4 = 12, }, 
	[35] = {afterID = 36, diamond = 50000, level = 80, material1 = 35, material2 = 13, material3 = 14, material4 = 15, }, 
	[36] = {afterID = 36, diamond = 50000, level = 100, material1 = 36, material2 = 13, material3 = 14, material4 = 15, }, 
}

local reward = {
	[1] = {RM = "小星钻", money = 1, }, 
	[2] = {RM = "中星钻", money = 10, }, 
	[3] = {RM = "大星钻", money = 100, }, 
	[4] = {RM = "火力提升1", }, 
	[5] = {RM = "火力提升2", }, 
	[6] = {RM = "能量盾", defenceTime = 5, }, 
	[7] = {RM = "增加HP", addHP = 0.25, }, 
}

local shop = {
	[1] = {goodsID = 37, pay = 100000, }, 
	[2] = {goodsID = 64, pay = 50000, }, 
	[3] = {goodsID = 46, pay = 50000, }, 
	[4] = {goodsID = 55, pay = 50000, }, 
	[5] = {goodsID = 34, pay = 40000, }, 
	[6] = {goodsID = 61, pay = 20000, }, 
	[7] = {goodsID = 52, pay = 20000, }, 
	[8] = {goodsID = 43, pay = 20000, }, 
}

local lottery = {
	[2] = {[1] = {id = 2, probability = 0.14, }, [2] = {id = 4, probability = 0.08, }, [3] = {id = 31, probability = 0.1, }, [4] = {id = 20, probability = 0.16, }, [5] = {id = 11, probability = 0.16, }, [6] = {id = 22, probability = 0.1, }, [7] = {id = 13, probability = 0.16, }, [8] = {id = 29, probability = 0.1, }, }, 
	[3] = {[1] = {id = 16, probability = 0.08, }, [2] = {id = 32, probability = 0.07, }, [3] = {id = 34, probability = 0.07, }, [4] = {id = 5, probability = 0.1, }, [5] = {id = 21, probability = 0.08, }, [6] = {id = 3, probability = 0.1, }, [7] = {id = 23, probability = 0.08, }, [8] = {id = 12, probability = 0.1, }, [9] = {id = 25, probability = 0.07, }, [10] = {id = 7, probability = 0.1, }, [11] = {id = 14, probability = 0.08, }, [12] = {id = 30, probability = 0.07, }, }, 
	[4] = {[1] = {id = 15, probability = 0.15, }, [2] = {id = 17, probability = 0.15, }, [3] = {id = 35, probability = 0.1, }, [4] = {id = 24, probability = 0.1, }, [5] = {id = 26, probability = 0.1, }, [6] = {id = 33, probability = 0.1, }, [7] = {id = 8, probability = 0.15, }, [8] = {id = 6, probability = 0.15, }, }, 
	[5] = {[1] = {id = 36, probability = 0.27, }, [2] = {id = 27, probability = 0.27, }, [3] = {id = 18, probability = 0.27, }, [4] = {id = 9, probability = 0.19, }, }, 
}

local lottery2 = {
	[1] = {probability = 0.6, quality = 2, }, 
	[2] = {probability = 0.25, quality = 3, }, 
	[3] = {probability = 0.1, quality = 4, }, 
	[4] = {probability = 0.05, quality = 5, }, 
}

local equimentReward = {
	[1] = {reward = 1000, }, 
	[2] = {reward = 2000, }, 
	[3] = {reward = 5000, }, 
	[4] = {reward = 2000, }, 
	[5] = {reward = 5000, }, 
	[6] = {reward = 10000, }, 
	[7] = {reward = 5000, }, 
	[8] = {reward = 10000, }, 
	[9] = {reward = 20000, }, 
	[10] = {reward = 500, }, 
	[11] = {reward = 1000, }, 
	[12] = {reward = 2500, }, 
	[13] = {reward = 1000, }, 
	[14] = {reward = 2500, }, 
	[15] = {reward = 5000, }, 
	[16] = {reward = 2500, }, 
	[17] = {reward = 5000, }, 
	[18] = {reward = 10000, }, 
	[19] = {reward = 500, }, 
	[20] = {reward = 1000, }, 
	[21] = {reward = 2500, }, 
	[22] = {reward = 1000, }, 
	[23] = {reward = 2500, }, 
	[24] = {reward = 5000, }, 
	[25] = {reward = 2500, }, 
	[26] = {reward = 5000, }, 
	[27] = {reward = 10000, }, 
	[28] = {reward = 500, }, 
	[29] = {reward = 1000, }, 
	[30] = {reward = 2500, }, 
	[31] = {reward = 1000, }, 
	[32] = {reward = 2500, }, 
	[33] = {reward = 5000, }, 
	[34] = {reward = 2500, }, 
	[35] = {reward = 5000, }, 
	[36] = {reward = 10000, }, 
}

local dataProp = {}
function dataProp.getPlayerEquip(id)
	return clone(playerEquip[id])
end

function dataProp.getProp(id)
	return clone(prop[id])
end

function dataProp.getUpgrade(id)
	return clone(upgrade[id])
end

function dataProp.getEquimentUp(id)
	return clone(equimentUp[id])
end

function dataProp.getReward(id)
	return clone(reward[id])
end

function dataProp.getShop(id)
	return clone(shop[id])
end

function dataProp.getLottery()
	return clone(lottery)
end

function dataProp.getLottery2()
	return clone(lottery2)
end

function dataProp.getEquimentReward(id)
	return clone(equimentReward[id])
end

return dataProp