# The lottery: a gate charges under a climbing harp, and opens in a shower of bells.
swell  0   1.2 -12 "sawtooth 73/587" lowpass 1800 tremolo 14 60
swell  0   1.2 -13 pinknoise highpass 1500 flanger 0 4 50 80 0.5
score  0   0
strike 1.2 0.9  -4 "sine 140/40" overdrive 8
strike 1.2 1.6 -15 whitenoise highpass 5000
effect 3.4 -17 reverb 65
