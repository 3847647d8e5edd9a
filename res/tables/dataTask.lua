local task1 = {
	[1] = {describe = "1 level.Get 500 diamonds", diamond = 500, level = 1, star = 1, type = 1, }, 
	[2] = {describe = "2 level.Get 500 diamonds", diamond = 500, level = 2, star = 1, type = 1, }, 
	[3] = {describe = "3level.Get 500 diamonds", diamond = 500, level = 3, star = 1, type = 1, }, 
	[4] = {describe = "4 level.Get 3000 diamonds", diamond = 3000, level = 4, star = 1, type = 1, }, 
	[5] = {describe = "5 level.Get 500 diamonds", diamond = 500, level = 5, star = 1, type = 1, }, 
	[6] = {describe = "6 level.Get 500 diamonds", diamond = 500, level = 6, star = 1, type = 1, }, 
	[7] = {describe = "7 level.Get 500 diamonds", diamond = 500, level = 7, star = 1, type = 1, }, 
	[8] = {describe = "8 level.Get 1000 diamonds", diamond = 1000, level = 8, star = 1, type = 1, }, 
	[9] = {describe = "9 level.Get 500 diamonds", diamond = 500, level = 9, star = 1, type = 1, }, 
	[10] = {describe = "10 level.Get 500 diamonds", diamond = 500, level = 10, star = 1, type = 1, }, 
	[11] = {describe = "11 level.Get 3000 diamonds", diamond = 3000, level = 11, star = 1, type = 1, }, 
	[12] = {describe = "12 level.Get 500 diamonds", diamond = 500, level = 12, star = 1, type = 1, }, 
	[13] = {describe = "13 level.Get 500 diamonds", diamond = 500, level = 13, star = 1, type = 1, }, 
	[14] = {describe = "14 level.Get 500 diamonds", diamond = 500, level = 14, star = 1, type = 1, }, 
	[15] = {describe = "15 level.Get 1000 diamonds", diamond = 1000, level = 15, star = 1, type = 1, }, 
	[16] = {describe = "16 level.Get 500 diamonds", diamond = 500, level = 16, star = 1, type = 1, }, 
	[17] = {describe = "17 level.Get 500 diamonds", diamond = 500, level = 17, star = 1, type = 1, }, 
	[18] = {describe = "18 level.Get 1000 diamonds", diamond = 1000, level = 18, star = 1, type = 1, }, 
	[19] = {describe = "19 level.Get 500 diamonds", diamond = 500, level = 19, star = 1, type = 1, }, 
	[20] = {describe = "20 level.Get 500 diamonds", diamond = 500, level = 20, star = 1, type = 1, }, 
	[21] = {describe = "21 level.Get 3000 diamonds", diamond = 3000, level = 21, star = 1, type = 1, }, 
	[22] = {describe = "22 level.Get 500 diamonds", diamond = 500, level = 22, star = 1, type = 1, }, 
	[23] = {describe = "23 level.Get 500 diamonds", diamond = 500, level = 23, star = 1, type = 1, }, 
	[24] = {describe = "24 level.Get 500 diamonds", diamond = 500, level = 24, star = 1, type = 1, }, 
	[25] = {describe = "25 level.Get 1000 diamonds", diamond = 1000, level = 25, star = 1, type = 1, }, 
	[26] = {describe = "26 level.Get 500 diamonds", diamond = 500, level = 26, star = 1, type = 1, }, 
	[27] = {describe = "27 level.Get 500 diamonds", diamond = 500, level = 27, star = 1, type = 1, }, 
	[28] = {describe = "28 level.Get 1000 diamonds", diamond = 1000, level = 28, star = 1, type = 1, }, 
	[29] = {describe = "29 level.Get 500 diamonds", diamond = 500, level = 29, star = 1, type = 1, }, 
	[30] = {describe = "30 level.Get 500 diamonds", diamond = 500, level = 30, star = 1, type = 1, }, 
	[31] = {describe = "31 level.Get 3000 diamonds", diamond = 3000, level = 31, star = 1, type = 1, }, 
	[32] = {describe = "32 level.Get 500 diamonds", diamond = 500, level = 32, star = 1, type = 1, }, 
	[33] = {describe = "33 level.Get 500 diamonds", diamond = 500, level = 33, star = 1, type = 1, }, 
	[34] = {describe = "34 level.Get 500 diamonds", diamond = 500, level = 34, star = 1, type = 1, }, 
	[35] = {describe = "35 level.Get 1000 diamonds", diamond = 1000, level = 35, star = 1, type = 1, }, 
	[36] = {describe = "36 level.Get 500 diamonds", diamond = 500, level = 36, star = 1, type = 1, }, 
	[37] = {describe = "37 level.Get 500 diamonds", diamond = 500, level = 37, star = 1, type = 1, }, 
	[38] = {describe = "38 level.Get 1000 diamonds", diamond = 1000, level = 38, star = 1, type = 1, }, 
	[39] = {describe = "39 level.Get 500 diamonds", diamond = 500, level = 39, star = 1, type = 1, }, 
	[40] = {describe = "40 level.Get 500 diamonds", diamond = 500, level = 40, star = 1, type = 1, }, 
	[41] = {describe = "41 level.Get 3000 diamonds", diamond = 3000, level = 41, star = 1, type = 1, }, 
	[42] = {describe = "42 level.Get 500 diamonds", diamond = 500, level = 42, star = 1, type = 1, }, 
	[43] = {describe = "43 level.Get 500 diamonds", diamond = 500, level = 43, star = 1, type = 1, }, 
	[44] = {describe = "44 level.Get 500 diamonds", diamond = 500, level = 44, star = 1, type = 1, }, 
	[45] = {describe = "45 level.Get 1000 diamonds", diamond = 1000, level = 45, star = 1, type = 1, }, 
	[46] = {describe = "46 level.Get 500 diamonds", diamond = 500, level = 46, star = 1, type = 1, }, 
	[47] = {describe = "47 level.Get 500 diamonds", diamond = 500, level = 47, star = 1, type = 1, }, 
	[48] = {describe = "48 level.Get 1000 diamonds", diamond = 1000, level = 48, star = 1, type = 1, }, 
	[49] = {describe = "49 level.Get 500 diamonds", diamond = 500, level = 49, star = 1, type = 1, }, 
	[50] = {describe = "50 level.Get 500 diamonds", diamond = 500, level = 50, star = 1, type = 1, }, 
	[51] = {describe = "51 level.Get 3000 diamonds", diamond = 3000, level = 51, star = 1, type = 1, }, 
}

local task2 = {
	[101] = {describe = "Win 3 stars in 1 level.Get 1000 diamonds", diamond = 1000, level = 1, star = 3, type = 1, }, 
	[102] = {describe = "Win 3 stars in 2 level.Get 1000 diamonds", diamond = 1000, level = 2, star = 3, type = 1, }, 
	[103] = {describe = "Win 3 stars in 3 level.Get 1000 diamonds", diamond = 1000, level = 3, star = 3, type = 1, }, 
	[104] = {describe = "Win 3 stars in 4 level.Get 6000 diamonds", diamond = 6000, level = 4, star = 3, type = 1, }, 
	[105] = {describe = "Win 3 stars in 5 level.Get 1000 diamonds", diamond = 1000, level = 5, star = 3, type = 1, }, 
	[106] = {describe = "Win 3 stars in 6 level.Get 1000 diamonds", diamond = 1000, level = 6, star = 3, type = 1, }, 
	[107] = {describe = "Win 3 stars in 7 level.Get 1000 diamonds", diamond = 1000, level = 7, star = 3, type = 1, }, 
	[108] = {describe = "Win 3 stars in 8 level.Get 2000 diamonds", diamond = 2000, level = 8, star = 3, type = 1, }, 
	[109] = {describe = "Win 3 stars in 9 level.Get 1000 diamonds", diamond = 1000, level = 9, star = 3, type = 1, }, 
	[110] = {describe = "Win 3 stars in 10 level.Get 1000 diamonds", diamond = 1000, level = 10, star = 3, type = 1, }, 
	[111] = {describe = "Win 3 stars in 11 level.Get 6000 diamonds", diamond = 6000, level = 11, star = 3, type = 1, }, 
	[112] = {describe = "Win 3 stars in 12 level.Get 1000 diamonds", diamond = 1000, level = 12, star = 3, type = 1, }, 
	[113] = {describe = "Win 3 stars in 13 level.Get 1000 diamonds", diamond = 1000, level = 13, star = 3, type = 1, }, 
	[114] = {describe = "Win 3 stars in 14 level.Get 1000 diamonds", diamond = 1000, level = 14, star = 3, type = 1, }, 
	[115] = {describe = "Win 3 stars in 15 level.Get 2000 diamonds", diamond = 2000, level = 15, star = 3, type = 1, }, 
	[116] = {describe = "Win 3 stars in 16 level.Get 1000 diamonds", diamond = 1000, level = 16, star = 3, type = 1, }, 
	[117] = {describe = "Win 3 stars in 17 level.Get 1000 diamonds", diamond = 1000, level = 17, star = 3, type = 1, }, 
	[118] = {describe = "Win 3 stars in 18 level.Get 2000 diamonds", diamond = 2000, level = 18, star = 3, type = 1, }, 
	[119] = {describe = "Win 3 stars in 19 level.Get 1000 diamonds", diamond = 1000, level = 19, star = 3, type = 1, }, 
	[120] = {describe = "Win 3 stars in 20 level.Get 1000 diamonds", diamond = 1000, level = 20, star = 3, type = 1, }, 
	[121] = {describe = "Win 3 stars in 21 level.Get 6000 diamonds", diamond = 6000, level = 21, star = 3, type = 1, }, 
	[122] = {describe = "Win 3 stars in 22 level.Get 1000 diamonds", diamond = 1000, level = 22, star = 3, type = 1, }, 
	[123] = {describe = "Win 3 stars in 23 level.Get 1000 diamonds", diamond = 1000, level = 23, star = 3, type = 1, }, 
	[124] = {describe = "Win 3 stars in 24 level.Get 1000 diamonds", diamond = 1000, level = 24, star = 3, type = 1, }, 
	[125] = {describe = "Win 3 stars in 25 level.Get 2000 diamonds", diamond = 2000, level = 25, star = 3, type = 1, }, 
	[126] = {describe = "Win 3 stars in 26 level.Get 1000 diamonds", diamond = 1000, level = 26, star = 3, type = 1, }, 
	[127] = {describe = "Win 3 stars in 27 level.Get 1000 diamonds", diamond = 1000, level = 27, star = 3, type = 1, }, 
	[128] = {describe = "Win 3 stars in 28 level.Get 2000 diamonds", diamond = 2000, level = 28, star = 3, type = 1, }, 
	[129] = {describe = "Win 3 stars in 29 level.Get 1000 diamonds", diamond = 1000, level = 29, star = 3, type = 1, }, 
	[130] = {describe = "Win 3 stars in 30 level.Get 1000 diamonds", diamond = 1000, level = 30, star = 3, type = 1, }, 
	[131] = {describe = "Win 3 stars in 31 level.Get 6000 diamonds", diamond = 6000, level = 31, star = 3, type = 1, }, 
	[132] = {describe = "Win 3 stars in 32 level.Get 1000 diamonds", diamond = 1000, level = 32, star = 3, type = 1, }, 
	[133] = {describe = "Win 3 stars in 33 level.Get 1000 diamonds", diamond = 1000, level = 33, star = 3, type = 1, }, 
	[134] = {describe = "Win 3 stars in 34 level.Get 1000 diamonds", diamond = 1000, level = 34, star = 3, type = 1, }, 
	[135] = {describe = "Win 3 stars in 35 level.Get 2000 diamonds", diamond = 2000, level = 35, star = 3, type = 1, }, 
	[136] = {describe = "Win 3 stars in 36 level.Get 1000 diamonds", diamond = 1000, level = 36, star = 3, type = 1, }, 
	[137] = {describe = "Win 3 stars in 37 level.Get 1000 diamonds", diamond = 1000, level = 37, star = 3, type = 1, }, 
	[138] = {describe = "Win 3 stars in 38 level.Get 2000 diamonds", diamond = 2000, level = 38, star = 3, type = 1, }, 
	[139] = {describe = "Win 3 stars in 39 level.Get 1000 diamonds", diamond = 1000, level = 39, star = 3, type = 1, }, 
	[140] = {describe = "Win 3 stars in 40 level.Get 1000 diamonds", diamond = 1000, level = 40, star = 3, type = 1, }, 
	[141] = {describe = "Win 3 stars in 41 level.Get 6000 diamonds", diamond = 6000, level = 41, star = 3, type = 1, }, 
	[142] = {describe = "Win 3 stars in 42 level.Get 1000 diamonds", diamond = 1000, level = 42, star = 3, type = 1, }, 
	[143] = {describe = "Win 3 stars in 43 level.Get 1000 diamonds", diamond = 1000, level = 43, star = 3, type = 1, }, 
	[144] = {describe = "Win 3 stars in 44 level.Get 1000 diamonds", diamond = 1000, level = 44, star = 3, type = 1, }, 
	[145] = {describe = "Win 3 stars in 45 level.Get 2000 diamonds", diamond = 2000, level = 45, star = 3, type = 1, }, 
	[146] = {describe = "Win 3 stars in 46 level.Get 1000 diamonds", diamond = 1000, level = 46, star = 3, type = 1, }, 
	[147] = {describe = "Win 3 stars in 47 level.Get 1000 diamonds", diamond = 1000, level = 47, star = 3, type = 1, }, 
	[148] = {describe = "Win 3 stars in 48 level.Get 2000 diamonds", diamond = 2000, level = 48, star = 3, type = 1, }, 
	[149] = {describe = "Win 3 stars in 49 level.Get 1000 diamonds", diamond = 1000, level = 49, star = 3, type = 1, }, 
	[150] = {describe = "Win 3 stars in 50 level.Get 1000 diamonds", diamond = 1000, level = 50, star = 3, type = 1, }, 
	[151] = {describe = "Win 3 stars in 51 level.Get 6000 diamonds", diamond = 6000, level = 51, star = 3, type = 1, }, 
}

local task3 = {
	[201] = {describe = "Won 10st equip.Get 3000 diamonds", diamond = 3000, level = 10, type = 2, }, 
	[202] = {describe = "Won 20st equip.Get 3000 diamonds", diamond = 3000, level = 20, type = 2, }, 
	[203] = {describe = "Won 30st equip.Get 5000 diamonds", diamond = 5000, level = 30, type = 2, }, 
	[204] = {describe = "Won 40st equip.Get 5000 diamonds", diamond = 5000, level = 40, type = 2, }, 
	[205] = {describe = "Won 50st equip.Get 7000 diamonds", diamond = 7000, level = 50, type = 2, }, 
	[206] = {describe = "Won 60st equip.Get 7000 diamonds", diamond = 7000, level = 60, type = 2, }, 
	[207] = {describe = "Won 70st equip.Get 10000 diamonds", diamond = 10000, level = 70, type = 2, }, 
	[208] = {describe = "Won 80st equip.Get 10000 diamonds", diamond = 10000, level = 80, type = 2, }, 
	[209] = {describe = "Won 90st equip.Get 20000 diamonds", diamond = 20000, level = 90, type = 2, }, 
	[210] = {describe = "Won 100st equip.Get 20000 diamonds", diamond = 20000, level = 100, type = 2, }, 
}

local task4 = {
	[501] = {describe = "Upgrade 1 time. Get 500 diamonds", diamond = 500, num = 1, type = 6, }, 
	[502] = {describe = "Upgrade 3 time. Get 2000 diamonds", diamond = 2000, num = 3, type = 6, }, 
	[503] = {describe = "Upgrade 1 time. Get 1000 diamonds", diamond = 1000, num = 1, type = 7, }, 
	[504] = {describe = "Upgrade 2 time. Get 2000 diamonds", diamond = 2000, num = 2, type = 7, }, 
	[505] = {describe = "Searched treasure . Get 5000 diamonds", diamond = 5000, num = 1, type = 8, }, 
}

local task5 = {
	[601] = {describe = "Challenge 5 times level get 20 HP", energy = 20, num = 5, type = 3, }, 
	[602] = {describe = "Chanllenge 3 times level get 30 HP", energy = 30, num = 3, type = 4, }, 
	[603] = {describe = "Chanllenge 1 times Boss level.get 50 HP ", energy = 50, num = 1, type = 5, }, 
}

local dataTask = {}

function dataTask.getTask1(id)
	return clone(task1[id])
end

function dataTask.getTask2(id)
	return clone(task2[id])
end

function dataTask.getTask3(id)
	return clone(task3[id])
end

function dataTask.getTask4(id)
	return clone(task4[id])
end

function dataTask.getTask5(id)
	return clone(task5[id])
end

return dataTask