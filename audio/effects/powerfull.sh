# Berserk: the guns wind up and let go on a roaring power chord.
swell  0    0.28 -3 "sawtooth 110/1320" lowpass 4500
swell  0    0.28 -9 pinknoise highpass 1500
strike 0.28 0.5   0 "sine 170/45" overdrive 12
strike 0.28 0.5  -8 pinknoise highpass 2000
for pitch in E3 B3 E4 B4 E5; do
    strike 0.28 1.2 -6 "sawtooth $pitch" overdrive 14 lowpass 4200 tremolo 15 35
done
effect 1.4 -17 reverb 45
