# Advancing a piece: a rush of power and a short fanfare.
swell  0    0.38 -12 "sawtooth 147/1175" lowpass 3000
score  0    0
strike 0.38 0.5   -6 "sine 150/50"
strike 0.38 1.2  -17 whitenoise highpass 6000 tremolo 19 60
effect 1.9 -17 reverb 55
