# A boss is near: four whoops of the klaxon over a drone, for the 4 s that the warning shows.
for start in 0 1 2 3; do
    hold   $start 0.72  0 "sawtooth 330+620" lowpass 2400 fade h 0.04 0.72 0.14
    hold   $start 0.72 -6 "square 233+438" lowpass 1700 fade h 0.04 0.72 0.14
    strike $start 0.5  -1 "sine 115/45" overdrive 10
done
hold 0 4 -9 "sawtooth 65.4" lowpass 420 tremolo 8 40 fade h 0.3 4 0.6
effect 4 -17 reverb 45
