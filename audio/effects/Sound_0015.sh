# A repair or a shield: a soft bubble closes round the fighter, and shimmers.
hold   0    0.25 -2 "sine 260/1050" fade h 0.04 0.25 0.12
strike 0.14 0.7   0 "triangle C5" tremolo 12 40
strike 0.2  0.7  -2 "sine G5" tremolo 13 40
strike 0.26 0.7  -4 "sine E6" tremolo 14 40
effect 0.95 -17 reverb 55
