# The guns go up a level: a quick run up a chord of G.
start=0
for pitch in G4 B4 D5 G5 B5; do
    strike $start 0.2 -4 "square $pitch" lowpass 3500
    start=$(calculate "$start + 0.055")
done
strike $start 0.45  0 "triangle D6" tremolo 18 40
strike $start 0.45 -8 "sine G6"
effect 0.8 -17 reverb 40
