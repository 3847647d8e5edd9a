# A button: a glassy tick that lifts by a fifth.
strike 0     0.015 -14 whitenoise bandpass 4000 1q
strike 0     0.06   -2 "triangle 880"
strike 0.03  0.12    0 "sine 1320"
strike 0.03  0.06  -14 "sine 2640"
effect 0.18 -23
