# The fighter leaves: the engines catch, then climb out of hearing.
strike 0    0.4  -3 "sine 120/50" overdrive 12
hold   0    1.3  -6 "sawtooth 80/900" lowpass 2600 fade h 0.35 1.3 0.85
hold   0    1.3  -9 "sawtooth 121/1370" lowpass 3200 fade h 0.45 1.3 0.8
hold   0    0.9  -2 pinknoise lowpass 900 fade h 0.1 0.9 0.75
hold   0.15 1.3  -3 pinknoise highpass 1200 lowpass 8000 flanger 0 4 50 80 0.6 fade h 0.4 1.3 0.9
effect 1.6 -17 reverb 40
